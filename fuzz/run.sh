#!/usr/bin/env bash
# Builds the fuzz targets if needed and runs each for FUZZ_SECONDS seconds (default 60)
# from its seed corpus. The corpus is copied to a scratch directory first, so a run never
# changes the repository; a crash's input is kept in build/fuzz/artifacts/<target>/.
# Fails when any target finds a crash, a leak or a hang.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$repo/build/fuzz}
seconds=${FUZZ_SECONDS:-60}

if [[ ! -f $build/CMakeCache.txt ]]; then
  cmake -S "$repo/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ > /dev/null
fi
cmake --build "$build"
# The targets as fuzz/CMakeLists.txt lists them.
mapfile -t targets < "$build/fuzz-targets"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failed=()
for target in "${targets[@]}"; do
  corpus=$scratch/$target
  artifacts=$build/artifacts/$target
  mkdir -p "$corpus" "$artifacts"
  cp "$repo/fuzz/corpus/$target/"* "$corpus/"
  log=$scratch/$target.log
  status=0
  "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$artifacts/" "$corpus" > "$log" 2>&1 || status=$?
  runs=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log" | tail -n 1)
  if [[ $status -ne 0 || -z $runs ]]; then
    echo "$target: FAILED (exit $status); its input is in $artifacts/"
    grep -E '^(==[0-9]+==ERROR|SUMMARY|.*runtime error)' "$log" | head -n 5 || true
    failed+=("$target")
  else
    echo "$target: $runs runs in ${seconds} s, no crash"
  fi
done

if [[ ${#failed[@]} -ne 0 ]]; then
  echo "crashes found by: ${failed[*]}"
  exit 1
fi
