// A designer's session across the commands: a new 3-D railway, a rail laid down, objects attached
// one after another from open endpoints (by a click on the map and through the menu's endpoint
// list) through the real chooser, end and property dialogs, a road, markers and trig points; then
// the railway saved and read back, passed through the temporary file, shifted east and back,
// lifted and lowered, and drawn. Nothing may be lost on the way.

#include <cmath>
#include <optional>

#include "app/map_mouse.h"
#include "document/railway_edits.h"
#include "document/railway_save.h"
#include "document/railway_source_file.h"
#include "document/scenery_header.h"
#include "map/map_transform.h"
#include "map/markers.h"
#include "map/roads.h"
#include "session_fixture.h"
#include "terrain/trig_points.h"
#include "track/attach_rail.h"

namespace quenda::scenario_test {
namespace {

// The lines the session writes, by number.
constexpr int RAIL_2100 = 14;     // laid down: endpoint lines 12 and 13 above it
constexpr int SWITCH = 18;        // attached at line 12 by end 1: endpoint lines 15-17
constexpr int RAIL_1100 = 21;     // attached at line 17 by end 1: endpoint lines 19 and 20
constexpr int ROAD_FIRST = 22;    // sixteen lines of the straight road
constexpr int FIRST_MARKER = 38;  // two markers, then two trig points
constexpr int SESSION_LINES = 41;

class DesignerSession : public SessionTest {
protected:
    void SetUp() override {
        SessionTest::SetUp();
        session();
        ASSERT_EQ(p.lines.lineCount, SESSION_LINES) << "the session stopped early";
        ASSERT_TRUE(t.platform.unusedAnswers().empty());
        t.platform.clearRecord();
    }

    void session() {
        // File, New Railway: a 3-D railway of 10 by 10 minutes.
        DialogAnswer header;
        header.texts = {{1002, "50"}, {1013, "50:10"}, {1014, "-15:10"}, {1015, "-15"}};
        header.flags = {{1012, false}, {1091, true}, {1092, false}};
        t.platform.answer(119, header);
        t.platform.chooseMenu(1, 1);

        // Railway/Mesh, Lay down a rail in the middle; the defaults are asked first.
        t.platform.answer(123, {}, BUTTON_OK);
        t.platform.answer(124, {{1002, "050"}, {1013, "05"}, {1003, "-015"}, {1015, "05"}}, BUTTON_OK);
        press(125, "Straigth Rail");
        press(127, "2100");
        t.platform.answer(131, {}, BUTTON_OK);
        t.platform.chooseMenu(3, 1);

        // A switch at the rail's northern end, clicked on the map.
        press(125, "Switch");
        press(140, "S221l050");
        press(246, "End 1");
        t.platform.answer(131, {}, BUTTON_OK);
        clickEndpoint(1, map_click::LEFT);

        // Railway/Mesh, Attach a rail: a single straight at the switch's branch, from the list.
        press(133, "Take this", 3);
        press(125, "Straigth Rail");
        press(127, "1100");
        press(239, "Northern end 1");
        t.platform.answer(131, {}, BUTTON_OK);
        t.platform.chooseMenu(3, 2);

        // A 12 m road between two clicks, dark grey.
        t.platform.answer(DIALOG_ROAD_COLOUR, checking(road_colour_control::DARK_GREY));
        t.platform.answer(DIALOG_ROAD_WIDTH, checking(road_width_control::FIRST + 2));
        t.platform.answer(279, {}, BUTTON_OK);
        for (MouseEvent e : {move(595, 200), press(600, 200), move(601, 200), move(699, 250), press(700, 250)})
            t.platform.queueMouse(e);
        drawRoadOrRiverWithMouse(p);

        // Two red markers, one clicked and one typed.
        t.platform.answer(DIALOG_MARKER_COLOUR, checking(MARKER_COLOUR_CONTROLS[1]));
        t.platform.queueMouse(move(300, 500));
        t.platform.queueMouse(press(300, 500));
        putMarkWithMouse(p);
        appendMarkerLine(p, " 050:01:00.0000", "-015:01:00.0000");

        // Two trig points of 425 m, the first clicked.
        t.platform.answer(DIALOG_ALTITUDE, {{altitude_dialog::HEIGHT, "425"}}, BUTTON_OK);
        t.platform.queueMouse(move(200, 600));
        t.platform.queueMouse(press(200, 600));
        placeTrigPointWithMouse(p);
        appendTrigPoint(p, " 050:09:00.0000", "-015:09:00.0000");
    }

