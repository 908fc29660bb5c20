#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan and UBSan) in build-fuzz/
# and runs them.
#
#   tools/fuzz.sh SECONDS [TARGET...]   fuzz each target for SECONDS
#   tools/fuzz.sh --ci                  run each target once over its corpus
#                                       and its regression files, no fuzzing
#
# Targets: bmp ico jpeg text vcard. Seeds are in fuzz/corpus/<target> (made by
# fuzz/make_corpus.py); what the fuzzer finds on the way stays in
# build-fuzz/corpus/<target>. A crashing input is written to
# fuzz/regressions/<target>/: fix the reader, keep the file, and the normal
# test suite replays it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
all_targets=(bmp ico jpeg text vcard)
ci=false
if [ "${1:-}" = "--ci" ]; then
  ci=true
  shift
elif [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
else
  echo "usage: tools/fuzz.sh SECONDS [TARGET...] | tools/fuzz.sh --ci" >&2
  exit 2
fi
targets=("${@:-${all_targets[@]}}")

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZK_FUZZ=ON -DZK_BUILD_TESTS=OFF \
  -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for t in "${targets[@]}"; do
  seeds=fuzz/corpus/$t
  found=fuzz/regressions/$t
  mkdir -p "$found"
  if $ci; then
    # Files given one by one are each run once; a per-input time limit
    # turns a hang into a failure.
    mapfile -t inputs < <(find "$seeds" "$found" -type f ! -name '.*' | sort)
    if ! out=$(build-fuzz/fuzz/fuzz_"$t" -timeout=10 "${inputs[@]}" 2>&1); then
      printf '%s\n' "$out"
      exit 1
    fi
    echo "fuzz_$t: ${#inputs[@]} inputs read without a fault"
  else
    work=build-fuzz/corpus/$t
    mkdir -p "$work"
    build-fuzz/fuzz/fuzz_"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
      -artifact_prefix="$found/" "$work" "$seeds"
  fi
done
