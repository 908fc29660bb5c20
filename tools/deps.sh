#!/usr/bin/env bash
# Installs the Debian packages the program needs to build, run and be tested.
set -euo pipefail
packages=(build-essential cmake ninja-build qt6-base-dev qt6-base-dev-tools qt6-base-private-dev libqt6svg6
          libqt6sql6-sqlite
          qt6-image-formats-plugins libjpeg62-turbo-dev libjpeg-turbo-progs
          fonts-dejavu-core desktop-file-utils qt6-translations-l10n appstream
          clang libclang-rt-14-dev lld
          xvfb dbus-daemon dbus-bin at-spi2-core python3-pyatspi
          radicale xandikos vdirsyncer openssl qtkeychain-qt6-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