    // A press on endpoint `index` where the last redraw put it, through the map's mouse handler.
    void clickEndpoint(int index, int keyState) {
        const int x = p.picks.endpointX[static_cast<std::size_t>(index)];
        const int y = p.picks.endpointY[static_cast<std::size_t>(index)];
        ASSERT_TRUE(x != 0 || y != 0) << "endpoint " << index << " was not drawn";
        ASSERT_TRUE(t.platform.deliverMouse(move(x + 3, y + 3)));
        ASSERT_TRUE(t.platform.deliverMouse(press(x, y, keyState)));
    }

    static DialogAnswer checking(int control) {
        DialogAnswer a;
        a.flags = {{control, true}};
        return a;
    }

    std::string columns(int n, Field f) const { return std::string(p.lines.line(n).columns(f)); }
};

TEST_F(DesignerSession, EveryObjectHasItsEndpointLinesAndTheUsedEndsPointToIt) {
    const std::vector<std::string> expected = {
        ";--------------------------------------------------",
        ";SCASM File generated by Quenda 1.16",
        ";--------------------------------------------------",
        "Header( 1  050:10:00  050:00:00 -015:00:00 -015:10:00 )",
        "LatRange(  050:00:00  050:10:00 )",
        "set( areamx 64 )",
        "; Railway scenery designed with Quenda",
        ";Velto 3D",
        ";-----------------------------------",
        // In a 3-D railway a height of 0.0 becomes 0.01.
        ";Velto default=   0.01 0.25     3     1     1   105  7000     0     0",
        ";Velto deftrain     1",
    };
    const std::vector<std::string> all = lines();
    EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 11), expected);

