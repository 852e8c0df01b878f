// Any bytes as the terrain description "terrain.inf" (the bytes before the first zero byte) and the
// grid file "terrain.dem" (the bytes after it), read by Read FS DEM: the grid changes only when
// both files were read, a grid of a file size holds its N x N heights, and the height under the
// cursor anywhere in and around it is a height of the grid's range, or 0.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "reader_program.h"
#include "terrain/dem_files.h"
#include "terrain/dem_grid.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenda;
    using namespace quenda::fuzzing;
    static ReaderProgram reader;
    static const bool folder = createDirectories("..\\terrain");
    holds(folder, "the terrain folder beside the scratch folder");
    Program& p = reader.p();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::size_t zero = std::min(bytes.find('\0'), bytes.size());
    reader.put(DEM_INFO_FILE, bytes.substr(0, zero));
    reader.put(DEM_GRID_FILE, bytes.substr(std::min(zero + 1, bytes.size())));

    p.dem = DemGrid{};
    reader.platform.filesToChoose = {std::string(DEM_GRID_FILE), std::string(DEM_INFO_FILE)};
    readDem(p);
    const DemGrid& dem = p.dem;
    if (dem.gridSize == 0) return 0;
    const bool heights = isDemFileSize(dem.gridSize);
    holds(dem.heights.size() == (heights ? static_cast<std::size_t>(dem.gridSize) * static_cast<std::size_t>(dem.gridSize)
                                         : 0u),
          "a grid of a file size holds its heights, any other none");
    float lowest = 0.0f, highest = 0.0f;
    if (!dem.heights.empty()) {
        const auto [low, high] = std::minmax_element(dem.heights.begin(), dem.heights.end());
        lowest = std::min(0.0f, static_cast<float>(*low));
        highest = std::max(0.0f, static_cast<float>(*high));
    }
    // Positions on a 9 x 9 raster over the grid and a margin around it.
    const DemBounds& b = dem.bounds;
    for (int i = -1; i <= 9; ++i) {
        for (int j = -1; j <= 9; ++j) {
            const double lon = static_cast<double>(b.lonMin) + static_cast<double>(b.lonSpan) * i / 8.0;
            const double lat = static_cast<double>(b.latMin) + static_cast<double>(b.latSpan) * j / 8.0;
            const float h = sampleDemHeight(dem, lon, lat);
            holds(!std::isnan(h) && h >= lowest - 1.0f && h <= highest + 1.0f,
                  "the height under the cursor lies within the grid's heights");
        }
    }
    return 0;
}
