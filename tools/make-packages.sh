#!/usr/bin/env bash
# The packages for users, each into build/PRESET/packages/: the .deb of the native program,
# and the .zip of each Windows program whose cross compiler is installed; a package left out
# is named with the reason. Only what a package holds is built, and each package is told in
# one line. Fails only when a package that could be built fails.
#   make-packages.sh WINDOWS_PRESET...
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/debian-packages.sh
source tools/logged.sh

presets=(release)
for preset in "$@"; do
  compiler=${preset#mingw-}-w64-mingw32-g++-posix
  if command -v "$compiler" > /dev/null; then
    presets+=("$preset")
  else
    echo "left out the Windows package of $preset: its cross compiler $compiler is not" \
         "installed (Debian: apt-get install ${debian_package_of[$compiler]})"
  fi
done

package() {
  cmake --preset "$1" && cmake --build "build/$1" --target coulomb &&
    cpack --config "build/$1/CPackConfig.cmake"
}
for preset in "${presets[@]}"; do
  log=build/package-$preset.log
  run_logged "$log" "make package: the package of $preset failed" package "$preset"
  sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$log"
done
