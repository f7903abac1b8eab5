#!/usr/bin/env bash
# Checks `cmake --install` from a plain build, without `make package` first: the program, its
# manual page and its documents land in a scratch prefix, and the program there runs.
#   check-install.sh BUILD_DIR   (a native build, built with `cmake --build`)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:?usage: check-install.sh BUILD_DIR}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix

if ! cmake --install "$build" --prefix "$prefix" > "$scratch/log" 2>&1; then
  echo "FAIL cmake --install $build:"$'\n'"$(cat "$scratch/log")" >&2
  exit 1
fi
failed=0
for file in bin/coulomb share/man/man1/coulomb.1.gz share/doc/coulomb/copyright \
            share/doc/coulomb/changelog.gz; do
  [ -s "$prefix/$file" ] || { echo "FAIL $file is not installed" >&2; failed=1; }
done
# The package checker's note belongs to the .deb only.
[ ! -e "$prefix/share/lintian" ] ||
  { echo "FAIL a plain install holds the .deb's share/lintian" >&2; failed=1; }
zcat "$prefix/share/man/man1/coulomb.1.gz" 2> /dev/null | cmp -s - "$source_dir/doc/coulomb.1" ||
  { echo "FAIL the installed manual page is not doc/coulomb.1" >&2; failed=1; }
# A normal run: the last bytes are the pause's message, its line end and the final one.
tail=$(printf '1\n1\n\n' | "$prefix/bin/coulomb" | tail -c 12 | od -An -c | tr -s ' \n' ' ')
[ "$tail" = "$(printf 'basiniz.\r\n\r\n' | od -An -c | tr -s ' \n' ' ')" ] ||
  { echo "FAIL the installed program's session ends in$tail" >&2; failed=1; }
[ "$failed" -eq 0 ] && echo "ok   cmake --install $build --prefix $prefix"
