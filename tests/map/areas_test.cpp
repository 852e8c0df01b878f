// Area blocks, flatten areas and tab-indented objects: the second-pass kinds of several lines.

#include "map_fixture.h"
#include "platform/fixed_field.h"

namespace quenda {
namespace {

// The line builders pad numbers to fixed widths because the objects are read by column, so a
// changed width moves every later field. The pixel helpers send the same positions through the
// map's own transform, so expected calls hold for whatever view the fixture sets.
class AreasTest : public MapTest {
protected:
    std::string refPoint(const char* label, double lat, double lon) {
        return std::string("RefPoint( 7 ") + label + " 0.25 " + angle(lat) + " " + angle(lon) +
               " )";
    }
    std::string roadMove(long long east, long long north) {
        return "RoadMoveTo(    6" + formatInt(east, 6) + " 0 " + formatInt(north, 6) + "  )";
    }
    std::string roadLine(long long east, long long north) {
        return "RoadLineTo( " + formatInt(east, 6) + " 0 " + formatInt(north, 6) + "  )";
    }
    // Narrow layout: east fills columns 1-7 and north columns 11-17, with three blanks between
    // them.
    std::string polygonPoint(long long east, long long north) {
        return formatInt(east, 7) + "   " + formatInt(north, 7);
    }
    std::string elevationPoint(double lat, double lon) {
        return " " + angle(lat) + "  " + angle(lon);
    }
    std::string px(GeoPoint g) const { return pixelText(g.lat, g.lon); }
    GeoPoint mid() const { return {midLat(), midLon()}; }
    // Road and polygon offsets count quarter metres, so 400 means 100 m from the block's centre.
    GeoPoint fromMid(double eastQuarterMetres, double northQuarterMetres) const {
        return offsetByQuarterMetres(mid(), eastQuarterMetres, northQuarterMetres);
    }
    // The calls for a diagonal cross reaching 4 pixels each way from the block's centre. With the
    // centre at 300 200 the strokes run from 296 196 to 304 204 and from 296 204 to 304 196.
    std::vector<std::string> cross(const std::string& colour) const {
        const MapPoint m = geoToPixel(p.transform, midLat(), midLon());
        const int x = wholePixel(m.x), y = wholePixel(m.y);
        auto at = [](int a, int b) { return std::to_string(a) + " " + std::to_string(b); };
        return {colour,
                "style 0xFFFF",
                "move " + at(x - 4, y - 4),
                "line " + at(x + 4, y + 4),
                "move " + at(x - 4, y + 4),
                "line " + at(x + 4, y - 4)};
    }
};

TEST_F(AreasTest, RoadBlockCrossesTwiceAndRoadsTakeTheSurfaceColour) {
    struct Case {
        const char* code;
        const char* colour;
    } cases[] = {{"0E", "colour 0xFF8080"}, {"02", "colour 0x808080"}};
    for (const Case& c : cases) {
        // Cutting the count back to 9 drops the block of the case before, so each case draws only
        // its own lines.
        p.lines.lineCount = 9;
        addLine("Area( b 1 1 1 1 )");
        addLine(refPoint(":EndR", midLat(), midLon()));
        const int bitmap = addLine("Bitmap( 256b2su1.bmp 0 0 0 0 )");
        const int colour = addLine(std::string("SurfaceColor( ") + c.code + " F0 )");
        addLine(roadMove(400, -400));
        addLine(roadLine(800, 400));
        addLine("EndA");
        // The whole list is compared: after the second cross the road sets no colour of its own
        // and is drawn in the one that cross left. The first cross is grey in both cases, as the
        // colour line has not been reached yet.
        const std::vector<std::string> calls = redraw();
        std::vector<std::string> expected = {"clear 0", "angle 0"};
        for (const std::string& s : cross("colour 0x808080")) expected.push_back(s);
        for (const std::string& s : cross(c.colour)) expected.push_back(s);
        expected.push_back("move " + px(fromMid(400, -400)));
        expected.push_back("line " + px(fromMid(800, 400)));
        EXPECT_EQ(calls, expected) << c.code;
        EXPECT_TRUE(p.picks.isPlaced(bitmap));
        EXPECT_TRUE(p.picks.isPlaced(colour));
    }
}

TEST_F(AreasTest, APolyRoadsFirstPointTakesItsSeventhColumn) {
    // The poly-road tool writes its first x over columns 17-23, so a point 25 km or more west of
    // the block's centre carries its minus sign in column 17.
    addLine(refPoint(":EndR", midLat(), midLon()));
    addLine("SurfaceColor( 02 F0 )");
    // The text before the number is 16 characters long, so "-100000" fills columns 17-23. Cut off
    // after column 22 it would read -10000, which is 2.5 km west instead of 25 km.
    addLine("RoadMoveTo(    6" + formatInt(-100000, 7) + " 0 " + formatInt(0, 6) + " )");
    addLine(roadLine(0, 0));
    const std::vector<std::string> calls = redraw();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2], "move " + px(fromMid(-100000, 0)));
    EXPECT_EQ(calls.back(), "line " + px(fromMid(0, 0)));
}

