#!/usr/bin/env bash
# Checks that the packages can be rebuilt bit for bit: `make package` in two clones of the
# source tree's last commit, at different paths, under umask 0022 and 0002, in different time
# zones and locales, some seconds apart; every package, its SHA256SUMS and each program must
# come out the same. A difference is told with the file and its first differing member. The
# .deb of the umask-0002 build must pass lintian, as every build must.
#   check-reproducible.sh   (what is not committed is not checked)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
one=$scratch/one/coulomb
two=$scratch/second/tree/coulomb-elsewhere

# Builds the packages in a fresh clone at "$1" under umask "$2", time zone "$3", locale "$4".
build() {
  local tree=$1 log=$scratch/$(basename "$1").log
  if ! (umask "$2" && git clone -q --no-hardlinks "$source_dir" "$tree" && cd "$tree" &&
        TZ=$3 LC_ALL=$4 make --no-print-directory package) > "$log" 2>&1; then
    echo "FAIL make package in $tree (umask $2):"$'\n'"$(cat "$log")" >&2
    exit 1
  fi
}
build "$one" 0022 UTC C
sleep 1  # another second on the clock
build "$two" 0002 Pacific/Kiritimati C.UTF-8

cd "$one/build"
shopt -s nullglob
files=(packages/* package/*/coulomb package/*/coulomb.exe)
shopt -u nullglob
python3 "$source_dir/tests/package/compare-packages.py" "$one/build" "$two/build" "${files[@]}"

# The package trees hold the program alone: no test, and so no test dependency.
for tree in package/*; do
  [ ! -e "$tree/tests" ] || { echo "FAIL the package tree $tree holds tests" >&2; exit 1; }
done

deb=("$two"/build/packages/*.deb)
if ! lintian --fail-on error,warning "${deb[@]}" > "$scratch/lintian" 2>&1; then
  echo "FAIL lintian on the .deb built under umask 0002:"$'\n'"$(cat "$scratch/lintian")" >&2
  exit 1
fi
echo "ok   the packages rebuilt bit for bit (SHA-256 of the first build, of the second):"
for file in "${files[@]}"; do
  echo "     $(sha256sum < "$one/build/$file" | cut -c1-64)" \
       "$(sha256sum < "$two/build/$file" | cut -c1-64) $file"
done
