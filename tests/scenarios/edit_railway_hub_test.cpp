// The Edit railway hub as a second way into the editing commands: the same railway built through
// its buttons as through the menus, then lifted, lowered and taken back object by object.

#include "map/map_redraw.h"
#include "session_fixture.h"

namespace quenda::scenario_test {
namespace {

inline constexpr int HUB = 122;

class HubSession : public SessionTest {
protected:
    void newRailway() {
        DialogAnswer header;
        header.texts = {{1002, "50"}, {1013, "50:10"}, {1014, "-15:10"}, {1015, "-15"}};
        header.flags = {{1012, false}, {1091, false}, {1092, false}};
        t.platform.answer(119, header);
        t.platform.chooseMenu(1, 1);
    }
    // The answers that lay a rail down in the middle, heading north; the first of the run asks
    // the defaults first.
    void answerRail(bool first = true) {
        if (first) t.platform.answer(123, {}, BUTTON_OK);
        t.platform.answer(124,
                          {{1002, "050"}, {1013, "05"}, {1014, "00.0000"}, {1003, "-015"}, {1015, "05"},
                           {1016, "00.0000"}, {1017, "  0.00"}},
                          BUTTON_OK);
        press(125, "Straigth Rail");
        press(127, "2100");
        t.platform.answer(131, {}, BUTTON_OK);
    }
    // The answers that attach a switch at the rail's northern end, from the endpoint list.
    void answerSwitch() {
        press(133, "Take this", 1);
        press(125, "Switch");
        press(140, "S221l050");
        press(246, "End 1");
        t.platform.answer(131, {}, BUTTON_OK);
    }
};

TEST_F(HubSession, TheHubBuildsWhatTheMenusBuild) {
    // Through the menus.
    newRailway();
    answerRail();
    t.platform.chooseMenu(3, 1);
    answerSwitch();
    t.platform.chooseMenu(3, 2);
    const std::vector<std::string> byMenus = lines();
    const EndpointTable endpointsByMenus = p.endpoints;
    ASSERT_EQ(p.lines.lineCount, 18);

    // Through the hub, in a new railway of the same run: File, Close, then New asks first.
    t.platform.chooseMenu(1, 6);
    EXPECT_EQ(p.lines.lineCount, 0);
    t.platform.answer(118, {}, BUTTON_OK);
    newRailway();
    ASSERT_EQ(p.lines.lineCount, 9);
    // The defaults of the run survive Close, so the lay-down does not ask them again: the hub's
    // button writes them into this railway.
    press(HUB, "Define defaults");
    t.platform.answer(123, {}, BUTTON_OK);
    press(HUB, "Lay down a rail");
    answerRail(false);
    press(HUB, "Attach a rail");
    answerSwitch();
    press(HUB, "Finished");
    t.platform.chooseMenu(2, 1);
    EXPECT_EQ(lines(), byMenus);
    EXPECT_EQ(p.endpoints, endpointsByMenus);
}

TEST_F(HubSession, LiftAndRemoveFromTheHubAlsoInAFlatRailway) {
    newRailway();
    answerRail();
    t.platform.chooseMenu(3, 1);
    answerSwitch();
    t.platform.chooseMenu(3, 2);
    const std::vector<std::string> built = lines();
    ASSERT_EQ(t.platform.menuItemState(3, 8), MENU_GREY);   // the menu lifts only a 3-D railway

    press(HUB, "Lift up 25 cm");
    press(HUB, "Lift down 25 cm");
    t.platform.answer(165, {}, BUTTON_OK);   // "Extense Info": the rail's end is open again
    press(HUB, "Remove last rail");
    press(HUB, "Finished");
    t.platform.chooseMenu(2, 1);
    // Lifted and lowered, the lines are as they were; the removal took the switch.
    ASSERT_EQ(p.lines.lineCount, 14);
    for (int n = 1; n <= 14; ++n) {
        if (n == 12) continue;
        EXPECT_EQ(line(n), built[static_cast<std::size_t>(n - 1)]) << n;
    }
    EXPECT_EQ(std::string(p.lines.line(12).columns(endpoint_columns::tag)), ";Velto AddEP");
    EXPECT_EQ(p.endpoints.count, 2);
}

// The hub's "Switch tower" takes its click on the map while the hub waits, and the hub comes back.
TEST_F(HubSession, ASwitchTowerPlacedFromTheHubLiesWhereItWasClicked) {
    newRailway();
    answerRail();
    t.platform.chooseMenu(3, 1);
    refreshMap(p);
    press(HUB, "Switch tower");
    t.platform.queueMouse(move(400, 300));
    t.platform.queueMouse(press(400, 300));
    t.platform.answer(158, {}, BUTTON_OK);
    t.platform.answer(150, {{1002, "20"}}, BUTTON_OK);   // the tower brings the cycle length
    press(HUB, "Finished");
    t.platform.chooseMenu(2, 1);
    ASSERT_EQ(p.lines.lineCount, 14 + 2);
    EXPECT_EQ(line(15).substr(0, 25), "Macro( ..\\Moving\\Switower");
    EXPECT_EQ(line(16), ";Velto nslot=  20");
    AngleText lat(line(15).substr(32, 15)), lon(line(15).substr(48, 15));
    const MapPoint at = geoToPixel(p.transform, *readAngleText(lat), *readAngleText(lon));
    EXPECT_NEAR(at.x, 400, 1.0);
    EXPECT_NEAR(at.y, 300, 1.0);
    EXPECT_EQ(t.platform.shownDialogIds().back(), HUB);
}

}  // namespace
}  // namespace quenda::scenario_test
