#!/usr/bin/env bash
# Installs what is needed, builds everything and starts the main program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" -DVANDELOR_BUILD_TESTS=OFF -DVANDELOR_BUILD_BENCH=OFF
exec "${BUILD_DIR:-$root/build}/bin/vandelor" "$@"
