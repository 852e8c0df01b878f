// Building the terrain grid: through the bucket index at the largest size the program builds
// (512 x 512 cells from 10,000 points), and the index against visiting every point for every cell,
// both in one run on the same points (the grids must be equal), with the ratio of their times.
//
//   terrain_bench               a tiny size, to show that it runs
//   terrain_bench --dem_full    512 x 512 cells from 10,000 points, alone and side by side with
//                               visiting every point (which takes some seconds there)

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>

#include "terrain/dem_grid.h"
#include "terrain/trig_point_index.h"
#include "terrain/trig_points.h"

namespace quenda {
namespace {

struct Sizes {
    int cells;          // of the indexed build
    int points;
    int sideBySideCells;
    int repetitions;
};
constexpr Sizes TINY{64, 200, 32, 1};
constexpr Sizes FULL{512, MAX_TRIG_POINTS, 512, 5};

enum class Spread { Even, Clustered };

// Spot heights over half a degree square at 45 N 8 E, as a user digitises them from a map: spread
// evenly, or nine in ten of them close together in one corner (a dense survey along the railway,
// a few points far around it).
std::unique_ptr<TrigPointTable> benchPoints(int count, Spread spread = Spread::Even) {
    auto table = std::make_unique<TrigPointTable>();
    std::mt19937 random(2026);
    std::uniform_real_distribution<float> lon(0.1396f, 0.1484f), lat(0.7854f, 0.7941f), height(0.0f, 2500.0f);
    std::uniform_real_distribution<float> nearLon(0.1396f, 0.1410f), nearLat(0.7854f, 0.7868f);
    for (int k = 0; k < count; ++k) {
        const bool near = spread == Spread::Clustered && k % 10 != 0;
        table->points[static_cast<std::size_t>(k)] = {near ? nearLon(random) : lon(random),
                                                      near ? nearLat(random) : lat(random), height(random)};
    }
    table->count = count;
    return table;
}

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

void BM_BuildGridIndexed(benchmark::State& state, int cells, int points, Spread spread) {
    const std::unique_ptr<TrigPointTable> table = benchPoints(points, spread);
    const DemBounds bounds = computeTrigPointBounds(*table);
    for (auto _ : state) {
        std::vector<std::int16_t> heights = interpolateGrid(*table, bounds, cells, [](int) {});
        benchmark::DoNotOptimize(heights.data());
    }
    state.counters["cells"] = cells;
    state.counters["points"] = points;
}

// One iteration: the grid visiting every point, then through the index; their times and ratio.
void BM_IndexedAgainstEveryPoint(benchmark::State& state, int cells, int points) {
    const std::unique_ptr<TrigPointTable> table = benchPoints(points);
    const DemBounds bounds = computeTrigPointBounds(*table);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const std::vector<std::int16_t> literal = interpolateGridLiterally(*table, bounds, cells);
        const auto middle = std::chrono::steady_clock::now();
        const std::vector<std::int16_t> indexed = interpolateGrid(*table, bounds, cells, [](int) {});
        const auto end = std::chrono::steady_clock::now();
        if (literal != indexed) {
            state.SkipWithError("the indexed grid differs from the one visiting every point");
            return;
        }
        state.SetIterationTime(seconds(end - start));
        state.counters["every_point_s"] = seconds(middle - start);
        state.counters["indexed_s"] = seconds(end - middle);
        state.counters["ratio"] = seconds(middle - start) / seconds(end - middle);
    }
    state.counters["cells"] = cells;
    state.counters["points"] = points;
}

}  // namespace
}  // namespace quenda

int main(int argc, char** argv) {
    using namespace quenda;
    Sizes sizes = TINY;
    // Our own flag is taken out before the library reads the rest.
    int kept = 1;
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--dem_full") == 0) {
            sizes = FULL;
        } else {
            argv[kept++] = argv[k];
        }
    }
    argc = kept;

    benchmark::RegisterBenchmark("BM_BuildGridIndexed", BM_BuildGridIndexed, sizes.cells, sizes.points, Spread::Even)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(sizes.repetitions);
    benchmark::RegisterBenchmark("BM_BuildGridIndexedClustered", BM_BuildGridIndexed, sizes.cells, sizes.points,
                                 Spread::Clustered)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(sizes.repetitions);
    benchmark::RegisterBenchmark("BM_IndexedAgainstEveryPoint", BM_IndexedAgainstEveryPoint, sizes.sideBySideCells,
                                 sizes.points)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(sizes.repetitions == 1 ? 1 : 3);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
