#!/bin/sh
# Runs the fuzz targets for a bounded time each.
#   fuzz/run_fuzzers.sh FUZZ_BUILD_DIR [SECONDS [TARGET...]]
# FUZZ_BUILD_DIR is the fuzz/ folder of a build configured with clang and -DQUENDA_FUZZ=ON. Each
# target runs in a scratch folder (a Program folder with an includes folder beside it), where it
# writes its inputs as the files it reads; new inputs are kept in the scratch folder too. An input
# that breaks a rule is kept in the current folder and the script fails.
set -eu
build=$(cd "$1" && pwd)
seconds=${2:-20}
shift
[ $# -gt 0 ] && shift
targets=${*:-"railway_file_fuzzer railway_lines_fuzzer rail_catalogue_fuzzer include_file_fuzzer scenery_config_fuzzer compile_template_fuzzer command_sequence_fuzzer"}
here=$(cd "$(dirname "$0")" && pwd)
resources="$here/../resources"
artifacts="$PWD/"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in $targets; do
    echo "== $target: $seconds s"
    corpus="$scratch/corpus-$target"
    seeds="$scratch/seeds-$target"
    mkdir -p "$corpus" "$seeds" "$scratch/work-$target/Program" "$scratch/work-$target/includes"
    case $target in
        railway_*) cp "$here/corpus/"* "$seeds/" ;;
        rail_catalogue_fuzzer) head -n 60 "$resources/Program/Rail.geo" > "$seeds/Rail.geo" ;;
        include_file_fuzzer) cp "$resources/includes/"*.inc "$seeds/" ;;
        scenery_config_fuzzer) printf '[General]\r\nTitle=FS2000\r\n\r\n[Area.117]\r\nTitle=Default\r\nLocal=Scenery\\World\r\nLayer=117\r\n' > "$seeds/Scenery.cfg" ;;
        compile_template_fuzzer) cp "$resources/Program/Veltomaker.txt" "$seeds/" ;;
        command_sequence_fuzzer) printf '\000\001\002\003\004\005\006\007\010\011\012\013\014\015\016\017' > "$seeds/commands" ;;
    esac
    (cd "$scratch/work-$target/Program" &&
        "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
            -dict="$here/railway.dict" -print_final_stats=1 \
            -artifact_prefix="$artifacts" "$corpus" "$seeds")
done
