#!/usr/bin/env bash
# Starts the program under xvfb-run, waits until a window titled
# "Razivuvudu" is on the display, then closes it as a user would, with its
# "Cancel" button, and checks that the program ended with status 0 and wrote
# no sanitizer report to its standard error.
set -u
# Leaks of system libraries are not the program's (see lsan-system.supp).
export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/lsan-system.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# shellcheck source=real-window-support.sh
. "$(dirname "$(realpath "$0")")/real-window-support.sh"
program=$1
for tool in xvfb-run xwininfo xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

# shellcheck disable=SC2016
xvfb-run -a bash -c '
  . "$REAL_WINDOW_SUPPORT"
  program=$1 errors=$2
  env -u QT_QPA_PLATFORM "$program" 2>"$errors" &
  pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  up=0
  for _ in $(seq 1 100); do
    if xwininfo -root -tree | grep -q "\"Razivuvudu\""; then up=1; break; fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before its window appeared"
      exit 1
    fi
    sleep 0.2
  done
  [ $up -eq 1 ] || { echo "no window titled Razivuvudu within 20 seconds"; exit 1; }
  echo "main window is up"
  # No window manager here: give the window the focus, then walk to
  # "Cancel" with Shift+Tab from the first control (past "Shannon-Fano",
  # the last, and "Usporedi") and press it.
  xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^Razivuvudu\$" | head -1)"
  sleep 0.2
  xdotool key shift+Tab; sleep 0.2
  xdotool key shift+Tab; sleep 0.2
  xdotool key shift+Tab; sleep 0.2
  xdotool key space
  exit_with_the_programs_status "$pid" "\"Cancel\""
' smoke "$program" "$errors" < /dev/null
require_a_clean_end $? "$errors"
echo "closed with \"Cancel\", status 0"
