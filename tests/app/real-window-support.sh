# Sourced by the tests that drive the real program on a virtual display,
# and by the script they run under xvfb-run (which starts it through sh, so
# it sources this file again from REAL_WINDOW_SUPPORT rather than inheriting
# exported functions).
export REAL_WINDOW_SUPPORT
REAL_WINDOW_SUPPORT=$(realpath "${BASH_SOURCE[0]}")

# In the shell that started the program `pid`: waits up to five seconds for
# it to end and exits with its status; says what it was still running after
# (`after`) when it does not end.
exit_with_the_programs_status() {
  local pid=$1 after=$2 status
  for _ in $(seq 1 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
      trap - EXIT
      wait "$pid"
      status=$?
      [ "$status" -eq 0 ] || echo "the program ended with status $status"
      exit "$status"
    fi
    sleep 0.1
  done
  echo "the program is still running after $after"
  exit 1
}

# Fails the test on a sanitizer report in the program's standard error
# (`errors`), or on a run that did not end with status 0 (`status`).
require_a_clean_end() {
  local status=$1 errors=$2
  if grep -qE "ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:" "$errors"; then
    echo "sanitizer report in the program's standard error:"; cat "$errors"; exit 1
  fi
  [ "$status" -eq 0 ] || { echo "standard error of the program:"; cat "$errors"; exit 1; }
}
