#!/usr/bin/env bash
# Runs what README.md shows, from the top of the source tree, on the built trees:
# - each block between readme-session markers: its first line "$ COMMAND", the rest what
#   the command prints, compared byte for byte;
# - each "$ COMMAND" line between readme-commands markers, which must end with status 0.
#   check-readme.sh [PROGRAM]   (PROGRAM stands in for build/program/coulomb and
#                                build/release/coulomb in the commands)
# The commands' wine prefix, "$PWD/build/wine", is a fresh one in a scratch directory: what
# the README shows must work on a prefix as wine-run.sh creates it.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/../.." && pwd)
readme=$source_dir/README.md
scratch=$(mktemp -d)
wine_prefix=$scratch/wine
cleanup() {
  "$source_dir/cmake/wine-run.sh" "$wine_prefix" --stop
  rm -rf "$scratch"
}
trap cleanup EXIT
program=${1:-}
failures=0

# Runs "$1" as the README's reader would, in bash from the top of the tree.
run() {
  local command=$1
  if [ -n "$program" ]; then
    command=${command//build\/program\/coulomb/$program}
    command=${command//build\/release\/coulomb/$program}
  fi
  command=${command//'"$PWD/build/wine"'/"\"$wine_prefix\""}
  (cd "$source_dir" && bash -c "set -o pipefail; $command")
}

# The lines between the markers named "$1", without the fences; each block ends with a line
# "--end--".
blocks() {
  awk -v name="$1" '$0 == "<!-- " name ":end -->" {inside = 0; print "--end--"}
                    inside && !/^```/ {print}
                    $0 == "<!-- " name ":begin -->" {inside = 1}' "$readme"
}

sessions=0
while IFS= read -r line; do
  if [ "$line" != --end-- ]; then
    printf '%s\n' "$line" >> "$scratch/block"
    continue
  fi
  sessions=$((sessions + 1))
  command=$(sed -n '1s/^\$ //p' "$scratch/block")
  tail -n +2 "$scratch/block" > "$scratch/expected"
  rm "$scratch/block"
  status=0
  [ -z "$command" ] || run "$command" > "$scratch/actual" || status=$?
  if [ -z "$command" ]; then
    echo "FAIL $readme: a readme-session block without a \"\$ COMMAND\" first line" >&2
    failures=$((failures + 1))
  elif [ "$status" -ne 0 ]; then
    echo "FAIL $command: status $status" >&2
    failures=$((failures + 1))
  elif ! cmp -s "$scratch/expected" "$scratch/actual"; then
    echo "FAIL $command: its output differs from README.md's (< README, > command):" >&2
    diff <(sed -n l "$scratch/expected") <(sed -n l "$scratch/actual") >&2 || true
    failures=$((failures + 1))
  else
    echo "ok   README.md session: $command"
  fi
done < <(blocks readme-session)

commands=0
while IFS= read -r line; do
  [[ $line == '$ '* ]] || continue
  commands=$((commands + 1))
  command=${line#\$ }
  status=0
  run "$command" > "$scratch/output" 2>&1 || status=$?
  if [ "$status" -eq 0 ]; then
    echo "ok   README.md command: $command"
  else
    echo "FAIL $command: status $status:" >&2
    tail -n 20 "$scratch/output" >&2
    failures=$((failures + 1))
  fi
done < <(blocks readme-commands)

if [ "$sessions" -eq 0 ] || [ "$commands" -eq 0 ]; then
  echo "FAIL $readme: $sessions sessions and $commands commands between the markers" >&2
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ]
