// A designer's session across the commands: a new 3-D railway, a rail laid down, objects attached
// one after another from open endpoints (by a click on the map and through the menu's endpoint
// list) through the real chooser, end and property dialogs, a road, markers and trig points; then
// the railway saved and read back, passed through the temporary file, shifted east and back,
// lifted and lowered, and drawn. Nothing may be lost on the way.

#include <cmath>
#include <optional>

#include "document/railway_edits.h"
#include "document/railway_save.h"
#include "document/railway_source_file.h"
#include "map/map_redraw.h"
#include "session_fixture.h"

namespace quenda::scenario_test {
namespace {

TEST_F(DesignerSession, EveryObjectHasItsEndpointLinesAndTheUsedEndsPointToIt) { expectSessionLines(); }

// The same session through the German dialogs writes the same railway.
class GermanDesignerSession : public DesignerSession {
protected:
    void SetUp() override {
        t.platform.setLanguage(LANGUAGE_ID_GERMAN);
        DesignerSession::SetUp();
    }
};

TEST_F(GermanDesignerSession, WritesTheSameRailway) {
    expectSessionLines();
    EXPECT_EQ(t.platform.menuItemText(3, 2), utf8ToLatin1("&Anfügen Gleis"));
}
// Control and a click on an open end attach the previous object again without the choosers.
TEST_F(DesignerSession, ControlClickAttachesThePreviousObjectAgain) {
    refreshMap(p);
    ASSERT_EQ(p.endpoints.entry(3).ownLine, 20);   // the single rail's open end
    press(239, "Northern end 1");
    t.platform.answer(131, {}, BUTTON_OK);
    clickEndpoint(3, map_click::CONTROL_LEFT);
    EXPECT_EQ(shown(), (std::vector<int>{239, 131}));
    ASSERT_EQ(p.lines.lineCount, SESSION_LINES + 3);
    EXPECT_EQ(line(p.lines.lineCount).substr(0, 32), "Macro( ..\\Rails\\Rail1100.api    ");
    EXPECT_EQ(columns(20, endpoint_columns::tag), ";Velto MidEP");
    EXPECT_EQ(columns(20, endpoint_columns::attachedObjectLine), formatInt(p.lines.lineCount, 5));
    EXPECT_EQ(columns(SESSION_LINES + 1, endpoint_columns::latitude), columns(20, endpoint_columns::latitude));
    EXPECT_EQ(columns(SESSION_LINES + 1, endpoint_columns::longitude), columns(20, endpoint_columns::longitude));
}

TEST_F(DesignerSession, SavedAndReadBackGivesTheSameLinesAndEndpoints) {
    const std::vector<std::string> before = lines();
    const RailwayTables tables = tablesOf(p);

    saveAs("SESSION.SCM");
    ASSERT_TRUE(folder.exists("SESSION.SCM"));
    // The save puts the view at the end of the railway.
    ASSERT_EQ(p.lines.lineCount, SESSION_LINES + 1);
    EXPECT_EQ(line(SESSION_LINES + 1).substr(0, 14), ";Velto Window=");

    std::unique_ptr<TestProgram> owner = readBack("SESSION.SCM");
    TestProgram& again = *owner;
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
