// Elevation points and markers: the first pass.

#include "map_fixture.h"
#include "terrain/height_colour.h"

namespace quenda {
namespace {

// Lines for markers and elevation points are written into the fixture's railway, which is then
// redrawn, and the recorded canvas calls and pick tables are checked. The helpers build the line
// texts, the fixture turns positions into pixels, and the expected calls are spelled out from
// those pixels. A redraw here starts with "clear 0" and "angle 0", so these two head the complete
// lists. The last test checks the height colours directly, without a map.
class MarkersTest : public MapTest {
protected:
    // The colour text is appended as given, so callers pass its leading blanks too: the angle ends
    // the line and "  2" fills the three columns after it.
    std::string marker(double lat, double lon, const char* colour) {
        return ";Velto Marker " + angle(lat) + " " + angle(lon) + colour;
    }
    std::string trigPoint(double lat, double lon, const char* height) {
        return ";Velto TrigPt " + angle(lat) + " " + angle(lon) + height;
    }
};

TEST_F(MarkersTest, MarkerIsAPinInItsColourAndPickable) {
    const int n = addLine(marker(midLat(), midLon(), "  2"));
    const std::vector<std::string> calls = redraw();
    const MapPoint m = geoToPixel(p.transform, midLat(), midLon());
    const int x = wholePixel(m.x), y = wholePixel(m.y);
    // The pin is a stem of 11 pixels going up from the position, with a head 9 pixels wide and 6
    // high hanging from its top. Pixel y grows downwards, hence the subtractions.
    const std::vector<std::string> expected = {
        "clear 0",
        "angle 0",
        "style 0xFFFF",
        "colour 0x0000FF",
        "move " + std::to_string(x) + " " + std::to_string(y),
        "line " + std::to_string(x) + " " + std::to_string(y - 11),
        "ellipse 3 " + std::to_string(x) + " " + std::to_string(y - 11) + " " +
            std::to_string(x + 9) + " " + std::to_string(y - 5)};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(p.picks.isPlaced(n));
    // The pick tables keep the unrounded map point, while the drawing uses the whole pixels.
    EXPECT_DOUBLE_EQ(p.picks.objectX[n], m.x);
    EXPECT_DOUBLE_EQ(p.picks.objectY[n], m.y);
    EXPECT_EQ(p.picks.objectDist2[n], PICK_DIST2_DRAWN);
}

TEST_F(MarkersTest, HiddenAndInactiveMarkersAreNeitherDrawnNorPicked) {
    const int inactive = addLine(marker(midLat(), midLon(), " 12"));
    const int red = addLine(marker(midLat(), midLon(), "  2"));
    const int green = addLine(marker(midLat(), midLon(), "  3"));
    const int letters = addLine(marker(midLat(), midLon(), " ab"));
    // With the general switch off, the switch of the single colour decides: colour 3 is on, so the
    // green marker is the one left.
    p.mapOptions.showAllMarkers = false;
    p.mapOptions.showMarkerColour[3] = true;
    const std::vector<std::string> calls = redraw();
    EXPECT_EQ(countOf(calls, "ellipse"), 1);
    EXPECT_EQ(countOf(calls, "colour 0x00FF00"), 1);
    EXPECT_FALSE(p.picks.isPlaced(inactive));
    EXPECT_FALSE(p.picks.isPlaced(red));
    EXPECT_TRUE(p.picks.isPlaced(green));
    EXPECT_FALSE(p.picks.isPlaced(letters));

    p.mapOptions.showAllMarkers = true;
    const std::vector<std::string> all = redraw();
    EXPECT_EQ(countOf(all, "ellipse"), 2);  // still not the inactive one, nor the unreadable one
    EXPECT_FALSE(p.picks.isPlaced(inactive));
}

TEST_F(MarkersTest, MarkerColoursEightAndNineKeepTheColourLastSet) {
    // Colour 4 sets a drawing colour and colour 8 sets none, so two heads appear after a single
    // colour call. Swapping the two lines would change what the second marker inherits.
    addLine(marker(midLat(), midLon(), "  4"));
    addLine(marker(midLat(), midLon(), "  8"));
    const std::vector<std::string> calls = redraw();
    EXPECT_EQ(countOf(calls, "colour"), 1);
    EXPECT_EQ(countOf(calls, "ellipse"), 2);
}

TEST_F(MarkersTest, TrigPointTriangleByHeightAndPickableOutOfView) {
    const int inside = addLine(trigPoint(midLat(), midLon(), "   425.00"));
    // One degree is far beyond an area 10 minutes high, so this point lies well above the window.
    const int outside = addLine(trigPoint(deg(46), midLon(), "    10.00"));
    const std::vector<std::string> calls = redraw();
    const MapPoint m = geoToPixel(p.transform, midLat(), midLon());
    const int x = wholePixel(m.x), y = wholePixel(m.y);
    // The point in view gets a closed triangle 4 pixels wide and 4 high. The one out of view still
    // sets its style and its colour, 0x9F0000 for 10 m, but draws no line; that is why the list
    // ends with a colour.
    const std::vector<std::string> expected = {
        "clear 0",
        "angle 0",
        "style 0xFFFF",
        "colour 0x3F7F5F",
        "move " + std::to_string(x) + " " + std::to_string(y),
        "line " + std::to_string(wholePixel(m.x + 2)) + " " + std::to_string(wholePixel(m.y - 4)),
        "line " + std::to_string(wholePixel(m.x + 4)) + " " + std::to_string(y),
        "line " + std::to_string(x) + " " + std::to_string(y),
        "style 0xFFFF",
        "colour 0x9F0000"};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(p.picks.isPlaced(inside));
    EXPECT_TRUE(p.picks.isPlaced(outside));
    // North is up and y grows downwards, so a point north of the window has a negative y.
    EXPECT_LT(p.picks.objectY[outside], 0.0);
    EXPECT_EQ(p.picks.objectDist2[outside], PICK_DIST2_DRAWN);

    p.mapOptions.showTrigPoints = false;
    EXPECT_EQ(redraw(), (std::vector<std::string>{"clear 0", "angle 0"}));
}

TEST_F(MarkersTest, UnreadableTrigHeightDoesNotTakeTheHeightBefore) {
    // The order matters: the readable height comes first, so a value carried over to the next line
    // would show as a second 0x9F9F9F.
    addLine(trigPoint(midLat(), midLon(), "  2600.00"));
    addLine(trigPoint(midLat(), midLon(), "   12x.00"));
    const std::vector<std::string> calls = redraw();
    EXPECT_EQ(countOf(calls, "colour 0x9F9F9F"), 1);  // 2,600 m
    EXPECT_EQ(countOf(calls, "colour 0x7F0000"), 1);  // the unreadable one counts as 0 m
}

TEST(HeightColour, ClassesByLimit) {
    struct Case {
        float metres;
        std::uint32_t colour;
    } cases[] = {{-5.0f, 0x7F0000},   {9.99f, 0x7F0000},   {10.0f, 0x9F0000},
                 {274.9f, 0x5FAF00},  {275.0f, 0x3FCF00},  {999.0f, 0x007F7F},
                 {2999.0f, 0x9F9F9F}, {3000.0f, 0xFFFFFF}, {8000.0f, 0xFFFFFF}};
    // A limit belongs to the class above it: 9.99 m still gets 0x7F0000, while 10.0 m already gets
    // 0x9F0000. Heights below zero share the lowest class, and heights from 3,000 m on share the
    // highest.
    for (const Case& c : cases) EXPECT_EQ(heightColour(c.metres), c.colour) << c.metres;
}

}  // namespace
}  // namespace quenda
