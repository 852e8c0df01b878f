// One attach at an open endpoint of the largest railway: 200 open endpoints and lines up to the
// last few the buffer holds. Each iteration attaches a straight through all its dialogs (answered at
// once) and then, outside the timing, puts the railway back as it was; once without and once with
// the redraw that the map click runs after it.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "map_bench_railway.h"
#include "map/map_redraw.h"
#include "map/renderer.h"
#include "track/attach_rail.h"
#include "track/endpoint_table.h"

namespace quenda::bench {
namespace {

// Answers every end dialog with its first end and every other dialog with OK.
class AttachPlatform : public QuietPlatform {
public:
    int runDialog(Dialog& dialog) override {
        QuietPlatform::runDialog(dialog);
        return dialog.control(1007) && dialog.control(1003) ? 1003 : BUTTON_OK;
    }
};

struct AttachRailway {
    AttachPlatform platform;
    std::unique_ptr<Program> program = std::make_unique<Program>(platform);

    AttachRailway() {
        Program& p = *program;
        buildBenchRailway(p);
        // Room for the object: its two endpoint lines and its Macro line.
        p.lines.lineCount = MAX_LINES - 10;
        // Open ends of two rails pointing east, written as the placing writes them.
        for (int e = 1; e <= p.endpoints.count; ++e) {
            Endpoint& entry = p.endpoints.entry(e);
            EndpointLineValues v;
            v.lat = entry.lat;
            v.lon = entry.lon;
            v.heading = 90.0;
            v.rails = 2;
            p.lines.line(entry.ownLine) = formatEndpointLine(v);
            entry = endpointFromLine(p.lines.line(entry.ownLine), entry.ownLine);
        }
        p.defaults.scale = 0.25f;
        p.placement.chooseObject = [](Program&, int) { return std::string("STRAIGHT"); };
    }
};

template <bool Redraw>
void attachOnce(benchmark::State& state) {
    AttachRailway railway;
    Program& p = *railway.program;
    const EndpointTable table = p.endpoints;
    const int lineCount = p.lines.lineCount;
    const int used = 137;
    const int usedLine = table.entry(used).ownLine;
    const SourceLine usedText = p.lines.line(usedLine);
    for (auto _ : state) {
        attachRailAtEndpoint(p, used);
        if (Redraw) refreshMap(p);
        benchmark::ClobberMemory();
        state.PauseTiming();
        if (p.lines.lineCount != lineCount + 3) {
            state.SkipWithError("the attach wrote no object");
            break;
        }
        p.lines.lineCount = lineCount;
        p.lines.line(usedLine) = usedText;
        p.endpoints = table;
        state.ResumeTiming();
    }
    state.counters["lines"] = lineCount;
    state.counters["endpoints"] = table.count;
}

void BM_AttachWithoutRedraw(benchmark::State& state) { attachOnce<false>(state); }
BENCHMARK(BM_AttachWithoutRedraw)->Unit(benchmark::kMicrosecond);

void BM_AttachWithRedraw(benchmark::State& state) { attachOnce<true>(state); }
BENCHMARK(BM_AttachWithRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenda::bench

BENCHMARK_MAIN();
