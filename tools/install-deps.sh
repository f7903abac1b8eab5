#!/usr/bin/env bash
# Installs what the builds and tests need, when it is missing: on Debian as root with apt,
# otherwise it prints the one command that would do it and fails. Further packages can be
# named as arguments.
set -euo pipefail
source "$(dirname "$0")/debian-packages.sh"

# The packages of the tools the other scripts name when missing, and the rest.
packages=("${debian_package_of[@]}" libgtest-dev googletest
          wine wine64 wine32:i386 g++-i686-linux-gnu g++-aarch64-linux-gnu g++-s390x-linux-gnu
          qemu-user-static clang libclang-rt-14-dev clang-tidy clang-format
          cppcheck mandoc groff-base unzip lintian valgrind "$@")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

command="dpkg --add-architecture i386 && apt-get update && apt-get install -y ${missing[*]}"
if [ "$(id -u)" -ne 0 ] || ! command -v apt-get > /dev/null; then
  echo "missing: ${missing[*]}; install them with: $command" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
dpkg --add-architecture i386
apt-get update -qq
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" > /dev/null
