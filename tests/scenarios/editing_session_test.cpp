// The designer goes on from the session: opens the editors of drawn lines with right clicks and
// closes them with OK (what was written stays as it was), draws a ground polygon, and takes the last
// objects back one by one until the railway stands as it did after the switch was attached.

#include <cmath>

#include "build/flatten_export.h"
#include "document/railway_save.h"
#include "document/railway_source_file.h"
#include "document/remove_last_object.h"
#include "map/flatten_areas.h"
#include "map/ground_polygons.h"
#include "map/map_redraw.h"
#include "session_fixture.h"
#include "terrain/trig_points.h"

namespace quenda::scenario_test {
namespace {

class EditingSession : public DesignerSession {
protected:
    // A right press (with the given keys) on the drawn line n, through the map's mouse handler.
    void rightClickLine(int n, int keyState = KEY_STATE_RIGHT) {
        ASSERT_TRUE(p.picks.isPlaced(n)) << "line " << n << " was not drawn";
        const int x = wholePixel(p.picks.objectX[static_cast<std::size_t>(n)]);
        const int y = wholePixel(p.picks.objectY[static_cast<std::size_t>(n)]);
        ASSERT_TRUE(t.platform.deliverMouse(move(x + 2, y + 2)));
        ASSERT_TRUE(t.platform.deliverMouse(press(x, y, keyState)));
    }
};

TEST_F(EditingSession, EditorsClosedWithOkLeaveTheirLinesAsTheyWere) {
    refreshMap(p);
    struct Case {
        const char* what;
        int line;      // the drawn line clicked
        int dialog;    // the editor it opens
    } cases[] = {
        {"marker", FIRST_MARKER, DIALOG_MARKER_PROPERTIES},
        {"trig point", FIRST_MARKER + 2, DIALOG_EDIT_TRIG_POINT},
        {"road", ROAD_FIRST + 7, 276},   // the road's Bitmap( line
        {"laid-down rail", RAIL_2100, 131},
        {"switch", SWITCH, 131},
        {"attached rail", RAIL_1100, 131},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Not a byte changes: the %11 the dialog does not show stays, and the ends of an object that
        // did not move stay where they were placed.
        const std::vector<std::string> expected = lines();
        t.platform.clearRecord();
        t.platform.answer(c.dialog, {}, BUTTON_OK);
        rightClickLine(c.line);
        EXPECT_EQ(shown(), std::vector<int>{c.dialog});
        const std::vector<std::string> now = lines();
        ASSERT_EQ(now.size(), expected.size());
        for (std::size_t k = 0; k < now.size(); ++k) EXPECT_EQ(now[k], expected[k]) << "line " << k + 1;
    }
}

// Map commands, Select Endpoint, a click on the single rail's open end: its dialog closed with OK
// keeps the line; its "Attach" continues the track from there.
TEST_F(EditingSession, TheEndpointDialogOfAClickedEndKeepsItAndAttachesThere) {
    refreshMap(p);
    const std::vector<std::string> before = lines();
    const int x = p.picks.endpointX[3], y = p.picks.endpointY[3];
    ASSERT_EQ(p.endpoints.entry(3).ownLine, 20);
    t.platform.answer(148, {}, BUTTON_OK);
    t.platform.queueMouse(move(x + 2, y));
    t.platform.queueMouse(press(x, y));
    t.platform.chooseMenu(5, 1);
    EXPECT_EQ(shown(), std::vector<int>{148});
    EXPECT_EQ(lines(), before);

    press(148, "Attach");
    press(125, "Straigth Rail");
    press(127, "1100");
    press(239, "Northern end 1");
    t.platform.answer(131, {}, BUTTON_OK);
    t.platform.queueMouse(move(x + 2, y));
    t.platform.queueMouse(press(x, y));
    t.platform.chooseMenu(5, 1);
    ASSERT_EQ(p.lines.lineCount, SESSION_LINES + 3);
    EXPECT_EQ(line(p.lines.lineCount).substr(0, 32), "Macro( ..\\Rails\\Rail1100.api    ");
    EXPECT_EQ(columns(20, endpoint_columns::tag), ";Velto MidEP");
    EXPECT_EQ(columns(20, endpoint_columns::attachedObjectLine), formatInt(p.lines.lineCount, 5));
    for (int n = 1; n < 20; ++n) EXPECT_EQ(line(n), before[static_cast<std::size_t>(n - 1)]) << n;
}

// From a marker's dialog "Distance" and a click on a trig point: the distance and direction from the
// typed marker (50 01 N, 15 01 W) to the typed trig point (50 09 N, 15 09 W), north-west of it.
TEST_F(EditingSession, TheDistanceFromAMarkerToATrigPointIsShownInMetresAndDegrees) {
    refreshMap(p);
    const int marker = FIRST_MARKER + 1, trigPoint = FIRST_MARKER + 3;
    std::string distance, direction;
    DialogAnswer look;
    look.inspect = [&](const Dialog& d) {
        distance = getControlText(d, distance_control::DISTANCE);
        direction = getControlText(d, distance_control::DIRECTION);
    };
    t.platform.answer(DIALOG_MARKER_PROPERTIES, {}, marker_control::DISTANCE);
    t.platform.answer(DIALOG_DISTANCE, look);
    const int x = wholePixel(p.picks.objectX[static_cast<std::size_t>(trigPoint)]);
    const int y = wholePixel(p.picks.objectY[static_cast<std::size_t>(trigPoint)]);
    t.platform.queueMouse(move(x + 1, y));
    t.platform.queueMouse(press(x, y));
    rightClickLine(marker);
    ASSERT_EQ(shown(), (std::vector<int>{DIALOG_MARKER_PROPERTIES, DIALOG_DISTANCE}));

    const double minute = TWO_PI_APPROX / 360.0 / 60.0;
    const double dN = 8 * minute * 6370000.0 / 1.0008;
    const double dE = -8 * minute * 6370000.0 * std::cos((50 + 5.0 / 60) * TWO_PI_APPROX / 360.0) / 0.9991;
    const double metres = std::sqrt(dN * dN + dE * dE);
    const double degrees = (TWO_PI_APPROX - std::acos(dN / metres)) * 360.0 / TWO_PI_APPROX;
    EXPECT_NEAR(std::stod(distance), metres, 0.5) << distance;
    EXPECT_NEAR(std::stod(direction), degrees, 0.01) << direction;
    EXPECT_EQ(p.lines.lineCount, SESSION_LINES);
}

TEST_F(EditingSession, AGroundPolygonIsDrawnWhereItWasClickedAndItsEditorKeepsIt) {
    t.platform.answer(DIALOG_POLYGON_COLOUR, {}, BUTTON_OK);
    t.platform.answer(279, {}, BUTTON_OK);
    for (MouseEvent e : {move(245, 150), press(250, 150), press(350, 150), press(300, 100, KEY_STATE_RIGHT)})
        t.platform.queueMouse(e);
    drawPolygonWithMouse(p);
    ASSERT_EQ(p.lines.lineCount, SESSION_LINES + groundPolygonLines(3));
    const int first = SESSION_LINES + 1;
    EXPECT_EQ(line(first).substr(0, 7), "Area( b");
    EXPECT_EQ(line(p.lines.lineCount), "EndA");

    // Its reference point is the mean of the three clicks.
    AngleText lat(columns(first, {9, 23})), lon(columns(first, {25, 39}));
    const MapPoint centre = geoToPixel(p.transform, *readAngleText(lat), *readAngleText(lon));
    EXPECT_NEAR(centre.x, 300, 1.0);
    EXPECT_NEAR(centre.y, 400.0 / 3, 1.0);

    // Saved and read back it stays; the temporary-file pass keeps it too.
    const std::vector<std::string> before = lines();
    ASSERT_TRUE(writeTempRailwayFile(p));
    reloadTempRailwayFile(p);
    EXPECT_EQ(lines(), before);

    // Its editor (right click on its colour line) closed with OK writes back what it showed.
    refreshMap(p);
    int colourLine = 0;
    for (int n = first; n <= p.lines.lineCount && !colourLine; ++n)
        if (line(n).rfind("SurfaceColor(", 0) == 0) colourLine = n;
    ASSERT_GT(colourLine, 0);
    t.platform.answer(318, {}, BUTTON_OK);
    rightClickLine(colourLine);
    EXPECT_EQ(lines(), before);

    // Removing the last object takes the whole block.
    t.platform.chooseMenu(3, 3);
    EXPECT_EQ(p.lines.lineCount, SESSION_LINES);
}

// A flatten area drawn on the map goes out through the hub's "Flatten Switch FS2000" as the entry
// of flatten.txt, its corners in whole minutes.
TEST_F(EditingSession, AFlattenAreaDrawnOnTheMapIsExportedFromTheHub) {
    ASSERT_EQ(t.platform.menuItemText(5, 14), "Create &flatten area ");
    t.platform.answer(DIALOG_FLATTEN_HEIGHT, {}, BUTTON_OK);
    for (auto [x, y] : {std::pair{300, 200}, {400, 200}, {400, 300}, {300, 300}}) {
        t.platform.queueMouse(move(x - 2, y));
        t.platform.queueMouse(press(x, y));
    }
    t.platform.chooseMenu(5, 14);
    ASSERT_EQ(p.lines.lineCount, SESSION_LINES + 1);
    const std::string flatten = line(SESSION_LINES + 1);
    ASSERT_EQ(flatten.substr(0, 19), ";Velto flatten=1000");
    // Each corner lies in the minute square of its click, toward zero.
    const int clicks[4][2] = {{300, 200}, {400, 200}, {400, 300}, {300, 300}};
    std::string entry = "Flatten.0=1000,";
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const std::optional<GeoPoint> at = pixelToGeo(p.transform, clicks[k][0], clicks[k][1]);
        ASSERT_TRUE(at);
        const std::string lat = formatAngleText(at->lat).str(), lon = formatAngleText(at->lon).str();
        EXPECT_EQ(columns(SESSION_LINES + 1, flatten_columns::corners[2 * k]), lat.substr(0, 7) + ":00");
        EXPECT_EQ(columns(SESSION_LINES + 1, flatten_columns::corners[2 * k + 1]), lon.substr(0, 7) + ":00");
        // The railway lies at 50 N 15 W.
        entry += "N50  " + lat.substr(5, 2) + ",W15  " + lon.substr(5, 2) + (k < 3 ? "," : "");
    }

