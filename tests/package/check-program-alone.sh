#!/usr/bin/env bash
# Checks that the program builds without any test dependency, and that `make run` shows
# nothing of its build:
# - the "program" preset configures and builds in a scratch tree with GoogleTest out of
#   reach, and the tree holds no test;
# - `make run` on a fresh build/program writes exactly the session's bytes, the banner first.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$source_dir"
failed=0
fail() {
  echo "FAIL $*" >&2
  failed=1
}

build=$scratch/program
if ! cmake --preset program -B "$build" --no-warn-unused-cli -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
       -DCOULOMB_GOOGLETEST_SOURCE="$scratch/no-googletest" > "$scratch/log" 2>&1 ||
   ! cmake --build "$build" >> "$scratch/log" 2>&1; then
  fail "the program alone does not build without GoogleTest:"$'\n'"$(cat "$scratch/log")"
elif [ -e "$build/CTestTestfile.cmake" ] || [ -e "$build/tests" ]; then
  fail "the program's build tree holds tests"
fi

# The session as the Makefile's own user sees it, not as a sub-make that names directories.
rm -rf build/program
status=0
printf '1\n1\n\n' | env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS make run > "$scratch/actual" \
  2> "$scratch/stderr" || status=$?
[ "$status" -eq 0 ] || fail "make run ended with status $status: $(cat "$scratch/stderr")"
[ -s "$scratch/stderr" ] && fail "make run wrote to standard error: $(cat "$scratch/stderr")"
printf '1\n1\n\n' | build/program/coulomb > "$scratch/expected"
cmp -s "$scratch/expected" "$scratch/actual" ||
  fail "make run wrote more than the session:"$'\n'"$(head -n 5 "$scratch/actual")"

[ "$failed" -eq 0 ] && echo "ok   the program alone builds without GoogleTest; make run shows no build"
