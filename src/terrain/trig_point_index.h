#pragma once
// The elevation points sorted into a grid of buckets, so that the quadrant search of the height
// interpolation looks only at the points near a position. It finds in every quadrant exactly the
// point that visiting every point finds (the same single-precision distances, the earlier point on
// a tie), so a grid built through it equals, bit for bit, the one interpolateHeight gives.

#include <cstdint>
#include <vector>

#include "terrain/dem_grid.h"

namespace quenda {

struct TrigPointTable;
struct QuadrantBest;

class TrigPointIndex {
public:
    // The table and the bounds must outlive the index.
    TrigPointIndex(const TrigPointTable& points, const DemBounds& bounds);

    // The height at a position, as interpolateHeight gives it.
    std::int16_t heightAt(float lon, float lat) const;

private:
    struct Bucket {
        int first = 0;   // into the sorted point arrays
        int count = 0;
        float lonMin = 0.0f, lonMax = 0.0f, latMin = 0.0f, latMax = 0.0f;   // of its points
    };
    int columnOf(float lon) const;
    int rowOf(float lat) const;
    void visitBucket(const Bucket& bucket, int quadrant, float lon, float lat, QuadrantBest& best) const;
    const Bucket& bucket(int column, int row) const {
        return buckets_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                        static_cast<std::size_t>(column)];
    }
    // The buckets next to the position's own and that one, for all quadrants at once.
    void visitNeighbourhood(float lon, float lat, int column, int row, QuadrantBest (&best)[4]) const;
    // The quadrant's rings of buckets from the second on, until no further point can be nearer.
    template <int Quadrant>
    void searchQuadrant(float lon, float lat, int column, int row, QuadrantBest& best) const;

    const TrigPointTable& points_;
    const DemBounds& bounds_;
    int columns_ = 1;   // buckets from west to east
    int rows_ = 1;      // buckets from south to north
    float columnScale_ = 0.0f;   // buckets per radian
    float rowScale_ = 0.0f;
    std::vector<Bucket> buckets_;
    // The points in bucket order (within a bucket in table order), with their table indexes.
    std::vector<float> lon_, lat_;
    std::vector<int> index_;
    // For each bucket column c: the smallest longitude of the points in columns c and east of it,
    // and the largest in columns c and west of it; the same for the rows and latitudes.
    std::vector<float> lonFromColumn_, lonUpToColumn_, latFromRow_, latUpToRow_;
    // Points in the buckets of a row before a column, and of a column before a row: a run of
    // empty buckets in a ring is passed over at once.
    std::vector<int> rowCountsBefore_, columnCountsBefore_;
    int pointsInRow(int row, int firstColumn, int lastColumn) const;
    int pointsInColumn(int column, int firstRow, int lastRow) const;
};

// The grid of `cells` a side over `bounds` (bounds with spans above 0), every cell through the
// index; onColumn(i) runs before column i.
template <class OnColumn>
std::vector<std::int16_t> interpolateGrid(const TrigPointTable& points, const DemBounds& bounds, int cells,
                                          OnColumn onColumn) {
    const TrigPointIndex index(points, bounds);
    return fillDemHeights(
        bounds, cells, [&index](float lon, float lat) { return index.heightAt(lon, lat); }, onColumn);
}

}  // namespace quenda
