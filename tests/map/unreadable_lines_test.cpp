// A damaged railway: values that cannot be read in its lines are counted per redraw, one message
// line, never a message box per value.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "help/message_dialogs.h"
#include "map/renderer.h"
#include "map_fixture.h"

namespace quenda {
namespace {

class UnreadableLinesTest : public MapTest {
protected:
    // A marker line whose latitude (and, with `both`, its longitude) cannot be read.
    int addDamagedMarker(bool both) {
        const std::string lon = both ? " 008:0y:00.0000" : " 008:05:00.0000";
        return addLine(";Velto Marker  045:0x:00.0000 " + lon + "  1");
    }
};

TEST_F(UnreadableLinesTest, AThousandDamagedLinesGiveOneMessageLinePerRedraw) {
    const int first = addDamagedMarker(true);   // two unreadable values, one line
    for (int k = 1; k < 1000; ++k) addDamagedMarker(k % 2 == 0);
    redraw();   // a box would fail the test: none is scripted
    ASSERT_EQ(t.platform.messageLines().size(), 1u);
    EXPECT_EQ(t.platform.messageLines()[0],
              "1000 lines hold a value that cannot be read; the first is line " + std::to_string(first) + ".");
    redraw();
    EXPECT_EQ(t.platform.messageLines().size(), 2u);
}

TEST_F(UnreadableLinesTest, OneDamagedLineAndAReadableRailwayAreSaidOrNot) {
    addLine(";Velto Marker  045:05:00.0000  008:05:00.0000  1");
    redraw();
    EXPECT_TRUE(t.platform.messageLines().empty());
    const int damaged = addDamagedMarker(false);
    redraw();
    ASSERT_EQ(t.platform.messageLines().size(), 1u);
    EXPECT_EQ(t.platform.messageLines()[0],
              "1 line holds a value that cannot be read; it is line " + std::to_string(damaged) + ".");
}

TEST_F(UnreadableLinesTest, ATypedNumberIsStillReportedWithItsBox) {
    addDamagedMarker(false);
    {
        CountUnreadableLines counting(p);
        reportUnreadableNumber(p);   // from a line: counted
    }
    t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
    reportUnreadableNumber(p);       // typed: the box
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_UNREADABLE_NUMBER});
}

}  // namespace
}  // namespace quenda
