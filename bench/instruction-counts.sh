#!/usr/bin/env bash
# Instructions per item of each conversion and printer benchmark, ours and the standard
# library's, counted by callgrind: unlike times they do not drift on a shared machine.
#   bench/instruction-counts.sh [BUILD_DIR]     (default build/bench)
set -euo pipefail
build=${1:-build/bench}
program=$build/bench/instruction_counts
rounds=20
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Instructions per item inside `measured`, the set's loading left out.
per_item() {
  local out=$scratch/callgrind.out
  local items
  items=$(valgrind --tool=callgrind --callgrind-out-file="$out" \
    "--toggle-collect=*measured*" "$program" "$1" "$2" "$rounds" 2> /dev/null | cut -d' ' -f1)
  local total
  total=$(sed -n 's/^summary: //p' "$out")
  awk -v total="$total" -v items="$items" 'BEGIN { printf "%.1f", total / items }'
}

printf '%-36s %8s %8s %6s\n' "instructions per item" ours theirs ratio
compare() {
  local ours theirs
  ours=$(per_item "$1" "$3")
  theirs=$(per_item "$2" "$3")
  printf '%-36s %8s %8s %6s\n' "$1/$3 vs $2" "$ours" "$theirs" \
    "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / b }')"
}
for set in typed digits9 long tiny huge e300; do compare convert_real from_chars $set; done
compare convert_int from_chars_int int
for set in random results; do compare format_real to_chars $set; done
