#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test under Xvfb,
# then once more in a build with AddressSanitizer and UndefinedBehaviorSanitizer,
# then every fuzz target for a short time (VANDELOR_FUZZ_SECONDS, default 30).
# Set VANDELOR_SKIP_SANITIZE=1 to run only the plain build, VANDELOR_SKIP_FUZZ=1
# to leave out the fuzzing.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
jobs=$(nproc)

run_suite() {
  local build=$1; shift
  BUILD_DIR=$build bash "$root/scripts/build.sh" "$@"
  # Without -noreset Xvfb resets whenever its last client leaves and drops every
  # client still setting up its connection: with many test processes starting
  # and ending at once, GTK then fails to start now and then.
  xvfb-run -a -s "-screen 0 1600x1200x24 -noreset" \
    ctest --test-dir "$build" --output-on-failure --no-tests=error -j"$jobs" --timeout 300
}

echo "== plain build =="
run_suite "$root/build" -DVANDELOR_BUILD_TESTS=ON

if [ "${VANDELOR_SKIP_SANITIZE:-0}" != 1 ]; then
  echo "== sanitizer build =="
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_suite "$root/build-sanitize" -DVANDELOR_SANITIZE=ON -DVANDELOR_BUILD_TESTS=ON -DVANDELOR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
fi

if [ "${VANDELOR_SKIP_FUZZ:-0}" != 1 ]; then
  echo "== fuzzing =="
  bash "$root/scripts/fuzz.sh" "${VANDELOR_FUZZ_SECONDS:-30}"
fi
