#!/usr/bin/env bash
# Installs the Debian 12 packages needed to build, run and test all deliverables.
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  libwxgtk3.2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsodium-dev
  gettext
  wx3.2-i18n  # the toolkit's own texts (print preview, dialogs) in German
  fonts-liberation fonts-dejavu-core
  librsvg2-common  # GTK's theme draws radio and check marks from SVG images
  locales
  libx11-dev  # the tests' stand-in for another program that owns the clipboard
  xvfb xauth x11-utils
  openbox  # a window manager for the tests of what shows only under one
  python3
  clang libclang-rt-14-dev
)
# One query for all of them, so a machine that has everything passes in a moment.
declare -A installed=()
while read -r name status; do
  if [ "$status" = ii ]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${Package} ${db:Status-Abbrev}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests of number and date texts under a German system need its locale.
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen || echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  $SUDO locale-gen >/dev/null
fi
