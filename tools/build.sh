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
# A new folder gets Ninja, which starts a program's compiles while the
# libraries it links are still being compiled (make waits for each library).
# A folder keeps the generator it was made with.
if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  flags+=(-G Ninja)
fi
cmake -S . -B "$dir" "${flags[@]}" >/dev/null
# The build talks on stderr: callers take the folder from the last line of stdout.
cmake --build "$dir" -j"$(nproc)" >&2
echo "$dir"
