#!/bin/sh
# Builds the benchmarks, makes a 6000 × 4000 photo-like JPEG and measures.
#   bench/run.sh [RUNS]        (BENCH_BUILD_DIR overrides the build folder;
#                               BENCH_TABLE_ONLY=1 stops after the picture table,
#                               the contact list, the search, the import and the sync)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BENCH_BUILD_DIR:-$root/build-bench}
runs=${1:-7}

lock() {
    # The build machine is shared: builds queue on one lock where there is one.
    if command -v flock >/dev/null 2>&1; then flock /tmp/zk-build.lock "$@"; else "$@"; fi
}

command -v djpeg >/dev/null 2>&1 || { echo "djpeg is missing (libjpeg-turbo-progs)" >&2; exit 1; }
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZK_BUILD_BENCH=ON -DZK_BUILD_TESTS=OFF >/dev/null
lock cmake --build "$build" -j2 --target picture_table_bench codecs_bench paint_bench fill_bench \
    colour_bench contactlist_bench pattern_bench search_bench import_bench sync_bench \
    view_bench

convert=$(command -v convert || true)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
photo="$work/photo.jpg"
"$build/bench/codecs_bench" --make-photo "$photo" 6000 4000

# ---- The picture road against djpeg and QImage, one row per operation -----
"$build/bench/picture_table_bench" --runs "$runs" --djpeg "$(command -v djpeg)" "$photo"

# ---- Contact list at 10,000 contacts: shown, one insert --------------------
"$build/bench/contactlist_bench" --runs "$runs" --contacts 10000

# ---- Search at 10,000 contacts: keystroke to list shown, the index built ----
"$build/bench/search_bench" --runs "$runs" --contacts 10000

# ---- vCard import of 500 cards against cp -r; peak memory for 5,000 ------
"$build/bench/import_bench" --runs "$runs"

# ---- Sync with Radicale on loopback: 2,000 contacts both ways against --------
# ---- vdirsyncer, and one changed contact on either side ---------------------
"$build/bench/sync_bench" --runs 3 --contacts 2000

[ "${BENCH_TABLE_ONLY:-}" = 1 ] && exit 0

# ---- Picture file codecs: readJpeg against djpeg, then the other codecs ----
"$build/bench/codecs_bench" --runs "$runs" --djpeg "$(command -v djpeg)" "$photo"

# ---- Paint component: picture operations against a plain copy --------------
"$build/bench/paint_bench" --runs "$runs" "$photo"

# ---- Paint component: flood fills against QImage::fill -------------------
"$build/bench/fill_bench" --runs "$runs"

# ---- Colour operations: against a plain copy and ImageMagick in one thread --
"$build/bench/colour_bench" --runs "$runs" ${convert:+--convert "$convert"} "$photo"

# ---- Pattern generators: against a plain fill of the same rectangle --------
"$build/bench/pattern_bench" --runs "$runs"

# ---- Paint view: a pen stroke's mouse move to the end of its repaint -------
"$build/bench/view_bench" --runs "$runs"
