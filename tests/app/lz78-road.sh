#!/usr/bin/env bash
# The whole road of one LZ78 compression of a typed text, in the real program
# on a virtual X display, driven from outside with the keyboard: LZ78,
# "EditBox" and both outputs in the main dialog, "Razivuvudu", the text typed
# into the step dialog, "Korak" until the end is reported, then everything
# closed as a user closes it. Takes a screenshot at the end of the coding and
# checks the two files the program wrote into its current directory, its exit
# status and that its standard error holds no sanitizer report.
#
#   lz78-road.sh PROGRAM SCREENSHOT.png
set -u
# Leaks of system libraries are not the program's (see lsan-system.supp).
export LSAN_OPTIONS="suppressions=$(dirname "$(realpath "$0")")/lsan-system.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
# shellcheck source=real-window-support.sh
. "$(dirname "$(realpath "$0")")/real-window-support.sh"
program=$1
screenshot=$2
command -v xvfb-run >/dev/null || { echo "skipped: xvfb-run is not installed"; exit 77; }
for tool in xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/install-deps.sh)"; exit 1; }
done

program=$(realpath "$program") || exit 1
case $screenshot in /*) ;; *) screenshot=$PWD/$screenshot ;; esac
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program writes the files of a typed text into its current directory.
cd "$work" || exit 1

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1000x640x24" bash -c '
  . "$REAL_WINDOW_SUPPORT"
  set -u
  program=$1 screenshot=$2 errors=$3
  press() { xdotool key "$@"; sleep 0.2; }
  # Waits until exactly $2 visible windows carry the title $1.
  await() {
    for _ in $(seq 1 100); do
      [ "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l)" -eq "$2" ] && return 0
      kill -0 "$pid" 2>/dev/null || { echo "the program ended early"; return 1; }
      sleep 0.1
    done
    echo "no $2 visible window(s) titled \"$1\""
    return 1
  }

  env -u QT_QPA_PLATFORM "$program" 2>"$errors" &
  pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  await Razivuvudu 1 || exit 1
  # No window manager here: place the two dialogs side by side for the picture.
  main=$(xdotool search --onlyvisible --name "^Razivuvudu\$")
  xdotool windowmove "$main" 10 40

  # The focus starts on "LZ77". A radio group is one tab stop, and the
  # arrow keys move and check within it.
  press Down                        # LZ78
  press Tab; press space            # EditBox, the first of its group
  press Tab; press space            # Stvaranje kompresirane datoteke
  press Tab; press space            # Ispis outputa razumljivo u text datoteku
  press Return                      # the default button "Razivuvudu"
  await "LZ78 Razivuvudu" 1 || exit 1
  xdotool windowmove "$(xdotool search --onlyvisible --name "^LZ78 Razivuvudu\$")" 480 10
  sleep 0.3

  press Tab; press Tab              # from "Korak" past "Cancel" to the text field
  xdotool type --delay 30 abrakadabra
  # Enter presses the default button "Korak"; the press after the last
  # phrase reports the end in a box titled like the program.
  for _ in $(seq 1 30); do
    press Return
    [ "$(xdotool search --onlyvisible --name "^Razivuvudu\$" | wc -l)" -eq 2 ] && break
  done
  await Razivuvudu 2 || exit 1
  sleep 0.3
  import -window root -trim +repage "$screenshot" || exit 1

  press Return                      # OK of the box
  await Razivuvudu 1 || exit 1
  press Escape                      # closes the step dialog
  await "LZ78 Razivuvudu" 0 || exit 1
  # Without a window manager nobody hands the focus back to the main dialog.
  xdotool windowfocus --sync "$main"
  press Escape                      # closes the main dialog, which ends the program
  exit_with_the_programs_status "$pid" "its main dialog was closed"
' road "$program" "$screenshot" "$work/stderr.txt" < /dev/null
require_a_clean_end $? "$work/stderr.txt"

# abrakadabra codes as (0,a) (0,b) (0,r) (1,k) (1,d) (1,b) (3,a).
expected_trace=$'0  a \n0  b \n0  r \n1  k \n1  d \n1  b \n3  a \n'
expected_compressed='4c5a3738 00000000 61cccccc 00000000 62cccccc 00000000 72cccccc 01000000 6bcccccc
01000000 64cccccc 01000000 62cccccc 03000000 61cccccc'
status=0
if [ "$(cat LZ78Output.txt; echo .)" != "$expected_trace." ]; then
  echo "LZ78Output.txt differs:"; od -c LZ78Output.txt; status=1
fi
if [ "$(od -An -v -tx1 LZ78Output.zix | tr -d ' \n')" != "$(tr -d ' \n' <<<"$expected_compressed")" ]; then
  echo "LZ78Output.zix differs:"; od -An -tx1 LZ78Output.zix; status=1
fi
[ -s "$screenshot" ] || { echo "no screenshot"; status=1; }
[ $status -eq 0 ] && echo "LZ78 road done: files as expected, screenshot in $screenshot"
exit $status
