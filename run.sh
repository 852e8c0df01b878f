#!/usr/bin/env bash
# Installs what is missing (Debian packages), builds the program, sets up the working folder and
# starts the program in its Program/ folder.
#
#   ./run.sh            build the program alone (no tests, no benchmarks), set up ~/Quenda (or
#                       $QUENDA_HOME) and start the program
#   ./run.sh --test     the same set-up, then the whole test suite and one short run of each benchmark
#                       (./test.sh does this)
#
# Settings from the environment: QUENDA_HOME (the working folder, default ~/Quenda), QUENDA_BUILD
# (the build folder, default build/ here), QUENDA_WERROR=ON (warnings are errors), QUENDA_JOBS.
set -euo pipefail

mode=run
case "${1:-}" in
    --test) mode=test ;;
    "") ;;
    *) echo "usage: $0 [--test]" >&2; exit 2 ;;
esac

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build_dir=${QUENDA_BUILD:-$source_dir/build}
home_dir=${QUENDA_HOME:-${HOME:-/tmp}/Quenda}
jobs=${QUENDA_JOBS:-$(nproc 2>/dev/null || echo 4)}

# --- Debian packages ---
packages=(cmake make g++ qt6-base-dev libgtest-dev googletest libbenchmark-dev fonts-liberation2)
if [ "$mode" = test ]; then
    packages+=(clang libclang-rt-dev)   # the fuzz targets of the file readers
fi
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "installing: ${missing[*]}"
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

# --- build ---
cmake -S "$source_dir" -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDA_QT=ON \
    -DQUENDA_WERROR="${QUENDA_WERROR:-OFF}"
if [ "$mode" = run ]; then
    cmake --build "$build_dir" -j "$jobs" --target quenda   # the program and what it needs
else
    cmake --build "$build_dir" -j "$jobs"
fi

# --- working folder ---
"$source_dir/tools/setup_working_folder.sh" "$source_dir/resources" "$home_dir"

if [ "$mode" = test ]; then
    export QT_QPA_PLATFORM=offscreen
    # Each benchmark once at a tiny size, to show that it still runs; its figures are not judged.
    if [ -d "$build_dir/bench" ]; then
        while IFS= read -r -d '' bench; do
            echo "== $(basename "$bench")"
            "$bench" --benchmark_min_time=0.01
        done < <(find "$build_dir/bench" -maxdepth 1 -type f -executable -print0 | sort -z)
    fi
    # The fuzz targets of the readers of outside files, each for a bounded time (QUENDA_FUZZ_SECONDS,
    # 0 leaves them out), in a clang build of their own.
    fuzz_seconds=${QUENDA_FUZZ_SECONDS:-20}
    if [ "$fuzz_seconds" -gt 0 ]; then
        fuzz_build=${QUENDA_FUZZ_BUILD:-$build_dir-fuzz}
        cmake -S "$source_dir" -B "$fuzz_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_CXX_COMPILER=clang++ -DQUENDA_FUZZ=ON -DQUENDA_QT=OFF -DQUENDA_TESTS=OFF \
            -DQUENDA_BENCH=OFF
        cmake --build "$fuzz_build" -j "$jobs" --target railway_file_fuzzer railway_lines_fuzzer \
            rail_catalogue_fuzzer include_file_fuzzer scenery_config_fuzzer compile_template_fuzzer \
            command_sequence_fuzzer
        (cd "$fuzz_build" && "$source_dir/fuzz/run_fuzzers.sh" "$fuzz_build/fuzz" "$fuzz_seconds")
    fi
    # The test suite last, so that its summary closes the output.
    ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
    exit 0
fi

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display: start ./run.sh from a desktop session (or set QT_QPA_PLATFORM)." >&2
    exit 1
fi
cd "$home_dir/Program"
exec "$build_dir/quenda"
