// The endpoint chooser: the list of the first entries, the pick on the map, and the export that
// asks through it.

#include <gtest/gtest.h>

#include "app/menus.h"
#include "track/endpoint_chooser.h"
#include "track_fixture.h"

namespace quenda::track_test {
namespace {

// Runs the endpoint chooser against a scripted platform: a test fills the table, queues the answer
// for each dialog and then calls chooseEndpoint, which returns the chosen table index, or 0 when
// nothing was chosen. An answer has to be queued before the call that shows its dialog. Checks on
// the controls sit in the inspect function of the answer, while the expectations after the call
// look at the result, the table and the lines.
class EndpointChooserTest : public TrackTest {
protected:
    // All values but the longitude follow from the index, so a row filled from the wrong entry
    // shows up: entry 14 gets heading 140, height 56 and 14 % 4 + 1 = 3 rails.
    void endpoints(int count) {
        for (int i = 1; i <= count; ++i) endpoint(50.0 + i / 100.0, -15.0, 10.0 * i, i % 4 + 1, 4 * i);
    }
    static DialogAnswer press(int button, std::function<void(const Dialog&)> inspect = {}) {
        DialogAnswer a;
        a.button = button;
        a.inspect = std::move(inspect);
        return a;
    }
};

TEST_F(EndpointChooserTest, TheGeneralListShowsTheFirstFourteenEntriesAndTakesARow) {
    endpoints(20);
    t.platform.answer(133, press(1039, [&](const Dialog& d) {   // "Take this" of row 3
        EXPECT_EQ(getControlText(d, 1002), p.endpoints.entry(1).lat.str());
        EXPECT_EQ(getControlText(d, 1035), p.endpoints.entry(1).lon.str());
        EXPECT_EQ(getControlText(d, 1029), " 10.00");
        EXPECT_EQ(getControlText(d, 1056), "   4.00");
        EXPECT_EQ(getControlText(d, 1057), "   2  ");
        EXPECT_EQ(getControlText(d, 1093), "140.00");    // row 14
        EXPECT_EQ(getControlText(d, 1095), "   3  ");
        EXPECT_FALSE(isControlEnabled(d, 1002));
        EXPECT_TRUE(isControlEnabled(d, 1054));
    }));
    EXPECT_EQ(chooseEndpoint(p, 0), 3);
    t.platform.answer(133, press(1054));
    EXPECT_EQ(chooseEndpoint(p, 0), 14);
}

TEST_F(EndpointChooserTest, RowsBeyondTheCountCannotBeTaken) {
    endpoints(2);
    t.platform.answer(133, press(BUTTON_CANCEL, [](const Dialog& d) {
        EXPECT_TRUE(isControlEnabled(d, 1040));
        // The ids of the first take buttons count down from 1041 for row 1, so 1039 is row 3, the
        // first row without an entry when the count is 2.
        EXPECT_FALSE(isControlEnabled(d, 1039));
        EXPECT_FALSE(isControlEnabled(d, 1054));
        EXPECT_EQ(getControlText(d, 1014), "");
    }));
    EXPECT_EQ(chooseEndpoint(p, 0), 0);
    // The entries of a closed railway stay in the table but are neither shown nor handed out.
    p.endpoints.count = 0;
    t.platform.answer(133, press(BUTTON_CANCEL, [](const Dialog& d) {
        EXPECT_FALSE(isControlEnabled(d, 1041));
        EXPECT_EQ(getControlText(d, 1002), "");
    }));
    EXPECT_EQ(chooseEndpoint(p, 0), 0);
}

TEST_F(EndpointChooserTest, TheTwoEndpointListsHoldTenRows) {
    endpoints(12);
    t.platform.answer(249, press(1028));   // row 10
    EXPECT_EQ(chooseEndpoint(p, CHOOSE_FIRST_OF_TWO), 10);
    t.platform.answer(250, press(1041));
    EXPECT_EQ(chooseEndpoint(p, CHOOSE_SECOND_OF_TWO), 1);
    EXPECT_EQ(shown(), (std::vector<int>{249, 250}));
}

TEST_F(EndpointChooserTest, TheMapPickGivesTheNearestEndpointOrNone) {
    // Entry 16 lies past the fourteen rows of the list, so here it is reached through the map. The
    // press at 405, 302 is about 5 pixels from its point; the one at 900, 650 finds no endpoint
    // near enough and gives 0.
    endpoints(16);
    p.picks.endpointX[16] = 400;
    p.picks.endpointY[16] = 300;
    t.platform.answer(133, press(1004));
    t.platform.queueMouse(MouseEvent{MAP_WINDOW, EVENT_LEFT_PRESS, KEY_STATE_LEFT, 405, 302});
    EXPECT_EQ(chooseEndpoint(p, 0), 16);
    t.platform.answer(133, press(1004));
    t.platform.queueMouse(MouseEvent{MAP_WINDOW, EVENT_LEFT_PRESS, KEY_STATE_LEFT, 900, 650});
    EXPECT_EQ(chooseEndpoint(p, 0), 0);
}

TEST_F(EndpointChooserTest, ExportFromTheMenuAsksWhichEndpoint) {
    endpoints(3);
    buildMenus(p);
    enableMenusWithRailway(p);
    // Read before the export, because afterwards the third endpoint has moved down to index 2 and
    // entry 2 names another line.
    const int own = p.endpoints.entry(2).ownLine;
    t.platform.answer(133, press(1040));
    t.platform.chooseMenu(menu::ENDPOINTS, 2);
    EXPECT_TRUE(p.lines.line(own).startsWith(";Velto ExpEP"));
    EXPECT_EQ(p.endpoints.count, 2);
    // Cancel exports nothing.
    t.platform.answer(133, press(BUTTON_CANCEL));
    t.platform.chooseMenu(menu::ENDPOINTS, 2);
    EXPECT_EQ(p.endpoints.count, 2);
}

}  // namespace
}  // namespace quenda::track_test
