#!/bin/bash
# The whole-process benchmark for a 32-bit x86 program: the minimal program built for the
# same target the way the program is (-O3 -mfpmath=387 -static; for Windows by mingw-w64
# from minimal_windows.c), then both run by the native driver on the same sessions. The
# Windows programs run under wine in the tree's prefix, each through the same one-line
# wrapper, so that wine's start costs both alike; peak memory and system calls are then
# wine's as well as the program's.
#
#   bench/whole-process-cross.sh linux-i686|mingw-i686 PROGRAM DRIVER [RUNS]
#
# DRIVER is the native whole_process (build/bench/bench/whole_process after make bench).
set -euo pipefail
target=$1 program=$(realpath "$2") driver=$3 runs=${4-2000}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/"
program="$work/$(basename "$program")"
case $target in
  linux-i686)
    i686-linux-gnu-gcc -O3 -mfpmath=387 -static -o "$work/minimal" "$source_dir/bench/minimal.c"
    exec "$driver" "$program" "$work/minimal" "$runs"
    ;;
  mingw-i686)
    i686-w64-mingw32-gcc-posix -O3 -mfpmath=387 -static -o "$work/minimal.exe" \
      "$source_dir/bench/minimal_windows.c"
    prefix="$source_dir/build/wine"
    "$source_dir/cmake/wine-run.sh" "$prefix" --start
    for exe in "$program" "$work/minimal.exe"; do
      printf '#!/bin/sh\nWINEPREFIX=%s WINEDEBUG=-all exec wine %s\n' "$prefix" "$exe" \
        > "${exe%.exe}.sh"
      chmod +x "${exe%.exe}.sh"
    done
    "$driver" "${program%.exe}.sh" "$work/minimal.sh" "$runs"
    ;;
  *) echo "whole-process-cross.sh: no such target: $target" >&2; exit 2 ;;
esac