    struct Case {
        int line;
        const char* tag;
        int parent;     // the line of the endpoint the object was attached at (0: laid down)
        int end;        // the object's end
        int attached;   // the Macro line attached here (0: open or the object's own used end)
        int rails;
    } cases[] = {
        {12, ";Velto MidEP", 0, 1, SWITCH, 2},  {13, ";Velto AddEP", 0, 2, 0, 2},
        {15, ";Velto MidEP", 12, 1, 0, 2},      {16, ";Velto AddEP", 12, 2, 0, 2},
        {17, ";Velto MidEP", 12, 3, RAIL_1100, 1}, {19, ";Velto MidEP", 17, 1, 0, 1},
        {20, ";Velto AddEP", 17, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(columns(c.line, endpoint_columns::tag), c.tag);
        EXPECT_EQ(columns(c.line, endpoint_columns::parentEndpointLine), formatInt(c.parent, 5));
        EXPECT_EQ(columns(c.line, endpoint_columns::objectEnd), formatInt(c.end, 5));
        EXPECT_EQ(columns(c.line, endpoint_columns::attachedObjectLine), formatInt(c.attached, 5));
        EXPECT_EQ(columns(c.line, endpoint_columns::rails), formatInt(c.rails, 3));
    }
    // The laid-down rail writes %11 and %12 as I5, an attached object the tilt angle as F7.3.
    EXPECT_EQ(line(RAIL_2100),
              "Macro( ..\\Rails\\Rail2100.api     050:05:00.0000 -015:05:00.0000    0.01 0.250   0.00    3     1     1"
              "   105   7000     0     0     0     0     0     0 )");
    EXPECT_EQ(line(SWITCH).substr(0, 32), "Macro( ..\\Rails\\S221l050.api    ");
    EXPECT_EQ(line(SWITCH).substr(63), "    0.01 0.250 180.00    3     1     1   105   7000   0.000   0     0     0     0     0 )");
    EXPECT_EQ(line(RAIL_1100).substr(0, 32), "Macro( ..\\Rails\\Rail1100.api    ");
    // The attached ends sit on the endpoints they were attached at.
    EXPECT_EQ(columns(15, endpoint_columns::latitude), columns(12, endpoint_columns::latitude));
    EXPECT_EQ(columns(15, endpoint_columns::longitude), columns(12, endpoint_columns::longitude));
    EXPECT_EQ(columns(19, endpoint_columns::latitude), columns(17, endpoint_columns::latitude));
    EXPECT_EQ(columns(19, endpoint_columns::longitude), columns(17, endpoint_columns::longitude));

    // The open ends left: the rail's southern end, the switch's straight end, the single rail's end.
    ASSERT_EQ(p.endpoints.count, 3);
    EXPECT_EQ(p.endpoints.entry(1).ownLine, 13);
    EXPECT_EQ(p.endpoints.entry(2).ownLine, 16);
    EXPECT_EQ(p.endpoints.entry(3).ownLine, 20);

    EXPECT_EQ(line(ROAD_FIRST + 1), "LayerCall( :R1   16 )");
    EXPECT_EQ(line(ROAD_FIRST + 9), "SurfaceColor( 02 F0 )");
    EXPECT_EQ(line(ROAD_FIRST + 15), "EndA");
    EXPECT_EQ(line(FIRST_MARKER + 1), ";Velto Marker  050:01:00.0000 -015:01:00.0000  2");
    EXPECT_EQ(line(FIRST_MARKER + 3), ";Velto TrigPt  050:09:00.0000 -015:09:00.0000   425.00");
    EXPECT_EQ(line(FIRST_MARKER + 2).substr(45), "   425.00");
}

TEST_F(DesignerSession, SavedAndReadBackGivesTheSameLinesAndEndpoints) {
    const std::vector<std::string> before = lines();
    const RailwayTables tables = tablesOf(p);

    DialogAnswer name;
    name.texts = {{1002, "SESSION.SCM"}};
    t.platform.answer(DIALOG_SAVE_FILE_NAME, name);
    t.platform.chooseMenu(1, 3);
    ASSERT_TRUE(folder.exists("SESSION.SCM"));
    // The save puts the view at the end of the railway.
    ASSERT_EQ(p.lines.lineCount, SESSION_LINES + 1);
    EXPECT_EQ(line(SESSION_LINES + 1).substr(0, 14), ";Velto Window=");

    TestProgram again;
    std::optional<RailwaySourceFile> source = RailwaySourceFile::open("SESSION.SCM");
    ASSERT_TRUE(source);
    ASSERT_TRUE(loadRailway(again.p(), *source, "SESSION.SCM"));
    // The read takes the view line back as the view.
    ASSERT_EQ(again.p().lines.lineCount, SESSION_LINES);
    for (int n = 1; n <= SESSION_LINES; ++n) EXPECT_EQ(again.p().lines.line(n), p.lines.line(n)) << "line " << n;
    EXPECT_EQ(again.p().endpoints, tables.endpoints);
    EXPECT_EQ(again.p().limits.north, tables.limits.north);
    EXPECT_EQ(again.p().limits.west, tables.limits.west);
    EXPECT_TRUE(again.p().options.is3D);
    const std::vector<std::string> saved = lines();
    EXPECT_EQ(before, std::vector<std::string>(saved.begin(), saved.begin() + SESSION_LINES));
}

TEST_F(DesignerSession, TheTemporaryFilePassKeepsLinesAndTables) {
    const std::vector<std::string> before = lines();
    const RailwayTables tables = tablesOf(p);
    ASSERT_TRUE(writeTempRailwayFile(p));
    reloadTempRailwayFile(p);
    EXPECT_EQ(lines(), before);
    EXPECT_TRUE(tablesOf(p) == tables);
    EXPECT_TRUE(folder.exists("Railtmp.tmp"));
}

TEST_F(DesignerSession, ShiftedEastAndBackTheRailwayIsAsItWas) {
    const std::vector<std::string> before = lines();
    const RailwayTables tables = tablesOf(p);

    DialogAnswer east;
    east.flags = {{1088, true}};   // 1 second east
    t.platform.answer(DIALOG_SHIFT_WEST_EAST, east);
    t.platform.chooseMenu(3, 11);
    ASSERT_EQ(p.lines.lineCount, SESSION_LINES);
    // Objects, endpoints and the road move; the header, the markers and the trig points stay.
    EXPECT_EQ(columns(RAIL_2100, {49, 63}), "-015:04:59.0000");
    EXPECT_EQ(columns(13, endpoint_columns::longitude), "-015:04:59.0000");
    EXPECT_NE(line(ROAD_FIRST), before[ROAD_FIRST - 1]);
    EXPECT_NE(line(ROAD_FIRST + 4), before[ROAD_FIRST - 1 + 4]);
    for (int n : {4, 5, FIRST_MARKER, FIRST_MARKER + 1, FIRST_MARKER + 2, FIRST_MARKER + 3})
        EXPECT_EQ(line(n), before[static_cast<std::size_t>(n - 1)]) << n;
    // The endpoint table followed the lines.
    EXPECT_EQ(p.endpoints.entry(1).lon.str(), columns(13, endpoint_columns::longitude));
    EXPECT_GT(redrawsSinceLastForget(), 0);

    DialogAnswer west;
    west.flags = {{1085, true}};   // 1 second west
    t.platform.answer(DIALOG_SHIFT_WEST_EAST, west);
    t.platform.chooseMenu(3, 11);
    EXPECT_EQ(lines(), before);
    EXPECT_TRUE(tablesOf(p) == tables);
}

TEST_F(DesignerSession, LiftedAndLoweredTheRailwayIsAsItWas) {
    const std::vector<std::string> before = lines();
    ASSERT_EQ(t.platform.menuItemState(3, 8), MENU_ENABLED) << "a 3-D railway can be lifted";
    t.platform.chooseMenu(3, 8);
    // Endpoints rise by 1.00 quarter metre and objects by 0.25 m.
    EXPECT_EQ(columns(12, endpoint_columns::heightRead), "    2.04");
    EXPECT_EQ(columns(RAIL_2100, {64, 71}), "    0.26");
    EXPECT_EQ(columns(SWITCH, {64, 71}), "    0.26");
    EXPECT_FLOAT_EQ(p.endpoints.entry(3).height, 2.04f);   // the table followed (whole quarter metres)
    for (int n = ROAD_FIRST; n <= SESSION_LINES; ++n) EXPECT_EQ(line(n), before[static_cast<std::size_t>(n - 1)]) << n;

    t.platform.chooseMenu(3, 9);
    EXPECT_EQ(lines(), before);
}

TEST_F(DesignerSession, DrawnEveryObjectMarkerAndTrigPointCanBePicked) {
    refreshMap(p);
    for (int n : {RAIL_2100, SWITCH, RAIL_1100, FIRST_MARKER, FIRST_MARKER + 1, FIRST_MARKER + 2, FIRST_MARKER + 3})
        EXPECT_TRUE(p.picks.isPlaced(n)) << "line " << n;
    // The open ends are drawn where a click finds them.
    for (int i = 1; i <= p.endpoints.count; ++i) {
        const int x = p.picks.endpointX[static_cast<std::size_t>(i)];
        const int y = p.picks.endpointY[static_cast<std::size_t>(i)];
        EXPECT_TRUE(x > 0 && x < 1000 && y > 0 && y < 700) << "endpoint " << i;
    }
    // What was clicked lies where it was clicked: the road's centre between its two clicks (the
    // road came right after an attach from the menu, which does not redraw), the clicked marker and
    // the clicked trig point.
    struct Clicked {
        int line;
        Field lat, lon;
        double x, y;
    } clicked[] = {
        {ROAD_FIRST, {9, 23}, {25, 39}, 650, 225},
        {FIRST_MARKER, marker_columns::latitude, marker_columns::longitude, 300, 500},
        {FIRST_MARKER + 2, trig_point_columns::latitude, trig_point_columns::longitude, 200, 600},
    };
    for (const Clicked& c : clicked) {
        AngleText lat(columns(c.line, c.lat)), lon(columns(c.line, c.lon));
        const MapPoint m = geoToPixel(p.transform, *readAngleText(lat), *readAngleText(lon));
        EXPECT_NEAR(m.x, c.x, 1.0) << line(c.line);
        EXPECT_NEAR(m.y, c.y, 1.0) << line(c.line);
    }
}

}  // namespace
}  // namespace quenda::scenario_test
