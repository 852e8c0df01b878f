// The designer changes open ends through the menus: every command that changes the ends
// leaves the map drawn as they stand, so that the next click on a drawn end takes that end.

#include "map/map_redraw.h"
#include "session_fixture.h"

namespace quenda::scenario_test {
namespace {

constexpr int CHOOSER = 133, END_POINT = 148;

class EndpointMenuSession : public DesignerSession {
protected:
    // The drawn positions of the open ends are those a fresh redraw gives.
    void expectDrawnEndsAsTheyStand() {
        std::vector<std::pair<int, int>> drawn, fresh;
        for (int i = 1; i <= p.endpoints.count; ++i)
            drawn.emplace_back(p.picks.endpointX[static_cast<std::size_t>(i)],
                               p.picks.endpointY[static_cast<std::size_t>(i)]);
        refreshMap(p);
        for (int i = 1; i <= p.endpoints.count; ++i)
            fresh.emplace_back(p.picks.endpointX[static_cast<std::size_t>(i)],
                               p.picks.endpointY[static_cast<std::size_t>(i)]);
        EXPECT_EQ(drawn, fresh);
    }
};

TEST_F(EndpointMenuSession, ModifyExportAndAttachFromTheMenusRedrawTheEnds) {
    // Endpoints, Modify endpoint: the first end moves a minute north.
    press(CHOOSER, "Take this", 1);
    t.platform.answer(END_POINT, {{1002, " 050:06:00.0000"}}, BUTTON_OK);
    t.platform.chooseMenu(menu::ENDPOINTS, 1);
    ASSERT_EQ(p.endpoints.entry(1).lat.view(), " 050:06:00.0000");
    expectDrawnEndsAsTheyStand();

    // Endpoints, Export endpoint: the first end leaves the table, the others move down.
    press(CHOOSER, "Take this", 1);
    t.platform.chooseMenu(menu::ENDPOINTS, 2);
    ASSERT_EQ(p.endpoints.count, 2);
    expectDrawnEndsAsTheyStand();

    // Endpoints, Modify endpoint, Attach: a single straight at the last end.
    press(CHOOSER, "Take this", 2);
    press(END_POINT, "Attach");
    press(125, "Straigth Rail");
    press(127, "1100");
    press(239, "Northern end 1");
    t.platform.answer(131, {}, BUTTON_OK);
    const int linesBefore = p.lines.lineCount;
    t.platform.chooseMenu(menu::ENDPOINTS, 1);
    ASSERT_EQ(p.lines.lineCount, linesBefore + 3);
    expectDrawnEndsAsTheyStand();

    // Railway/Mesh, Attach a rail: a double straight at the first end of the list.
    press(CHOOSER, "Take this", 1);
    press(125, "Straigth Rail");
    press(127, "2100");
    press(239, "Northern end 1");
    t.platform.answer(131, {}, BUTTON_OK);
    t.platform.chooseMenu(menu::RAILWAY, 2);
    ASSERT_EQ(p.lines.lineCount, linesBefore + 6);
    expectDrawnEndsAsTheyStand();
}

TEST_F(EndpointMenuSession, MakingAnObjectInactiveInTheBrowserRedrawsTheEnds) {
    // Railway/Mesh, Modify rails: the laid-down rail is shown first; Make inactive, then Cancel.
    press(179, "Make inactive");
    t.platform.answer(179, {}, BUTTON_CANCEL);
    const EndpointTable before = p.endpoints;
    t.platform.chooseMenu(menu::RAILWAY, 5);
    ASSERT_FALSE(p.endpoints == before);
    expectDrawnEndsAsTheyStand();
}

}  // namespace
}  // namespace quenda::scenario_test
