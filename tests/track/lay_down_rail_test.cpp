// Laying a rail down freely: the proposal of dialog 124, the cycle length, the start times, the
// ends as open endpoints and the Macro line.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/menus.h"
#include "track/attach_rail.h"
#include "track/property_dialogs.h"
#include "track_fixture.h"

namespace quenda::track_test {
namespace {

class LayDownTest : public TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        record(10, straight());
        RailType m = railType("MStr", KIND_STRAIGHT + MOVING_KIND_OFFSET, 2, {}, {100, -100}, {0, 180}, {2, 2});
        m.slotDuration = {2, 2, 2};
        record(11, m);
        p.position.lat.assign(" 050:00:00");   // as the header limits leave it
        p.position.lon.assign("-015:00:00");
        chooser({"Str100"});
    }
    void chooser(std::vector<std::string> names) {
        p.placement.chooseObject = [this, names](Program&, int rails) {
            EXPECT_EQ(rails, 0);
            return names.at(static_cast<std::size_t>(chosen++) % names.size());
        };
    }
    int chosen = 0;
};

TEST_F(LayDownTest, AStaticObjectInARailwayWithoutTrains) {
    t.platform.answer(124, DialogAnswer{{}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1002), " 050");
                          EXPECT_EQ(getControlText(d, 1013), "00");
                          EXPECT_EQ(getControlText(d, 1014), "00.0000");
                          EXPECT_EQ(getControlText(d, 1003), "-015");
                          EXPECT_EQ(getControlText(d, 1016), "00.0000");
                          EXPECT_EQ(getControlText(d, 1017), "  0.00");
                          EXPECT_FALSE(getControlFlag(d, 1012));
                      }});
    t.platform.answer(131, DialogAnswer{{{1016, "350"}}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1002), " 050:00:00.0000");
                          EXPECT_EQ(getControlText(d, 1015), "0.250");
                      }});
    layDownRail(p);
    EXPECT_EQ(p.position.lat.str(), " 050:00:00.0000");
    ASSERT_EQ(p.lines.lineCount, 12);
    for (int n : {10, 11}) {
        EXPECT_TRUE(p.lines.line(n).startsWith(";Velto AddEP")) << n;
        EXPECT_EQ(line(n).substr(59, 43), "  0    0    0    0    0    0    0    " + std::string(1, char('0' + n - 9)) +
                                              "    0") << n;
    }
    EXPECT_EQ(line(10).substr(42, 6), "350.00");
    EXPECT_EQ(line(11).substr(42, 6), "170.00");
    EXPECT_EQ(line(12).substr(0, 85),
              "Macro( ..\\Rails\\Str100.api       050:00:00.0000 -015:00:00.0000    0.00 0.250 350.00 ");
    EXPECT_EQ(line(12).substr(85, 67), "   3     1     1   105   7000     0     0     0     0     0     0 )");
    EXPECT_EQ(p.endpoints.count, 2);
    EXPECT_EQ(p.position.heading, 350.0);
    EXPECT_FALSE(p.placement.attachDone);   // the repeat needs an attach

    // The next proposal turns a quarter from the object placed.
    t.platform.answer(124, DialogAnswer{{}, BUTTON_CANCEL, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1017), " 80.00");
                      }});
    layDownRail(p);
    EXPECT_EQ(p.lines.lineCount, 12);
}

