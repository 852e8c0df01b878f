#include "terrain/trig_point_index.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "terrain/quadrants.h"
#include "terrain/trig_points.h"

namespace quenda {

namespace {

// About this many points share a bucket; the buckets are square in radians, as the distances are.
constexpr double POINTS_PER_BUCKET = 1.5;
constexpr int MAX_BUCKETS_A_SIDE = 512;
constexpr float FAR = std::numeric_limits<float>::infinity();
// The buckets around a position's own, searched for all quadrants in one pass: rings 0 and 1.
constexpr int NEIGHBOURHOOD_RINGS = 2;

int bucketsAlong(double span, double side) {
    if (!(side > 0.0) || !(span > 0.0)) return 1;
    return static_cast<int>(std::clamp(std::ceil(span / side), 1.0, static_cast<double>(MAX_BUCKETS_A_SIDE)));
}

// A bucket's index along one axis. Only its monotony matters (a larger coordinate never lands in
// an earlier bucket), so that every point of a quadrant lies in the quadrant's range of buckets.
int bucketAlong(float offset, float scale, int count) {
    const float t = offset * scale;
    if (!(t > 0.0f)) return 0;
    if (t >= static_cast<float>(count)) return count - 1;
    return std::min(static_cast<int>(t), count - 1);
}

// The gap from a coordinate to the range [low, high] of a bucket's points, computed with the
// subtraction the distance uses: no point of the range is nearer along this axis.
float gapTo(float at, float low, float high) {
    if (at < low) return at - low;
    if (at > high) return at - high;
    return 0.0f;
}

}  // namespace

TrigPointIndex::TrigPointIndex(const TrigPointTable& points, const DemBounds& bounds)
    : points_(points), bounds_(bounds) {
    const int count = points.count;
    if (count > 0) {
        const double lonSpan = bounds.lonSpan;
        const double latSpan = bounds.latSpan;
        const double side = std::sqrt(lonSpan * latSpan * POINTS_PER_BUCKET / count);
        columns_ = bucketsAlong(lonSpan, side);
        rows_ = bucketsAlong(latSpan, side);
    }
    columnScale_ = bounds.lonSpan > 0.0f ? static_cast<float>(columns_) / bounds.lonSpan : 0.0f;
    rowScale_ = bounds.latSpan > 0.0f ? static_cast<float>(rows_) / bounds.latSpan : 0.0f;

    // Counting sort into the buckets, keeping table order within each.
    std::vector<int> home(static_cast<std::size_t>(count));
    buckets_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), Bucket{});
    for (Bucket& b : buckets_) {
        b.lonMin = b.latMin = FAR;
        b.lonMax = b.latMax = -FAR;
    }
    for (int k = 0; k < count; ++k) {
        const TrigPoint& q = points.points[static_cast<std::size_t>(k)];
        const std::size_t at = static_cast<std::size_t>(rowOf(q.lat)) * static_cast<std::size_t>(columns_) +
                               static_cast<std::size_t>(columnOf(q.lon));
        home[static_cast<std::size_t>(k)] = static_cast<int>(at);
        Bucket& b = buckets_[at];
        ++b.count;
        b.lonMin = std::min(b.lonMin, q.lon);
        b.lonMax = std::max(b.lonMax, q.lon);
        b.latMin = std::min(b.latMin, q.lat);
        b.latMax = std::max(b.latMax, q.lat);
    }
    int first = 0;
    for (Bucket& b : buckets_) {
        b.first = first;
        first += b.count;
    }
    lon_.resize(static_cast<std::size_t>(count));
    lat_.resize(static_cast<std::size_t>(count));
    index_.resize(static_cast<std::size_t>(count));
    std::vector<int> filled(buckets_.size(), 0);
    for (int k = 0; k < count; ++k) {
        const std::size_t at = static_cast<std::size_t>(home[static_cast<std::size_t>(k)]);
        const std::size_t slot = static_cast<std::size_t>(buckets_[at].first + filled[at]++);
        const TrigPoint& q = points.points[static_cast<std::size_t>(k)];
        lon_[slot] = q.lon;
        lat_[slot] = q.lat;
        index_[slot] = k;
    }

    // The edges of the points from each bucket column or row outward.
    lonFromColumn_.assign(static_cast<std::size_t>(columns_), FAR);
    lonUpToColumn_.assign(static_cast<std::size_t>(columns_), -FAR);
    latFromRow_.assign(static_cast<std::size_t>(rows_), FAR);
    latUpToRow_.assign(static_cast<std::size_t>(rows_), -FAR);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            const Bucket& b = bucket(c, r);
            if (b.count == 0) continue;
            const std::size_t cs = static_cast<std::size_t>(c);
            const std::size_t rs = static_cast<std::size_t>(r);
            lonFromColumn_[cs] = std::min(lonFromColumn_[cs], b.lonMin);
            lonUpToColumn_[cs] = std::max(lonUpToColumn_[cs], b.lonMax);
            latFromRow_[rs] = std::min(latFromRow_[rs], b.latMin);
            latUpToRow_[rs] = std::max(latUpToRow_[rs], b.latMax);
        }
    }
    rowCountsBefore_.assign(static_cast<std::size_t>(rows_) * static_cast<std::size_t>(columns_ + 1), 0);
    columnCountsBefore_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_ + 1), 0);
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            const int n = bucket(c, r).count;
            const std::size_t inRow = static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_ + 1) +
                                      static_cast<std::size_t>(c);
            const std::size_t inColumn = static_cast<std::size_t>(c) * static_cast<std::size_t>(rows_ + 1) +
                                         static_cast<std::size_t>(r);
            rowCountsBefore_[inRow + 1] = rowCountsBefore_[inRow] + n;
            columnCountsBefore_[inColumn + 1] = columnCountsBefore_[inColumn] + n;
        }
    }
    for (int c = columns_ - 2; c >= 0; --c) {
        const std::size_t cs = static_cast<std::size_t>(c);
        lonFromColumn_[cs] = std::min(lonFromColumn_[cs], lonFromColumn_[cs + 1]);
    }
    for (int c = 1; c < columns_; ++c) {
        const std::size_t cs = static_cast<std::size_t>(c);
        lonUpToColumn_[cs] = std::max(lonUpToColumn_[cs], lonUpToColumn_[cs - 1]);
    }
    for (int r = rows_ - 2; r >= 0; --r) {
        const std::size_t rs = static_cast<std::size_t>(r);
        latFromRow_[rs] = std::min(latFromRow_[rs], latFromRow_[rs + 1]);
    }
    for (int r = 1; r < rows_; ++r) {
        const std::size_t rs = static_cast<std::size_t>(r);
        latUpToRow_[rs] = std::max(latUpToRow_[rs], latUpToRow_[rs - 1]);
    }
}

