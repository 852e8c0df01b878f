#pragma once
// The terrain grid: a square grid of 16-bit heights over the bounding box of the elevation points,
// interpolated from them or read from a terrain file pair, and sampled under the cursor.
//
// Element (i, j) is column i counted from the west and row j counted from the north, both from 1.
// Everything here is single precision, as the grid files and their tools are.

#include <cstdint>
#include <vector>

#include "terrain/dem_grid_state.h"

namespace quenda {

struct TrigPointTable;

inline constexpr int MIN_DEM_GRID_SIZE = 64;
inline constexpr int MAX_DEM_GRID_SIZE = 1024;
// The sizes a grid is built in (the size dialog's four buttons).
inline constexpr int MAX_BUILT_DEM_GRID_SIZE = 512;
// A grid is built only from this many points; with fewer than TEST_TRIG_POINTS it is only a test.
inline constexpr int MIN_TRIG_POINTS = 10;
inline constexpr int TEST_TRIG_POINTS = 50;

// True for the sizes whose heights a grid file carries: 64, 128, 256, 512 and 1024.
bool isDemFileSize(int cells);

// The bounding box of the table's points: from -1000 for the maxima and 1000 for the minima, the
// smallest and largest longitude and latitude, and the spans between them.
DemBounds computeTrigPointBounds(const TrigPointTable& points);

// The cell centres of a grid of `cells` a side: column i from the west, row j from the north.
float cellCentreLon(const DemBounds& bounds, int cells, int i);
float cellCentreLat(const DemBounds& bounds, int cells, int j);

// A height in metres as a whole 16-bit number: truncated toward zero, held at -32768 and 32767
// beyond them (and 0 for what is no number).
std::int16_t truncateHeight(float metres);

// The height at a position from the table's points: in each quadrant the nearest point (the
// earlier one on a tie), every point visited for every call. The reference for the grid builder.
std::int16_t interpolateHeight(const TrigPointTable& points, const DemBounds& bounds, float lon, float lat);

// The heights of a grid of `cells` a side over `bounds`: column by column from the west
// (onColumn(i) before column i), each from the north, heightAt(lon, lat) at every cell centre.
template <class HeightAt, class OnColumn>
std::vector<std::int16_t> fillDemHeights(const DemBounds& bounds, int cells, HeightAt heightAt,
                                         OnColumn onColumn) {
    const std::size_t n = static_cast<std::size_t>(cells);
    std::vector<std::int16_t> heights(n * n);
    for (int i = 1; i <= cells; ++i) {
        onColumn(i);
        const float lon = cellCentreLon(bounds, cells, i);
        for (int j = 1; j <= cells; ++j) {
            heights[static_cast<std::size_t>(j - 1) * n + static_cast<std::size_t>(i - 1)] =
                heightAt(lon, cellCentreLat(bounds, cells, j));
        }
    }
    return heights;
}

// The grid with interpolateHeight at every cell centre: the reference for the indexed builder.
std::vector<std::int16_t> interpolateGridLiterally(const TrigPointTable& points, const DemBounds& bounds,
                                                   int cells);

// The height under the cursor (radians): 0 outside the grid (its edges included) and for a grid
// without heights; otherwise the inverse-distance mean of the four grid points around it, whose
// indexes are held within the grid.
float sampleDemHeight(const DemGrid& dem, double lon, double lat);

}  // namespace quenda
