#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (build-fuzz/, or $FUZZ_BUILD_DIR) and
# runs each for SECONDS (default 30) on a copy of its seed corpus, as many side
# by side as there are processors (FUZZ_JOBS), each on a processor of its own.
# Fails on any crash, leak, time-out or sanitizer report; the reproducer is
# kept in $FUZZ_BUILD_DIR/findings/<target>/. Set FUZZ_TARGETS to run only some.
set -euo pipefail
seconds=${1:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVANDELOR_FUZZ=ON \
  -DVANDELOR_BUILD_TESTS=OFF -DVANDELOR_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j"${FUZZ_BUILD_JOBS:-$(nproc)}" --target fuzz_targets

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# Seconds one input may take before it counts as a finding. A project file,
# update list or manifest that takes longer to read would hold its program.
timeout_of() {
  case $1 in
    project_file|update_list|update_manifest) echo 1 ;;
    *) echo 10 ;;
  esac
}

# Runs one target; its outcome lands in $build/fuzz/<target>.status.
fuzz_one() {
  local target=$1
  local corpus=$build/fuzz/corpus/$target
  local findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  if "$build/fuzz/$target" "$corpus" "$root/fuzz/corpus/$target" \
      -dict="$root/fuzz/dict/$target.dict" -max_total_time="$seconds" -timeout="$(timeout_of "$target")" \
      -rss_limit_mb=2048 -max_len=8192 -print_final_stats=1 \
      -artifact_prefix="$findings/" >"$build/fuzz/$target.log" 2>&1; then
    echo ok >"$build/fuzz/$target.status"
  else
    echo failed >"$build/fuzz/$target.status"
  fi
}

targets=(${FUZZ_TARGETS:-$(cat "$build/fuzz/targets.txt")})
jobs=${FUZZ_JOBS:-$(nproc)}
echo "== fuzzing ${#targets[@]} targets for ${seconds}s each, $jobs at a time =="
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  rm -f "$build/fuzz/$target.status"
  fuzz_one "$target" &
done
wait

failed=()
for target in "${targets[@]}"; do
  echo "== $target =="
  if [ "$(cat "$build/fuzz/$target.status" 2>/dev/null)" = ok ]; then
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb)|cov:" "$build/fuzz/$target.log" | tail -n 3
  else
    tail -n 60 "$build/fuzz/$target.log"
    failed+=("$target")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]}" >&2
  exit 1
fi
