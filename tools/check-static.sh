#!/usr/bin/env bash
# Static analysis of the project's own sources; fails when any of the checks reports:
#   the include rule over src/ (tools/check-includes.py),
#   clang-tidy and cppcheck over the files the build compiles (its compile_commands.json),
#   clang-format over every C and C++ file under src/ tests/ bench/ fuzz/.
# Usage: tools/check-static.sh BUILD_DIR   (a native build, configured, e.g. build/release)
set -uo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:?usage: tools/check-static.sh BUILD_DIR}" && pwd) || exit 2
database="$build/compile_commands.json"
[ -f "$database" ] || { echo "no compile_commands.json in $build" >&2; exit 2; }
jobs=$(nproc)
failed=()

# The project's translation units in the build, GoogleTest's left out.
mapfile -t units < <(python3 - "$database" "$root" <<'PY'
import json, sys
database, root = sys.argv[1], sys.argv[2] + "/"
for entry in json.load(open(database)):
    name = entry["file"]
    if name.startswith(root) and name[len(root):].split("/")[0] in ("src", "tests"):
        print(name)
PY
)
[ ${#units[@]} -gt 0 ] || { echo "no project sources in $database" >&2; exit 2; }

echo "include rule"
python3 "$root/tools/check-includes.py" "$root" || failed+=(include-rule)

echo "clang-tidy: ${#units[@]} files"
# The tests' GCC-only warning switches mean nothing to clang.
printf '%s\0' "${units[@]}" |
  xargs -0 -n 1 -P "$jobs" clang-tidy -p "$build" --quiet --warnings-as-errors='*' \
    --extra-arg=-Wno-unknown-warning-option 2> >(grep -v -e 'warnings\? generated' \
      -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter' -e 'NOLINT' >&2) ||
  failed+=(clang-tidy)

echo "cppcheck"
cppcheck --project="$database" -i /usr/src/googletest --library=googletest \
  --enable=warning,performance,portability --inline-suppr --error-exitcode=1 --quiet \
  -j "$jobs" --template='{file}:{line}:{column}: {severity}: {message} [{id}]' ||
  failed+=(cppcheck)

echo "clang-format"
cd "$root" &&
  git ls-files -z -- 'src/*.[ch]pp' 'tests/*.[ch]pp' 'bench/*.cpp' 'bench/*.c' \
    'fuzz/*.[ch]pp' | xargs -0 clang-format --dry-run -Werror ||
  failed+=(clang-format)

if [ ${#failed[@]} -gt 0 ]; then
  echo "static analysis: findings from ${failed[*]}" >&2
  exit 1
fi
echo "static analysis: clean"