TEST_F(AreasTest, SkippedRoadStartNeverJoinsAnotherObjectsPen) {
    addLine(refPoint(":EndR", midLat(), midLon()));
    addLine("SurfaceColor( 02 F0 )");
    addLine("RoadMoveTo(    6   abc 0    100  )");  // unreadable: skipped
    addLine(roadLine(800, 400));
    addLine(roadLine(1200, 400));
    // The first drawing leaves the pen at the end of this road. The second one, which is checked,
    // must not draw from there: with its start skipped, the road's first readable point becomes a
    // move and only the next one a line.
    redraw();
    const std::vector<std::string> calls = redraw();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[calls.size() - 2], "move " + px(fromMid(800, 400)));
    EXPECT_EQ(calls.back(), "line " + px(fromMid(1200, 400)));
}

// The points come before the colour line, yet the outline takes that colour, so they have to be
// kept until StartSurface. That line is also the one that can be picked. The outline closes with a
// line back to its first point, and the unreadable point leaves no gap: its neighbours are joined.
TEST_F(AreasTest, GroundPolygonDottedInTheColourOfItsBlock) {
    addLine(refPoint(":EndP", midLat(), midLon()));
    addLine("Points( 1 ");
    addLine(polygonPoint(0, 0));
    addLine(polygonPoint(4000, 0));
    addLine("   abc      100");  // unreadable: left out
    addLine(polygonPoint(4000, 4000));
    addLine(" )");
    // Small hex letters count like capitals: 0e gives the same colour as 0E in the road block.
    addLine("SurfaceColor( 0e F0 )");
    addLine("ConcavePoly");
    const int start = addLine("StartSurface");
    const std::vector<std::string> calls = redraw();
    std::vector<std::string> expected = {"clear 0", "angle 0"};
    for (const std::string& s : cross("colour 0xFF8080")) expected.push_back(s);
    expected.insert(expected.end(),
                    {"style 0xAAAA", "move " + px(fromMid(0, 0)), "line " + px(fromMid(4000, 0)),
                     "line " + px(fromMid(4000, 4000)), "line " + px(fromMid(0, 0))});
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(p.picks.isPlaced(start));
}

TEST_F(AreasTest, WideColumnPolygonAndAFirstPointOutsideTheWindow) {
    addLine(refPoint(":EndO", midLat(), midLon()));
    addLine("Points( 1 ");
    // The wide layout takes north from columns 16-22.
    addLine(formatInt(900000, 7) + "        " + formatInt(0, 7));
    // The first point lies 900000 quarter metres, or 225 km, to the east. With the first point
    // outside, this polygon is dropped whole, unlike the tab-indented one, which starts at its
    // first visible point. StartSurface is still placed for picking.
    addLine(formatInt(0, 7) + "        " + formatInt(400, 7));
    addLine(" )");
    addLine("SurfaceColor( 02 F0 )");
    const int start = addLine("StartSurface");
    const std::vector<std::string> calls = redraw();
    EXPECT_EQ(calls.back(), "style 0xAAAA");  // nothing drawn, not even the inside points
    EXPECT_TRUE(p.picks.isPlaced(start));
}

