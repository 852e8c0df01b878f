// Redraw of the largest railway into the recording canvas (counting the calls only), and into a
// canvas that draws nothing: the difference is what the drawing calls themselves cost.

#include <benchmark/benchmark.h>

#include "map_bench_railway.h"
#include "platform/recording_canvas.h"

namespace quenda::bench {
namespace {

void redrawInto(benchmark::State& state, Canvas& canvas) {
    const BenchRailwayCounts counts = redrawRailwayInto(state, canvas);
    state.counters["objects"] = counts.objects;
    state.counters["markers"] = counts.markers;
    state.counters["areaBlocks"] = counts.areaBlocks;
    state.counters["endpoints"] = counts.endpoints;
}

void BM_RedrawIntoRecordingCanvas(benchmark::State& state) {
    RecordingCanvas canvas;
    canvas.setKeepCalls(false);
    redrawInto(state, canvas);
    state.counters["callsPerRedraw"] =
        static_cast<double>(canvas.callCount()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RedrawIntoRecordingCanvas)->Unit(benchmark::kMillisecond);

void BM_RedrawIntoNullCanvas(benchmark::State& state) {
    NullCanvas canvas;
    redrawInto(state, canvas);
}
BENCHMARK(BM_RedrawIntoNullCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenda::bench

BENCHMARK_MAIN();
