// Railway lines at the largest size the program allows: formatting and reading 50,000 macro and
// endpoint lines, and writing and reading a 50,000-line railway file (8.3 MB) against copying the
// same bytes through the same file streams.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "document/rail_line_buffer.h"
#include "document/railway_source_file.h"
#include "platform/files.h"

namespace quenda {
namespace {

// Derives the fields from the index alone, so repeated runs work on the same text while
// neighbouring lines still differ. The angles are radians: for i = 49,999 the latitude is 0.84 +
// 0.049999 = 0.889999 and the height 499.99.
MacroLineValues macroValues(int i) {
    MacroLineValues v;
    v.path = formatMacroPath("Rails", "R1100");
    v.lat = formatAngleText(0.84 + i * 1e-6);
    v.lon = formatAngleText(0.2 - i * 1e-6);
    v.height = i * 0.01;
    v.scale = 0.25;
    // The remainder keeps the heading between 0.00 and 359.99; i = 36,000 starts again at 0.
    v.heading = (i % 36000) * 0.01;
    MacroParameters& m = v.parameters;
    m.p6 = 3;
    m.p7 = i % 100;
    m.p8 = 1;
    m.p9 = 105;
    m.visibility = 7000;
    m.p11 = 1.5;
    m.p13 = i % 20;
    m.p14 = 20;
    m.p15 = 4;
    m.p16 = 1;
    return v;
}

EndpointLineValues endpointValues(int i) {
    EndpointLineValues v;
    v.lat = formatAngleText(0.84 + i * 1e-6);
    v.lon = formatAngleText(0.2 - i * 1e-6);
    v.heading = (i % 36000) * 0.01;
    v.height = i * 0.25;
    v.rails = 2;
    v.primaryStartSlot = i % 100;
    v.primaryReturnSlot = 20;
    // Buffer lines count from 1, and the values for i go to line i + 1. So the parent is the line
    // before (0 for the first line) and the attached object is the line itself.
    v.parentEndpointLine = i;
    v.attachedObjectLine = i + 1;
    return v;
}

void BM_FormatMacroLines(benchmark::State& state) {
    // Built ahead of the timed loop, which then measures only the formatting and the store into
    // the buffer.
    std::vector<MacroLineValues> values;
    for (int i = 0; i < MAX_LINES; ++i) values.push_back(macroValues(i));
    RailLineBuffer lines;
    for (auto _ : state) {
        for (int i = 0; i < MAX_LINES; ++i) lines.line(i + 1) = formatMacroLine(values[static_cast<std::size_t>(i)], MacroTailLayout::A);
        // Counts as a use of the buffer, so the optimiser cannot drop the formatted lines as
        // results nobody reads.
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * MAX_LINES);
}
BENCHMARK(BM_FormatMacroLines)->Unit(benchmark::kMillisecond);

void BM_ReadMacroLines(benchmark::State& state) {
    RailLineBuffer lines;
    // Must use the same tail layout as the read below, which dereferences its result without a
    // test and so relies on each line parsing.
    for (int i = 0; i < MAX_LINES; ++i) lines.line(i + 1) = formatMacroLine(macroValues(i), MacroTailLayout::A);
    for (auto _ : state) {
        double sum = 0;
        // Summing one field gives each parse a result that is used, which keeps the parsing in the
        // measured code.
        for (int i = 1; i <= MAX_LINES; ++i) sum += readMacroLine(lines.line(i), MacroTailLayout::A)->height;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * MAX_LINES);
}
BENCHMARK(BM_ReadMacroLines)->Unit(benchmark::kMillisecond);

void BM_FormatEndpointLines(benchmark::State& state) {
    std::vector<EndpointLineValues> values;
    for (int i = 0; i < MAX_LINES; ++i) values.push_back(endpointValues(i));
    RailLineBuffer lines;
    for (auto _ : state) {
        for (int i = 0; i < MAX_LINES; ++i) lines.line(i + 1) = formatEndpointLine(values[static_cast<std::size_t>(i)]);
        benchmark::DoNotOptimize(lines.data());
    }
    state.SetItemsProcessed(state.iterations() * MAX_LINES);
}
BENCHMARK(BM_FormatEndpointLines)->Unit(benchmark::kMillisecond);

void BM_ReadEndpointLines(benchmark::State& state) {
    RailLineBuffer lines;
    for (int i = 0; i < MAX_LINES; ++i) lines.line(i + 1) = formatEndpointLine(endpointValues(i));
    for (auto _ : state) {
        double sum = 0;
        for (int i = 1; i <= MAX_LINES; ++i) sum += readEndpointLine(lines.line(i))->height;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * MAX_LINES);
}
BENCHMARK(BM_ReadEndpointLines)->Unit(benchmark::kMillisecond);

// A full buffer of mixed lines and a file name in a folder of the benchmark's own.
struct FileFixture {
    std::filesystem::path folder;
    std::string name;
    RailLineBuffer lines;

