// A whole small railway: the order of the passes and a redraw that repeats itself exactly.

#include "map_fixture.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

// A railway with one sample of several line types is built, redrawn, and judged by the sequence of
// recorded canvas calls. One test finds a typical colour of each pass and checks the order in
// which they first appear; the other compares two redraws call by call. Building must come before
// the redraw, and it also stores the line numbers later used to look up the pick tables.
class RedrawTest : public MapTest {
protected:
    void buildRailway() {
        RailType& r = p.catalogue.editRecord(10);
        r.name.assign("STRAIGHT");
        r.kind = 1;
        r.endCount = 2;
        r.endNorth = {-400, 400, 0, 0};
        r.endRails = {2, 2, 0, 0};
        const std::string at = angle(midLat()) + " " + angle(midLon());
        // The inner padding puts the position at column 33, and the outer one puts the closing
        // bracket behind column 150. The heading columns stay blank.
        objectLine = addLine(pad(pad("Macro( ..\\Rails\\STRAIGHT.api", 32) + at, 150) + " )");
        addLine("RefPoint( 7 :EndR 0.25 " + at + " )");
        addLine("SurfaceColor( 02 F0 )");
        addLine("RoadMoveTo(    6   100 0    100  )");
        addLine("RoadLineTo(    200 0    300  )");
        // A stray point line and surface line before any polygon block of this redraw.
        addLine("    100      100");
        // The elevation point and the marker come after the object in the railway but are drawn
        // before it, so the order of the passes cannot be mistaken for the order of the lines.
        addLine(";Velto TrigPt " + at + "   250.00");
        markerLine = addLine(";Velto Marker " + at + "  5");
        addLine("RefPoint( 7 :EndP 0.25 " + at + " )");
        addLine("Points( 1 ");
        addLine("      0        0");
        addLine("    400        0");
        addLine(" )");
        addLine("StartSurface");
        // Endpoints are a table of their own and not lines, so the entry is filled by hand;
        // entries count from 1.
        p.endpoints.count = 1;
        p.endpoints.entry(1).lat.assign(angle(midLat()));
        p.endpoints.entry(1).lon.assign(angle(midLon()));
        p.mapOptions.showDegreeGrid = p.mapOptions.showTenMinuteGrid = p.mapOptions.showMinuteGrid =
            true;
        p.mapOptions.scaleBarMetres = 100;
    }
    int objectLine = 0;
    int markerLine = 0;

    static std::size_t indexOf(const std::vector<std::string>& calls, std::string_view prefix) {
        for (std::size_t i = 0; i < calls.size(); ++i)
            if (calls[i].compare(0, prefix.size(), prefix) == 0) return i;
        // A missing prefix yields the number of calls, one past the last valid index, so it sorts
        // behind everything that was found.
        return calls.size();
    }
};

TEST_F(RedrawTest, PassesStackGridScaleBarEndpointsMarkersThenObjects) {
    buildRailway();
    const std::vector<std::string> calls = redraw();
    const std::size_t grid = indexOf(calls, "colour 0xA0A0A0");
    const std::size_t scaleBar = indexOf(calls, "colour 0xC0C0C0");
    const std::size_t endpoint = indexOf(calls, "colour 0xFFFF00");
    const std::size_t trig = indexOf(calls, "colour 0x5FAF00");
    const std::size_t marker = indexOf(calls, "colour 0xFF00FF");
    const std::size_t object = indexOf(calls, "colour 0x0000FF");
    const std::size_t road = indexOf(calls, "colour 0x808080");
    EXPECT_LT(grid, scaleBar);
    EXPECT_LT(scaleBar, endpoint);
    EXPECT_LT(endpoint, trig);
    EXPECT_LT(trig, marker);
    EXPECT_LT(marker, object);  // the object's line comes first in the railway
    EXPECT_LT(object, road);
    // This closes the chain: each index is below the next and the last is below the number of
    // calls, so none of the seven colours is missing.
    EXPECT_LT(road, calls.size());
    EXPECT_TRUE(p.picks.isPlaced(objectLine));
    EXPECT_TRUE(p.picks.isPlaced(markerLine));
}

TEST_F(RedrawTest, SameBufferDrawnTwiceRecordsIdenticalCalls) {
    buildRailway();
    const std::vector<std::string> first = redraw();
    // A copy is needed because the next redraw overwrites the table. The index is the line number,
    // so the range has to run to the line count inclusive.
    const std::vector<double> picksX(p.picks.objectX.begin(),
                                     p.picks.objectX.begin() + p.lines.lineCount + 1);
    const std::vector<std::string> second = redraw();
    // Equal lists show that no colour, style or open polygon carried over from the first redraw
    // alters the second.
    EXPECT_EQ(first, second);
    EXPECT_EQ(picksX, std::vector<double>(p.picks.objectX.begin(),
                                          p.picks.objectX.begin() + p.lines.lineCount + 1));
    // The stray lines find no polygon left over from the first redraw: one dotted outline only.
    EXPECT_EQ(countOf(second, "style 0xAAAA"), 1);
}

}  // namespace
}  // namespace quenda
