// The redraw over a background bitmap: a stretched transform and a reduced set of drawings.

#include "map_fixture.h"
#include "map/map_redraw.h"
#include "platform/fixed_field.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

// Compares the drawing over a bitmap with the normal redraw. The drawing area is 800 by 600, wider
// than high, so that a mix-up of the two scales shows.
class BitmapTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        p.transform.viewMaxX = 800;
        p.transform.viewMaxY = 600;
    }
    // The calls are cleared first and returned as a copy, so the list holds this one redraw and
    // stays valid when the test draws again.
    std::vector<std::string> overBitmap() {
        canvas().clearCalls();
        drawRailwayOverBitmap(p, 0.0f);
        return canvas().calls();
    }
    // The colour takes three characters directly behind the longitude: "  3" is readable, " xy" is
    // not.
    std::string marker(const char* colour) {
        return ";Velto Marker " + angle(midLat()) + " " + angle(midLon()) + colour;
    }
    // The name is padded to 32 columns so that the latitude starts in column 33, and the closing
    // bracket comes after column 150.
    std::string platformLine() {
        std::string line = pad("Macro( ..\\Stations\\PLATFORM.api", 32) + angle(midLat()) + " " +
                           angle(midLon()) + "    0.00 1.000   0.00";
        return pad(line, 150) + " )";
    }
};

TEST_F(BitmapTest, AreaIsStretchedToTheBitmapWithoutPan) {
    // 34:23 by 17:11 at the equator: about 0.01 by 0.005 radians.
    setLimits(" 000:00:00", " 000:17:11", " 000:00:00", " 000:34:23");
    // Pan and zoom get values that would show in the result. The pan must be set to 0, while the
    // zoom keeps its 4 but has no part in the scale: 800 / 0.01 gives 80,000 and 600 / 0.005 gives
    // 120,000.
    p.transform.panX = 200;
    p.transform.panY = -400;
    p.transform.zoom = 4.0;
    overBitmap();
    EXPECT_NEAR(p.transform.scaleX, 80000.0, 80.0);
    EXPECT_NEAR(p.transform.scaleY, 120000.0, 120.0);
    EXPECT_EQ(p.transform.panX, 0.0);
    EXPECT_EQ(p.transform.panY, 0.0);
    EXPECT_EQ(p.transform.zoom, 4.0);
    // The bitmap's limits fall on the edges of the drawing area.
    const MapPoint ne = geoToPixel(p.transform, deg(0, 17, 11), deg(0, 34, 23));
    EXPECT_NEAR(ne.x, 800.0, 0.01);
    EXPECT_NEAR(ne.y, 0.0, 0.01);
}

TEST_F(BitmapTest, NoEndpointsNoScaleBarAndPicksOfTheLastNormalRedrawStay) {
    p.endpoints.count = 1;
    p.endpoints.entry(1).lat.assign(angle(midLat()));
    p.endpoints.entry(1).lon.assign(angle(midLon()));
    p.mapOptions.scaleBarMetres = 1000;
    const int comment = addLine(";Velto Comment nothing to draw");
    // A comment line draws nothing, so a changed value here could come only from a redraw that
    // clears the picks first.
    p.picks.objectX[comment] = 17.0;
    p.picks.endpointX[1] = 33;
    const std::vector<std::string> calls = overBitmap();
    EXPECT_EQ(countOf(calls, "rect"), 0);
    EXPECT_EQ(countOf(calls, "colour 0xE0E0E0"), 0);
    EXPECT_EQ(countOf(calls, "clear"), 0);
    EXPECT_EQ(p.picks.objectX[comment], 17.0);
    EXPECT_EQ(p.picks.endpointX[1], 33);
}

TEST_F(BitmapTest, RectangleRecordsAreRailObjectsOverTheBitmap) {
    RailType& r = p.catalogue.editRecord(1612);
    r.name.assign("PLATFORM");
    r.kind = 5;
    r.endCount = 2;
    // The ends lie 400 to each side and 100 up and down. The same record is a rectangle over the
    // bitmap and a polygon in the normal redraw below, so each list must lack the other's shape or
    // colour.
    r.endEast = {-400, 400, 0, 0};
    r.endNorth = {-100, 100, 0, 0};
    r.endRails = {2, 2, 0, 0};
    addLine(platformLine());
    const std::vector<std::string> over = overBitmap();
    EXPECT_EQ(countOf(over, "rect 2"), 1);
    EXPECT_EQ(countOf(over, "polygon"), 0);
    EXPECT_EQ(countOf(over, "colour 0x00FF00"), 1);  // a station's colour
    const std::vector<std::string> normal = redraw();
    EXPECT_EQ(countOf(normal, "polygon 3"), 1);
    EXPECT_EQ(countOf(normal, "colour 0x7FFFBF"), 1);
}

TEST_F(BitmapTest, UnreadableLinesAreSkippedNotEndingTheRedraw) {
    // The unreadable colour stands before the good marker, so the good one is drawn only if the
    // redraw goes on.
    const int bad = addLine(marker(" xy"));
    const int good = addLine(marker("  3"));
    addLine("RefPoint( 7 :EndP 0.25 " + angle(midLat()) + " " + angle(midLon()) + " )");
    addLine("Points( 1 ");
    addLine(formatInt(0, 7) + "   " + formatInt(0, 7));
    addLine("  abc      " + formatInt(40, 7));
    addLine(formatInt(400, 7) + "   " + formatInt(0, 7));
    addLine(" )");
    const int texture = addLine("Bitmap( grass.bmp    0 0 0 0 )");
    const int start = addLine("StartSurface");
    const std::vector<std::string> calls = overBitmap();
    EXPECT_FALSE(p.picks.isPlaced(bad));
    EXPECT_TRUE(p.picks.isPlaced(good));
    EXPECT_EQ(countOf(calls, "ellipse"), 1);
    // The texture line draws no cross and keeps no position, but places the polygon.
    EXPECT_FALSE(p.picks.isPlaced(texture));
    EXPECT_TRUE(p.picks.isPlaced(start));
    const GeoPoint ref{midLat(), midLon()};
    // 400 quarter metres are 100 m. The row with "abc" between the two readable points is left
    // out, so the outline goes from the reference point to this one and back.
    const GeoPoint east = offsetByQuarterMetres(ref, 400, 0);
    const std::vector<std::string> polygon = after(calls, "style 0xAAAA");
    EXPECT_EQ(polygon,
              (std::vector<std::string>{"style 0xAAAA", "move " + pixelText(ref.lat, ref.lon),
                                        "line " + pixelText(east.lat, east.lon),
                                        "line " + pixelText(ref.lat, ref.lon)}));
}

}  // namespace
}  // namespace quenda
