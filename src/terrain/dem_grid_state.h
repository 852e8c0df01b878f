#pragma once
// The terrain grid that Program keeps: a square grid of 16-bit heights over the bounding box of the
// elevation points. Element (i, j) is column i counted from the west and row j counted from the
// north, both from 1.

#include <cstdint>
#include <vector>

namespace quenda {

// The grid's edges (radians) and spans.
struct DemBounds {
    float lonMin = 0.0f;   // west
    float lonMax = 0.0f;   // east
    float latMin = 0.0f;   // south
    float latMax = 0.0f;   // north
    float lonSpan = 0.0f;  // lonMax - lonMin
    float latSpan = 0.0f;  // latMax - latMin
};

struct DemGrid {
    int gridSize = 0;   // cells a side; 0 while no grid exists
    DemBounds bounds;
    // The heights (metres) of a grid of one of the sizes the files carry, row 1 first and each row
    // from west to east; empty for any other size.
    std::vector<std::int16_t> heights;

    // Element (i, j), 1 <= i, j <= gridSize.
    std::int16_t at(int i, int j) const {
        return heights[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(gridSize) +
                       static_cast<std::size_t>(i - 1)];
    }
};

}  // namespace quenda
