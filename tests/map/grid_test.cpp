// The grid levels and labels, the scale bar and the open endpoint squares.

#include <cmath>

#include "map/renderer.h"
#include "map_fixture.h"

namespace quenda {
namespace {

using GridTest = MapTest;

// The calls of the latitude lines: everything before the longitude font is selected.
std::vector<std::string> latitudePart(const std::vector<std::string>& calls) {
    std::vector<std::string> out;
    for (const std::string& c : calls) {
        // If the longitude font is never selected, the loop runs to the end and the whole list
        // comes back.
        if (c == "font t'arial'h9w6") break;
        out.push_back(c);
    }
    return out;
}

// Only the one-second flag is set here. The two calls left are the clear and the angle reset,
// which stand at indexes 0 and 1 of the redraws below too, so grid calls are looked up there from
// index 2.
TEST_F(GridTest, SecondGridAloneDrawsNoGrid) {
    p.mapOptions.showSecondGrid = true;
    const std::vector<std::string> calls = redraw();
    EXPECT_EQ(calls, (std::vector<std::string>{"clear 0", "angle 0"}));
}

// The south limit is first cut to ten seconds, 45:30:17 to 45:30:10, and the first line lies one
// step beyond that. With the ten-second step this gives 10 + 10 = 20, with the one-second step 10
// + 1 = 11.
TEST_F(GridTest, FirstLatitudeLineFollowsTheStep) {
    p.limits.south.assign(" 045:30:17");
    p.limits.north.assign(" 045:30:50");
    struct Case {
        bool secondGrid;
        double zoom;
        double firstSeconds;
        const char* colour;
    } cases[] = {
        {false, 1.0, 20, "colour 0x808080"},  // 10-second step: 45:30:20
        {true, 16.0, 11, "colour 0x606060"},  // 1-second step: 45:30:11, below the south limit
    };
    for (const Case& c : cases) {
        p.mapOptions.showTenSecondGrid = true;
        p.mapOptions.showSecondGrid = c.secondGrid;
        p.transform.zoom = c.zoom;
        const std::vector<std::string> calls = redraw();
        // The expected row goes through the same geoToPixel and wholePixel as other positions in
        // these tests, so this checks which latitude is drawn and not the projection.
        const int y = wholePixel(geoToPixel(p.transform, deg(45, 30, c.firstSeconds), 0).y);
        // The checks below index up to calls[5], so a shorter list has to end the test here.
        ASSERT_GE(calls.size(), 6u);
        EXPECT_EQ(calls[2], c.colour);
        EXPECT_EQ(calls[3], "style 0xAAAA");
        EXPECT_EQ(calls[4], "move 1 " + std::to_string(y));
        EXPECT_EQ(calls[5], "line 1000 " + std::to_string(y));
    }
}

// 45:00:00 is a multiple of all five steps, so each level draws the same row. The levels run from
// the finest to the coarsest, and the later colour covers the earlier one, which leaves the degree
// line white on top.
TEST_F(GridTest, DegreeLineIsDrawnByEveryLevelAndEndsWhiteAndSolid) {
    p.limits.south.assign(" 044:59:59");
    p.limits.north.assign(" 045:00:01");
    p.mapOptions.showDegreeGrid = p.mapOptions.showTenMinuteGrid = p.mapOptions.showMinuteGrid =
        p.mapOptions.showTenSecondGrid = p.mapOptions.showSecondGrid = true;
    p.transform.zoom = 16.0;  // a visible span below 0.000242 radians
    const std::vector<std::string> lat = latitudePart(redraw());
    const int y = wholePixel(geoToPixel(p.transform, deg(45), 0).y);
    const std::string move = "move 1 " + std::to_string(y);
    std::vector<std::string> colours;
    std::string lastStyle;
    int labels = 0;
    // A line is recorded as colour, style, move, line, so the colour stands two calls before the
    // move and the style one before. A label starts with the same move but is followed by a text
    // call, which tells the two apart.
    for (std::size_t i = 0; i + 1 < lat.size(); ++i) {
        if (lat[i] != move) continue;
        if (lat[i + 1].rfind("line", 0) == 0) {
            colours.push_back(lat[i - 2]);
            lastStyle = lat[i - 1];
        } else if (lat[i + 1] == "text   45:00:00") {
            ++labels;
        }
    }
    EXPECT_EQ(colours,
              (std::vector<std::string>{"colour 0x606060", "colour 0x808080", "colour 0xA0A0A0",
                                        "colour 0xD0D0D0", "colour 0xFFFFFF"}));
    // lastStyle is overwritten at every match and so holds the style of the degree line, the last
    // one drawn.
    EXPECT_EQ(lastStyle, "style 0xFFFF");
    // Five lines but only four labels are expected on this row.
    EXPECT_EQ(labels, 4);
}

TEST_F(GridTest, VisibleSpanDecidesTheLevels) {
    // A view about 0.1 radians high shows only degree and 10-minute lines; 1 radian shows none.
    p.mapOptions.showDegreeGrid = p.mapOptions.showTenMinuteGrid = p.mapOptions.showMinuteGrid =
        true;
    // 49:40 less 44:00 is 5.67 degrees, or 0.099 radians. The second view spans 57.33 degrees, or
    // 1.0007 radians, just over the one radian at which no level is left.
    setLimits(" 044:00:00", " 049:40:00", " 008:00:00", " 008:10:00");
    const std::vector<std::string> tenth = redraw();
    EXPECT_GT(countOf(tenth, "colour 0xD0D0D0"), 0);
    EXPECT_EQ(countOf(tenth, "colour 0xA0A0A0"), 0);
    setLimits(" 020:00:00", " 077:20:00", " 008:00:00", " 008:10:00");
    const std::vector<std::string> wide = redraw();
    // The text without a value matches every grid colour, so this covers all levels at once.
    EXPECT_EQ(countOf(wide, "colour 0x"), 0);
}

// The walk starts from a negative longitude and must pass zero without skipping or doubling a
// line, and zero itself must be labelled without a minus sign.
TEST_F(GridTest, LongitudeLinesCrossTheMeridianWithoutAGap) {
    setLimits(" 045:00:00", " 045:05:00", "-000:10:17", " 000:00:30");
    p.mapOptions.showMinuteGrid = true;
    p.mapOptions.showTenSecondGrid = true;
    const std::vector<std::string> lon = after(redraw(), "font t'arial'h9w6");
    ASSERT_FALSE(lon.empty());
    EXPECT_EQ(lon[1], "angle 2700");
    // The first line lies at -0:10:00, ten seconds beyond the start value -0:10:10.
    const int x = wholePixel(geoToPixel(p.transform, 0, -deg(0, 10)).x);
    EXPECT_EQ(lon[4], "move " + std::to_string(x) + " 1");
    EXPECT_EQ(countOf(lon, "text -000:10:00"), 1);
    EXPECT_EQ(countOf(lon, "text -000:01:00"), 1);
    EXPECT_EQ(countOf(lon, "text    0:00:00"), 1);
    EXPECT_EQ(countOf(lon, "text -000:00:00"), 0);
    // Every ten seconds from -0:10:00 to +0:00:50 (the east limit plus the margin) has its line.
    EXPECT_EQ(countOf(lon, "colour 0x808080"), 66);
}

TEST_F(GridTest, MinusAfterTheFirstColumnOfALimitStillStartsTheWalkWest) {
    // The angle reader takes " -00:10:17" as -0:10:17; the grid starts from the same value.
    setLimits(" 045:00:00", " 045:05:00", "-000:10:17", " 000:00:30");
    p.mapOptions.showMinuteGrid = true;
    p.mapOptions.showTenSecondGrid = true;
    const std::vector<std::string> leading = redraw();
    // This makes sure the reference list really holds the western lines. Otherwise the comparisons
    // below could pass with two equally wrong drawings.
    ASSERT_EQ(countOf(leading, "text -000:10:00"), 1);
    setLimits(" 045:00:00", " 045:05:00", " -00:10:17", " 000:00:30");
    EXPECT_EQ(redraw(), leading);
    setLimits(" 045:00:00", " 045:05:00", "  -0:10:17", " 000:00:30");
    EXPECT_EQ(redraw(), leading);
}

// The bar is an L with its corner at pixel (30, 30). It is drawn in one stroke, from the end of
// the longitude leg to the corner and on to the end of the latitude leg, and both ends are
// truncated to whole pixels.
TEST_F(GridTest, ScaleBarColourAndLegs) {
    struct Case {
        int metres;
        const char* colour;
    } cases[] = {{1000, "colour 0xE0E0E0"}, {100, "colour 0xC0C0C0"}};
    for (const Case& c : cases) {
        p.mapOptions.scaleBarMetres = c.metres;
        const std::vector<std::string> calls = redraw();
        const double s = p.transform.scaleX;
        const double dLat = c.metres / 6370000.0 * 1.0008;
        // A radian of longitude is shorter on the ground by the cosine of the latitude, so the
        // same metres need a larger angle than on the latitude leg.
        const double dLon = c.metres / (6370000.0 * std::cos(p.transform.southLat)) * 0.9991;
        ASSERT_EQ(calls.size(), 7u);
        EXPECT_EQ(calls[2], c.colour);
        EXPECT_EQ(calls[3], "style 0xFFFF");
        EXPECT_EQ(calls[4], "move " + std::to_string(static_cast<int>(30 + s * dLon)) + " 30");
        EXPECT_EQ(calls[5], "line 30 30");
        EXPECT_EQ(calls[6], "line 30 " + std::to_string(static_cast<int>(30 + s * dLat)));
    }
}

TEST_F(GridTest, EndpointSquareIsTruncatedAndStored) {
    // A transform that puts longitude 0, latitude 0 at pixel (10.7, -2.5).
    MapTransform& tr = p.transform;
    tr.scaleX = tr.scaleY = 1000.0;
    tr.viewMaxX = 100;
    tr.viewMaxY = 0;
    tr.panX = -10.7;
    tr.panY = -2.5;
    p.endpoints.count = 1;
    p.endpoints.entry(1).lat.assign(" 000:00:00.0000");
    p.endpoints.entry(1).lon.assign(" 000:00:00.0000");
    UnreadableInRedraw unreadable;
    DrawContext dc(p, canvas(), &p.picks, unreadable);
    canvas().clearCalls();
    drawOpenEndpoints(dc);
    // Each corner is taken three pixels from the unrounded position and then cut towards zero: 7.7
    // to 7, -5.5 to -5, 13.7 to 13 and 0.5 to 0. Starting from the stored row -2 would give 1 for
    // the last value instead of 0.
    EXPECT_EQ(canvas().calls(), (std::vector<std::string>{"colour 0xFFFF00", "rect 3 7 -5 13 0"}));
    EXPECT_EQ(p.picks.endpointX[1], 10);
    EXPECT_EQ(p.picks.endpointY[1], -2);
    EXPECT_EQ(p.picks.endpointDist2[1], PICK_DIST2_DRAWN);
}

}  // namespace
}  // namespace quenda
