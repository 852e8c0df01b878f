#pragma once
// The table of elevation points (trig points) that Program keeps, collected from the railway's
// ";Velto TrigPt " lines for the terrain grid.

#include <array>


namespace quenda {

inline constexpr int MAX_TRIG_POINTS = 10000;

struct TrigPoint {
    float lon = 0.0f;      // radians
    float lat = 0.0f;      // radians
    float height = 0.0f;   // metres
};

// The run's elevation points. The records are rebuilt from the lines by collectTrigPoints whenever
// a grid is made; they are not kept in step with later edits.
struct TrigPointTable {
    int count = 0;                                    // 0 to MAX_TRIG_POINTS
    std::array<TrigPoint, MAX_TRIG_POINTS> points{};  // 0-based: point k is points[k - 1]
    // The height written into new point lines (metres).
    float altitude = 0.0f;
    // An altitude was chosen (OK in the altitude dialog): the bitmap tool's clicks place trig
    // points instead of markers, and new points are not asked for their height.
    bool altitudeChosen = false;
};

}  // namespace quenda
