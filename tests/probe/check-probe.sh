#!/usr/bin/env bash
# check-probe.sh TABLE PROGRAM...: sends the requests of TABLE to the probe that
# PROGRAM... starts (the probe itself, or a wrapper such as wine-run.sh and the probe) and
# compares every answer with the table's. Fails with the differing lines.
set -euo pipefail

table=$1
shift
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# "request => answer" lines; comments and empty lines are left out.
grep -v -e '^#' -e '^$' "$table" > "$scratch/rows"
while IFS= read -r row; do printf '%b\n' "${row% => *}"; done < "$scratch/rows" > "$scratch/requests"
sed 's/.* => //' "$scratch/rows" > "$scratch/expected"

"$@" < "$scratch/requests" > "$scratch/answers"
if ! diff "$scratch/expected" "$scratch/answers" > "$scratch/diff"; then
  echo "the probe's answers differ from $table (< expected, > answered):"
  cat "$scratch/diff"
  exit 1
fi
echo "$(wc -l < "$scratch/rows") answers as in $table"
