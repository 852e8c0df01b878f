// Taking back the last placed object, and closing the railway.

#include <gtest/gtest.h>

#include "app/menus.h"
#include "document/remove_last_object.h"
#include "objects_fixture.h"
#include "track/placed_objects.h"

namespace quenda::objects_test {
namespace {

class RemoveLastObjectTest : public ObjectsTest {
protected:
    // A straight attached at the open endpoint `parent`: its attached end is MidEP at once.
    int attachedStraight(int parent) {
        setEndpointKind(p.lines.line(parent), EndpointKind::Mid);
        ep(EndpointKind::Mid, 1.0, 0.0, parent, 1);
        ep(EndpointKind::Add, 2.0, 180.0, parent, 2);
        const int m = macro("Str100");
        putIntField(p.lines.line(parent), endpoint_columns::attachedObjectLine, m);
        return m;
    }
};

TEST_F(RemoveLastObjectTest, ViewLinesAfterTheObjectGoWithItInOneRemoval) {
    ep(EndpointKind::Add, 0.0, 0.0, 0, 1);
    ep(EndpointKind::Add, 0.5, 180.0, 0, 2);
    macro("Str100");
    text(";Velto Window=   1.000      0.00      0.00");
    text(";Velto Window=   2.000      0.00      0.00");
    pass();
    ASSERT_EQ(p.endpoints.count, 2);
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, HEADER_LINES);
    EXPECT_EQ(p.endpoints.count, 0);
    EXPECT_TRUE(t.platform.shownDialogIds().empty());
}

TEST_F(RemoveLastObjectTest, AMarkerAfterTheLastRailGoesFirst) {
    ep(EndpointKind::Add, 0.0, 0.0, 0, 1);
    ep(EndpointKind::Add, 0.5, 180.0, 0, 2);
    const int m = macro("Str100");
    text(";Velto Marker  050:00:00.0000 -015:00:00.0000  3");
    pass();
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, m);
    EXPECT_EQ(p.endpoints.count, 2);
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, HEADER_LINES);
}

TEST_F(RemoveLastObjectTest, TheEndpointTheObjectWasAttachedAtIsOpenAgain) {
    for (bool report : {true, false}) {
        railway();
        t.platform.clearRecord();
        p.switches.reportUnreadableNumbers = report;
        const int parent = ep(EndpointKind::Add, 0.0, 0.0, 0, 0);   // typed by hand
        attachedStraight(parent);
        pass();
        ASSERT_EQ(p.endpoints.count, 1);
        if (report) t.platform.answer(165, {}, BUTTON_OK);
        removeLastObject(p);
        EXPECT_EQ(p.lines.lineCount, parent) << report;
        EXPECT_EQ(tag(parent), ";Velto AddEP");
        // Nothing is attached there any more: no reference to the removed Macro line is left.
        EXPECT_EQ(field(parent, endpoint_columns::attachedObjectLine), 0);
        ASSERT_EQ(p.endpoints.count, 1);
        EXPECT_EQ(p.endpoints.entry(1).ownLine, parent);
        EXPECT_EQ(p.endpoints.entry(1).attachedObjectLine, 0);
        EXPECT_EQ(t.platform.shownDialogIds(), report ? std::vector<int>{165} : std::vector<int>{});
    }
}

TEST_F(RemoveLastObjectTest, AnObjectLaidDownFreelyRestoresNothing) {
    const int handMade = ep(EndpointKind::Mid, 0.0, 0.0, 0, 0);   // closed by hand earlier
    ep(EndpointKind::Add, 1.0, 0.0, 0, 1);
    ep(EndpointKind::Add, 2.0, 180.0, 0, 2);
    macro("Str100");
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, handMade);
    EXPECT_EQ(tag(handMade), ";Velto MidEP");
    EXPECT_TRUE(t.platform.shownDialogIds().empty());
}

TEST_F(RemoveLastObjectTest, OnlyTheObjectsOwnEndpointLinesGo) {
    // A straight, then a flatten area and a hand-made endpoint, then a straight attached there: the
    // second removal must leave the lines placed between the two objects.
    ep(EndpointKind::Add, 0.0, 0.0, 0, 1);
    ep(EndpointKind::Add, 0.5, 180.0, 0, 2);
    const int first = macro("Str100");
    const int flatten = text(";Velto flatten=  10 050:00:00, ...");
    const int comment = text(";Velto Comment the station");
    const int handMade = ep(EndpointKind::Add, 3.0, 90.0, 0, 0);
    attachedStraight(handMade);
    p.switches.reportUnreadableNumbers = false;
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, handMade);
    EXPECT_EQ(tag(handMade), ";Velto AddEP");
    EXPECT_TRUE(p.lines.line(flatten).startsWith(";Velto flatten="));
    EXPECT_TRUE(p.lines.line(comment).startsWith(";Velto Comment"));
    // The next removal finds a hand-made endpoint last: nothing of the objects goes.
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, handMade);
    EXPECT_EQ(p.lines.line(first).view().substr(0, 6), "Macro(");
}

