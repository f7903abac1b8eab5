#!/usr/bin/env bash
# Checks that a version bump that misses the documents is told in one configure: a copy of
# the source tree with another project(VERSION) must fail to configure, naming each of the
# three documents that carry the version.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
copy=$scratch/source
mkdir "$copy"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
   xargs -0 -I{} sh -c 'test -e "{}" && echo "{}"' | tar -c -T -) | tar -x -C "$copy"
sed -i 's/^project(coulomb VERSION [0-9.]*/project(coulomb VERSION 9.9.9/' "$copy/CMakeLists.txt"

if cmake -S "$copy" -B "$scratch/build" -G Ninja -DCOULOMB_TESTS=OFF > "$scratch/log" 2>&1; then
  echo "FAIL a tree of version 9.9.9 configured, its documents naming another" >&2
  exit 1
fi
failed=0
for document in packaging/changelog doc/coulomb.1 packaging/README-windows.txt; do
  grep -qF "$document" "$scratch/log" ||
    { echo "FAIL the configure of version 9.9.9 does not name $document:" >&2; failed=1; }
done
[ "$failed" -eq 0 ] || { cat "$scratch/log" >&2; exit 1; }
echo "ok   a version bump names every document that misses it, at once"