// The first corner gets a square of 8 by 8 pixels, then the outline runs from that corner through
// the others and back. The pick belongs to the End16 line but lies at the first corner, so x is
// compared with that corner's pixel.
TEST_F(AreasTest, ElevationAreaSquareAndOutline) {
    const GeoPoint a{deg(45, 4), deg(8, 4)}, b{deg(45, 6), deg(8, 4)}, c{deg(45, 6), deg(8, 6)};
    addLine("Area16N");
    addLine("Elevation(   345.50");
    addLine(elevationPoint(a.lat, a.lon));
    addLine(elevationPoint(b.lat, b.lon));
    addLine(elevationPoint(c.lat, c.lon));
    addLine(" )");
    const int end = addLine("End16");
    const std::vector<std::string> calls = redraw();
    const MapPoint m = geoToPixel(p.transform, a.lat, a.lon);
    const int x = wholePixel(m.x), y = wholePixel(m.y);
    auto at = [](int u, int v) { return std::to_string(u) + " " + std::to_string(v); };
    const std::vector<std::string> expected = {"clear 0",
                                               "angle 0",
                                               "style 0xFFFF",
                                               "colour 0xFFFF04",
                                               "move " + at(x + 4, y + 4),
                                               "line " + at(x - 4, y + 4),
                                               "line " + at(x - 4, y - 4),
                                               "line " + at(x + 4, y - 4),
                                               "line " + at(x + 4, y + 4),
                                               "move " + at(x, y),
                                               "line " + px(b),
                                               "line " + px(c),
                                               "line " + at(x, y)};
    EXPECT_EQ(calls, expected);
    EXPECT_TRUE(p.picks.isPlaced(end));
    EXPECT_EQ(p.picks.objectX[end], x);
}

TEST_F(AreasTest, PointListsStopAtTheirSlots) {
    addLine("Elevation(   345.50");
    // The points lie half a second apart, the last one 102 seconds north of the first, so they
    // stay near the middle of the map and the loss comes from the limit. Of 205 points 200 are
    // kept: one move and 199 lines.
    for (int k = 0; k < 205; ++k) addLine(elevationPoint(deg(45, 4, k * 0.5), deg(8, 4)));
    addLine(" )");
    addLine("End16");
    const std::vector<std::string> calls = redraw();
    // Four lines of the square, 199 further points and the closing line.
    EXPECT_EQ(countOf(calls, "line"), 4 + 199 + 1);
}

// A single line holds the four corners as pairs of latitude and longitude after the number 100.
// They are joined in the order written and closed to the first. Unlike the blocks above, the line
// is drawn without being placed for picking.
TEST_F(AreasTest, FlattenAreaQuadrilateral) {
    addLine(
        ";Velto flatten= 100 045:04:00, 008:04:00, 045:04:00, 008:06:00, 045:06:00, "
        "008:06:00, 045:06:00, 008:04:00");
    const int n = p.lines.lineCount;
    const std::vector<std::string> calls = redraw();
    const std::vector<std::string> expected = {"clear 0",
                                               "angle 0",
                                               "colour 0x606060",
                                               "style 0xCCCC",
                                               "move " + pixelText(deg(45, 4), deg(8, 4)),
                                               "line " + pixelText(deg(45, 4), deg(8, 6)),
                                               "line " + pixelText(deg(45, 6), deg(8, 6)),
                                               "line " + pixelText(deg(45, 6), deg(8, 4)),
                                               "line " + pixelText(deg(45, 4), deg(8, 4))};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(p.picks.isPlaced(n));
}

// Filling up to 24 characters, the tab counted as one, makes the scale start at column 25 whatever
// stands before it. The scales passed in are 8 characters wide, so the angles behind them keep
// their columns too.
std::string tabRef(const char* scale) {
    std::string line = "\tRefPoint( 7 :L";
    line.resize(24, ' ');
    return line + scale + " N45:05:00 E008:05:00 12 )";
}

// In these points the first number is east and the third is north, in metres; the middle one does
// not move the point. With scale 2.00 the point "100 7 50" lies 200 m east and 100 m north of the
// reference point.
TEST_F(AreasTest, TabIndentedPolygonInBrightGreen) {
    const int ref = addLine(tabRef("    2.00"));
    addLine("\tPoints(");
    addLine("\t 0 0 0");
    addLine("\t 100 7 0");
    addLine("\t 100 7 50");
    addLine("\t)");
    const std::vector<std::string> calls = redraw();
    const GeoPoint r{deg(45, 5), deg(8, 5)};
    const std::vector<std::string> mark = after(calls, "colour 0x01FF01");
    // One colour call, one style call and eight calls for the mark come first, so the outline
    // starts at index 10. The tests below count on the same order.
    ASSERT_EQ(mark.size(), 1u + 1u + 8u + 4u);
    EXPECT_EQ(mark[1], "style 0xFFFF");
    auto metres = [&](double e, double n) {
        GeoPoint g = offsetByMetres(r, e, n);
        return pixelText(g.lat, g.lon);
    };
    EXPECT_EQ(mark[10], "move " + metres(0, 0));
    EXPECT_EQ(mark[11], "line " + metres(200, 0));  // scaled by 2
    EXPECT_EQ(mark[12], "line " + metres(200, 100));
    EXPECT_EQ(mark[13], "line " + metres(0, 0));
    // The pick belongs to the RefPoint line that opens the object, not to its last line as in an
    // elevation area.
    EXPECT_TRUE(p.picks.isPlaced(ref));
    EXPECT_EQ(p.picks.objectX[ref], wholePixel(geoToPixel(p.transform, r.lat, r.lon).x));
}

