// Redraw of the largest railway into the real map image of the Qt platform, against the same
// redraw into a canvas that draws nothing: the share of the time that goes to drawing pixels
// rather than to reading the lines.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "map_bench_railway.h"
#include "platform/qt/image_canvas.h"

namespace quenda::bench {
namespace {

void BM_RedrawIntoQtImage(benchmark::State& state) {
    ImageCanvas canvas;
    canvas.resize(1001, 701);
    canvas.loadFonts();
    canvas.selectFont("t'arial'h11w6");
    redrawRailwayInto(state, canvas);
}
BENCHMARK(BM_RedrawIntoQtImage)->Unit(benchmark::kMillisecond);

void BM_RedrawIntoNullCanvas(benchmark::State& state) {
    NullCanvas canvas;
    redrawRailwayInto(state, canvas);
}
BENCHMARK(BM_RedrawIntoNullCanvas)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenda::bench

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
