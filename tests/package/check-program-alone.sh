#!/usr/bin/env bash
# Checks that the program builds without any test dependency, and that `make run` shows
# nothing of its build:
# - the "program" preset configures and builds in a scratch tree with GoogleTest out of
#   reach, and the tree holds no test;
# - a missing compiler is told in one line;
# - `make run` after a configure that failed writes exactly the session's bytes, the banner
#   first.
# Every build is made in a scratch tree: the contributor's own build/program stays.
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

# A missing compiler is told in one line.
status=0
CXX=no-such-compiler bash tools/build-program.sh > /dev/null 2> "$scratch/stderr" || status=$?
[ "$status" -ne 0 ] && [ "$(wc -l < "$scratch/stderr")" -eq 1 ] ||
  fail "a missing compiler is told in more than one line, status $status:"$'\n'"$(cat "$scratch/stderr")"

# A configure that failed (a compiler that fails) leaves its cache behind; the next make run
# configures again. The session as the Makefile's own user sees it, not as a sub-make that
# names directories.
run=$scratch/run
CXX=false bash tools/build-program.sh "$run" > /dev/null 2>&1 &&
  fail "a build with a failing compiler succeeded"
[ -e "$run/CMakeCache.txt" ] || fail "the failed configure left no cache to recover from"
status=0
printf '1\n1\n\n' | env -u MAKEFLAGS -u MAKELEVEL -u MFLAGS make run PROGRAM_BUILD="$run" \
  > "$scratch/actual" 2> "$scratch/stderr" || status=$?
[ "$status" -eq 0 ] || fail "make run ended with status $status: $(cat "$scratch/stderr")"
[ -s "$scratch/stderr" ] && fail "make run wrote to standard error: $(cat "$scratch/stderr")"
printf '1\n1\n\n' | "$run/coulomb" > "$scratch/expected"
cmp -s "$scratch/expected" "$scratch/actual" ||
  fail "make run wrote more than the session:"$'\n'"$(head -n 5 "$scratch/actual")"

[ "$failed" -eq 0 ] && echo "ok   the program alone builds without GoogleTest; make run shows no build"
