#!/usr/bin/env bash
# Starts the program under xvfb-run, waits until a window titled
# "Razivuvudu" is on the display, then ends the program.
set -u
program=$1
for tool in xvfb-run xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done

# shellcheck disable=SC2016
exec xvfb-run -a bash -c '
  program=$1
  env -u QT_QPA_PLATFORM "$program" &
  pid=$!
  for _ in $(seq 1 100); do
    if xwininfo -root -tree | grep -q "\"Razivuvudu\""; then
      echo "main window is up"
      kill "$pid"
      wait "$pid" 2>/dev/null
      exit 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "the program ended before its window appeared"
      exit 1
    fi
    sleep 0.2
  done
  echo "no window titled Razivuvudu within 20 seconds"
  kill "$pid"
  exit 1
' smoke "$program"
