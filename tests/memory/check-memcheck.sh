#!/usr/bin/env bash
# check-memcheck.sh VALGRIND PROGRAM: sessions of a dynamically linked build under
# valgrind's memcheck, each up to a real command at the pause, so that what neither a
# plain run nor the address sanitizer sees is seen: a read of memory never written (the
# command's start attributes among them: a child checked before it runs the command), a
# write past a heap block and a block never freed. Fails when memcheck reports anything,
# naming the session.
set -euo pipefail
valgrind=$1 program=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

# session NAME INPUT [VARIABLE=VALUE...]: the program under memcheck with INPUT on stdin.
session() {
  local name=$1 input=$2
  shift 2
  printf '%b' "$input" > "$dir/in"
  env "$@" "$valgrind" -q --error-exitcode=99 --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --log-file="$dir/log.%p" "$program" \
    < "$dir/in" > /dev/null 2>&1 || true
  if cat "$dir"/log.* 2> /dev/null | grep -q .; then
    echo "memcheck: $name:"
    cat "$dir"/log.*
    failed=1
  fi
  rm -f "$dir"/log.*
}

session "a command through COMSPEC" '1\n1\ntrue\n' COMSPEC=/bin/sh
session "a command through the search of PATH" '1\n1\ntrue\n' -u COMSPEC PATH=/usr/bin:/bin
session "an empty reply" '2.5\n-3\n\n'
session "a report" '1\nabc\n'
exit $failed
