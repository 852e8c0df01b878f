#!/bin/sh
# Runs the fuzz targets for a bounded time each.
#   fuzz/run_fuzzers.sh FUZZ_BUILD_DIR [SECONDS [TARGET...]]
# FUZZ_BUILD_DIR is the fuzz/ folder of a build configured with clang and -DQUENDA_FUZZ=ON. Each
# target runs in a scratch folder (a Program folder with an includes folder beside it), where it
# writes its inputs as the files it reads; new inputs are kept in the scratch folder too. An input
# that breaks a rule is kept in the current folder and the script fails.
#
# With more than one target, up to QUENDA_FUZZ_JOBS of them (the number of processors by default)
# run at the same time, each for its SECONDS; the output of each is shown whole when it ends.
set -eu
build=$(cd "$1" && pwd)
seconds=${2:-20}
shift
[ $# -gt 0 ] && shift
here=$(cd "$(dirname "$0")" && pwd)
all_targets=$(grep -v '^#' "$here/targets.txt")
targets=${*:-$all_targets}

# Several targets: each runs through this script on its own, a bounded number at a time.
set -- $targets
if [ $# -gt 1 ]; then
    jobs=${QUENDA_FUZZ_JOBS:-$(nproc 2>/dev/null || echo 1)}
    logs=$(mktemp -d)
    trap 'rm -rf "$logs"' EXIT
    status=0
    printf '%s\n' "$@" | xargs -P "$jobs" -I '{}' sh -c \
        '"$0" "$1" "$2" "$3" > "$4/$3.log" 2>&1; result=$?; cat "$4/$3.log"; exit $result' \
        "$here/run_fuzzers.sh" "$build" "$seconds" '{}' "$logs" || status=$?
    [ "$status" -eq 0 ] || echo "== a fuzz target broke a rule or failed to run (see above)" >&2
    exit "$status"
fi

target=$1
resources="$here/../resources"
artifacts="$PWD/"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
echo "== $target: $seconds s"
corpus="$scratch/corpus-$target"
seeds="$scratch/seeds-$target"
mkdir -p "$corpus" "$seeds" "$scratch/work-$target/Program" "$scratch/work-$target/includes"
case $target in
    railway_*) cp "$here/corpus/"* "$seeds/" ;;
    rail_catalogue_fuzzer) head -n 60 "$resources/Program/Rail.geo" > "$seeds/Rail.geo" ;;
    include_file_fuzzer) cp "$resources/includes/"*.inc "$seeds/" ;;
    scenery_config_fuzzer) printf '[General]\r\nTitle=FS2000\r\n\r\n[Area.117]\r\nTitle=Default\r\nLocal=Scenery\\World\r\nLayer=117\r\n' > "$seeds/Scenery.cfg" ;;
    command_sequence_fuzzer) printf '\000\001\002\003\004\005\006\007\010\011\012\013\014\015\016\017' > "$seeds/commands" ;;
    compile_template_fuzzer | compile_procedure_fuzzer) cp "$resources/Program/Veltomaker.txt" "$seeds/" ;;
    # The kinds to import (all six) in the first byte, then a railway with every kind of line.
    import_fuzzer) { printf '\077'; cat "$here/corpus/every_line_kind.scm"; } > "$seeds/import.scm" ;;
    # Columns 15-64 of a Bitmap line (sizes 0: taken from the picture), then a 640 x 480 header.
    bitmap_fuzzer)
        { printf ' 048:10:00 048:00:00 011:00:00 011:10:00    0    0'
          printf 'BM\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000'
          printf '\200\002\000\000\340\001\000\000'
          head -c 14 /dev/zero; } > "$seeds/bitmap" ;;
    # The description of a 64 x 64 grid, a zero byte, its heights.
    dem_files_fuzzer)
        { printf '==================================\r\n[Destination]\r\nLOD =    9\r\n'
          printf 'DestDir ="..\\terrain"\r\nDestBaseFileName = "terrain"\r\nUseSourceDimensions = 1\r\n \r\n'
          printf '[Source]\r\nType = ElevS16LSB\r\nSourceDir = "..\\terrain"\r\nSourceFile = "terrain.dem"\r\n'
          printf 'Lat =   48.1000\r\nLon =   11.0000\r\nNumOfCellsPerLine =   64\r\nNumOfLines =   64\r\n'
          printf 'CellXdimensionDeg = 0.0015625\r\nCellYdimensionDeg = 0.0015625\r\nScaleinMeters = 1.0\r\n'
          printf '==================================\r\n\000'
          head -c 8192 /dev/urandom; } > "$seeds/terrain" ;;
    typed_numbers_fuzzer)
        n=0
        for text in '48 6' ' 048:07:30.2500' '-011:59:59.9999' 'N48:30.5' '   12.5' '-0:0:0' 'W11' '12345'; do
            n=$((n + 1))
            printf '%s' "$text" > "$seeds/typed$n"
        done ;;
    # Odd first byte: free records fill the file up to its 1,000 records.
    user_catalogue_fuzzer) { printf '\001'; head -n 20 "$resources/Program/Rail.geo"; } > "$seeds/Userrail.geo" ;;
esac
cd "$scratch/work-$target/Program"
"$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -dict="$here/railway.dict" -print_final_stats=1 -artifact_prefix="$artifacts" "$corpus" "$seeds"
