// Taking back, making inactive and deleting an object with four ends at the end of a railway of
// the largest size the program allows (50,000 lines, 200 open endpoints), each with the
// temporary-file pass that follows it. The railway is put back between runs, outside the timing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "../fuzz/quiet_platform.h"
#include "../fuzz/sample_railway.h"
#include "app/program.h"
#include "document/line_edits.h"
#include "document/railway_reader.h"
#include "document/remove_last_object.h"
#include "track/placed_objects.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

constexpr int OBJECT_ENDS = 4;

struct BenchRailway {
    std::filesystem::path folder;
    QuietPlatform platform;
    std::unique_ptr<Program> program;
    std::unique_ptr<RailLineBuffer> saved = std::make_unique<RailLineBuffer>();
    int macroLine = 0;

    BenchRailway() {
        folder = std::filesystem::temp_directory_path() / ("quenda-objects-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        program = std::make_unique<Program>(platform);
        Program& p = *program;
        p.switches.reportUnreadableNumbers = false;
        p.transform.windowMaxX = 999;
        p.transform.windowMaxY = 699;
        RailType crossing;
        crossing.name.assign("Cross4");
        crossing.kind = KIND_CROSSING;
        crossing.endCount = OBJECT_ENDS;
        crossing.endRails = {2, 2, 2, 2};
        p.catalogue.editRecord(1) = crossing;

        // The railway, then a hand-made endpoint and a crossing attached at it as the last object.
        fillBuffer(p.lines, sampleRailwayLines(MAX_LINES - OBJECT_ENDS - 2, MAX_ENDPOINTS - OBJECT_ENDS - 1));
        EndpointLineValues ep;
        ep.lat.assign(" 048:05:00.0000");
        ep.lon.assign(" 011:05:00.0000");
        ep.rails = 2;
        ep.kind = EndpointKind::Mid;
        appendLine(p, formatEndpointLine(ep));
        const int parent = p.lines.lineCount;
        ep.parentEndpointLine = parent;
        for (int e = 1; e <= OBJECT_ENDS; ++e) {
            ep.objectEnd = e;
            ep.kind = e == 1 ? EndpointKind::Mid : EndpointKind::Add;
            appendLine(p, formatEndpointLine(ep));
        }
        MacroLineValues m;
        m.path = formatMacroPath("Rails", "Cross4");
        m.lat = ep.lat;
        m.lon = ep.lon;
        appendLine(p, formatMacroLine(m, MacroTailLayout::A));
        macroLine = p.lines.lineCount;
        std::copy_n(p.lines.data(), MAX_LINES, saved->data());
        saved->lineCount = p.lines.lineCount;
    }
    ~BenchRailway() {
        std::error_code ignored;
        std::filesystem::current_path(folder.parent_path(), ignored);
        std::filesystem::remove_all(folder, ignored);
    }

    // The railway as it was before the measured command, with its tables.
    void restore() {
        Program& p = *program;
        std::copy_n(saved->data(), saved->lineCount, p.lines.data());
        p.lines.lineCount = saved->lineCount;
        reloadTempRailwayFile(p);
    }
};

BenchRailway& railway() {
    static BenchRailway r;
    return r;
}

template <typename Command>
void measure(benchmark::State& state, Command command) {
    BenchRailway& r = railway();
    Program& p = *r.program;
    for (auto _ : state) {
        state.PauseTiming();
        r.restore();
        state.ResumeTiming();
        command(p, r.macroLine);
    }
    state.counters["lines"] = r.saved->lineCount;
    state.counters["endpoints"] = p.endpoints.count;
}

// With the redraw that follows the pass.
void BM_RemoveLastObject(benchmark::State& state) {
    measure(state, [](Program& p, int) { removeLastObject(p); });
}
BENCHMARK(BM_RemoveLastObject)->Unit(benchmark::kMillisecond);

void BM_MakeObjectInactive(benchmark::State& state) {
    measure(state, [](Program& p, int line) {
        makeObjectInactive(p, line);
        writeTempRailwayFile(p);
        reloadTempRailwayFile(p);
    });
}
BENCHMARK(BM_MakeObjectInactive)->Unit(benchmark::kMillisecond);

void BM_DeleteObjectWithEndpoints(benchmark::State& state) {
    measure(state, [](Program& p, int line) {
        deleteObjectWithEndpoints(p, line);
        writeTempRailwayFile(p);
        reloadTempRailwayFile(p);
    });
}
BENCHMARK(BM_DeleteObjectWithEndpoints)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenda

BENCHMARK_MAIN();
