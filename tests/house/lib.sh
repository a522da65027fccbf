# Sourced by the tests of the checks under scripts/: each plants the fault a
# check exists for in a scratch copy (never in the real tree) and expects the
# check to fail on it, and to pass on the same fixture without the fault.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# expect pass|fail NAME PATTERN COMMAND...
# Runs COMMAND; its exit status must say `pass` (0) or `fail` (anything
# else), and its output must hold PATTERN (an extended regex; empty: any),
# so a failure for the wrong reason does not count.
expect() {
  local want=$1 name=$2 pattern=$3 status=0 output
  shift 3
  output=$("$@" 2>&1) || status=$?
  if { [[ $want == pass ]] && ((status == 0)); } || { [[ $want == fail ]] && ((status != 0)); }; then
    if [[ -z $pattern ]] || grep -qE -- "$pattern" <<<"$output"; then
      echo "ok: $name"
      return
    fi
    echo "FAILED: $name: the output does not say /$pattern/"
  else
    echo "FAILED: $name: expected to $want, exited with $status"
  fi
  sed 's/^/    /' <<<"$output"
  failures=$((failures + 1))
}

finish() {
  if ((failures)); then
    echo "$failures cases went wrong"
    exit 1
  fi
}
