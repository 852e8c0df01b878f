/*
 * Turns scattered elevation points into a square grid of heights and reads heights back from a
 * finished grid, both by inverse-distance weighting. For building, the points' bounding box fixes
 * the cell centres, and the nearest points of up to four quadrants around a centre are blended
 * into one 16-bit height. Sampling blends the four grid elements around a position into an
 * untruncated float. No state is kept between calls: table, bounds and grid come in as arguments.
 */
#include "terrain/dem_grid.h"

#include <algorithm>
#include <cmath>

#include "terrain/quadrants.h"
#include "terrain/trig_points.h"

namespace quenda {

namespace {

constexpr float BOUNDS_START = 1000.0f;   // the minima start here, the maxima at its negative
constexpr int DEM_FILE_SIZES[] = {64, 128, 256, 512, 1024};

}  // namespace

bool isDemFileSize(int cells) {
    for (int size : DEM_FILE_SIZES)
        if (size == cells) return true;
    return false;
}

DemBounds computeTrigPointBounds(const TrigPointTable& points) {
    DemBounds b;
    b.lonMin = BOUNDS_START;
    b.latMin = BOUNDS_START;
    b.lonMax = -BOUNDS_START;
    b.latMax = -BOUNDS_START;
    for (int k = 0; k < points.count; ++k) {
        const TrigPoint& q = points.points[static_cast<std::size_t>(k)];
        if (q.lon < b.lonMin) b.lonMin = q.lon;
        if (q.lon > b.lonMax) b.lonMax = q.lon;
        if (q.lat < b.latMin) b.latMin = q.lat;
        if (q.lat > b.latMax) b.latMax = q.lat;
    }
    // An empty table leaves the start values in place, so both spans come out as -2000; a single
    // point gives spans of 0.
    b.lonSpan = b.lonMax - b.lonMin;
    b.latSpan = b.latMax - b.latMin;
    return b;
}

float cellCentreLon(const DemBounds& bounds, int cells, int i) {
    const float width = bounds.lonSpan / static_cast<float>(cells);
    return (static_cast<float>(i) - 0.5f) * width + bounds.lonMin;
}

float cellCentreLat(const DemBounds& bounds, int cells, int j) {
    const float height = bounds.latSpan / static_cast<float>(cells);
    // Rows count southward while latitude grows northward, hence cells - j: of 64 rows, row 1 lies
    // 63.5 cell heights above latMin and row 64 half a cell height.
    return (static_cast<float>(cells - j) + 0.5f) * height + bounds.latMin;
}

std::int16_t truncateHeight(float metres) {
    // NaN fails both range tests below, and converting it or an out-of-range float to int is
    // undefined, so all three checks precede the cast.
    if (std::isnan(metres)) return 0;
    if (metres >= 32767.0f) return 32767;
    if (metres <= -32768.0f) return -32768;
    return static_cast<std::int16_t>(static_cast<int>(metres));
}

std::int16_t weightQuadrants(const TrigPointTable& points, const QuadrantBest (&best)[QUADRANTS]) {
    float weightSum = 0.0f;
    float heightSum = 0.0f;
    bool any = false;
    for (const QuadrantBest& b : best) {
        if (b.index < 0) continue;
        const float height = points.points[static_cast<std::size_t>(b.index)].height;
        const float d = std::sqrt(b.dist2);
        // Must come before the divisions: a zero distance would make both sums infinite or NaN,
        // and their quotient NaN.
        if (d == 0.0f) return truncateHeight(height);
        weightSum += 1.0f / d;
        heightSum += height / d;
        any = true;
    }
    // Heights 100 at distance 1 and 250 at distance 2 give (100 + 125) / 1.5 = 150. Without any
    // point the quotient would be 0 / 0.
    return any ? truncateHeight(heightSum / weightSum) : 0;
}

std::int16_t interpolateHeight(const TrigPointTable& points, const DemBounds& bounds, float lon, float lat) {
    // Also the cutoff: a point must be strictly nearer than this to count, so with both spans 0
    // none is taken and the height is 0.
    const float start = startDistance2(bounds);
    QuadrantBest best[QUADRANTS];
    for (QuadrantBest& b : best) b.dist2 = start;
    for (int k = 0; k < points.count; ++k) {
        const TrigPoint& q = points.points[static_cast<std::size_t>(k)];
        const float d2 = squaredDistance(lon, lat, q.lon, q.lat);
        QuadrantBest& b = best[quadrantOf(lon, lat, q.lon, q.lat)];
        // Strictly below: on a tie the earlier point stays.
        if (d2 < b.dist2) b = {k, d2};
    }
    return weightQuadrants(points, best);
}

std::vector<std::int16_t> interpolateGridLiterally(const TrigPointTable& points, const DemBounds& bounds,
                                                   int cells) {
    return fillDemHeights(
        bounds, cells, [&](float lon, float lat) { return interpolateHeight(points, bounds, lon, lat); },
        [](int) {});
}

float sampleDemHeight(const DemGrid& dem, double lon, double lat) {
    const int n = dem.gridSize;
    const DemBounds& b = dem.bounds;
    if (n == 0) return 0.0f;
    // Written as a negated conjunction so that a NaN coordinate is rejected too.
    if (!(lon > b.lonMin && lon < b.lonMax && lat > b.latMin && lat < b.latMax)) return 0.0f;
    // DemGrid::at does not check its index, so the element count must match the size before any
    // height is read.
    if (!isDemFileSize(n) || dem.heights.size() != static_cast<std::size_t>(n) * static_cast<std::size_t>(n))
        return 0.0f;

    const float cells = static_cast<float>(n);
    const float dx = static_cast<float>(lon - static_cast<double>(b.lonMin));
    const float dy = static_cast<float>(static_cast<double>(b.latMax) - lat);
    // Truncation picks the lower neighbour: 0.4 of a cell from the west edge gives columns 0 and
    // 1, and the clamp below makes both read column 1.
    const int i0 = static_cast<int>(dx / b.lonSpan * cells);
    const int j0 = static_cast<int>(dy / b.latSpan * cells);
    const int columns[2] = {i0, i0 + 1};
    const int rows[2] = {j0, j0 + 1};

    float weightSum = 0.0f;
    float heightSum = 0.0f;
    for (int row : rows) {
        for (int column : columns) {
            const float ex = dx - static_cast<float>(column) * b.lonSpan / cells;
            const float ey = dy - static_cast<float>(row) * b.latSpan / cells;
            const float d = std::sqrt(ex * ex + ey * ey);
            // Samples stand on the grid's points; those outside its first or last column or row
            // take the nearest element.
            const float height = dem.at(std::clamp(column, 1, n), std::clamp(row, 1, n));
            if (d == 0.0f) return height;
            weightSum += 1.0f / d;
            heightSum += height / d;
        }
    }
    return heightSum / weightSum;
}

}  // namespace quenda
