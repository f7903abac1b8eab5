# shellcheck shell=bash
# Sourced by the scripts whose builds talk only when they fail.
# run_logged LOG FAILURE COMMAND...: runs COMMAND with its output kept in LOG; when it
# fails, shows LOG on standard error, then FAILURE and where LOG is kept, and exits 1.
run_logged() {
  local log=$1 failure=$2
  shift 2
  mkdir -p "$(dirname "$log")"
  if ! "$@" > "$log" 2>&1; then
    cat "$log" >&2
    echo "$failure; its output above is kept in $log" >&2
    exit 1
  fi
}