TEST_F(LayDownTest, TheMovingRailwayAsksTheCycleLengthAndTheStartTimes) {
    chooser({"MStr"});
    p.options.defaultTrain = 1;
    t.platform.answer(124, DialogAnswer{{}, BUTTON_OK, {{1012, true}}, {}, {}});
    // The cycle length takes 1 to 99 only.
    t.platform.answer(150, {{1002, "100"}}, BUTTON_OK);
    t.platform.answer(204, {}, BUTTON_OK);
    t.platform.answer(150, {{1002, "20"}}, BUTTON_OK);
    // A start slot outside the cycle shows the start times again.
    t.platform.answer(151, DialogAnswer{{{1002, "0"}}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1002), "    1");
                          EXPECT_EQ(getControlText(d, 1013), "   20");
                          EXPECT_EQ(getControlText(d, 1014), "    1");
                      }});
    t.platform.answer(151, {{1002, "3"}, {1013, "12"}, {1014, "4"}}, BUTTON_OK);
    t.platform.answer(235, DialogAnswer{{}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1018), "    4");
                          EXPECT_EQ(getControlText(d, 1019), "0603");   // 12 - 6, then 3
                          EXPECT_EQ(getControlText(d, 1056), "    0");
                      }});
    layDownRail(p);
    EXPECT_EQ(p.options.cycleLength, 20);
    EXPECT_EQ(p.options.defaultTrain, 4);
    ASSERT_EQ(p.lines.lineCount, 13);
    EXPECT_EQ(line(10), padRight(";Velto nslot=  20", LINE_WIDTH));
    // End 1: X1 = 6 + 3, return 6; end 2: X2 = 6 + 6, return 3; both with train 4 and parent 0.
    EXPECT_EQ(line(11).substr(59, 38), "  9    6    0    4    0    0    0    1");
    EXPECT_EQ(line(12).substr(59, 38), " 12    3    0    4    0    0    0    2");
    // The ends lie where the static dialog would propose them (the defaults' side heights), not
    // at the train number or the timing.
    EXPECT_EQ(line(11).substr(48, 8), "    1.00");
    EXPECT_EQ(line(12).substr(48, 8), "    1.00");
    EXPECT_EQ(line(13).substr(0, 32), "Macro( ..\\Movrail\\MStr.api      ");
    EXPECT_EQ(line(13).substr(85, 18), "   3     4   603  ");

    // The next lay-down: the box is ticked, the slots proposed as they were left; CL = 21 elsewhere
    // gives 20 for a first end slot.
    p.placement.endSouth = 0;
    p.options.cycleLength = 21;
    t.platform.answer(124, DialogAnswer{{}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_TRUE(getControlFlag(d, 1012));
                      }});
    t.platform.answer(151, DialogAnswer{{}, BUTTON_CANCEL, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1002), "    3");
                          EXPECT_EQ(getControlText(d, 1013), "   20");
                      }});
    layDownRail(p);
    EXPECT_EQ(p.lines.lineCount, 13);
}

TEST_F(LayDownTest, ADoubleRailObjectAsksForItsSecondPairOfTrains) {
    p.options.cycleLength = 20;
    RailType m = railType("MDouble", KIND_STRAIGHT + MOVING_KIND_OFFSET, 2, {}, {100, -100}, {0, 180}, {2, 2});
    m.slotDuration = {2, 2, 2};
    record(300, m);
    chooser({"MDouble"});
    t.platform.answer(124, {}, BUTTON_OK);
    t.platform.answer(247, DialogAnswer{{}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1018), "    5");
                          EXPECT_EQ(getControlText(d, 1027), "   15");
                      }});
    t.platform.answer(211, DialogAnswer{{}, BUTTON_CANCEL, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1042), " 1905");   // 5 - 6 wrapped to 19, then 5
                          EXPECT_EQ(getControlText(d, 1058), "  915");
                      }});
    layDownRail(p);
    EXPECT_EQ(p.lines.lineCount, 9);

    // The second pair typed last fills the property dialog, but 247 proposes 5 and 15 again.
    t.platform.answer(124, {}, BUTTON_OK);
    t.platform.answer(247, {{1018, "7"}, {1019, "8"}, {1020, "16"}, {1027, "17"}}, BUTTON_OK);
    t.platform.answer(211, DialogAnswer{{}, BUTTON_CANCEL, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1042), "  207");   // 8 - 6, then 7
                          EXPECT_EQ(getControlText(d, 1058), " 1116");
                      }});
    layDownRail(p);
    t.platform.answer(124, {}, BUTTON_OK);
    t.platform.answer(247, DialogAnswer{{}, BUTTON_CANCEL, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1018), "    5");
                          EXPECT_EQ(getControlText(d, 1019), "    5");
                          EXPECT_EQ(getControlText(d, 1020), "   15");
                          EXPECT_EQ(getControlText(d, 1027), "   15");
                      }});
    layDownRail(p);
    EXPECT_EQ(p.lines.lineCount, 9);
}

TEST_F(LayDownTest, AStaticObjectInAMovingRailwayIsConfirmed) {
    p.options.cycleLength = 20;
    chooser({"Str100", ""});
    t.platform.answer(124, {}, BUTTON_OK);
    t.platform.answer(156, {}, BUTTON_CANCEL);   // back to the object choice, where nothing is chosen
    layDownRail(p);
    EXPECT_EQ(p.lines.lineCount, 9);
    EXPECT_EQ(chosen, 2);

    chooser({"Str100"});
    t.platform.answer(124, {}, BUTTON_OK);
    t.platform.answer(156, {}, BUTTON_OK);
    t.platform.answer(131, {}, BUTTON_OK);
    layDownRail(p);
    EXPECT_EQ(p.lines.lineCount, 12);
    EXPECT_EQ(line(10).substr(59, 33), "  0    0    0    0    0    0    0");
}

