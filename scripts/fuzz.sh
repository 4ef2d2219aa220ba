#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/, or $FUZZ_BUILD_DIR) and
# runs each for SECONDS (default 30) on a copy of its seed corpus. Fails on any
# crash, leak, time-out or sanitizer report; the reproducer is kept in
# $FUZZ_BUILD_DIR/findings/<target>/. Set FUZZ_TARGETS to run only some.
set -euo pipefail
seconds=${1:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVANDELOR_FUZZ=ON \
  -DVANDELOR_BUILD_TESTS=OFF -DVANDELOR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${FUZZ_BUILD_JOBS:-$(nproc)}" --target fuzz_targets

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for target in ${FUZZ_TARGETS:-$(cat "$build/fuzz/targets.txt")}; do
  corpus=$build/fuzz/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  echo "== fuzzing $target for ${seconds}s =="
  if ! "$build/fuzz/$target" "$corpus" "$root/fuzz/corpus/$target" \
      -dict="$root/fuzz/dict/$target.dict" -max_total_time="$seconds" -timeout=10 \
      -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
      -artifact_prefix="$findings/" >"$build/fuzz/$target.log" 2>&1; then
    tail -n 60 "$build/fuzz/$target.log"
    failed+=("$target")
  else
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|cov:" "$build/fuzz/$target.log" | tail -n 3
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
