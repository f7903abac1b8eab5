#!/usr/bin/env bash
# The packages for users, each into build/PRESET/packages/: the .deb of the native program,
# and the .zip of each Windows program whose cross compiler is installed; a package left out
# is named with the reason. Fails only when a package that could be built fails.
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(sed -n 's/^project(coulomb VERSION \([0-9.]*\) .*/\1/p' CMakeLists.txt)
presets=(release)
declare -A kind_of=([mingw-i686]=win32 [mingw-x86_64]=win64)
declare -A debian_package_of=([mingw-i686]=g++-mingw-w64-i686 [mingw-x86_64]=g++-mingw-w64-x86-64)
for preset in mingw-i686 mingw-x86_64; do
  compiler=${preset#mingw-}-w64-mingw32-g++-posix
  if command -v "$compiler" > /dev/null; then
    presets+=("$preset")
  else
    echo "left out coulomb-$version-${kind_of[$preset]}.zip: its cross compiler $compiler" \
         "is not installed (Debian: apt-get install ${debian_package_of[$preset]})"
  fi
done

for preset in "${presets[@]}"; do
  cmake --preset "$preset" > /dev/null
  cmake --build --preset "$preset" --target package
done