    t.platform.clearRecord();
    press(122, "Flatten Switch FS2000");
    t.platform.answer(281, {}, BUTTON_OK);
    press(122, "Finished");
    t.platform.chooseMenu(2, 1);
    EXPECT_EQ(folder.read("flatten.txt"), entry + "\r\n");
    EXPECT_EQ(t.platform.messageLines(FLATTEN_WINDOW), std::vector<std::string>{entry});
}

// Railway/Mesh, Modify rails: the browser walks to the switch and makes it inactive. The rail end it
// was attached at opens again, the end the single rail uses turns to face the gap, and no second
// open end is left where the switch met the rail.
TEST_F(EditingSession, AnObjectMadeInactiveInTheBrowserOpensTheEndsAroundIt) {
    press(179, "Choose next");
    press(179, "Make inactive");
    press(179, "Go back");
    t.platform.chooseMenu(3, 5);
    EXPECT_EQ(line(SWITCH).substr(0, 10), ";acro( ..\\");
    EXPECT_EQ(columns(12, endpoint_columns::tag), ";Velto AddEP");
    EXPECT_EQ(columns(16, endpoint_columns::tag), ";Velto DelEP");
    EXPECT_EQ(columns(17, endpoint_columns::tag), ";Velto AddEP");
    EXPECT_EQ(columns(17, endpoint_columns::heading), "354.00");
    int openAtRailEnd = 0;
    for (int i = 1; i <= p.endpoints.count; ++i) {
        const Endpoint& e = p.endpoints.entry(i);
        if (e.lat.str() == columns(12, endpoint_columns::latitude) && e.lon.str() == columns(12, endpoint_columns::longitude))
            ++openAtRailEnd;
    }
    EXPECT_EQ(openAtRailEnd, 1);
    EXPECT_EQ(p.endpoints.count, 4);   // the rail's two ends, the single rail's two ends

    refreshMap(p);
    EXPECT_FALSE(p.picks.isPlaced(SWITCH));
    EXPECT_TRUE(p.picks.isPlaced(RAIL_1100));

    saveAs("INACTIVE.SCM");
    EXPECT_EQ(readBack("INACTIVE.SCM")->p().endpoints, p.endpoints);
}

TEST_F(EditingSession, RemovingTheLastObjectsBringsBackTheRailwayAfterTheSwitch) {
    // Trig points, markers and the road go one removal each, then the single rail with its ends.
    const int counts[] = {40, 39, 38, 37, ROAD_FIRST - 1, RAIL_1100 - 3};
    for (int count : counts) {
        // Taking the rail opens its endpoint again, which "Extense Info" reports.
        if (count == RAIL_1100 - 3) t.platform.answer(165, {}, BUTTON_OK);
        t.platform.chooseMenu(3, 3);
        ASSERT_EQ(p.lines.lineCount, count);
    }
    // The branch it was attached at is open again; only its tag changed.
    std::vector<std::string> expected = afterSwitch;
    EXPECT_EQ(columns(17, endpoint_columns::tag), ";Velto AddEP");
    expected[17 - 1] = line(17);
    EXPECT_EQ(lines(), expected);
    // Nothing is attached there now: no reference to the removed rail's Macro line is left.
    EXPECT_EQ(columns(17, endpoint_columns::attachedObjectLine), formatInt(0, 5));
    ASSERT_EQ(p.endpoints.count, endpointsAfterSwitch.count);
    for (int i = 1; i <= p.endpoints.count; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.endpoints.entry(i).ownLine, endpointsAfterSwitch.entry(i).ownLine);
        EXPECT_EQ(p.endpoints.entry(i).lat, endpointsAfterSwitch.entry(i).lat);
        EXPECT_EQ(p.endpoints.entry(i).lon, endpointsAfterSwitch.entry(i).lon);
        EXPECT_EQ(p.endpoints.entry(i).rails, endpointsAfterSwitch.entry(i).rails);
    }

    // The next removal takes the switch and opens the rail's northern end again.
    t.platform.answer(165, {}, BUTTON_OK);
    t.platform.chooseMenu(3, 3);
    EXPECT_EQ(p.lines.lineCount, RAIL_2100);
    EXPECT_EQ(columns(12, endpoint_columns::tag), ";Velto AddEP");
    EXPECT_EQ(p.endpoints.count, 2);

    // Attaching the switch again there by a click writes the same lines as the first time.
    press(125, "Switch");
    press(140, "S221l050");
    press(246, "End 1");
    t.platform.answer(131, {}, BUTTON_OK);
    refreshMap(p);
    clickEndpoint(1, map_click::LEFT);
    EXPECT_EQ(lines(), afterSwitch);
}

}  // namespace
}  // namespace quenda::scenario_test
