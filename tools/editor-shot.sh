#!/usr/bin/env bash
# The picture editor with a photo, a frame and a text, for the README
# (docs/rediger-billede.png) and the help page (needs xvfb and ImageMagick).
#   tools/editor-shot.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -DZK_BUILD_SHOTS=ON >/dev/null
nice cmake --build "$build" -j2 --target editorshot >/dev/null
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# A landscape "photo": sky, hills and a meadow with some texture.
convert -size 520x380 -seed 7 plasma:'#9ccbf0'-'#3c78c8' "$out/sky.png"
convert -size 520x190 -seed 3 plasma:'#4f8f3a'-'#2d5a22' "$out/land.png"
convert "$out/sky.png" "$out/land.png" -geometry +0+190 -composite -blur 0x1 "$out/photo.jpg"
xvfb-run -a -s "-screen 0 1100x700x24" bash -c \
  "\"$build/tools/shots/editorshot\" \"$out/photo.jpg\" & pid=\$!; sleep 3; import -window root \"$out/shot.png\"; kill \$pid" \
  >/dev/null 2>&1
convert "$out/shot.png" -strip docs/rediger-billede.png
cp docs/rediger-billede.png "data/Program/Information/rediger-billede.png"
echo docs/rediger-billede.png
