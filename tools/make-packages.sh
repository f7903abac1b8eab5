#!/usr/bin/env bash
# The packages for users, each into build/PRESET/packages/: the .deb of the native program,
# and the .zip of each Windows program whose cross compiler is installed; a package left out
# is named with the reason. Only what a package holds is built, and each package is told in
# one line. Fails only when a package that could be built fails.
#   make-packages.sh WINDOWS_PRESET...
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/debian-packages.sh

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

for preset in "${presets[@]}"; do
  build=build/$preset
  log=build/package-$preset.log
  mkdir -p build
  if ! { cmake --preset "$preset" && cmake --build "$build" --target coulomb &&
         cpack --config "$build/CPackConfig.cmake"; } > "$log" 2>&1; then
    cat "$log" >&2
    echo "make package: the package of $preset failed; its output above is kept in $log" >&2
    exit 1
  fi
  sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' "$log"
done