    FileFixture() {
        // The process id keeps two runs at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("quenda-lines-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        name = (folder / "NEWRAILS.SCM").string();
        for (int i = 0; i < MAX_LINES; ++i) {
            lines.line(i + 1) = i % 3 == 2 ? formatMacroLine(macroValues(i), MacroTailLayout::A)
                                           : formatEndpointLine(endpointValues(i));
        }
        lines.lineCount = MAX_LINES;
    }
    ~FileFixture() {
        // The overload with an error code reports failure without throwing; an exception leaving a
        // destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

// Built on the first call and shared by the file benchmarks, so a run filtered to the formatting
// ones creates no folder. Its destructor removes the folder at normal exit.
FileFixture& fixture() {
    static FileFixture f;
    return f;
}

void BM_RailwayFileRoundTrip(benchmark::State& state) {
    FileFixture& f = fixture();
    RailLineBuffer read;
    for (auto _ : state) {
        // SkipWithError marks the run as failed but does not leave the loop body, so the rest of
        // this iteration still runs.
        if (!writeRailwaySourceFile(f.name, f.lines)) state.SkipWithError("write failed");
        if (readRailwaySourceFile(f.name, read) != SourceFileRead::Read) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(read.data());
    }
    // Counts the file's size once per iteration although it is both written and read, as
    // BM_CopySameBytes does, so the two rates compare directly. The formatting here falls outside
    // the timed loop.
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(formatRailwaySource(f.lines).size()));
}
BENCHMARK(BM_RailwayFileRoundTrip)->Unit(benchmark::kMillisecond);

void BM_RailwayFileWrite(benchmark::State& state) {
    FileFixture& f = fixture();
    for (auto _ : state) {
        if (!writeRailwaySourceFile(f.name, f.lines)) state.SkipWithError("write failed");
    }
}
BENCHMARK(BM_RailwayFileWrite)->Unit(benchmark::kMillisecond);

void BM_RailwayFileRead(benchmark::State& state) {
    FileFixture& f = fixture();
    // Writes the file before timing, so this benchmark also works when a filter leaves out the
    // ones that write it.
    writeRailwaySourceFile(f.name, f.lines);
    RailLineBuffer read;
    for (auto _ : state) {
        if (readRailwaySourceFile(f.name, read) != SourceFileRead::Read) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(read.data());
    }
}
BENCHMARK(BM_RailwayFileRead)->Unit(benchmark::kMillisecond);

// The yardstick: the same bytes written and read back through the same file streams.
void BM_CopySameBytes(benchmark::State& state) {
    FileFixture& f = fixture();
    // Formatted once up front: the loop then holds file traffic only, and what the round trip
    // takes beyond it is the work on the lines.
    const std::string bytes = formatRailwaySource(f.lines);
    for (auto _ : state) {
        if (!writeBinaryFile(f.name, bytes)) state.SkipWithError("write failed");
        std::optional<std::string> back = readBinaryFile(f.name);
        if (!back) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(back);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(bytes.size()));
}
BENCHMARK(BM_CopySameBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenda

BENCHMARK_MAIN();
