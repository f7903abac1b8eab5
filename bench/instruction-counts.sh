#!/usr/bin/env bash
# Instructions per item of the integer conversion and the printer, ours and the standard
# library's, counted by callgrind: unlike times they do not drift on a shared machine.
# (The real conversions' counts stand beside their times, in real_conversions' table.)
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
compare convert_int from_chars_int int
for set in random results; do compare format_real to_chars $set; done
