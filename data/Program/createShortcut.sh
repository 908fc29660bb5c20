#!/bin/sh
# Writes a freedesktop.org Desktop Entry that starts a program.
#
#   createShortcut.sh PROGRAM SHORTCUT
#
# PROGRAM is the program file's full path, SHORTCUT where the entry is written;
# its folder must exist. The entry is written beside SHORTCUT and renamed over
# it, so whoever watches for SHORTCUT never sees half a file.
set -eu

if [ "$#" -ne 2 ]; then
    echo "usage: createShortcut.sh PROGRAM SHORTCUT" >&2
    exit 2
fi
program=$1
shortcut=$2

# A Desktop Entry value cannot hold control characters; no shortcut is better
# than one that starts something else.
case $program in
*[[:cntrl:]]*)
    echo "createShortcut.sh: the program path holds a control character" >&2
    exit 1
    ;;
esac

# Exec takes the program as one quoted argument: inside the quotes a backslash,
# double quote, backtick or dollar sign takes a backslash. The value as a whole
# is then a string, so every backslash is doubled, and % (the sign of field
# codes) is written %%.
quoted=$(printf '%s' "$program" | sed -e 's/[\\"`$]/\\&/g')
exec_value=$(printf '%s' "$quoted" | sed -e 's/\\/\\\\/g' -e 's/%/%%/g')

entry=$(
    printf '%s\n' '[Desktop Entry]'
    printf '%s\n' 'Type=Application'
    printf '%s\n' 'Version=1.0'
    printf '%s\n' 'Name=zun Kontakter'
    printf '%s\n' 'Comment=Personlige kontakter'
    printf 'Exec="%s"\n' "$exec_value"
    printf '%s\n' 'Terminal=false'
    printf '%s\n' 'X-GNOME-Autostart-enabled=true'
)

tmp="$shortcut.$$.tmp"
trap 'rm -f -- "$tmp"' EXIT
(
    set -C
    printf '%s\n' "$entry" >"$tmp"
)
# A full disk may only show when the data is synced; the entry is renamed
# into place only once it is whole on the disk, and the folder is synced
# after, so that the rename itself is kept.
[ "$(cat -- "$tmp")" = "$entry" ]
sync -- "$tmp"
mv -f -- "$tmp" "$shortcut"
trap - EXIT
sync -- "$(dirname -- "$shortcut")" 2>/dev/null || true