int TrigPointIndex::pointsInRow(int row, int firstColumn, int lastColumn) const {
    const std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_ + 1);
    return rowCountsBefore_[at + static_cast<std::size_t>(lastColumn + 1)] -
           rowCountsBefore_[at + static_cast<std::size_t>(firstColumn)];
}

int TrigPointIndex::pointsInColumn(int column, int firstRow, int lastRow) const {
    const std::size_t at = static_cast<std::size_t>(column) * static_cast<std::size_t>(rows_ + 1);
    return columnCountsBefore_[at + static_cast<std::size_t>(lastRow + 1)] -
           columnCountsBefore_[at + static_cast<std::size_t>(firstRow)];
}

int TrigPointIndex::columnOf(float lon) const { return bucketAlong(lon - bounds_.lonMin, columnScale_, columns_); }

int TrigPointIndex::rowOf(float lat) const { return bucketAlong(lat - bounds_.latMin, rowScale_, rows_); }

void TrigPointIndex::visitBucket(const Bucket& b, int quadrant, float lon, float lat, QuadrantBest& best) const {
    if (b.count == 0) return;
    // The bound is built from the bucket's own points with the distance's operations, each
    // monotone, so no point of the bucket is nearer than it; a bucket that only ties the best
    // may still hold an earlier point and is searched.
    const float gx = gapTo(lon, b.lonMin, b.lonMax);
    const float gy = gapTo(lat, b.latMin, b.latMax);
    if (gx * gx + gy * gy > best.dist2) return;
    const int end = b.first + b.count;
    for (int s = b.first; s < end; ++s) {
        const std::size_t slot = static_cast<std::size_t>(s);
        const float pointLon = lon_[slot];
        const float pointLat = lat_[slot];
        if (quadrantOf(lon, lat, pointLon, pointLat) != quadrant) continue;
        const float d2 = squaredDistance(lon, lat, pointLon, pointLat);
        const int k = index_[slot];
        // The same choice as visiting every point in table order: strictly nearer, or as near and
        // earlier than a point already taken (never a tie with the start distance).
        if (d2 < best.dist2 || (d2 == best.dist2 && best.index >= 0 && k < best.index)) best = {k, d2};
    }
}

