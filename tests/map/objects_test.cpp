// Placed objects: the rail catalogue decides how a "Macro(" line is drawn.

#include <cmath>

#include "map_fixture.h"
#include "map/map_redraw.h"
#include "platform/fixed_field.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

// Puts rail types in the catalogue and "Macro(" lines in the railway, redraws, and compares the
// recorded drawing calls with strings worked out by the same projection functions. addType() fills
// the record that the name in a macro() path leads to, so the tests call it before redraw(). The
// expected pixels come from pixelOf() and offset(), which read p.transform, so a redraw has been
// done before they are used. Loops over cases set the line count back to 9, so that each case
// draws one macro line of its own.
class ObjectsTest : public MapTest {
protected:
    // Writes straight into the record with this number and replaces what an earlier case put
    // there. The tests pass names already padded to eight characters, and end offsets in quarter
    // metres, so 400 is 100 m. Array entries past the end count are left at 0.
    int addType(int number, std::string_view name, int kind, int ends, std::array<int, 4> east,
                std::array<int, 4> north, std::array<int, 4> rails) {
        RailType& r = p.catalogue.editRecord(number);
        r.name.assign(name);
        r.kind = kind;
        r.endCount = ends;
        r.endEast = east;
        r.endNorth = north;
        r.endRails = rails;
        return number;
    }
    // A macro line: path in 1-32, position, heading in 79-84 and %9 in 103-107.
    std::string macro(std::string_view path, GeoPoint at, const char* heading = "  0.00",
                      const char* p9 = "    0") {
        // The widths have to add up for the columns to be right: 32 for the path, 15 for each
        // angle, 1 between them and 15 of fixed text make 78, so the heading starts in column 79.
        // A heading must therefore have six characters and p9 five.
        std::string line = pad(std::string(path), 32) + angle(at.lat) + " " + angle(at.lon) +
                           "    0.00 1.000 " + heading;
        line = pad(line, 102) + p9;
        return pad(line, 150) + " )";
    }
    GeoPoint mid() const { return {midLat(), midLon()}; }
    std::string at(PixelPoint q) const { return std::to_string(q.x) + " " + std::to_string(q.y); }
    PixelPoint pixelOf(GeoPoint g) const {
        const MapPoint m = geoToPixel(p.transform, g.lat, g.lon);
        return {wholePixel(m.x), wholePixel(m.y)};
    }
    // Takes quarter metres from the middle of the map, not pixels: offset(0, 400) is the pixel 100
    // m north of it. Rounding happens once, at the end, in pixelOf().
    PixelPoint offset(double east, double north) const {
        return pixelOf(offsetByQuarterMetres(mid(), east, north));
    }
};

TEST_F(ObjectsTest, SingleRailConnectionsAreDashed) {
    // Rails 1 and 2 give the dashed style 0x5555, while 2 and 2 give the solid 0xFFFF. The pair 0
    // and 1 is solid as well, so an end with 0 rails beside one with a single rail does not make
    // the connection dashed.
    struct Case {
        std::array<int, 4> rails;
        const char* style;
    } cases[] = {{{1, 2, 0, 0}, "style 0x5555"},
                 {{2, 2, 0, 0}, "style 0xFFFF"},
                 {{0, 1, 0, 0}, "style 0xFFFF"}};
    for (const Case& c : cases) {
        // Drops the macro line of the case before. Without this the redraw would draw that line
        // too, and the exact list of calls below would no longer match.
        p.lines.lineCount = 9;
        addType(10, "STRAIGHT", 1, 2, {0, 0, 0, 0}, {-400, 400, 0, 0}, c.rails);
        const int n = addLine(macro("Macro( ..\\Rails\\STRAIGHT.api", mid()));
        const std::vector<std::string> calls = redraw();
        const PixelPoint r = pixelOf(mid());
        const std::vector<std::string> expected = {
            "clear 0",
            "angle 0",
            "colour 0x0000FF",
            "style 0xFFFF",
            "rect 2 " + std::to_string(r.x + 2) + " " + std::to_string(r.y + 2) + " " +
                std::to_string(r.x - 2) + " " + std::to_string(r.y - 2),
            c.style,
            "move " + at(offset(0, -400)),
            "line " + at(offset(0, 400))};
        EXPECT_EQ(calls, expected);
        EXPECT_TRUE(p.picks.isPlaced(n));
        EXPECT_EQ(p.picks.objectX[n], r.x);
    }
}

