// The height interpolation by hand, the indexed grid builder against it bit for bit, and the height
// under the cursor.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "terrain/dem_grid.h"
#include "terrain/trig_point_index.h"
#include "terrain/trig_points.h"

namespace quenda {
namespace {

struct Points {
    std::unique_ptr<TrigPointTable> table = std::make_unique<TrigPointTable>();

    void add(float lon, float lat, float height) {
        table->points[static_cast<std::size_t>(table->count++)] = TrigPoint{lon, lat, height};
    }
    DemBounds bounds() const { return computeTrigPointBounds(*table); }
};

// The weighted mean as the quadrants give it, in their order: heights by their distances.
float weightedMean(std::initializer_list<std::pair<float, float>> heightAndDistance) {
    float weights = 0.0f, heights = 0.0f;
    for (auto [height, d] : heightAndDistance) {
        weights += 1.0f / d;
        heights += height / d;
    }
    return heights / weights;
}
float distance(float dx, float dy) { return std::sqrt(dx * dx + dy * dy); }

// Four points at the corners of a unit square around (0, 0) and what they give in its middle.
TEST(Interpolation, EachQuadrantGivesItsNearestPointWeightedByInverseDistance) {
    Points p;
    p.add(1.0f, 1.0f, 100.0f);     // north-east
    p.add(1.0f, -1.0f, 200.0f);    // south-east
    p.add(-1.0f, 1.0f, 300.0f);    // north-west
    p.add(-1.0f, -1.0f, 400.0f);   // south-west
    p.add(2.0f, 2.0f, 9000.0f);    // north-east but further
    const DemBounds b = p.bounds();
    EXPECT_EQ(interpolateHeight(*p.table, b, 0.0f, 0.0f), 250);
    // Nearer the south-east point the mean leans to it; the result is truncated, not rounded.
    const float mean = weightedMean({{100.0f, distance(-0.5f, -1.5f)}, {200.0f, distance(-0.5f, 0.5f)},
                                     {300.0f, distance(1.5f, -1.5f)}, {400.0f, distance(1.5f, 0.5f)}});
    EXPECT_EQ(interpolateHeight(*p.table, b, 0.5f, -0.5f), static_cast<int>(mean));
    EXPECT_NE(mean, std::trunc(mean));
}

TEST(Interpolation, TheSameLongitudeIsWesternAndTheSameLatitudeSouthern) {
    struct Case {
        float lon, lat;      // the only other point besides the far one
        float height;
    } cases[] = {
        {0.0f, 1.0f, 10.0f},    // same longitude, north: north-west
        {1.0f, 0.0f, 20.0f},    // same latitude, east: south-east
    };
    for (const Case& c : cases) {
        Points p;
        p.add(c.lon, c.lat, c.height);
        p.add(-3.0f, -3.0f, 5000.0f);   // south-west, far; the bounds' corner
        p.add(3.0f, 3.0f, 5000.0f);     // north-east, far
        // The point has a quadrant of its own, between the far north-east and south-west ones; in
        // the far point's quadrant it would have replaced it.
        const float far = distance(3.0f, 3.0f);
        const float mean = weightedMean({{5000.0f, far}, {c.height, 1.0f}, {5000.0f, far}});
        EXPECT_EQ(interpolateHeight(*p.table, p.bounds(), 0.0f, 0.0f), static_cast<int>(mean)) << c.height;
    }
    // A point at the position itself is south-western and gives its own height.
    Points p;
    p.add(3.0f, 3.0f, 1000.0f);
    p.add(0.0f, 0.0f, -12.75f);
    p.add(-3.0f, -3.0f, 1000.0f);
    EXPECT_EQ(interpolateHeight(*p.table, p.bounds(), 0.0f, 0.0f), -12);
}

TEST(Interpolation, AnExactHitBeatsTheOtherQuadrantsAndTheEarlierPointKeepsATie) {
    Points p;
    p.add(0.5f, 0.5f, 70.0f);
    p.add(-0.5f, 0.5f, 11.0f);
    p.add(-0.5f, 0.5f, 99.0f);     // the same place later
    p.add(0.0f, -1.0f, 33.9f);
    p.add(2.0f, -2.0f, 0.0f);
    const DemBounds b = p.bounds();
    // At (0, -1) the fourth point is hit exactly: it is south-western, the last quadrant taken,
    // and still its height is the result.
    EXPECT_EQ(interpolateHeight(*p.table, b, 0.0f, -1.0f), 33);
    // At (0, 0.5) the first point is south-east and the second and third tie in the south-west:
    // the second stays. (With the third the result would be 84.)
    EXPECT_EQ(weightedMean({{70.0f, 0.5f}, {11.0f, 0.5f}}), 40.5f);
    EXPECT_EQ(interpolateHeight(*p.table, b, 0.0f, 0.5f), 40);
}

TEST(Interpolation, HeightsAreTruncatedTowardZeroAndHeldWithinSixteenBits) {
    struct Case {
        float height;
        int expected;
    } cases[] = {{-0.99f, 0}, {-7.6f, -7}, {7.6f, 7}, {32767.9f, 32767}, {40000.0f, 32767},
                 {-32768.5f, -32768}, {-99999.0f, -32768}, {1.0e9f, 32767}};
    for (const Case& c : cases) {
        Points p;
        p.add(0.0f, 0.0f, c.height);
        p.add(1.0f, 1.0f, c.height);
        EXPECT_EQ(interpolateHeight(*p.table, p.bounds(), 0.0f, 0.0f), c.expected) << c.height;   // a hit
        EXPECT_EQ(interpolateHeight(*p.table, p.bounds(), 0.25f, 0.5f), c.expected) << c.height;  // a mean
    }
    EXPECT_EQ(truncateHeight(std::nanf("")), 0);
}

TEST(Interpolation, NoPointNearerThanTheSpansGivesZero) {
    Points p;
    p.add(0.0f, 0.0f, 50.5f);
    p.add(0.001f, 0.001f, 50.5f);
    // The start distance is the square of the spans' sum (0.002); far away nothing is nearer.
    EXPECT_EQ(interpolateHeight(*p.table, p.bounds(), 1.0f, 1.0f), 0);
    EXPECT_EQ(interpolateHeight(*p.table, p.bounds(), 0.0005f, 0.0005f), 50);
}

TEST(Interpolation, TheBoundsAreTheBoxOfThePointsAndTheCellsItsCentres) {
    Points p;
    p.add(0.2f, 0.7f, 0.0f);
    p.add(0.1f, 0.9f, 0.0f);
    p.add(0.4f, 0.8f, 0.0f);
    const DemBounds b = p.bounds();
    EXPECT_EQ(b.lonMin, 0.1f);
    EXPECT_EQ(b.lonMax, 0.4f);
    EXPECT_EQ(b.latMin, 0.7f);
    EXPECT_EQ(b.latMax, 0.9f);
    EXPECT_EQ(b.lonSpan, 0.4f - 0.1f);
    EXPECT_EQ(b.latSpan, 0.9f - 0.7f);
    const float width = b.lonSpan / 64.0f, height = b.latSpan / 64.0f;
    EXPECT_EQ(cellCentreLon(b, 64, 1), 0.5f * width + b.lonMin);
    EXPECT_EQ(cellCentreLon(b, 64, 64), 63.5f * width + b.lonMin);
    EXPECT_EQ(cellCentreLat(b, 64, 1), 63.5f * height + b.latMin);   // row 1 is the northernmost
    EXPECT_EQ(cellCentreLat(b, 64, 64), 0.5f * height + b.latMin);
}

// The box of a random set: a plain one, and a square one whose edges and cell sizes are powers of
// two, where cell centres and their distances are exact and distinct points tie.
struct Box {
    float west, south, lonSpan, latSpan;
};
constexpr Box PLAIN_BOX{0.13f, 0.78f, 0.03f, 0.02f};
constexpr Box DYADIC_BOX{0.5f, 0.75f, 0.125f, 0.125f};

// Random sets with the hard cases of the quadrant rule mixed in: points repeated at one place
// (with other heights), points on one line (a parallel, a meridian, a diagonal) and points on the
// cell centres of the grid being built, so that exact hits and ties within quadrants occur.
Points randomSet(unsigned seed, int count, int cells, const Box& box = PLAIN_BOX) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> lon(box.west, box.west + box.lonSpan),
        lat(box.south, box.south + box.latSpan), height(-50.0f, 3000.0f);
    Points p;
    // The corners first, so that the bounds and the cell centres are known in advance.
    p.add(box.west, box.south, height(random));
    p.add(box.west + box.lonSpan, box.south + box.latSpan, height(random));
    const DemBounds b = p.bounds();
    std::uniform_int_distribution<int> kind(0, 9), cell(1, cells);
    while (p.table->count < count) {
        const int k = kind(random);
        const TrigPoint& last = p.table->points[static_cast<std::size_t>(p.table->count - 1)];
        if (k == 0) {
            p.add(last.lon, last.lat, height(random));                  // a duplicate
        } else if (k == 1) {
            p.add(last.lon, lat(random), height(random));               // on a meridian
        } else if (k == 2) {
            p.add(lon(random), last.lat, height(random));               // on a parallel
        } else if (k == 3) {
            const int i = cell(random);
            p.add(cellCentreLon(b, cells, i), cellCentreLat(b, cells, i), height(random));   // a diagonal
        } else if (k == 4) {
            p.add(cellCentreLon(b, cells, cell(random)), cellCentreLat(b, cells, cell(random)), height(random));
        } else {
            p.add(lon(random), lat(random), height(random));
        }
    }
    return p;
}

TEST(IndexedGrid, GivesTheReferenceGridBitForBit) {
    struct Case {
        unsigned seed;
        int points;
        int cells;
        Box box;
    } cases[] = {{1, 10, 64, PLAIN_BOX},   {2, 50, 64, PLAIN_BOX},    {3, 400, 64, PLAIN_BOX},
                 {4, 2000, 128, PLAIN_BOX}, {5, 30, 128, DYADIC_BOX}, {6, 3000, 64, DYADIC_BOX},
                 {7, 300, 64, DYADIC_BOX}};
    for (const Case& c : cases) {
        const Points p = randomSet(c.seed, c.points, c.cells, c.box);
        const DemBounds b = p.bounds();
        const std::vector<std::int16_t> reference = interpolateGridLiterally(*p.table, b, c.cells);
        int columnsSeen = 0;
        const std::vector<std::int16_t> indexed = interpolateGrid(*p.table, b, c.cells, [&](int) { ++columnsSeen; });
        EXPECT_EQ(columnsSeen, c.cells);
        ASSERT_EQ(indexed.size(), reference.size());
        int differing = 0;
        for (std::size_t k = 0; k < reference.size(); ++k) differing += indexed[k] != reference[k];
        EXPECT_EQ(differing, 0) << "seed " << c.seed;
    }
}

TEST(IndexedGrid, MatchesAtPositionsOffTheCellsToo) {
    // Clustered points in a long, thin box, sampled anywhere (also outside the box).
    std::mt19937 random(11);
    std::normal_distribution<float> near(0.0f, 0.001f);
    std::uniform_real_distribution<float> anywhere(-0.02f, 0.12f);
    Points p;
    for (int k = 0; k < 600; ++k) {
        const float centre = static_cast<float>(k % 3) * 0.05f;
        p.add(centre + near(random), 0.5f + near(random) * 0.1f, static_cast<float>(k % 97));
    }
    const DemBounds b = p.bounds();
    const TrigPointIndex index(*p.table, b);
    for (int k = 0; k < 20000; ++k) {
        const float lon = anywhere(random);
        const float lat = 0.5f + anywhere(random) * 0.01f;
        ASSERT_EQ(index.heightAt(lon, lat), interpolateHeight(*p.table, b, lon, lat)) << lon << " " << lat;
    }
}

TEST(IndexedGrid, MatchesWherePointsCrowdInACornerAndTheRestIsEmpty) {
    // Long runs of empty buckets between the crowd and the four far points of the corners.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> near(0.0f, 0.002f), height(0.0f, 900.0f);
    Points p;
    for (auto [lon, lat] : {std::pair<float, float>{0.2f, 0.7f}, {0.25f, 0.7f}, {0.2f, 0.75f}, {0.25f, 0.75f}})
        p.add(lon, lat, height(random));
    for (int k = 0; k < 1500; ++k) p.add(0.2f + near(random), 0.7f + near(random), height(random));
    const DemBounds b = p.bounds();
    EXPECT_EQ(interpolateGrid(*p.table, b, 128, [](int) {}), interpolateGridLiterally(*p.table, b, 128));
}

// A grid of 64 cells whose element (i, j) holds 100 * i + j.
DemGrid numberedGrid() {
    DemGrid dem;
    dem.gridSize = 64;
    DemBounds& b = dem.bounds;
    b.lonMin = 0.1f;
    b.lonMax = 0.164f;
    b.latMin = 0.7f;
    b.latMax = 0.732f;
    b.lonSpan = b.lonMax - b.lonMin;
    b.latSpan = b.latMax - b.latMin;
    dem.heights.resize(64 * 64);
    for (int j = 1; j <= 64; ++j)
        for (int i = 1; i <= 64; ++i) dem.heights[static_cast<std::size_t>((j - 1) * 64 + i - 1)] = static_cast<std::int16_t>(100 * i + j);
    return dem;
}

TEST(CursorHeight, IsZeroOutsideTheGridAndOnItsEdges) {
    const DemGrid dem = numberedGrid();
    const DemBounds& b = dem.bounds;
    const double midLon = 0.13, midLat = 0.71;
    for (auto [lon, lat] : {std::pair<double, double>{b.lonMin, midLat}, {b.lonMax, midLat}, {midLon, b.latMin},
                            {midLon, b.latMax}, {0.0, midLat}, {midLon, 1.0}}) {
        EXPECT_EQ(sampleDemHeight(dem, lon, lat), 0.0f) << lon << " " << lat;
    }
    EXPECT_NE(sampleDemHeight(dem, midLon, midLat), 0.0f);
    DemGrid none;
    EXPECT_EQ(sampleDemHeight(none, midLon, midLat), 0.0f);
    // A size the grid files do not carry has no heights.
    DemGrid odd = dem;
    odd.gridSize = 2048;
    odd.heights.clear();
    EXPECT_EQ(sampleDemHeight(odd, midLon, midLat), 0.0f);
}

TEST(CursorHeight, OnAGridPointIsThatPointsHeightAndTheFirstAndLastCellsStayInside) {
    const DemGrid dem = numberedGrid();
    const DemBounds& b = dem.bounds;
    const float cellW = b.lonSpan / 64.0f, cellH = b.latSpan / 64.0f;
    // Grid point (10, 20) stands 10 cells east of the west edge and 20 cells south of the north one.
    const double lon = static_cast<double>(b.lonMin) + 10.0 * static_cast<double>(cellW);
    const double lat = static_cast<double>(b.latMax) - 20.0 * static_cast<double>(cellH);
    EXPECT_NEAR(sampleDemHeight(dem, lon, lat), 1020.0f, 1.0f);

    // In the first column and row the samples of column and row 0 take columns and rows 1.
    const float corner = sampleDemHeight(dem, static_cast<double>(b.lonMin) + 0.25 * cellW,
                                         static_cast<double>(b.latMax) - 0.25 * cellH);
    EXPECT_NEAR(corner, 101.0f, 0.01f);
    // So near the east and south edges that the first sample falls on column and row 64: the
    // samples past them take 64, and the one on the corner gives its height.
    const float farCorner = sampleDemHeight(dem, static_cast<double>(b.lonMax) - 1e-12,
                                            static_cast<double>(b.latMin) + 1e-12);
    EXPECT_EQ(farCorner, 6464.0f);
}

}  // namespace
}  // namespace quenda
