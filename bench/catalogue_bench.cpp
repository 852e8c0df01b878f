// Looking up the object names of a railway, as every redraw does: 50,000 placed objects against
// the shipped catalogue of 4,000 records, through the name index and by comparing with every
// record in turn.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "track/chooser_object_names.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

constexpr int PLACED_OBJECTS = 50000;

const RailCatalogue& shippedCatalogue() {
    static RailCatalogue catalogue = [] {
        RailCatalogue c;
        // The shipped file beside this source's folder.
        std::string path = (std::filesystem::path(__FILE__).parent_path().parent_path() / "resources" / "Program" /
                            std::string(SHIPPED_CATALOGUE_FILE))
                               .string();
        std::optional<std::vector<std::string>> lines = readTextRecords(path);
        if (!lines) std::fprintf(stderr, "cannot read %s\n", path.c_str());
        for (std::size_t i = 0; lines && i < lines->size() && i < SHIPPED_RAIL_TYPES; ++i)
            if (auto r = parseRailCatalogueRecord((*lines)[i])) c.editRecord(static_cast<int>(i) + 1) = r->type;
        c.rebuildIndex();
        return c;
    }();
    return catalogue;
}

// The names of a railway's placed objects: chooser names spread over the whole catalogue, one in
// twenty not in it (uncatalogued objects scan all 4,000 records).
const std::vector<RailName>& placedNames() {
    static std::vector<RailName> names = [] {
        std::vector<std::string> offered = chooserLookupNames();
        std::vector<RailName> placed;
        for (int i = 0; i < PLACED_OBJECTS; ++i) {
            std::size_t k = (static_cast<std::size_t>(i) * 7919u) % offered.size();
            placed.emplace_back(i % 20 == 19 ? "Unknown" + std::to_string(i % 10) : offered[k]);
        }
        return placed;
    }();
    return names;
}

void BM_IndexedLookup(benchmark::State& state) {
    const RailCatalogue& c = shippedCatalogue();
    const std::vector<RailName>& names = placedNames();
    for (auto _ : state) {
        long sum = 0;
        for (const RailName& n : names) sum += c.find(n);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * PLACED_OBJECTS);
}
BENCHMARK(BM_IndexedLookup)->Unit(benchmark::kMillisecond);

void BM_ScanLookup(benchmark::State& state) {
    const RailCatalogue& c = shippedCatalogue();
    const std::vector<RailName>& names = placedNames();
    for (auto _ : state) {
        long sum = 0;
        for (const RailName& n : names) sum += c.findByScan(n);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * PLACED_OBJECTS);
}
BENCHMARK(BM_ScanLookup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quenda

BENCHMARK_MAIN();
