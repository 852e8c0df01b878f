// The whole-railway edits at the largest size the program allows: a shift, a lift and a global change
// of a 50,000-line railway in which every line after the header is one the edit looks at (objects with
// two endpoint lines each, half of them moving trains), each with its temporary-file pass. The shift
// and the global change also redraw; they are measured with the map window at 0 x 0 (the redraw stops
// early, that is the renderer's figure) and once at 1000 x 700.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "../fuzz/quiet_platform.h"
#include "../fuzz/sample_railway.h"
#include "app/program.h"
#include "document/railway_edits.h"
#include "document/railway_reader.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

constexpr int HEADER_LINES = 12;   // the sample railway's header and directives

std::vector<std::string> denseRailway() {
    std::vector<std::string> lines = sampleRailwayLines(HEADER_LINES, 0);
    int open = 0;
    while (static_cast<int>(lines.size()) + 3 <= MAX_LINES) {
        const int number = static_cast<int>(lines.size());
        EndpointLineValues ep;
        ep.lat = formatAngleText(0.8378 + number * 1e-7);
        ep.lon = formatAngleText(0.1920 + number * 1e-7);
        ep.heading = (number % 36000) * 0.01;
        ep.height = 48.0;
        ep.rails = 2;
        ep.parentEndpointLine = number - 2;
        ep.primaryTrain = 401;
        ep.objectEnd = 1;
        ep.kind = open++ < MAX_ENDPOINTS ? EndpointKind::Add : EndpointKind::Mid;
        lines.push_back(std::string(formatEndpointLine(ep).view()));
        ep.kind = EndpointKind::Mid;
        lines.push_back(std::string(formatEndpointLine(ep).view()));
        MacroLineValues m;
        const bool moving = number % 2 == 0;
        m.path = moving ? formatMacroPath("Moving", "Loco401") : formatMacroPath("Rails", "R1100");
        m.lat = ep.lat;
        m.lon = ep.lon;
        m.height = 12.0;
        m.scale = 0.25;
        m.heading = ep.heading;
        m.parameters.p6 = 3;
        m.parameters.p7 = 401;
        m.parameters.p14 = 401;
        m.parameters.visibility = 7000;
        lines.push_back(std::string(formatMacroLine(m, MacroTailLayout::A).view()));
    }
    return lines;
}

struct BenchRailway {
    std::filesystem::path folder;
    QuietPlatform platform;
    std::unique_ptr<Program> program;

    BenchRailway() {
        folder = std::filesystem::temp_directory_path() / ("quenda-edits-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        program = std::make_unique<Program>(platform);
        Program& p = *program;
        fillBuffer(p.lines, denseRailway());
        p.catalogue.editRecord(1).name.assign("R1100");
        p.catalogue.editRecord(1).kind = KIND_STRAIGHT;
        p.catalogue.editRecord(2).name.assign("Loco401");
        p.catalogue.editRecord(2).kind = KIND_STRAIGHT + MOVING_KIND_OFFSET;
        reloadTempRailwayFile(p);
    }
    ~BenchRailway() {
        std::error_code ignored;
        std::filesystem::current_path(folder.parent_path(), ignored);
        std::filesystem::remove_all(folder, ignored);
    }
};

Program& railway(int windowMaxX, int windowMaxY) {
    static BenchRailway r;
    r.program->transform.windowMaxX = windowMaxX;
    r.program->transform.windowMaxY = windowMaxY;
    return *r.program;
}

void BM_ShiftRailway(benchmark::State& state) {
    Program& p = railway(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    double shift = SHIFT_TEN_SECONDS;
    for (auto _ : state) {
        shiftRailway(p, ShiftAxis::WestEast, shift);
        shift = -shift;   // east, then back west
    }
    if (p.endpoints.count != MAX_ENDPOINTS) throw std::runtime_error("the pass lost endpoints");
    state.counters["lines"] = p.lines.lineCount;
}
BENCHMARK(BM_ShiftRailway)->Args({0, 0})->Args({999, 699})->Unit(benchmark::kMillisecond);

void BM_LiftRailway(benchmark::State& state) {
    Program& p = railway(0, 0);
    float step = LIFT_STEP;
    for (auto _ : state) {
        liftRailway(p, step);
        step = -step;
    }
    if (p.endpoints.count != MAX_ENDPOINTS) throw std::runtime_error("the pass lost endpoints");
}
BENCHMARK(BM_LiftRailway)->Unit(benchmark::kMillisecond);

void BM_GlobalTrainChange(benchmark::State& state) {
    Program& p = railway(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    ValueChange change{401, 402};
    for (auto _ : state) {
        changeEverywhere(p, GlobalChangeField::TrainNumber, change);
        std::swap(change.oldValue, change.newValue);
    }
    if (p.endpoints.count != MAX_ENDPOINTS) throw std::runtime_error("the pass lost endpoints");
}
BENCHMARK(BM_GlobalTrainChange)->Args({0, 0})->Args({999, 699})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenda

BENCHMARK_MAIN();
