// Picking by the positions of the last redraw, the click wait, and the pick commands of the map
// commands menu, including a railway replaced while they wait.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_routine.h"
#include "app/menus.h"
#include "document/scenery_header.h"
#include "frame_fixture.h"
#include "map/picking.h"
#include "map/view_commands.h"
#include "support/test_program.h"

namespace quenda {
namespace {

// Checks picking and the mouse tools by writing positions straight into p.picks and queueing the
// mouse events that a tool will wait for. Events and callbacks are queued before the tool is
// called, since the call returns only when its wait has ended. A callback from queueDuringWait()
// runs inside that wait, which lets a test close or replace the railway under a waiting tool. The
// results are read from the return value, the redraw count, the menu states and
// p.mouse.mouseToolBusy.
class PickingTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        railway();
        enableMenusWithRailway(p);
        forget();
    }
    // Raises the endpoint count but never lowers it. Calling it for number 2 alone also brings
    // endpoint 1 into the search, at whatever position it holds.
    void endpointAt(int index, int x, int y) {
        if (p.endpoints.count < index) p.endpoints.count = index;
        p.picks.endpointX[index] = x;
        p.picks.endpointY[index] = y;
    }
    // Gives the lines, numbered from 1, one common place away from the click, so that a test can
    // then move a single line close to it.
    void allLinesAt(double x, double y) {
        for (int n = 1; n <= p.lines.lineCount; ++n) {
            p.picks.objectX[n] = x;
            p.picks.objectY[n] = y;
            p.picks.objectPlaced[n] = 1;
        }
    }
};

TEST_F(PickingTest, TheEndpointRuleTakesOnlyDistancesBelowTheRadius) {
    // Squared distances are compared: 31 and 5 give 986 and 31 and 6 give 997, both picked, while
    // 30 and 10 give exactly 1000 and are refused. The signs of dx and dy make no difference.
    struct Case {
        int dx, dy;
        int picked;
    } cases[] = {{31, 5, 1}, {31, 6, 1}, {30, 10, 0}, {-31, -6, 1}, {0, 0, 1}, {0, 32, 0}};
    for (const Case& c : cases) {
        endpointAt(1, 500, 300);
        EXPECT_EQ(findNearestEndpoint(p, 500 + c.dx, 300 + c.dy), c.picked) << c.dx << "," << c.dy;
        // The squared distance is stored even when the endpoint is too far away to be picked.
        EXPECT_EQ(p.picks.endpointDist2[1], c.dx * c.dx + c.dy * c.dy);
    }
}

TEST_F(PickingTest, TheNearestWinsAndTiesGoToTheLowerNumber) {
    endpointAt(1, 520, 300);
    endpointAt(2, 490, 300);
    endpointAt(3, 510, 300);
    endpointAt(4, 490, 300);
    // The squared distances are 400, 100, 100 and 100. Endpoints 2, 3 and 4 tie, and the lowest
    // number wins.
    EXPECT_EQ(findNearestEndpoint(p, 500, 300), 2);

    allLinesAt(800, 600);
    p.picks.objectX[6] = p.picks.objectX[4] = 100.5;
    p.picks.objectY[6] = p.picks.objectY[4] = 80.25;
    EXPECT_EQ(findNearestObjectLine(p, 101, 81), 4);
    p.picks.objectX[7] = 101;
    p.picks.objectY[7] = 81;
    EXPECT_EQ(findNearestObjectLine(p, 101, 81), 7);
    EXPECT_DOUBLE_EQ(p.picks.objectDist2[1], 699.0 * 699.0 + 519.0 * 519.0) << "every line's distance";
}

TEST_F(PickingTest, TheLineRuleWorksOnTheRealPositions) {
    allLinesAt(800, 600);
    p.picks.objectX[3] = 200.0 + 31.5;
    p.picks.objectY[3] = 100.0 + 2.5;   // 998.5
    // The fractions count: 992.25 + 6.25 = 998.5 is picked, but 992.25 + 7.5625 = 999.8125 is not,
    // although it is still below 1000.
    EXPECT_EQ(findNearestObjectLine(p, 200, 100), 3);
    p.picks.objectY[3] = 100.0 + 2.75;   // 999.8125
    EXPECT_EQ(findNearestObjectLine(p, 200, 100), 0);
}

