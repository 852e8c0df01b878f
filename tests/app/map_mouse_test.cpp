// The map mouse handler: its first event, the status bar, the click actions by key state, and the
// mouse-tool bracket.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/map_mouse.h"
#include "app/menus.h"
#include "document/scenery_header.h"
#include "frame_fixture.h"
#include "map/mouse_tools.h"
#include "map/picking.h"
#include "map/view_commands.h"

namespace quenda {
namespace {

// Sends mouse events to handleMapMouse and checks the status bar, the redraws, the dialogs and the
// current position that follow. The handler takes its first event merely to start; after that a
// plain move updates the status bar, and a press acts according to its key state and to the
// endpoint or line drawn near it. Nearness is judged by the pixel positions in p.picks, which the
// tests write directly. This fixture has the first event behind it, while tests on FrameTest
// itself start the handler on their own terms. The last tests cover MouseToolGuard, which takes
// the handler away and puts it back.
class MapMouseTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        railway();
        handleMapMouse(p, move(0, 0));   // the first event only starts the handler
        forget();
    }
    // One open endpoint drawn at (x, y), as the last redraw left it.
    void endpointAt(int index, int x, int y) {
        // The count grows when needed and never shrinks, so the index set here is within the range
        // of endpoints in use.
        p.endpoints.count = std::max(p.endpoints.count, index);
        p.picks.endpointX[index] = x;
        p.picks.endpointY[index] = y;
    }
    // The placed mark makes the line a candidate for picking; coordinates alone are not enough.
    void lineAt(int line, double x, double y) {
        p.picks.objectX[line] = x;
        p.picks.objectY[line] = y;
        p.picks.objectPlaced[line] = 1;
    }
    // The current position, as the lay-down of a click leaves it.
    std::string position() const { return p.position.lon.str() + " " + p.position.lat.str(); }
    // Gives the click's position in the same text form as position(), so the two can be compared
    // as strings. The pixel must be one for which pixelToGeo returns a point.
    std::string clickPosition(int x, int y) const {
        std::optional<GeoPoint> g = pixelToGeo(p.transform, x, y);
        return formatAngleText(g->lon).str() + " " + formatAngleText(g->lat).str();
    }
};

TEST_F(FrameTest, TheFirstEventInTheMapOnlyStartsTheHandler) {
    railway();
    p.endpoints.count = 1;
    p.picks.endpointX[1] = 100;
    p.picks.endpointY[1] = 100;
    // The press is exactly on the endpoint, where a running handler would act, so the missing
    // redraw comes from the start alone.
    handleMapMouse(p, press(100, 100));
    EXPECT_EQ(redraws(), 0);
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_MOUSE), "");
    EXPECT_TRUE(p.mouse.mouseLoopRunning);
    handleMapMouse(p, move(10, 20));
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_MOUSE), pointerText(10, 20));
}

TEST_F(FrameTest, TheHandlerWaitsForSevenLines) {
    for (int lines : {6, 7}) {
        railway(lines);
        // Setting the flag directly skips the starting event, so the very next move and press are
        // judged by the line count: six lines do nothing, seven are enough.
        p.mouse.mouseLoopRunning = true;
        p.defaults.scale = 0.25f;
        if (lines == 7) t.platform.answer(124, {}, BUTTON_CANCEL);   // the rail laid down at the click
        handleMapMouse(p, move(10, 20));
        handleMapMouse(p, press(500, 300));
        EXPECT_EQ(t.platform.statusText(STATUS_SLOT_RUNNING), lines == 7 ? "L:    7" : "") << lines;
        EXPECT_EQ(redraws(), lines == 7 ? 1 : 0) << lines;
    }
}

TEST_F(MapMouseTest, APlainMoveShowsThePointerAndTheLineCount) {
    handleMapMouse(p, move(321, 123));
    const std::string text = t.platform.statusText(STATUS_SLOT_MOUSE);
    // Two angles of 15 characters with a blank between them make 31, and the closing " in " makes
    // 35.
    EXPECT_EQ(text.size(), 35u);
    EXPECT_EQ(text, pointerText(321, 123));
    EXPECT_EQ(text.substr(31), " in ");
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_RUNNING), "L:    9");
    EXPECT_EQ(redraws(), 0);
}

TEST(PointerStatus, WithATerrainHeightTheTextCarriesItWithOneDecimal) {
    const AngleText lon(" 008:05:00.0000");
    const AngleText lat(" 045:05:00.0000");
    EXPECT_EQ(pointerStatusText(lon, lat), " 008:05:00.0000  045:05:00.0000 in ");
    const std::string withHeight = pointerStatusText(lon, lat, 412.26);
    EXPECT_EQ(withHeight, " 008:05:00.0000  045:05:00.0000   412.3 in ");
    // The height takes 8 characters more, 35 + 8 = 43, with 412.26 rounded to 412.3. The line
    // count has five places, which 50000 fills completely.
    EXPECT_EQ(withHeight.size(), 43u);
    EXPECT_EQ(lineCountStatusText(50000), "L:50000");
}

