// The fit of the scenery area, the conversions, the frame of a redraw and the pick tables.

#include <cmath>

#include "map_fixture.h"
#include "map/map_redraw.h"
#include "platform/platform.h"

namespace quenda {
namespace {

using TransformTest = MapTest;

// The scale is the smaller of width over longitude span and height over latitude span, so that
// both spans fit. Here 1000 / 0.01 gives about 100,000 and 700 / 0.002 about 350,000; the first
// wins and is used for both axes.
TEST_F(TransformTest, LongThinAreaIsFittedByItsLongerSide) {
    // 34:23 of longitude by 6:53 of latitude at the equator: spans of about 0.01 and 0.002 rad.
    setLimits(" 000:00:00", " 000:06:53", " 000:00:00", " 000:34:23");
    p.transform.viewMaxX = 1000;
    p.transform.viewMaxY = 700;
    // The margin is zero here, so the scale can be compared with the bare span. Even 0.0001 rad
    // more on one side would bring it down to about 99,000, far outside the tolerance of 1.
    drawRailway(p, 0.0f);
    const double lonSpan = deg(0, 34, 23), latSpan = deg(0, 6, 53);
    EXPECT_NEAR(p.transform.scaleX, 1000.0 / lonSpan, 1.0);
    EXPECT_NEAR(p.transform.scaleX, 100000.0, 100.0);
    EXPECT_EQ(p.transform.scaleX, p.transform.scaleY);
    EXPECT_LT(p.transform.scaleX, 700.0 / latSpan);

    // The zoom multiplies the fitted scale, so a zoom of 2 doubles it.
    p.transform.zoom = 2.0;
    drawRailway(p, 0.0f);
    EXPECT_NEAR(p.transform.scaleX, 2000.0 / lonSpan, 2.0);
}

// A normal refresh moves the south and west limits outward by 0.0001 rad. That corner maps to x 0
// and y 700, since pixel rows count downward from the top of the window.
TEST_F(TransformTest, MarginWidensTheAreaAndAnchorsItBottomLeft) {
    refreshMap(p);
    const MapTransform& tr = p.transform;
    EXPECT_NEAR(tr.southLat, deg(45) - 0.0001, 1e-9);
    EXPECT_NEAR(tr.westLon, deg(8) - 0.0001, 1e-9);
    EXPECT_EQ(tr.viewMaxX, 1000);
    EXPECT_EQ(tr.viewMaxY, 700);
    const MapPoint sw = geoToPixel(tr, tr.southLat, tr.westLon);
    EXPECT_NEAR(sw.x, 0.0, 1e-6);
    EXPECT_NEAR(sw.y, 700.0, 1e-6);
}

// Equal limits give a latitude span of zero, which must not leave the map without a positive
// scale. The marker lies on that one latitude, and its ellipse shows that drawing went on.
TEST_F(TransformTest, EqualNorthAndSouthLimitsStillDraw) {
    p.limits.north = p.limits.south;
    addLine(";Velto Marker " + angle(deg(45)) + " " + angle(midLon()) + "  1");
    const std::vector<std::string> calls = redraw();
    EXPECT_GT(p.transform.scaleY, 0.0);
    EXPECT_EQ(countOf(calls, "ellipse"), 1);
}

// The two conversions must be inverses under pan and zoom as well. The last pixel lies outside the
// window on purpose, because neither conversion may clip to it.
TEST_F(TransformTest, PixelToGeographicAndBackKeepsThePixel) {
    p.transform.panX = 123.0;
    p.transform.panY = -77.0;
    p.transform.zoom = 3.0;
    refreshMap(p);
    const int pixels[][2] = {{0, 0}, {17, 640}, {999, 1}, {-300, 2500}};
    for (const auto& px : pixels) {
        const std::optional<GeoPoint> g = pixelToGeo(p.transform, px[0], px[1]);
        ASSERT_TRUE(g.has_value());
        const MapPoint back = geoToPixel(p.transform, g->lat, g->lon);
        EXPECT_NEAR(back.x, px[0], 1e-6);
        EXPECT_NEAR(back.y, px[1], 1e-6);
    }
}

// Six lines are too few for a railway: the redraw stops after clearing and does not touch the menu
// states. Seven, in the next test, are enough for the menus to be set.
TEST_F(TransformTest, SixLinesOnlyClearTheWindowAndLeaveTheMenus) {
    p.lines.lineCount = 6;
    t.platform.clearCalls();
    const std::vector<std::string> calls = redraw();
    EXPECT_EQ(calls, std::vector<std::string>{"clear 0"});
    EXPECT_EQ(countOf(t.platform.calls(), "setMenuItemState"), 0);
}

// Items 2 and 12 of menu 3 get state 1 while there is no endpoint and state 4 as soon as there is
// one.
TEST_F(TransformTest, AttachMenuFollowsTheEndpointCount) {
    p.lines.lineCount = 7;
    t.platform.clearCalls();
    refreshMap(p);
    const std::vector<std::string> grey = t.platform.calls();
    EXPECT_NE(std::find(grey.begin(), grey.end(), "setMenuItemState 3 2 1"), grey.end());
    EXPECT_NE(std::find(grey.begin(), grey.end(), "setMenuItemState 3 12 1"), grey.end());

    p.endpoints.count = 1;
    p.endpoints.entry(1).lat.assign(angle(midLat()));
    p.endpoints.entry(1).lon.assign(angle(midLon()));
    t.platform.clearCalls();
    refreshMap(p);
    const std::vector<std::string> enabled = t.platform.calls();
    EXPECT_NE(std::find(enabled.begin(), enabled.end(), "setMenuItemState 3 2 4"), enabled.end());
    EXPECT_NE(std::find(enabled.begin(), enabled.end(), "setMenuItemState 3 12 4"), enabled.end());
}

// A zoom of zero or less would make the scale zero or negative, so the refresh replaces it with 1
// in the transform itself, and later conversions see the corrected value.
TEST_F(TransformTest, ZeroZoomCountsAsOneAndAWindowWithoutPixelsDrawsNothing) {
    refreshMap(p);
    const double normal = p.transform.scaleX;
    for (double zoom : {0.0, -2.0}) {
        p.transform.zoom = zoom;
        refreshMap(p);
        EXPECT_EQ(p.transform.zoom, 1.0);
        EXPECT_DOUBLE_EQ(p.transform.scaleX, normal);
    }

    addLine(";Velto Marker " + angle(midLat()) + " " + angle(midLon()) + "  1");
    // Without window pixels there is no usable scale. The redraw still clears the canvas, but the
    // marker is neither drawn nor placed for picking, and pixelToGeo returns no value.
    p.transform.windowMaxX = 0;
    p.transform.windowMaxY = 0;
    const std::vector<std::string> calls = redraw();
    EXPECT_EQ(calls, (std::vector<std::string>{"clear 0", "angle 0"}));
    EXPECT_FALSE(pixelToGeo(p.transform, 10, 10).has_value());
    EXPECT_FALSE(p.picks.isPlaced(10));
}

// Pixel positions must not be cut to 16 bits: 40,000 would wrap to -25,536 and both the square and
// the pick entry would land on the wrong side. The square's corners are rounded after the 3 pixels
// are added or taken away.
TEST_F(TransformTest, FarPointsAtHighZoomAreNotWrapped) {
    // An endpoint at the east edge, at zoom 64: far beyond 32767 pixels, drawn where it belongs.
    p.transform.zoom = 64.0;
    p.endpoints.count = 1;
    p.endpoints.entry(1).lat.assign(angle(deg(45, 0, 30)));
    p.endpoints.entry(1).lon.assign(angle(deg(8, 10)));
    const std::vector<std::string> calls = redraw();
    const MapPoint m = geoToPixel(p.transform, deg(45, 0, 30), deg(8, 10));
    ASSERT_GT(m.x, 40000.0);
    EXPECT_EQ(p.picks.endpointX[1], wholePixel(m.x));
    const std::string rect = "rect 3 " + std::to_string(wholePixel(m.x - 3)) + " " +
                             std::to_string(wholePixel(m.y - 3)) + " " +
                             std::to_string(wholePixel(m.x + 3)) + " " +
                             std::to_string(wholePixel(m.y + 3));
    EXPECT_EQ(countOf(calls, rect), 1);
}

// Entries up to the line count are reset at each redraw, then filled for the objects drawn.
// Entries above it keep old values, so a search through the tables has to stop at lineCount.
TEST_F(TransformTest, PickTablesAreResetUpToTheLineCountOnly) {
    const int marker = addLine(";Velto Marker " + angle(midLat()) + " " + angle(midLon()) + "  1");
    // A line beyond the count, left over from an earlier redraw.
    p.picks.objectX[marker + 1] = 55.0;
    p.picks.objectDist2[marker + 1] = 3.0;
    p.picks.objectPlaced[marker + 1] = 1;
    p.picks.objectX[1] = 12.0;
    p.picks.endpointX[5] = 99;
    p.picks.endpointDist2[5] = 4.0;
    refreshMap(p);
    EXPECT_EQ(p.picks.objectX[1], 0.0);
    EXPECT_EQ(p.picks.objectDist2[1], PICK_DIST2_UNSET);
    EXPECT_FALSE(p.picks.isPlaced(1));  // a header line is no pick candidate
    EXPECT_TRUE(p.picks.isPlaced(marker));
    EXPECT_EQ(p.picks.objectDist2[marker], PICK_DIST2_DRAWN);
    EXPECT_EQ(p.picks.objectX[marker + 1], 55.0);
    EXPECT_EQ(p.picks.objectDist2[marker + 1], 3.0);
    EXPECT_EQ(p.picks.endpointX[5], 0);
    EXPECT_EQ(p.picks.endpointDist2[5], 4.0);  // endpoint distances are not reset
}

}  // namespace
}  // namespace quenda
