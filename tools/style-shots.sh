#!/usr/bin/env bash
# Screenshots of the main window in each of the seven styles, side by side in
# docs/styles.png (needs xvfb and ImageMagick). Run after a build.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/zunKontakter}
out=$(mktemp -d)
styles=("Windows" "Windows10 Clear Day" "Windows11 Modern Light" "Iceberg Classico"
        "Aqua Light Slate" "Sky" "Smokey Quartz Kamri")
for i in "${!styles[@]}"; do
  home="$out/home$i"
  settings="$home/data/zunKontakter/Brugere/$(id -un)/Egenskaber"
  mkdir -p "$settings" "$home/data/zunKontakter/Brugere/$(id -un)/Kontakter/Anna Jensen"
  printf '%s\r\n0\r\n0\r\n0\r\n' "${styles[$i]}" >"$settings/Egenskaber.txt"
  printf 'Anna Jensen\r\nAnna Jensen\r\n1\r\n0\r\n' \
    >"$home/data/zunKontakter/Brugere/$(id -un)/Kontakter/kontakter.txt"
  XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
    xvfb-run -a -s "-screen 0 900x650x24" bash -c \
    "\"$program\" & pid=\$!; sleep 3; import -window root \"$out/$i.png\"; kill \$pid" >/dev/null 2>&1
  convert "$out/$i.png" -crop 899x640+0+0 -resize 50% \
    -gravity south -background white -splice 0x24 -pointsize 14 \
    -annotate +0+4 "${styles[$i]}" "$out/s$i.png"
done
montage "$out"/s?.png -tile 4x2 -geometry +6+6 -background '#dddddd' docs/styles.png
rm -rf "$out"
echo docs/styles.png