TEST_F(MapMouseTest, ALeftClickAttachesNearAnEndpointAndLaysDownAwayFromIt) {
    // The notes at the cases are squared pixel distances: 31*31 + 6*6 = 997 still attaches, 30*30
    // + 10*10 = 1000 no longer does.
    struct Case {
        int dx, dy;   // click offset from the endpoint
        bool attaches;
        int keyState;
    } cases[] = {
        {31, 6, true, map_click::LEFT},           // 997
        {30, 10, false, map_click::LEFT},         // 1000
        {31, 5, true, map_click::CONTROL_LEFT},   // 986
        {200, 0, false, map_click::CONTROL_LEFT}, // away: as a plain left click
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " key state " << c.keyState);
        // Every case starts from the same position, away from the clicks, so a lay-down shows as a
        // change to the clicked point and an attachment as no change.
        p.position.lat.assign(" 045:01:00.0000");
        p.position.lon.assign(" 008:01:00.0000");
        const std::string before = position();
        // Set again for each case, because the redraw that follows a click writes the pixel
        // positions anew.
        endpointAt(1, 400, 300);
        const int x = 400 + c.dx, y = 300 + c.dy;
        const std::string atClick = clickPosition(x, y);
        forget();
        p.defaults.scale = 0.25f;
        if (!c.attaches) t.platform.answer(124, {}, BUTTON_CANCEL);   // the rail laid down at the click
        if (c.attaches) t.platform.answer(125, {}, BUTTON_CANCEL);   // no object chosen: nothing attached
        handleMapMouse(p, press(x, y, c.keyState));
        // The position moves to the click even though the rail dialog is cancelled, and the map is
        // redrawn once in both branches.
        EXPECT_EQ(position(), c.attaches ? before : atClick);
        EXPECT_EQ(redraws(), 1);
    }
}

TEST_F(MapMouseTest, ShiftLeftOpensTheEndpointDialogWithOrWithoutAnEndpointAndRedraws) {
    const std::string before = position();
    for (int x : {400, 900}) {
        endpointAt(1, 400, 300);
        // At x = 400 the click is on the endpoint; at x = 900 it is 500 pixels away, so the
        // chooser comes up instead.
        forget();
        // Near the endpoint its dialog opens; elsewhere the dialog asks which endpoint.
        const int shown = x == 400 ? 148 : 133;
        t.platform.answer(shown, {}, BUTTON_CANCEL);
        handleMapMouse(p, press(x, 300, map_click::SHIFT_LEFT));
        EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{shown}) << x;
        EXPECT_EQ(redraws(), 1) << x;
        EXPECT_EQ(position(), before) << "no rail is laid down";
    }
}

TEST_F(MapMouseTest, RightClicksActOnlyNearADrawnLine) {
    for (int keyState : {map_click::RIGHT, map_click::SHIFT_RIGHT, map_click::CONTROL_RIGHT}) {
        for (int n = 1; n <= p.lines.lineCount; ++n) lineAt(n, 800, 600);
        forget();
        handleMapMouse(p, press(400, 300, keyState));
        EXPECT_EQ(redraws(), 0) << "far from every line, key state " << keyState;
        lineAt(5, 420.5, 310.25);
        handleMapMouse(p, press(400, 300, keyState));
        EXPECT_EQ(redraws(), 1) << "near line 5, key state " << keyState;
    }
}

TEST_F(MapMouseTest, ARightClickNearTheCornerPicksNoLineThatWasNotDrawn) {
    // Nothing in the railway draws: every line stands at (0, 0) since the last reset, and none of
    // them is a candidate.
    handleMapMouse(p, press(3, 4, map_click::RIGHT));
    EXPECT_EQ(redraws(), 0);
    // The coordinates are the same (0, 0) as before. Only the placed mark is new, so the mark and
    // not the position decides.
    lineAt(5, 0, 0);
    handleMapMouse(p, press(3, 4, map_click::RIGHT));
    EXPECT_EQ(redraws(), 1) << "a line drawn at the corner is picked";
}

TEST_F(MapMouseTest, OtherKeyStatesDoNothing) {
    endpointAt(1, 400, 300);
    // An endpoint and every line lie right under the pointer, so nothing but the key state can be
    // the reason that no action follows.
    for (int n = 1; n <= p.lines.lineCount; ++n) lineAt(n, 400, 300);
    const std::string before = position();
    const int shiftControl = KEY_STATE_SHIFT + KEY_STATE_CONTROL;
    for (int keyState : {KEY_STATE_SHIFT, KEY_STATE_CONTROL, shiftControl, KEY_STATE_LEFT + KEY_STATE_RIGHT,
                         KEY_STATE_LEFT + shiftControl, KEY_STATE_RIGHT + shiftControl}) {
        const bool button = keyState & (KEY_STATE_LEFT | KEY_STATE_RIGHT);
        // With a button in the key state the event is the matching press, otherwise a move, so
        // each combination arrives as a plausible event.
        const int event = button ? press(0, 0, keyState).event : EVENT_MOVE;
        handleMapMouse(p, MouseEvent{MAP_WINDOW, event, keyState, 400, 300});
        EXPECT_EQ(redraws(), 0) << keyState;
    }
    EXPECT_EQ(position(), before);
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_MOUSE), "") << "a move with a key held is no plain move";
}

