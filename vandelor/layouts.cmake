# Generated window layouts (placeholder until the layouts land).
