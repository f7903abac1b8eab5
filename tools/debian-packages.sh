# Sourced by the scripts that name a missing tool: the Debian package of each tool looked for
# in PATH by name.
# shellcheck disable=SC2034  # used by the scripts that source this
declare -A debian_package_of=(
  [cmake]=cmake
  [ninja]=ninja-build
  [c++]=g++
  [i686-w64-mingw32-g++-posix]=g++-mingw-w64-i686
  [x86_64-w64-mingw32-g++-posix]=g++-mingw-w64-x86-64
)
