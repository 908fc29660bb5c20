#!/usr/bin/env bash
# Builds the Debian package, installs it on this machine, checks the installed
# program, its desktop entry, AppStream data and icons, and removes it again.
set -euo pipefail
cd "$(dirname "$0")/.."
deb=$(tools/package.sh | tail -n 1)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get install -y -qq --no-install-recommends "$deb" >/dev/null
trap '$sudo dpkg -r zunkontakter >/dev/null' EXIT

echo "installed: $(dpkg-query -W -f='${Package} ${Version}' zunkontakter)"
version=$(zunKontakter --version)
echo "$version"
[ "$version" = "zunKontakter $(dpkg-query -W -f='${Version}' zunkontakter)" ]
zunKontakter --help | grep -q -- "--version"
desktop-file-validate /usr/share/applications/zunKontakter.desktop
# A file manager offers the program for vCard files and hands it the files.
grep -qx 'MimeType=text/vcard;text/x-vcard;' /usr/share/applications/zunKontakter.desktop
grep -qx 'Exec=zunKontakter %F' /usr/share/applications/zunKontakter.desktop
appstreamcli validate --no-net /usr/share/metainfo/dk.zunkontakter.zunKontakter.metainfo.xml
for icon in scalable/apps/zunKontakter.svg 16x16/apps/zunKontakter.png \
            48x48/apps/zunKontakter.png 256x256/apps/zunKontakter.png; do
  test -s "/usr/share/icons/hicolor/$icon"
done
home=$(mktemp -d)
QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  timeout 60 zunKontakter --check-install
rm -rf "$home"
echo "package check passed"
