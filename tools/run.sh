#!/usr/bin/env bash
# Sets up everything and starts zunKontakter.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/deps.sh
tools/build.sh >/dev/null
exec build/zunKontakter "$@"