void TrigPointIndex::visitNeighbourhood(float lon, float lat, int column, int row,
                                       QuadrantBest (&best)[QUADRANTS]) const {
    const int firstColumn = std::max(column - 1, 0), lastColumn = std::min(column + 1, columns_ - 1);
    const int firstRow = std::max(row - 1, 0), lastRow = std::min(row + 1, rows_ - 1);
    for (int r = firstRow; r <= lastRow; ++r) {
        for (int c = firstColumn; c <= lastColumn; ++c) {
            const Bucket& b = bucket(c, r);
            const int end = b.first + b.count;
            for (int s = b.first; s < end; ++s) {
                const std::size_t slot = static_cast<std::size_t>(s);
                const float pointLon = lon_[slot];
                const float pointLat = lat_[slot];
                const float d2 = squaredDistance(lon, lat, pointLon, pointLat);
                const int k = index_[slot];
                QuadrantBest& q = best[quadrantOf(lon, lat, pointLon, pointLat)];
                if (d2 < q.dist2 || (d2 == q.dist2 && q.index >= 0 && k < q.index)) q = {k, d2};
            }
        }
    }
}

template <int Quadrant>
void TrigPointIndex::searchQuadrant(float lon, float lat, int column, int row, QuadrantBest& best) const {
    constexpr bool east = Quadrant == 0 || Quadrant == 1;
    constexpr bool north = Quadrant == 0 || Quadrant == 2;
    constexpr int stepX = east ? 1 : -1;
    constexpr int stepY = north ? 1 : -1;
    // A point of the quadrant lies in a bucket no further west (east, south, north) than the
    // position's own, since the bucket index grows with the coordinate.
    const int reachX = east ? columns_ - 1 - column : column;
    const int reachY = north ? rows_ - 1 - row : row;
    const int rings = std::max(reachX, reachY);
    // Rings 0 and 1 lie in the neighbourhood searched for all quadrants at once.
    for (int t = NEIGHBOURHOOD_RINGS; t <= rings; ++t) {
        // Every point of ring t and beyond lies t bucket columns or t bucket rows away; the
        // nearer of the two edges bounds them all.
        float boundX = FAR;
        float boundY = FAR;
        if (t <= reachX) {
            const std::size_t c = static_cast<std::size_t>(column + stepX * t);
            const float edge = east ? lonFromColumn_[c] : lonUpToColumn_[c];
            const float gap = east ? (edge > lon ? lon - edge : 0.0f) : (edge < lon ? lon - edge : 0.0f);
            boundX = gap * gap;
        }
        if (t <= reachY) {
            const std::size_t r = static_cast<std::size_t>(row + stepY * t);
            const float edge = north ? latFromRow_[r] : latUpToRow_[r];
            const float gap = north ? (edge > lat ? lat - edge : 0.0f) : (edge < lat ? lat - edge : 0.0f);
            boundY = gap * gap;
        }
        if (std::min(boundX, boundY) > best.dist2) return;
        // The ring: its row t away (columns 0 to t away), then its column t away (rows below t).
        if (t <= reachY) {
            const int r = row + stepY * t;
            const int last = std::min(t, reachX);
            const int farColumn = column + stepX * last;
            if (pointsInRow(r, std::min(column, farColumn), std::max(column, farColumn)) > 0) {
                for (int a = 0; a <= last; ++a) visitBucket(bucket(column + stepX * a, r), Quadrant, lon, lat, best);
            }
        }
        if (t <= reachX) {
            const int c = column + stepX * t;
            const int last = std::min(t - 1, reachY);
            const int farRow = row + stepY * last;
            if (pointsInColumn(c, std::min(row, farRow), std::max(row, farRow)) > 0) {
                for (int b = 0; b <= last; ++b) visitBucket(bucket(c, row + stepY * b), Quadrant, lon, lat, best);
            }
        }
    }
}

std::int16_t TrigPointIndex::heightAt(float lon, float lat) const {
    const float start = startDistance2(bounds_);
    QuadrantBest best[QUADRANTS];
    for (QuadrantBest& b : best) b.dist2 = start;
    const int column = columnOf(lon);
    const int row = rowOf(lat);
    visitNeighbourhood(lon, lat, column, row, best);
    searchQuadrant<0>(lon, lat, column, row, best[0]);
    searchQuadrant<1>(lon, lat, column, row, best[1]);
    searchQuadrant<2>(lon, lat, column, row, best[2]);
    searchQuadrant<3>(lon, lat, column, row, best[3]);
    return weightQuadrants(points_, best);
}

}  // namespace quenda
