#pragma once
// A designer's session on the scripted platform: a working folder with the shipped rail catalogue,
// the program started as main() starts it, and helpers that press dialog buttons by their English
// captions, so that a script reads like the steps a designer takes through the real dialogs.
// DesignerSession runs one session before each test: a new 3-D railway, a rail laid down, a switch
// attached by a click on the map, a single rail attached through the menu's endpoint list, a road,
// two markers and two trig points.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/main_routine.h"
#include "app/map_mouse.h"
#include "app/menus.h"
#include "app/program.h"
#include "document/railway_reader.h"
#include "document/railway_save.h"
#include "document/railway_source_file.h"
#include "document/scenery_header.h"
#include "map/map_transform.h"
#include "map/markers.h"
#include "map/roads.h"
#include "platform/dialog.h"
#include "platform/files.h"
#include "platform/fixed_field.h"
#include "support/test_program.h"
#include "terrain/trig_points.h"
#include "track/attach_rail.h"
#include "track/rail_catalogue.h"

namespace quenda::scenario_test {

inline std::string shippedFile(const std::string& relative) {
    std::ifstream in(std::string(QUENDA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The id of the `nth` push button (from 1, in the resource's order) of `dialog` captioned `caption`
// in English (0 and a failure when the resource has none).
inline int buttonOf(int dialog, const std::string& caption, int nth = 1) {
    const DialogResource* d = findDialogResource(dialog);
    if (!d) {
        ADD_FAILURE() << "no dialog " << dialog;
        return 0;
    }
    for (const ControlResource& c : d->controls)
        if (c.kind == ControlKind::Push && c.text[0] == caption && --nth == 0) return c.id;
    ADD_FAILURE() << "no button '" << caption << "' in dialog " << dialog;
    return 0;
}

class SessionTest : public ::testing::Test {
protected:
    WorkingFolder folder;
    TestProgram t;
    Program& p = t.p();

    void SetUp() override {
        folder.write("Rail.geo", shippedFile("resources/Program/Rail.geo"));
        folder.write("Userrail.geo", shippedFile("resources/Program/Userrail.geo"));
        p.paths.startDirectory = currentDirectory();
        // The program starts as main() starts it: the menus, then the windows, the catalogue, the
        // handlers and the menu states.
        buildMenus(p);
        runApplication(p);
        ASSERT_GT(findRailType(p, "Rail2100"), 0);
        t.platform.clearRecord();
    }

    // Queues the answer of pressing the button captioned `caption` in `dialog`.
    void press(int dialog, const std::string& caption, int nth = 1) {
        t.platform.answer(dialog, {}, buttonOf(dialog, caption, nth));
    }

    std::string line(int n) const { return trimmedLine(p, n); }
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (int n = 1; n <= p.lines.lineCount; ++n) out.push_back(line(n));
        return out;
    }
    std::vector<int> shown() const { return t.platform.shownDialogIds(); }

    // A press on endpoint `index` where the last redraw put it, through the map's mouse handler.
    void clickEndpoint(int index, int keyState = KEY_STATE_LEFT) {
        const int x = p.picks.endpointX[static_cast<std::size_t>(index)];
        const int y = p.picks.endpointY[static_cast<std::size_t>(index)];
        ASSERT_TRUE(x != 0 || y != 0) << "endpoint " << index << " was not drawn";
        ASSERT_TRUE(t.platform.deliverMouse(move(x + 3, y + 3)));
        ASSERT_TRUE(t.platform.deliverMouse(press(x, y, keyState)));
    }

    // File, Save Railway under `name`.
    void saveAs(const std::string& name) {
        t.platform.answer(DIALOG_SAVE_FILE_NAME, {{save_dialog::FILE_NAME, name}}, BUTTON_OK);
        t.platform.chooseMenu(1, 3);
    }
    // The railway file `name` read into a fresh program; a file that cannot be read fails the test
    // and leaves that program without a railway.
    std::unique_ptr<TestProgram> readBack(const std::string& name) {
        auto again = std::make_unique<TestProgram>();
        std::optional<RailwaySourceFile> source = RailwaySourceFile::open(name);
        if (!source || !loadRailway(again->p(), *source, name)) ADD_FAILURE() << name << " could not be read";
        return again;
    }
    // Redraws since the record was last cleared (every redraw starts by clearing the window).
    int redrawsSinceLastForget() {
        int n = 0;
        for (const std::string& c : t.platform.recordingCanvas().calls())
            if (c.rfind("clear ", 0) == 0) ++n;
        return n;
    }

    static MouseEvent press(int x, int y, int keyState = KEY_STATE_LEFT) {
        const int event = (keyState & KEY_STATE_RIGHT) ? EVENT_RIGHT_PRESS : EVENT_LEFT_PRESS;
        return MouseEvent{MAP_WINDOW, event, keyState, x, y};
    }
    static MouseEvent move(int x, int y, int keyState = 0) { return MouseEvent{MAP_WINDOW, EVENT_MOVE, keyState, x, y}; }
};

// The lines the session writes, by number.
inline constexpr int RAIL_2100 = 14;     // laid down: endpoint lines 12 and 13 above it
inline constexpr int SWITCH = 18;        // attached at line 12 by end 1: endpoint lines 15-17
inline constexpr int RAIL_1100 = 21;     // attached at line 17 by end 1: endpoint lines 19 and 20
inline constexpr int ROAD_FIRST = 22;    // sixteen lines of the straight road
inline constexpr int FIRST_MARKER = 38;  // two markers, then two trig points
inline constexpr int SESSION_LINES = 41;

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
        afterSwitch = lines();
        endpointsAfterSwitch = p.endpoints;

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


    // The lines of the session where they are certain, and the open ends it leaves.
    void expectSessionLines() {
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

    // The railway as it stood right after the switch was attached.
    std::vector<std::string> afterSwitch;
    EndpointTable endpointsAfterSwitch;

    static DialogAnswer checking(int control) {
        DialogAnswer a;
        a.flags = {{control, true}};
        return a;
    }

    std::string columns(int n, Field f) const { return std::string(p.lines.line(n).columns(f)); }
};

}  // namespace quenda::scenario_test