TEST_F(MapMouseTest, AMoveWithAButtonHeldRepeatsNoAction) {
    // A drag over an endpoint and a line: only the press acts.
    endpointAt(1, 400, 300);
    lineAt(5, 600, 300);
    p.defaults.scale = 0.25f;
    t.platform.answer(124, {}, BUTTON_CANCEL);   // the rail laid down at the press
    handleMapMouse(p, press(100, 100));
    EXPECT_EQ(redraws(), 1);
    forget();
    const std::string laidAt = position();
    // The press has redrawn the map, so the endpoint is put back under the path of the drag, which
    // reaches it at x = 400.
    endpointAt(1, 400, 300);
    for (int x = 110; x <= 400; x += 10) handleMapMouse(p, move(x, 300, map_click::LEFT));
    handleMapMouse(p, move(600, 300, map_click::RIGHT));
    handleMapMouse(p, move(400, 300, map_click::SHIFT_LEFT));
    EXPECT_EQ(redraws(), 0);
    EXPECT_EQ(position(), laidAt);
}

TEST_F(FrameTest, AMouseToolTakesTheMouseAndTheMenusAndGivesThemBack) {
    railway();
    enableMenusWithRailway(p);
    // Cleared after the menus are enabled, so that the first recorded call is the guard's own.
    t.platform.clearCalls();
    {
        // The inner block ends the guard's life before the checks that follow; its destructor is
        // what gives the mouse and the menus back.
        MouseToolGuard tool(p);
        EXPECT_TRUE(p.mouse.mouseToolBusy);
        EXPECT_FALSE(t.platform.hasMouseHandler());
        EXPECT_EQ(state(menu::RAILWAY, 0), MENU_GREY);
        EXPECT_EQ(state(menu::MAP_COMMANDS, map_item::ZOOM_OUT), MENU_GREY);
        EXPECT_FALSE(tool.railwayReplaced());
    }
    EXPECT_FALSE(p.mouse.mouseToolBusy);
    EXPECT_TRUE(t.platform.hasMouseHandler());
    EXPECT_EQ(t.platform.mouseHandlerEvents(), 73);
    EXPECT_EQ(state(menu::RAILWAY, 0), MENU_ENABLED);
    EXPECT_EQ(t.platform.calls().front(), "clearMouseHandler 16 73");
    EXPECT_EQ(t.platform.calls().back(), "setMenuItemState 15 0 4");
}

TEST_F(FrameTest, AToolEndedByAClosingFrameStillGivesTheMouseBack) {
    railway();
    // The exception is thrown while the tool waits for a click. Unwinding the stack destroys the
    // guard, so the mouse is returned although the tool never finishes normally.
    t.platform.queueDuringWait([] { throw Shutdown{}; });
    EXPECT_THROW(selectObjectWithMouse(p), Shutdown);
    EXPECT_FALSE(p.mouse.mouseToolBusy);
    EXPECT_TRUE(t.platform.hasMouseHandler());
    EXPECT_EQ(state(menu::RAILWAY, 0), MENU_ENABLED);
}

TEST_F(FrameTest, AfterAToolTheHandlerActsOnTheNextEventOnceItHadStarted) {
    railway();
    handleMapMouse(p, move(1, 1));   // started
    // The click is queued before the tool is called, because the tool waits for it and would not
    // return without one.
    t.platform.queueMouse(press(500, 300));
    selectEndpointWithMouse(p);
    t.platform.clearRecord();
    EXPECT_TRUE(t.platform.deliverMouse(move(50, 60)));
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_MOUSE), pointerText(50, 60));
}

TEST_F(FrameTest, AToolBeforeTheFirstMapEventLeavesThatEventToStartTheHandler) {
    railway();
    t.platform.queueMouse(press(500, 300));
    selectEndpointWithMouse(p);
    t.platform.clearRecord();
    // The tool's own press does not count as the handler's first event, so this move is used up by
    // the start and the same move sent again fills the status bar.
    EXPECT_TRUE(t.platform.deliverMouse(move(50, 60)));
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_MOUSE), "");
    EXPECT_TRUE(t.platform.deliverMouse(move(50, 60)));
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_MOUSE), pointerText(50, 60));
}

}  // namespace
}  // namespace quenda
