#!/usr/bin/env bash
# Configures and builds into build/ (or build-asan/ with --sanitize).
set -euo pipefail
cd "$(dirname "$0")/.."
# A cold build: the libraries compiled in batches, and no debug information
# where nothing reads it (the tests and the package, which is stripped, need
# none; the sanitizer reports need only line numbers).
dir=build
flags=(-DZK_UNITY=ON -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG")
if [ "${1:-}" = "--sanitize" ]; then
  dir=build-asan
  flags=(-DZK_UNITY=ON -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DZK_SANITIZE=ON)
fi
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)"
echo "$dir"
