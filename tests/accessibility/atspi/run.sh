#!/usr/bin/env bash
# Starts the program under Xvfb with the accessibility bus running and reads
# its tree with readtree.py. Exits 77 (CTest: skipped) with the reason when
# the machine cannot run the bus. Usage: run.sh <zunKontakter>
# ZK_SCREEN sets the screen (1366x768x24); ZK_AFTER is a command run once the
# card is open, before the program ends (tools/scaled-shots.sh takes a picture).
set -uo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher

skip() { echo "SKIPPED: $1 (tools/deps.sh installs what is needed)"; exit 77; }
command -v Xvfb >/dev/null || skip "Xvfb is missing"
command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing"
[ -x "$launcher" ] || skip "at-spi2-core's bus launcher is missing"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

# A data folder with two contacts, the first a favourite.
user=$(id -un)
export XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config
contacts=$XDG_DATA_HOME/zunKontakter/Brugere/$user/Kontakter
mkdir -p "$contacts/Anna Berg" "$contacts/Bo Carlsen" "$XDG_CONFIG_HOME"
printf 'Anna Berg\r\n%s\r\n1\r\n0\r\nBo Carlsen\r\n%s\r\n0\r\n1\r\n' \
  "$contacts/Anna Berg" "$contacts/Bo Carlsen" >"$contacts/kontakter.txt"

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 "${ZK_SCREEN:-1366x768x24}" -nolisten tcp >"$work/xvfb.log" 2>&1 &
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X${display#:}" ] && break; sleep 0.1; done
[ -e "/tmp/.X11-unix/X${display#:}" ] || skip "Xvfb did not start"
export DISPLAY=$display

dbus-run-session -- bash -c '
  "$0" --launch-immediately >"$3/bus.log" 2>&1 &
  for _ in $(seq 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$1" >"$3/program.log" 2>&1 &
  /usr/bin/python3 "$2/readtree.py" "$4" "Anna Berg" "Bo Carlsen"
  status=$?
  [ $status -ne 0 ] || [ -z "${ZK_AFTER:-}" ] || bash -c "$ZK_AFTER" || status=1
  kill %2 %1 2>/dev/null
  exit $status
' "$launcher" "$program" "$here" "$work" "$user"
status=$?
[ $status -eq 0 ] || { echo "--- program:"; cat "$work/program.log" 2>/dev/null; }
exit $status
