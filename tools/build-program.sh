#!/usr/bin/env bash
# Builds the program alone for `make run`: the "program" preset, with no tests and so no test
# dependency. The build talks only when it fails, so that the banner is the first thing shown.
#   build-program.sh [BUILD_DIR]   (build/program by default; its log is BUILD_DIR.log)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/program}
source tools/debian-packages.sh
source tools/logged.sh

# The tools, each told in one line when missing. The C++ compiler is the one CMake would
# take: $CXX when set, else the first of c++, g++ and clang++.
compiler=${CXX:-}
if [ -z "$compiler" ]; then
  for candidate in c++ g++ clang++; do
    if command -v "$candidate" > /dev/null; then
      compiler=$candidate
      break
    fi
  done
fi
missing=()
packages=()
for tool in cmake ninja "${compiler:-c++}"; do
  if ! command -v "$tool" > /dev/null; then
    missing+=("$tool")
    packages+=("${debian_package_of[$tool]:-g++}")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "make run needs ${missing[*]}, not found in PATH: on Debian or Ubuntu" \
       "apt-get install ${packages[*]}, elsewhere your system's ${missing[*]} package" >&2
  exit 1
fi

# A configure that did not finish wrote no build.ninja: it is done again from the start.
[ -f "$build/build.ninja" ] || rm -rf "$build"
configure_and_build() {
  { [ -f "$build/build.ninja" ] || cmake --preset program -B "$build"; } &&
    cmake --build "$build" --target coulomb
}
run_logged "$build.log" "make run: the build failed" configure_and_build