TEST_F(RemoveLastObjectTest, NoEndpointLineNamesTheRemovedObjectAfterwards) {
    // A straight laid down, a second one attached at its end 2, then the first made inactive: the
    // used end turned round is an open end of the second one's now. Removing the second one leaves
    // no line naming its Macro line, although its parent is no used end any more.
    ep(EndpointKind::Add, 0.0, 0.0, 0, 1);
    const int end2 = ep(EndpointKind::Add, 1.0, 180.0, 0, 2);
    const int first = macro("Str100");
    attachedStraight(end2);
    makeObjectInactive(p, first);
    ASSERT_EQ(tag(end2), ";Velto AddEP");
    pass();
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, first);
    EXPECT_EQ(field(end2, endpoint_columns::attachedObjectLine), 0);
    EXPECT_EQ(p.endpoints, tableOfTheLines());
}

TEST_F(RemoveLastObjectTest, ABumpReopensItsParentThroughItsOwnUsedEnd) {
    const int parent = ep(EndpointKind::Mid, 0.0, 0.0, 0, 0);
    ep(EndpointKind::Mid, 0.0, 180.0, parent, 1);   // its only end met the endpoint at once
    macro("Bump1", "Details");
    p.switches.reportUnreadableNumbers = false;
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, parent);
    EXPECT_EQ(tag(parent), ";Velto AddEP");
    EXPECT_EQ(p.endpoints.count, 1);
}

TEST_F(RemoveLastObjectTest, TwoRemovalsTakeTheLastTwoObjectsWithTheirEndpoints) {
    const int parent = ep(EndpointKind::Add, 0.0, 0.0, 0, 0);
    attachedStraight(parent);
    const int second = attachedStraight(parent + 2);   // at the first straight's open end
    ASSERT_EQ(second, parent + 6);
    p.switches.reportUnreadableNumbers = false;
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, parent + 3);
    EXPECT_EQ(tag(parent + 2), ";Velto AddEP");
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, parent);
    EXPECT_EQ(tag(parent), ";Velto AddEP");
    EXPECT_EQ(p.endpoints.count, 1);
}

TEST_F(RemoveLastObjectTest, BlocksGoWholeAndAnOrphanEndLineRemovesNothing) {
    const int object = macro("Str100");
    text("Area( b 050:00:00 -015:00:00 100 )");
    text("  point 1");
    text("EndA");
    text(";Velto Comment after the road");
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, object);

    text("Area16N( 050:00:00 -015:00:00 )");
    text("  point 1");
    text("End16");
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, object);

    // An end line with no opening line above it: the railway and its header stay.
    railway();
    const int orphan = text("EndA");
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, orphan);
    EXPECT_EQ(t.platform.messageLines().size(), 1u);
    EXPECT_EQ(p.lines.line(1).view().substr(0, 9), "; header ");
    // In German the message is in the program's single-byte text, as every message is.
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    removeLastObject(p);
    ASSERT_EQ(t.platform.messageLines().size(), 2u);
    EXPECT_EQ(t.platform.messageLines()[1],
              "Der letzte Block hat keine \xf6" "ffnende Zeile \xfc" "ber sich; es wurde nichts entfernt.");
}

TEST_F(RemoveLastObjectTest, TheHeaderIsNeverRemoved) {
    // An object straight after the header, with endpoint-like lines in the header's place.
    for (int n = 7; n <= HEADER_LINES; ++n) {
        p.lines.line(n) = SourceLine(";Velto AddEP 050:00:00.0000-015:00:00.0000  0.00    0.00  2  0    0    0"
                                     "    0    0    0    0    1    0");
    }
    macro("Str100");
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, HEADER_LINES);
    // Nothing of the kinds it handles is left: nothing more is removed.
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, HEADER_LINES);
}

TEST_F(RemoveLastObjectTest, OtherLastLinesStayButTrailingViewAndCommentLinesGo) {
    const int handMade = ep(EndpointKind::Add, 0.0, 0.0, 0, 0);
    text(";Velto Comment a note");
    text(";Velto Window=   1.000      0.00      0.00");
    t.platform.recordingCanvas().clearCalls();
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, handMade);
    EXPECT_TRUE(t.platform.recordingCanvas().calls().empty());   // nothing redrawn
}

TEST_F(RemoveLastObjectTest, CloseEmptiesTheRailwayAndGreysItsMenus) {
    buildMenus(p);
    ep(EndpointKind::Add, 0.0, 0.0, 0, 0);
    pass();
    p.options.cycleLength = 20;
    t.platform.recordingCanvas().clearCalls();
    closeRailway(p);
    EXPECT_EQ(p.lines.lineCount, 0);
    EXPECT_EQ(p.endpoints.count, 0);
    EXPECT_EQ(p.options.cycleLength, 0);
    EXPECT_EQ(t.platform.menuItemState(menu::FILE, file_item::NEW_RAILWAY), MENU_ENABLED);
    EXPECT_EQ(t.platform.menuItemState(menu::FILE, file_item::READ_RAILWAY), MENU_ENABLED);
    EXPECT_EQ(t.platform.menuItemState(menu::FILE, file_item::SAVE_RAILWAY), MENU_GREY);
    EXPECT_EQ(t.platform.menuItemState(menu::DIALOGS, dialogs_item::MACRO_SETTINGS), MENU_ENABLED);
    EXPECT_EQ(t.platform.menuItemState(menu::DIALOGS, dialogs_item::CHANGE_HEADER), MENU_GREY);
    EXPECT_EQ(t.platform.recordingCanvas().calls(), std::vector<std::string>{"clear 0"});
}

}  // namespace
}  // namespace quenda::objects_test
