#!/usr/bin/env bash
# Builds the Debian package into build/package/ and prints its path.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
dir=$(tools/build.sh | tail -n 1)
rm -rf "$dir/package"
(cd "$dir" && cpack -G DEB -B package >/dev/null)
ls "$PWD/$dir"/package/*.deb
