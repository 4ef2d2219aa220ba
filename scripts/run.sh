#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it. Where all of
# that is done already it takes a few seconds: the packages are checked with
# one query, CMake configures only a build folder that has no build system
# yet (make runs CMake again by itself when a CMakeLists.txt changed), and
# only the two programs and what they load are brought up to date.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
bash "$root/scripts/install-deps.sh"
if [ ! -f "$build/Makefile" ] && [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" >/dev/null
fi
cmake --build "$build" -j"$(nproc)" --target vandelor updater
exec "$build/bin/vandelor" "$@"
