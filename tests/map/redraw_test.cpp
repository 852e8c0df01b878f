// A whole small railway: the order of the passes, a redraw that repeats itself exactly, and the pass
// over the lines that reads the program as const.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/scenery_header.h"
#include "help/message_dialogs.h"
#include "map/renderer.h"
#include "map_fixture.h"
#include "platform/recording_canvas.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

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

    // On top of buildRailway: an object, a marker and an endpoint that each hold an unreadable angle,
    // the marker two. The endpoint's line is counted first (the endpoints are drawn before the
    // lines) but is not the lowest.
    void damageRailway() {
        damagedObjectLine = addLine(pad(pad("Macro( ..\\Rails\\STRAIGHT.api", 32) + angle(midLat()) +
                                            " 008:0x:00.0000", 150) + " )");
        damagedMarkerLine = addLine(";Velto Marker  045:0x:00.0000  008:0y:00.0000  5");
        damagedEndpointLine = addLine(";Velto Comment the damaged endpoint's line");
        p.endpoints.count = 2;
        p.endpoints.entry(2).lat.assign(" 045:0z:00.0000");
        p.endpoints.entry(2).lon.assign(angle(midLon()));
        p.endpoints.entry(2).ownLine = damagedEndpointLine;
    }
    int damagedObjectLine = 0;
    int damagedMarkerLine = 0;
    int damagedEndpointLine = 0;
    std::string damagedMessage() const {
        return "3 lines hold a value that cannot be read; the first is line " + std::to_string(damagedObjectLine) + ".";
    }

    static void expectSamePicks(const PickTables& a, const PickTables& b) {
        EXPECT_EQ(a.endpointX, b.endpointX);
        EXPECT_EQ(a.endpointY, b.endpointY);
        EXPECT_EQ(a.endpointDist2, b.endpointDist2);
        EXPECT_EQ(a.objectX, b.objectX);
        EXPECT_EQ(a.objectY, b.objectY);
        EXPECT_EQ(a.objectDist2, b.objectDist2);
        EXPECT_EQ(a.objectPlaced, b.objectPlaced);
    }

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

// The pass over the lines reads the program as const and writes only to what the redraw hands it:
// the canvas, the pick tables (none for a picture) and its count of unreadable lines, which the top
// of the redraw reports once.
TEST_F(RedrawTest, TheConstPassDrawsPicksAndCountsAsTheRedraw) {
    buildRailway();
    damageRailway();
    p.transform.viewMaxX = p.transform.windowMaxX;   // as refreshMap sets the view before it redraws
    p.transform.viewMaxY = p.transform.windowMaxY;
    const MapTransform before = p.transform;
    const auto picksBefore = std::make_unique<PickTables>(p.picks);

    canvas().clearCalls();
    drawRailway(p, REDRAW_MARGIN);
    const std::vector<std::string> drawn = canvas().calls();
    const MapTransform set = p.transform;
    ASSERT_EQ(t.platform.messageLines(), std::vector<std::string>{damagedMessage()});

    // The same railway once more, through the set-up and then the const pass.
    p.transform = before;
    const auto picks = std::make_unique<PickTables>(*picksBefore);
    UnreadableInRedraw unreadable;
    unreadable.lines.currentLine = header_lines::HEADER;
    const std::optional<RedrawFrame> frame = setUpMapRedraw(p, REDRAW_MARGIN, unreadable);
    ASSERT_TRUE(frame.has_value());
    EXPECT_EQ(p.transform.southLat, set.southLat);   // the grid's rounded edge is the set-up's
    EXPECT_EQ(p.transform.scaleX, set.scaleX);
    const Program& reading = p;
    canvas().clearCalls();
    drawRailwayLines(reading, *frame, canvas(), picks.get(), unreadable);

    EXPECT_EQ(canvas().calls(), drawn);
    expectSamePicks(*picks, p.picks);
    EXPECT_EQ(unreadable.lines.count, 3);
    EXPECT_EQ(unreadable.lines.firstLine, damagedObjectLine);
    EXPECT_TRUE(unreadable.lines.counted.test(static_cast<std::size_t>(damagedMarkerLine)));
    EXPECT_TRUE(unreadable.lines.counted.test(static_cast<std::size_t>(damagedEndpointLine)));
    EXPECT_EQ(unreadable.values, 4);
    EXPECT_EQ(t.platform.messageLines().size(), 1u);   // the pass reports nothing itself
}

TEST_F(RedrawTest, ARedrawInsideACommandsCountAddsItsLinesOnce) {
    buildRailway();
    damageRailway();
    {
        CountUnreadableLines command(p);
        noteReadingLine(p, damagedMarkerLine);
        reportUnreadableNumber(p);   // the command read the marker line already
        refreshMap(p);
        EXPECT_TRUE(t.platform.messageLines().empty());   // said once, when the command's count ends
    }
    EXPECT_EQ(t.platform.messageLines(), std::vector<std::string>{damagedMessage()});
}

TEST_F(RedrawTest, APictureSetsTheHeightColourOnItsOwnCanvas) {
    addLine(";Velto TrigPt " + angle(midLat()) + " " + angle(midLon()) + "   425.00");
    canvas().clearCalls();
    RecordingCanvas picture;
    drawRailwayPicture(p, picture, 200, 150);
    EXPECT_EQ(countOf(picture.calls(), "colour 0x3F7F5F"), 1);
    EXPECT_TRUE(canvas().calls().empty()) << "the map window is not drawn on";
}

TEST_F(RedrawTest, APictureOutsideAnyCountShowsTheBoxPerUnreadableValue) {
    addLine(";Velto Marker  045:0x:00.0000  008:0y:00.0000  5");
    RecordingCanvas picture;
    p.switches.reportUnreadableNumbers = false;
    drawRailwayPicture(p, picture, 200, 150);
    EXPECT_TRUE(t.platform.shownDialogIds().empty());

    p.switches.reportUnreadableNumbers = true;
    t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
    t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
    drawRailwayPicture(p, picture, 200, 150);
    EXPECT_EQ(t.platform.shownDialogIds(), (std::vector<int>{DIALOG_UNREADABLE_NUMBER, DIALOG_UNREADABLE_NUMBER}));
    EXPECT_TRUE(t.platform.messageLines().empty());
}

}  // namespace
}  // namespace quenda
