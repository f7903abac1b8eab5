#!/usr/bin/env bash
# The packages for users, into build/packages/ with their SHA256SUMS: the .deb of the native
# program, and the .zip of each Windows program whose cross compiler is installed; a package
# left out is named with the reason. Each package is built in a tree of its own,
# build/package/PRESET, that holds the program alone, without its tests and their
# dependencies; each package is told in one line. Fails only when a package that could be
# built fails.
#   make-packages.sh WINDOWS_PRESET...
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/logged.sh

presets=(release)
for preset in "$@"; do
  compiler=${preset#mingw-}-w64-mingw32-g++-posix
  if command -v "$compiler" > /dev/null; then
    presets+=("$preset")
  else
    # The compiler's package is the first of the preset's line in the table of targets.
    package=$(awk -v preset="$preset" '$1 == preset {print $5}' cmake/targets.txt)
    echo "left out the Windows package of $preset: its cross compiler $compiler is not" \
         "installed (Debian: apt-get install $package)"
  fi
done

package() {
  cmake --preset "$1" -B "$2" -DCOULOMB_TESTS=OFF && cmake --build "$2" --target coulomb &&
    cpack --config "$2/CPackConfig.cmake"
}
out=build/packages
rm -rf "$out"
mkdir -p "$out"
for preset in "${presets[@]}"; do
  build=build/package/$preset
  rm -rf "$build/packages"
  run_logged "build/package-$preset.log" "make package: the package of $preset failed" \
    package "$preset" "$build"
  cp "$build"/packages/coulomb* "$out"/
done
(cd "$out" && LC_ALL=C sha256sum -- * > SHA256SUMS)
sed "s|  |  $out/|" "$out/SHA256SUMS"
