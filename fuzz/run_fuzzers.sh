#!/bin/sh
# Runs the fuzz targets for a bounded time each.
#   fuzz/run_fuzzers.sh FUZZ_BUILD_DIR [SECONDS [TARGET...]]
# FUZZ_BUILD_DIR is the fuzz/ folder of a build configured with clang and -DQUENDA_FUZZ=ON. New
# inputs are kept in a scratch folder; an input that breaks a rule is kept in the current folder
# and the script fails.
set -eu
build=$1
seconds=${2:-20}
shift
[ $# -gt 0 ] && shift
targets=${*:-"railway_file_fuzzer railway_lines_fuzzer"}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in $targets; do
    echo "== $target: $seconds s"
    mkdir -p "$scratch/$target"
    "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
        -dict="$here/railway.dict" -print_final_stats=1 \
        -artifact_prefix="$PWD/" "$scratch/$target" "$here/corpus"
done