TEST_F(AreasTest, TabIndentedPolygonOutsideStartBeginsAfreshAtItsFirstVisiblePoint) {
    addLine(tabRef("    1.00"));
    addLine("\tPoints(");
    addLine("\t 200000 7 0");  // 200 km east: beyond the clipping window
    addLine("\t 100 7 0");
    addLine("\t 100 7 50");
    addLine("\t)");
    const GeoPoint r{deg(45, 5), deg(8, 5)};
    auto metres = [&](double e, double n) {
        GeoPoint g = offsetByMetres(r, e, n);
        return pixelText(g.lat, g.lon);
    };
    const std::vector<std::string> mark = after(redraw(), "colour 0x01FF01");
    // The mark, then no line from the mark's last stroke: the first visible point starts anew.
    const std::vector<std::string> outline(mark.begin() + 10, mark.end());
    // The point outside is passed over as a start but remains the first point of the polygon, so
    // the closing line still runs to it.
    EXPECT_EQ(outline, (std::vector<std::string>{"move " + metres(100, 0),
                                                 "line " + metres(100, 50),
                                                 "line " + metres(200000, 0)}));
}

TEST_F(AreasTest, TabIndentedPointListEndsWithTheRailway) {
    addLine(tabRef("    1.00"));
    addLine("\tPoints(");
    addLine("\t 0 0 0");
    addLine("\t 100 7 0");
    // Old text beyond the line count, left by a removal: never read.
    p.lines.line(p.lines.lineCount + 1).assign("\t 100 7 100");
    // Reading on past the line count would find a third point and a proper end of the list, giving
    // four outline calls instead of three.
    p.lines.line(p.lines.lineCount + 2).assign("\t)");
    const std::vector<std::string> mark = after(redraw(), "colour 0x01FF01");
    // The mark, then the two points and the closing line.
    EXPECT_EQ(mark.size(), 1u + 1u + 8u + 3u);
}

// The start lines carry extra numbers before the position: RiverStart has east and north in its
// second and fourth number, RRStart in its third and fifth. The lines that continue either one
// have them in the first and third.
TEST_F(AreasTest, TabIndentedRiverAndRoadAndAnUnreadableScale) {
    addLine(tabRef("    1.00"));
    addLine("\tLayer");
    addLine("\tSomething");
    addLine("\tRiverStart  1 100 0 200 5");
    addLine("\tRiverCont  150 0 250 1 1");
    addLine("\tRiverCont  300 0 250 1 1");
    addLine(tabRef("    1.00"));
    addLine("\tLayer");
    addLine("\tSomething");
    addLine("\tRRStart  1 2 -100 4 -200");
    addLine("\tRoadCont  -150 0 -250");
    const int bad = addLine(tabRef("    x.00"));
    const std::vector<std::string> calls = redraw();
    const GeoPoint r{deg(45, 5), deg(8, 5)};
    auto metres = [&](double e, double n) {
        GeoPoint g = offsetByMetres(r, e, n);
        return pixelText(g.lat, g.lon);
    };
    const std::vector<std::string> river = after(calls, "colour 0xFF0000");
    // The road's calls follow the river's in this list, so only a least length can be checked
    // here.
    ASSERT_GE(river.size(), 13u);
    EXPECT_EQ(river[10], "move " + metres(100, 200));
    EXPECT_EQ(river[11], "line " + metres(150, 250));
    EXPECT_EQ(river[12], "line " + metres(300, 250));
    const std::vector<std::string> road = after(calls, "colour 0xB0B0B0");
    // The count is exact: ten calls up to the end of the mark, a move and a line. As the block
    // with the unreadable scale comes after the road, this also shows that it draws nothing.
    ASSERT_EQ(road.size(), 12u);
    EXPECT_EQ(road[10], "move " + metres(-100, -200));
    EXPECT_EQ(road[11], "line " + metres(-150, -250));
    EXPECT_FALSE(p.picks.isPlaced(bad));
}

}  // namespace
}  // namespace quenda
