#pragma once
// The terrain grid of the railway's area. No grid is loaded until the terrain commands exist, so
// the side stays 0 and nothing asks it for heights.

namespace quenda {

inline constexpr int MIN_DEM_GRID_SIZE = 64;
inline constexpr int MAX_DEM_GRID_SIZE = 1024;

struct DemGrid {
    int gridSize = 0;   // cells a side; below MIN_DEM_GRID_SIZE no grid is loaded
};

}  // namespace quenda
