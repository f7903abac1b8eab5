#!/usr/bin/env bash
# compare-targets.sh BUILD...: sends the same generated requests (see requests.cpp; the
# first BUILD, a native one, makes them) to the probe of every BUILD, started as the
# build's tests/probe-command says (through its emulator, if any), and fails unless every
# probe gives the first one's answers.
set -euo pipefail

first=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
"$first/tests/coulomb-probe-requests" > "$scratch/requests"

status=0
for build in "$@"; do
  mapfile -t probe < "$build/tests/probe-command"
  "${probe[@]}" < "$scratch/requests" > "$scratch/answers"
  if [ "$build" = "$first" ]; then
    mv "$scratch/answers" "$scratch/expected"
    echo "$build: $(wc -l < "$scratch/requests") generated requests answered"
    continue
  elif ! cmp -s "$scratch/expected" "$scratch/answers"; then
    echo "$build: the probe's answers differ from $first's (request, $first, $build):"
    paste -d '\n' "$scratch/requests" "$scratch/expected" "$scratch/answers" |
      awk 'NR % 3 == 1 { r = $0 } NR % 3 == 2 { e = $0 } NR % 3 == 0 && e != $0 {
             print "  " r; print "    " e; print "    " $0; if (++n == 10) exit }'
    status=1
    continue
  fi
  echo "$build: the same answers"
done
exit $status