TEST_F(ObjectsTest, FourEndsDrawSixConnectionsInOrder) {
    // The ends form a rectangle: 1 lies 100 m west, 2 lies 100 m east, and 3 and 4 lie 50 m north
    // of 2 and 1. With rails 1, 2, 2, 1 the dashed and solid connections can be told apart.
    addType(11, "SWITCH4 ", 3, 4, {-400, 400, 400, -400}, {0, 0, 200, 200}, {1, 2, 2, 1});
    addLine(macro("Macro( ..\\Rails\\SWITCH4.api", mid()));
    const std::vector<std::string> calls = redraw();
    // The empty first entry lets e[1] to e[4] carry the same numbers as the ends.
    const PixelPoint e[5] = {
        {}, offset(-400, 0), offset(400, 0), offset(400, 200), offset(-400, 200)};
    // Skips the five calls that come before the connections: clear, angle, colour, solid style and
    // the square at the reference point.
    const std::vector<std::string> tail(calls.begin() + 5, calls.end());
    // Four of the six connections set a style and two inherit one. So 3-1 is solid although it
    // joins 2 rails and 1, and 3-4 sets the dashed style again although 1-4 has just set it.
    // Drawing in another order would change how the inheriting connections look.
    const std::vector<std::string> expected = {
        "style 0x5555",     "move " + at(e[1]), "line " + at(e[2]),  // 1-2: rails 1 and 2
        "style 0xFFFF",     "move " + at(e[3]), "line " + at(e[2]),  // 3-2
        "move " + at(e[3]), "line " + at(e[1]),                      // 3-1, style of 3-2
        "style 0x5555",     "move " + at(e[1]), "line " + at(e[4]),  // 1-4
        "style 0x5555",     "move " + at(e[3]), "line " + at(e[4]),  // 3-4: rails 2 and 1
        "move " + at(e[2]), "line " + at(e[4])};                     // 2-4, style of 3-4
    EXPECT_EQ(tail, expected);
}

TEST_F(ObjectsTest, HeadingTurnsTheEndsClockwise) {
    addType(12, "EASTWARD", 1, 2, {0, 400, 0, 0}, {0, 0, 0, 0}, {2, 2, 0, 0});
    addLine(macro("Macro( ..\\Rails\\EASTWARD.api", mid(), " 90.00"));
    const std::vector<std::string> calls = redraw();
    // The end 100 m east of the reference point points south at heading 90.
    EXPECT_EQ(calls.back(), "line " + at(offset(0, -400)));

    // An unreadable heading counts as 0, not as the heading of the line before.
    addLine(macro("Macro( ..\\Rails\\EASTWARD.api", mid(), " 9x.00"));
    // Two macro lines are drawn now, and the last call belongs to the second. Its end stays at
    // (400, 0); a heading of 90 carried over from the first line would put it at (0, -400).
    EXPECT_EQ(redraw().back(), "line " + at(offset(400, 0)));
}

TEST_F(ObjectsTest, ColourByCatalogueKind) {
    // Colour values have blue in the high byte, so 0xFF0000 is blue and 0x0000FF is red. Kind 9
    // gets the same colour as kind 1.
    struct Case {
        int kind;
        const char* colour;
    } cases[] = {{1, "colour 0x0000FF"},  {12, "colour 0x003ADD"}, {5, "colour 0x00FF00"},
                 {16, "colour 0xFF0000"}, {7, "colour 0x0F00A0"},  {18, "colour 0xFFFF00"},
                 {20, "colour 0x00FFFF"}, {9, "colour 0x0000FF"}};
    for (const Case& c : cases) {
        p.lines.lineCount = 9;
        addType(13, "KINDED  ", c.kind, 2, {0, 0, 0, 0}, {-400, 400, 0, 0}, {2, 2, 0, 0});
        addLine(macro("Macro( ..\\Rails\\KINDED.api", mid()));
        // Index 2 is the first call after "clear" and "angle", where the object sets its colour.
        EXPECT_EQ(redraw()[2], c.colour) << c.kind;
    }
}

