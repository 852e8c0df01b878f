#pragma once
// The quadrant rule of the height interpolation, shared by the reference routine and the indexed
// grid builder so that both compute the same single-precision values in the same order. Include it
// only from files built without contracted multiply-adds (see CMakeLists.txt): a fused
// multiply-add rounds once where the rule rounds twice.

#include <cfloat>
#include <cstdint>

#include "terrain/dem_grid.h"
#include "terrain/trig_points.h"

#if !defined(FLT_EVAL_METHOD) || FLT_EVAL_METHOD != 0
#error "the height interpolation needs single-precision arithmetic evaluated in single precision"
#endif

namespace quenda {

// The best point of one quadrant around a position: its index in the table (0-based) and its
// squared distance; index -1 while no point is nearer than the start distance.
struct QuadrantBest {
    int index = -1;
    float dist2 = 0.0f;
};

inline constexpr int QUADRANTS = 4;   // north-east, south-east, north-west, south-west

// The quadrant of a point relative to a position: a point with the same longitude counts as
// western, one with the same latitude as southern.
inline int quadrantOf(float lon, float lat, float pointLon, float pointLat) {
    const int west = pointLon > lon ? 0 : 2;
    return west + (pointLat > lat ? 0 : 1);
}

// The squared distance in plain radians, without east-west scaling.
inline float squaredDistance(float lon, float lat, float pointLon, float pointLat) {
    const float dx = lon - pointLon;
    const float dy = lat - pointLat;
    return dx * dx + dy * dy;
}

// What every quadrant starts from: the square of the two spans' sum.
inline float startDistance2(const DemBounds& bounds) {
    const float s = bounds.lonSpan + bounds.latSpan;
    return s * s;
}

// The height from the quadrants' best points, taken in the order north-east, south-east,
// north-west, south-west: a point at distance 0 gives its own height at once, otherwise the
// inverse-distance weighted mean, truncated; 0 when no quadrant has a point.
std::int16_t weightQuadrants(const TrigPointTable& points, const QuadrantBest (&best)[QUADRANTS]);

}  // namespace quenda
