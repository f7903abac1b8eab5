#!/usr/bin/env bash
# Builds the program alone for `make run`: the "program" preset, with no tests and so no test
# dependency. The build talks only when it fails, so that the banner is the first thing shown.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A debian_package_of=([cmake]=cmake [ninja]=ninja-build)
missing=()
packages=()
for tool in cmake ninja; do
  if ! command -v "$tool" > /dev/null; then
    missing+=("$tool")
    packages+=("${debian_package_of[$tool]}")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "make run needs ${missing[*]}, not found in PATH: on Debian or Ubuntu" \
       "apt-get install ${packages[*]}, elsewhere your system's ${missing[*]} package" >&2
  exit 1
fi

log=build/program.log
mkdir -p build
if ! { [ -f build/program/CMakeCache.txt ] || cmake --preset program; } > "$log" 2>&1 ||
   ! cmake --build --preset program --target coulomb >> "$log" 2>&1; then
  cat "$log" >&2
  echo "make run: the build failed; its output above is kept in $log" >&2
  exit 1
fi