TEST_F(PickingTest, WithoutEndpointsNothingIsPickedAndSelectStillRedraws) {
    p.endpoints.count = 0;
    t.platform.queueMouse(press(500, 300));
    EXPECT_EQ(pickEndpointOnMap(p), 0);
    EXPECT_EQ(redraws(), 0);

    t.platform.queueMouse(press(500, 300));
    selectEndpointWithMouse(p);
    EXPECT_TRUE(t.platform.shownDialogs().empty());
    EXPECT_EQ(redraws(), 1);
    EXPECT_FALSE(p.mouse.mouseToolBusy);
}

// Moves never end the wait, also with a button or key held: only a press does, with its key state.
TEST_F(PickingTest, TheClickWaitFollowsThePointerUntilAPress) {
    struct Case {
        MouseEvent end;
    } cases[] = {{press(70, 80)}, {press(70, 80, KEY_STATE_RIGHT)}, {press(70, 80, KEY_STATE_SHIFT + KEY_STATE_LEFT)},
                 {press(70, 80, KEY_STATE_CONTROL + KEY_STATE_RIGHT)}};
    for (const Case& c : cases) {
        forget();
        t.platform.queueMouse(move(10, 20));
        t.platform.queueMouse(move(30, 40, KEY_STATE_LEFT));
        t.platform.queueMouse(move(35, 45, KEY_STATE_SHIFT));
        t.platform.queueMouse(move(36, 46, KEY_STATE_CONTROL + KEY_STATE_RIGHT));
        t.platform.queueMouse(c.end);
        t.platform.queueMouse(move(90, 90));   // after the click: not taken
        const MouseEvent click = waitForMapClick(p);
        EXPECT_EQ(click.x, 70);
        EXPECT_EQ(click.keyState, c.end.keyState);
        // The status keeps the position of the last move; the press at (70, 80) ends the wait
        // without being shown.
        EXPECT_EQ(t.platform.statusText(STATUS_SLOT_MOUSE), pointerText(36, 46));
        // Also takes the leftover move out of the queue, so that the next case starts with its own
        // events.
        EXPECT_EQ(t.platform.waitForMouseEvent(EVENT_MOVE).x, 90) << "the wait ends at the click";
    }
}

// The one wait under every mouse tool: a move the tool refuses ends it as a press does.
TEST_F(PickingTest, TheMoveWaitEndsAtTheFirstMoveItsToolRefuses) {
    t.platform.queueMouse(move(10, 20, KEY_STATE_RIGHT));
    t.platform.queueMouse(move(30, 40, KEY_STATE_RIGHT));
    t.platform.queueMouse(move(50, 60));   // the right button is up: refused
    t.platform.queueMouse(move(90, 90));
    std::vector<int> followed;
    // The first function decides whether a move continues the wait, and the second is called for
    // the moves that do. The moves at 10 and 30 are followed; the one at 50 is returned without
    // reaching the second function.
    const MouseEvent end = waitPastMoves(
        p, EVENT_MOVE, [](const MouseEvent& e) { return (e.keyState & KEY_STATE_RIGHT) != 0; },
        [&](const MouseEvent& e) { followed.push_back(e.x); });
    EXPECT_EQ(end.x, 50);
    EXPECT_EQ(followed, std::vector<int>({10, 30}));
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_MOUSE), pointerText(30, 40)) << "the refused move is not shown";
    EXPECT_EQ(t.platform.waitForMouseEvent(EVENT_MOVE).x, 90);
}

TEST_F(PickingTest, AClickAsTheFirstEventUpdatesNoStatus) {
    t.platform.queueMouse(press(70, 80));
    waitForMapClick(p);
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_MOUSE), "");
}

TEST_F(PickingTest, ThePickCommandsRunInsideTheMouseToolBracket) {
    endpointAt(2, 500, 300);
    // The checks in the callback would pass unnoticed if it never ran, so this flag proves that it
    // did.
    bool checkedDuringWait = false;
    t.platform.queueDuringWait([&] {
        EXPECT_TRUE(p.mouse.mouseToolBusy);
        EXPECT_FALSE(t.platform.hasMouseHandler());
        EXPECT_EQ(state(menu::MAP_COMMANDS, map_item::SELECT_ENDPOINT), MENU_GREY);
        checkedDuringWait = true;
    });
    // A press with the right button picks too. It is 5 and 4 pixels off, a squared distance of 41.
    t.platform.queueMouse(press(505, 296, KEY_STATE_RIGHT));
    EXPECT_EQ(pickEndpointOnMap(p), 2);
    EXPECT_TRUE(checkedDuringWait);
    EXPECT_FALSE(p.mouse.mouseToolBusy);
    EXPECT_EQ(state(menu::MAP_COMMANDS, map_item::SELECT_ENDPOINT), MENU_ENABLED);

    allLinesAt(900, 650);
    p.picks.objectX[8] = 120;
    p.picks.objectY[8] = 130;
    t.platform.queueMouse(press(125, 135));
    EXPECT_EQ(pickObjectLineWithMouse(p), 8);
}

