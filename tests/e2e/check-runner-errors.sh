#!/usr/bin/env bash
# Checks that the e2e runner fails, in one line of its own, where a contributor's command
# line would otherwise pass unseen or drown in row reports: a target it does not know (the
# line lists the known ones), a filter that matches no row, a program that cannot start.
#   check-runner-errors.sh RUNNER PROGRAM
set -uo pipefail
runner=$1
program=$2
failed=0

# Runs the runner with "${@:3}" and wants status "$1" and a line of standard error holding "$2".
expect() {
  local status=$1 text=$2
  shift 2
  local actual=0 stderr
  stderr=$("$runner" "$@" 2>&1 > /dev/null) || actual=$?
  if [ "$actual" -ne "$status" ] || ! grep -qF -- "$text" <<< "$stderr"; then
    echo "FAIL e2e_runner $*: status $actual, expected $status and \"$text\":"$'\n'"$stderr" >&2
    failed=1
  fi
}

expect 2 'no target "native"; the targets are x86-64-linux win32 win64 linux-i686' \
  --target native -- "$program"
expect 1 'no row of target x86-64-linux matches --filter "no row is named so"' \
  --filter 'no row is named so' -- "$program"
expect 1 "cannot start the program: $program.missing is not an executable file" \
  --filter 'result: r=1 z=1' -- "$program.missing"
[ "$failed" -eq 0 ] && echo "ok   the e2e runner's own errors"
