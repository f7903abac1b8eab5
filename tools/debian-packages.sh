# Sourced by the scripts that name a missing tool: the Debian package of each tool looked for
# in PATH by name.
# shellcheck disable=SC2034  # used by the scripts that source this
declare -A debian_package_of=(
  [cmake]=cmake
  [ninja]=ninja-build
  [c++]=g++
)
