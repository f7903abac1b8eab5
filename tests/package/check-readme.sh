#!/usr/bin/env bash
# Runs the piped session that README.md shows between its readme-session markers, from the
# top of the source tree, and compares the output with the README's text byte for byte.
#   check-readme.sh [PROGRAM]   (PROGRAM stands in for build/release/coulomb in the command)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
readme=$source_dir/README.md
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The block's lines without its fences: "$ COMMAND", then the output.
awk '/<!-- readme-session:end -->/ {inside = 0}
     inside && !/^```/ {print}
     /<!-- readme-session:begin -->/ {inside = 1}' "$readme" > "$scratch/block"
command=$(sed -n '1s/^\$ //p' "$scratch/block")
if [ -z "$command" ]; then
  echo "FAIL $readme: no \"\$ COMMAND\" line between the readme-session markers" >&2
  exit 1
fi
tail -n +2 "$scratch/block" > "$scratch/expected"
if [ $# -gt 0 ]; then
  command=${command//build\/release\/coulomb/$1}
fi

status=0
(cd "$source_dir" && bash -c "set -o pipefail; $command") > "$scratch/actual" || status=$?
if [ "$status" -ne 0 ]; then
  echo "FAIL $command: status $status" >&2
  exit 1
fi
if ! cmp -s "$scratch/expected" "$scratch/actual"; then
  echo "FAIL $command: its output differs from README.md's session (< README, > program):" >&2
  diff <(sed -n l "$scratch/expected") <(sed -n l "$scratch/actual") >&2 || true
  exit 1
fi
echo "ok   README.md session: $command"