// A railway closed while a tool waits: the tool picks nothing, changes no view and leaves the menus
// in the reduced state that the close left.
TEST_F(PickingTest, AToolWhoseRailwayWasClosedDuringItsWaitWritesNothing) {
    // As Close will: the railway goes, with the reduced menu state.
    const auto closeRailwayNow = [this] {
        // The endpoints are left as they are. The click lands exactly on endpoint 1, so a result
        // of 0 shows that the tool noticed the closed railway, not that nothing was near.
        p.lines.lineCount = 0;
        ++p.railwayGeneration;
        grayMenusWithoutRailway(p);
    };
    struct Case {
        const char* what;
        std::function<void()> run;
    } cases[] = {
        {"pick endpoint", [&] { EXPECT_EQ(pickEndpointOnMap(p), 0); }},
        {"pick line", [&] { EXPECT_EQ(pickObjectLineWithMouse(p), 0); }},
        {"select object", [&] { selectObjectWithMouse(p); }},
        {"zoom to the mouse", [&] { zoomInAtMouse(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The case before has closed its railway and greyed the menus, so both are set up again
        // here.
        railway();
        enableMenusWithRailway(p);
        endpointAt(1, 500, 300);
        allLinesAt(500, 300);
        forget();
        t.platform.queueDuringWait(closeRailwayNow);
        t.platform.queueMouse(press(500, 300));
        c.run();
        EXPECT_EQ(p.transform.zoom, 1.0);
        EXPECT_EQ(redraws(), 0);
        // The tool still has to clean up after itself: the busy flag is cleared and the mouse
        // handler is back. What it must not do is enable the menus again, because no railway is
        // open.
        EXPECT_FALSE(p.mouse.mouseToolBusy);
        EXPECT_TRUE(t.platform.hasMouseHandler());
        EXPECT_EQ(state(menu::RAILWAY, 0), MENU_GREY);
        EXPECT_EQ(state(menu::FILE, file_item::CLOSE), MENU_GREY);
    }
}

// Escape during a tool's wait sets the full menu state but replaces no railway: the tool goes on.
TEST_F(PickingTest, EscapeDuringAToolsWaitLetsTheToolAct) {
    railway();
    enableMenusWithRailway(p);
    endpointAt(1, 500, 300);
    t.platform.queueDuringWait([this] {
        // The answer is queued before the key is handled, so that it is ready when the dialog asks
        // for it.
        t.platform.answer(326, {}, BUTTON_OK);
        handleKey(p, 27);
    });
    t.platform.queueMouse(press(500, 300));
    // The menus changed during the wait, but the railway is the same one, so the click still
    // counts.
    EXPECT_EQ(pickEndpointOnMap(p), 1);
}

TEST_F(PickingTest, AMouseZoomDoesNotChangeTheViewOfARailwayMadeDuringItsWait) {
    // Both answers are queued first, because startNewRailway() runs inside the wait and uses them
    // there.
    t.platform.answer(118, {}, BUTTON_OK);   // replace the railway in memory
    t.platform.answer(119, {{1002, "45"}, {1013, "45:10"}, {1014, "8"}, {1015, "8:10"}}, BUTTON_OK);
    t.platform.queueDuringWait([this] { startNewRailway(p); });
    t.platform.queueMouse(press(250, 300));
    zoomInAtMouse(p);
    // Zoom and pan must stay those of the new railway; the click was meant for the view of the old
    // one.
    EXPECT_EQ(p.transform.zoom, 1.0);
    EXPECT_EQ(p.transform.panX, 0.0);
    EXPECT_EQ(state(menu::FILE, file_item::NEW_RAILWAY), MENU_GREY) << "as the new railway left it";
    EXPECT_FALSE(p.mouse.mouseToolBusy);
}

}  // namespace
}  // namespace quenda