TEST_F(ObjectsTest, NamesAreCutAtTheirPointAndLookedUpWhole) {
    addType(20, "ABCDEFGH", 1, 2, {0, 0, 0, 0}, {-400, 400, 0, 0}, {2, 2, 0, 0});
    addType(21, "ABCD    ", 1, 2, {0, 0, 0, 0}, {-400, 400, 0, 0}, {2, 2, 0, 0});
    addType(22, "ABCDEFG ", 1, 2, {0, 0, 0, 0}, {-400, 400, 0, 0}, {2, 2, 0, 0});
    // This record is here so that the ABC case fails because of its kept ".api", not because the
    // catalogue has no ABC.
    addType(23, "ABC     ", 1, 2, {0, 0, 0, 0}, {-400, 400, 0, 0}, {2, 2, 0, 0});
    struct Case {
        const char* path;
        bool found;
    } cases[] = {
        {"Macro( ..\\Stations\\ABCDEFGH.api", true},  // folder backslash in column 18
        {"Macro( ..\\Rails\\ABCD.api", true},        {"Macro( ..\\Movrail\\ABCDEFG.api", true},
        {"Macro( ..\\Rails\\ABC.api", false},  // keeps ".api": not in the catalogue
        {"Macro( ..\\Rails\\NOTKNOWN.api", false},
    };
    for (const Case& c : cases) {
        p.lines.lineCount = 9;
        const int n = addLine(macro(c.path, mid()));
        const std::vector<std::string> calls = redraw();
        // Kind 1 draws in 0x0000FF, so the colour 0xFF0000 appears just when the name was not
        // found. In both cases the line still gets a pick position.
        EXPECT_EQ(countOf(calls, "colour 0xFF0000") == 1, !c.found) << c.path;
        EXPECT_EQ(countOf(calls, "rect 2"), c.found ? 1 : 0) << c.path;
        EXPECT_TRUE(p.picks.isPlaced(n));
    }
}

TEST_F(ObjectsTest, UncataloguedObjectIsABlueSquare) {
    const int n = addLine(macro("Macro( ..\\Details\\UNKNOWN1.api", mid()));
    const std::vector<std::string> calls = redraw();
    const MapPoint m = geoToPixel(p.transform, midLat(), midLon());
    // The edges are rounded from the real position, 4 pixels to either side, instead of being
    // counted from a rounded centre. For x = 100.25 they come from 96.25 and 104.25.
    const int l = wholePixel(m.x - 4), r = wholePixel(m.x + 4);
    const int t = wholePixel(m.y - 4), b = wholePixel(m.y + 4);
    auto xy = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    EXPECT_EQ(calls,
              (std::vector<std::string>{"clear 0", "angle 0", "colour 0xFF0000", "style 0xFFFF",
                                        "move " + xy(l, t), "line " + xy(l, b), "line " + xy(r, b),
                                        "line " + xy(r, t), "line " + xy(l, t)}));
    EXPECT_EQ(p.picks.objectX[n], (l + r) / 2);
}

TEST_F(ObjectsTest, AreaFrameObjectBoxOfFourteenKilometres) {
    // Apart from number and name this record equals GRIDTYPE below, so kind 8 alone does not
    // decide that a frame is drawn.
    addType(273, "AREAFRAM", 8, 1, {}, {}, {});
    const int n = addLine(macro("Macro( ..\\Details\\AREAFRAM.api", mid()));
    const std::vector<std::string> calls = redraw();
    const PixelPoint sw = offset(-28000, -28000), ne = offset(28000, 28000);
    // 28000 quarter metres are 7 km to each side. The centre is the whole-number mean of the
    // rounded corners, not the projected reference point, and both the small square and the pick
    // position use it.
    const int cx = (sw.x + ne.x) / 2, cy = (ne.y + sw.y) / 2;
    auto xy = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    EXPECT_EQ(calls,
              (std::vector<std::string>{"clear 0", "angle 0", "colour 0xFFFFFF",
                                        "rect 3 " + xy(cx + 2, cy + 2) + " " + xy(cx - 2, cy - 2),
                                        "rect 2 " + xy(sw.x, ne.y) + " " + xy(ne.x, sw.y)}));
    EXPECT_EQ(p.picks.objectX[n], cx);
    EXPECT_EQ(p.picks.objectY[n], cy);
}

