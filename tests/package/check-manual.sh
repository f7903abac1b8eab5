#!/usr/bin/env bash
# Checks that the manual page renders without a single warning: with groff and its man
# macros at every warning level, and with mandoc's linter when it is installed.
#   check-manual.sh [MANUAL_PAGE]        (doc/coulomb.1 by default)
set -euo pipefail

page=${1:-$(cd "$(dirname "$0")/../.." && pwd)/doc/coulomb.1}
failed=0

# groff reports its warnings on standard error and still ends with status 0.
if ! warnings=$(groff -man -ww -z "$page" 2>&1) || [ -n "$warnings" ]; then
  echo "FAIL groff -man -ww -z $page:"$'\n'"$warnings" >&2
  failed=1
fi

if command -v mandoc > /dev/null; then
  if ! warnings=$(mandoc -T lint "$page" 2>&1) || [ -n "$warnings" ]; then
    echo "FAIL mandoc -T lint $page:"$'\n'"$warnings" >&2
    failed=1
  fi
else
  echo "note: mandoc is not installed, only groff checked the manual page" >&2
fi

[ "$failed" -eq 0 ] && echo "ok   $page"