TEST_F(LayDownTest, RefusalsChangeNothing) {
    // An object without a record: 128 asks, then 147, and the command ends.
    chooser({"Nowhere"});
    t.platform.answer(124, {}, BUTTON_OK);
    t.platform.answer(128, {}, BUTTON_CANCEL);
    t.platform.answer(147, {}, BUTTON_OK);
    layDownRail(p);
    EXPECT_EQ(p.lines.lineCount, 9);
    // Invalid coordinates.
    chooser({"Str100"});
    t.platform.answer(124, {{1013, "7x"}}, BUTTON_OK);
    layDownRail(p);
    EXPECT_EQ(p.lines.lineCount, 9);
    // 199 open endpoints: a two-ended object would open 201; a new cycle length is not written either.
    for (int i = 0; i < 199; ++i) endpoint(50, -15, 0);
    const int lines = p.lines.lineCount;
    chooser({"MStr"});
    t.platform.answer(124, DialogAnswer{{}, BUTTON_OK, {{1012, true}}, {}, {}});
    t.platform.answer(150, {{1002, "20"}}, BUTTON_OK);
    t.platform.answer(151, {}, BUTTON_OK);
    t.platform.answer(235, {}, BUTTON_OK);
    t.platform.answer(129, {}, BUTTON_OK);
    layDownRail(p);
    EXPECT_EQ(p.lines.lineCount, lines);
    EXPECT_EQ(p.options.cycleLength, 0);
    EXPECT_EQ(p.endpoints.count, 199);
}

TEST_F(LayDownTest, CancelInTheDefaultsEndsTheLayDownAndTheOtherWaysOfClosingThemTakeTheValues) {
    struct Case {
        const char* what;
        int button;         // closing dialog 123
        const char* scale;  // typed into it
        int linesAfter;     // the two defaults lines, then an object that is not placed
        bool goesOn;        // "Central point of rail" follows
    } cases[] = {
        {"Cancel", 1004, "0.25", 9, false},
        {"the close box", BUTTON_CANCEL, "0.25", 11, true},
        {"OK", BUTTON_OK, "0.25", 11, true},
        // Reported, and nothing written; the lay-down goes on with the defaults as they stand.
        {"OK with a scale that cannot be read", BUTTON_OK, "big", 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        p.lines.lineCount = 9;
        p.defaults.scale = 0.0f;
        t.platform.clearRecord();
        t.platform.answer(123, {{1013, c.scale}}, c.button);
        if (std::string(c.scale) == "big") t.platform.answer(204, {}, BUTTON_OK);
        if (c.goesOn) t.platform.answer(124, {}, BUTTON_CANCEL);
        layDownRail(p);
        EXPECT_EQ(p.lines.lineCount, c.linesAfter);
        const std::vector<int> shown = t.platform.shownDialogIds();
        EXPECT_EQ(std::count(shown.begin(), shown.end(), 124), c.goesOn ? 1 : 0);
    }
}

TEST_F(LayDownTest, TheCycleLengthDialogIsLeftByItsCloseBox) {
    chooser({"MStr"});
    t.platform.answer(124, DialogAnswer{{}, BUTTON_OK, {{1012, true}}, {}, {}});
    t.platform.answer(150, {{1002, "    0"}}, BUTTON_CANCEL);
    layDownRail(p);
    EXPECT_EQ(p.lines.lineCount, 9);
    EXPECT_EQ(p.options.cycleLength, 0);
    EXPECT_EQ(chosen, 0) << "no object is asked";
    // A moving object in a railway without trains asks it too; its close box ends the command.
    t.platform.answer(124, {}, BUTTON_OK);
    t.platform.answer(150, {{1002, "   20"}}, BUTTON_CANCEL);
    layDownRail(p);
    EXPECT_EQ(p.lines.lineCount, 9);
    EXPECT_EQ(p.options.cycleLength, 0);
}

TEST_F(LayDownTest, TheTypedHeadingIsProposedWithinOneTurn) {
    struct Case {
        const char* typed;
        const char* proposed;
    } cases[] = {{"725", "  5.00"}, {"-30", "330.00"}, {"360", "  0.00"}, {"99999", "279.00"}, {"-720.5", "359.50"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t.platform.answer(124, {{1017, c.typed}}, BUTTON_OK);
        t.platform.answer(131, DialogAnswer{{}, BUTTON_CANCEL, {}, {}, [&](const Dialog& d) {
                              EXPECT_EQ(getControlText(d, 1016), c.proposed);
                          }});
        layDownRail(p);
        EXPECT_EQ(p.lines.lineCount, 9);
    }
}

TEST_F(LayDownTest, TheMenuCommandRedraws) {
    buildMenus(p);
    enableMenusWithRailway(p);
    t.platform.answer(124, {}, BUTTON_OK);
    t.platform.answer(131, {}, BUTTON_OK);
    t.platform.recordingCanvas().clearCalls();
    t.platform.chooseMenu(menu::RAILWAY, 1);
    EXPECT_EQ(p.lines.lineCount, 12);
    EXPECT_FALSE(t.platform.recordingCanvas().calls().empty());
}


}  // namespace
}  // namespace quenda::track_test