TEST_F(ObjectsTest, RotatedRectangleFilledBetweenItsEnds) {
    // The two ends are opposite corners of a rectangle 200 m by 50 m. At heading 90, (-400, -100)
    // turns to (-100, 400), which is p1, and (400, 100) turns to (100, -400), which is p3.
    addType(1612, "PLATFORM", 5, 2, {-400, 400, 0, 0}, {-100, 100, 0, 0}, {2, 2, 0, 0});
    const int n = addLine(macro("Macro( ..\\Stations\\PLATFORM.api", mid(), " 90.00"));
    const std::vector<std::string> calls = redraw();
    // At heading 90 an offset (east E, north N) turns to (N, -E).
    const PixelPoint p1 = offset(-100, 400), p2 = offset(-100, -400), p3 = offset(100, -400),
                     p4 = offset(100, 400);
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "clear 0", "angle 0", "colour 0x7FFFBF", "style 0xFFFF",
                         "polygon 3 " + at(p1) + " " + at(p2) + " " + at(p3) + " " + at(p4)}));
    EXPECT_EQ(p.picks.objectX[n], (p1.x + p3.x) / 2);

    // Far outside the clipping window: nothing drawn and no position.
    p.transform.panX = 100000;
    // The redraw has to take back the position stored by the one before, or a click could still
    // pick an object that is no longer drawn.
    redraw();
    EXPECT_FALSE(p.picks.isPlaced(n));
}

TEST_F(ObjectsTest, GridObjectSquares) {
    addType(1600, "GRIDTYPE", 8, 1, {}, {}, {});
    // The value 1 gives one square and 3 gives five rows of five. Zero and an unreadable value
    // both draw no square and leave the line without a pick position.
    struct Case {
        const char* p9;
        int squares;
    } cases[] = {{"    1", 1}, {"    3", 25}, {"    0", 0}, {"   ab", 0}};
    for (const Case& c : cases) {
        p.lines.lineCount = 9;
        const int n = addLine(macro("Macro( ..\\Details\\GRIDTYPE.api", mid(), "  0.00", c.p9));
        const std::vector<std::string> calls = redraw();
        EXPECT_EQ(countOf(calls, "polygon 2"), c.squares) << c.p9;
        // Every square is drawn in dark blue and solid of its own.
        for (std::size_t i = 0; i < calls.size(); ++i) {
            if (calls[i].rfind("polygon 2", 0) != 0) continue;
            // Stops the test before calls[i - 2] could index in front of the list.
            ASSERT_GE(i, 2u);
            EXPECT_EQ(calls[i - 2], "colour 0x7F0F0F");
            EXPECT_EQ(calls[i - 1], "style 0xFFFF");
        }
        EXPECT_EQ(p.picks.isPlaced(n), c.squares > 0) << c.p9;
    }
    // With %9 = 1 the one square has its corners 50 m from the reference point, at 45 degrees.
    p.lines.lineCount = 9;
    addLine(macro("Macro( ..\\Details\\GRIDTYPE.api", mid(), "  0.00", "    1"));
    const std::vector<std::string> one = redraw();
    // The corner distance of 50 m is 200 quarter metres, so d is about 141.4 and the square's side
    // about 70.7 m.
    const double d = 200 * std::sin(45 * TWO_PI_APPROX / 360);
    EXPECT_EQ(one.back(), "polygon 2 " + at(offset(d, d)) + " " + at(offset(d, -d)) + " " +
                              at(offset(-d, -d)) + " " + at(offset(-d, d)));
}

TEST_F(ObjectsTest, GridCellsOutsideTheClippingWindowAreSkippedNotEnding) {
    addType(1600, "GRIDTYPE", 8, 1, {}, {}, {});
    const int n = addLine(macro("Macro( ..\\Details\\GRIDTYPE.api", mid(), "  0.00", "    3"));
    p.transform.zoom = 400.0;
    // The new zoom has to be worked into the transform before geoToPixel() reads it, or the pan
    // below would be computed for the old scale.
    refreshMap(p);
    // Put the reference point at pixel (-3000, 350): cells are about 1,760 pixels apart east-west,
    // so the two western columns of five rows fall outside the clipping window (x beyond -4000),
    // and they come first.
    const MapPoint m = geoToPixel(p.transform, midLat(), midLon());
    // A larger panX moves the map left and a larger panY moves it down, hence the opposite signs:
    // x becomes m.x - (m.x + 3000) = -3000 and y becomes m.y + (350 - m.y) = 350.
    p.transform.panX += m.x + 3000;
    p.transform.panY += 350 - m.y;
    const std::vector<std::string> calls = redraw();
    // The columns lie near x = -6520, -4760, -3000, -1240 and 520. The first two are skipped,
    // which leaves 25 - 10 = 15 squares; a loop that ended at the first skipped cell would draw
    // none.
    EXPECT_EQ(countOf(calls, "polygon 2"), 15);
    EXPECT_TRUE(p.picks.isPlaced(n));
    EXPECT_NEAR(p.picks.objectX[n], -3000, 2);
}

}  // namespace
}  // namespace quenda
