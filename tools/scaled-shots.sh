#!/usr/bin/env bash
# The main window with a card open at 200 % scaling, for the README: on a
# screen where the window has its drawn size (docs/hovedvindue-200.png) and
# on a 1366 × 768 screen, 683 × 384 units at 200 %, where it gives way
# (docs/hovedvindue-200-1366x768.png). The card is opened with the keys over
# the accessibility bus, as tests/accessibility/atspi/run.sh does (needs the
# packages of tools/deps.sh and ImageMagick).
#   tools/scaled-shots.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" >/dev/null
nice cmake --build "$build" -j2 --target zunKontakter >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
shoot() { # screen, picture
  QT_SCALE_FACTOR=2 ZK_SCREEN=$1 \
    ZK_AFTER="sleep 1; import -window root \"$out/shot.png\"" \
    tests/accessibility/atspi/run.sh "$build/zunKontakter" >/dev/null
  # The window alone: the screen's empty rest trimmed away.
  convert "$out/shot.png" -trim +repage -strip "$2"
  echo "$2"
}
shoot 1800x1300x24 docs/hovedvindue-200.png
shoot 1366x768x24 docs/hovedvindue-200-1366x768.png
