#!/bin/sh
# Runs a Windows program under wine in a prefix of the caller's choosing:
#   wine-run.sh PREFIX PROGRAM [ARGUMENT...]   runs the program, its status is the result
#   wine-run.sh PREFIX --start                 starts the prefix's wineserver to stay
#   wine-run.sh PREFIX --stop                  stops it
# A new prefix is created by the first run that finds it missing, once and under a lock:
# creating it takes some seconds and makes wine talk on stderr, which no program run of
# ours must show, and parallel runs must not race to create it. Its own failures end with
# status 125, which no program of ours ends with.
set -eu

prefix=${1-}
case $prefix in
  /*) shift ;;
  "")
    echo "usage: wine-run.sh PREFIX PROGRAM [ARGUMENT...], or PREFIX --start or --stop" >&2
    exit 125
    ;;
  *)
    echo "wine-run.sh: the prefix must be an absolute path (\"\$PWD/$prefix\"), not \"$prefix\"" >&2
    exit 125
    ;;
esac
export WINEPREFIX="$prefix"
export WINEDEBUG=-all

if [ "${1-}" = --stop ]; then
  [ -d "$prefix" ] && wineserver -k 2>/dev/null || true
  exit 0
fi

ready="$prefix/.coulomb-ready"
if [ ! -e "$ready" ]; then
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -e "$ready" ]; then
    # No browser or .NET engine to install: the programs are console programs. Wine's
    # registry would give every program COMSPEC=C:\windows\system32\cmd.exe whatever the
    # POSIX environment says, and a pause's command would run in wine's own cmd: without
    # that value, COMSPEC comes from the environment, and an unset one reaches the program
    # unset.
    if ! { WINEDLLOVERRIDES="mscoree,mshtml=" wine wineboot --init &&
           wine reg delete 'HKLM\System\CurrentControlSet\Control\Session Manager\Environment' \
             /v ComSpec /f; } >"$prefix.log" 2>&1; then
      echo "wine-run.sh: creating the wine prefix $prefix failed, see $prefix.log" >&2
      exit 125
    fi
    touch "$ready"
  fi
  flock -u 9
  exec 9>&-
fi

# Left to itself, a wineserver ends with its last program, and the next program starts
# another one and wine's own services with it: a second or more per program, and once in
# many test runs a program that ended at once with no output while servers came and went.
# A test run starts one server to stay and one program that starts the services, each with
# nothing of the caller's open: they outlive the test that starts them, and a test's output
# ends only when every holder of its pipes is gone. A second server cannot start for the
# prefix while one runs: the one that created the prefix ends within seconds, and one that
# stays (another test run's) serves this run too.
if [ "${1-}" = --start ]; then
  tries=0
  until wineserver -p </dev/null >/dev/null 2>&1 || [ $((tries += 1)) -gt 20 ]; do
    sleep 0.5
  done
  wine cmd.exe /c exit </dev/null >/dev/null 2>&1
  exit 0
fi

# A 64-bit program (PE machine 0x8664) is started by wine64 itself. Through the 32-bit
# loader it would run in a process of its own that the loader waits for, and a program
# ended by a signal there would come back as status 0, a crash taken for success.
loader=wine
if [ -f "$1" ] && command -v od > /dev/null; then
  pe=$(od -An -tu4 -j60 -N4 "$1" | tr -d ' ')
  machine=$(od -An -tx2 -j$((pe + 4)) -N2 "$1" 2>/dev/null | tr -d ' ')
  if [ "$machine" = 8664 ]; then
    for candidate in wine64 /usr/lib/wine/wine64; do
      if command -v "$candidate" > /dev/null; then
        loader=$candidate
        break
      fi
    done
  fi
fi
exec "$loader" "$@"
