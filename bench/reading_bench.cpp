// Reading a railway at the largest size the program allows (50,000 lines holding every kind of
// line and 200 open endpoints) against reading the same bytes into memory, and the temporary-file
// pass over it. The read is measured without the redraw that follows it (that is the renderer's
// figure) and once with it.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "../fuzz/quiet_platform.h"
#include "../fuzz/sample_railway.h"
#include "app/program.h"
#include "document/railway_reader.h"
#include "document/railway_source_file.h"
#include "platform/files.h"

namespace quenda {
namespace {

struct BenchRailway {
    std::filesystem::path folder;
    std::string file;
    // Declared before the program that is constructed with it; members are destroyed in reverse
    // order, so the platform outlives the program.
    QuietPlatform platform;
    std::unique_ptr<Program> program;

    BenchRailway() {
        folder = std::filesystem::temp_directory_path() / ("quenda-reading-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        // Files named without a folder, such as the temporary one, now land here and are removed
        // with it.
        std::filesystem::current_path(folder);
        file = (folder / "bench.scm").string();
        program = std::make_unique<Program>(platform);
        fillBuffer(program->lines, sampleRailwayLines(MAX_LINES, MAX_ENDPOINTS));
        writeRailwaySourceFile(file, program->lines);
        // Empties the railway by its count once the file is written, so the lines counted later
        // come from a read.
        program->lines.lineCount = 0;
    }
    ~BenchRailway() {
        std::error_code ignored;
        // Steps out first, since some systems refuse to delete the current folder.
        std::filesystem::current_path(folder.parent_path(), ignored);
        std::filesystem::remove_all(folder, ignored);
    }
};

// One railway serves all the benchmarks here, so switches and tables set by one are still in place
// for the next.
BenchRailway& railway() {
    static BenchRailway r;
    return r;
}

// Opens the file anew each time, so opening is part of the measured read. A failure throws instead
// of yielding a figure for a read that did not happen.
void readOnce(Program& p, const std::string& file) {
    std::optional<RailwaySourceFile> source = RailwaySourceFile::open(file);
    if (!source || !loadRailway(p, *source, file)) throw std::runtime_error("the bench railway did not read");
}

void BM_ReadBytesIntoMemory(benchmark::State& state) {
    BenchRailway& r = railway();
    for (auto _ : state) {
        std::optional<std::string> bytes = readBinaryFile(r.file);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadBytesIntoMemory)->Unit(benchmark::kMillisecond);

void BM_ReadRailway(benchmark::State& state) {
    BenchRailway& r = railway();
    Program& p = *r.program;
    // Keeps the redraw out of the figure. It is set here because the shared program may still have
    // it on from another benchmark.
    p.switches.windowInterfaceOn = false;
    for (auto _ : state) readOnce(p, r.file);
    state.counters["lines"] = p.lines.lineCount;
    state.counters["endpoints"] = p.endpoints.count;
}
BENCHMARK(BM_ReadRailway)->Unit(benchmark::kMillisecond);

void BM_ReadRailwayWithRedraw(benchmark::State& state) {
    BenchRailway& r = railway();
    Program& p = *r.program;
    p.switches.windowInterfaceOn = true;
    p.transform.windowMaxX = 999;
    p.transform.windowMaxY = 699;
    for (auto _ : state) readOnce(p, r.file);
}
BENCHMARK(BM_ReadRailwayWithRedraw)->Unit(benchmark::kMillisecond);

void BM_TemporaryPass(benchmark::State& state) {
    BenchRailway& r = railway();
    Program& p = *r.program;
    p.switches.windowInterfaceOn = false;
    // Loads the railway outside the timing, as the shared program starts with no lines.
    readOnce(p, r.file);
    for (auto _ : state) {
        // The reload takes up what was just written and leaves lines and tables as they were, so
        // each iteration starts from the same state.
        if (!writeTempRailwayFile(p)) throw std::runtime_error("the temporary file was not written");
        reloadTempRailwayFile(p);
    }
    state.counters["endpoints"] = p.endpoints.count;
}
BENCHMARK(BM_TemporaryPass)->Unit(benchmark::kMillisecond);

// Runs the reload half of BM_TemporaryPass without the write, so the gap between the two figures
// points to the cost of writing.
void BM_RebuildTablesFromTheLines(benchmark::State& state) {
    BenchRailway& r = railway();
    Program& p = *r.program;
    readOnce(p, r.file);
    for (auto _ : state) reloadTempRailwayFile(p);
}
BENCHMARK(BM_RebuildTablesFromTheLines)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenda

BENCHMARK_MAIN();
