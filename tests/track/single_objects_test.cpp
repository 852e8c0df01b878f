// Switch towers, villages and airport macros: their dialogs, the exact macro lines, the cycle
// length a first tower asks for, and the endpoint asked for at position 0/0.

#include <gtest/gtest.h>

#include <string>

#include "map/flatten_areas.h"
#include "track/single_objects.h"
#include "tools_fixture.h"

namespace quenda {
namespace {

constexpr int CYCLE_DIALOG = 150;
constexpr int ENDPOINT_LIST = 133;
constexpr int TAKE_FIRST_ROW = 1041;

class SingleObjectsTest : public ToolTest {
protected:
    // The include file is a source for the proposed cycle length. Writing one without slots makes
    // the proposal 0 unless a test replaces the file.
    void SetUp() override {
        ToolTest::SetUp();
        folder.write("../includes/00user.inc", "; no slots here\r\n");
    }
    // The angles fill columns 33-47 and 49-63, and the colour is padded to the three columns
    // 89-91, so a one-digit colour leaves 90 and 91 blank and the numbers after it stay in place.
    std::string towerLine(const AngleText& lat, const AngleText& lon, std::string colour) const {
        return "Macro( ..\\Moving\\Switower.api   " + lat.str() + " " + lon.str() + "    0.00 0.250   0.00    " +
               padRight(colour, 3) + "   0     0     0   7000     0     0     0     0     0     0 )";
    }
    // The heading is an odd value that no dialog proposes by default, so finding 123.45 later
    // shows that it came from this endpoint.
    void oneEndpoint() {
        p.endpoints.count = 1;
        Endpoint& e = p.endpoints.entry(1);
        e.lat.assign(" 045:04:00.0000");
        e.lon.assign(" 008:03:00.0000");
        e.heading = 123.45;
        e.rails = 1;
    }
};

TEST_F(SingleObjectsTest, ASwitchTowerTakesThePositionOfTheLastMoveAndItsColour) {
    // A cycle length already set keeps its dialog away, so the tower adds exactly one line.
    p.options.cycleLength = 15;
    DialogAnswer colour;
    colour.texts = {{switch_tower_control::COLOUR, "2"}};
    const AngleText lat = latAt(300, 200), lon = lonAt(300, 200);
    colour.inspect = [&](const Dialog& d) {
        EXPECT_EQ(getControlText(d, switch_tower_control::LATITUDE), lat.str());
        EXPECT_EQ(getControlText(d, switch_tower_control::LONGITUDE), lon.str());
        EXPECT_EQ(getControlText(d, switch_tower_control::COLOUR), "1");
    };
    t.platform.answer(DIALOG_SWITCH_TOWER, colour);
    // The move and the press lie at different points on purpose: the tower must take the position
    // of the move at 300/200, while the press at 500/300 merely ends the wait for the mouse.
    t.platform.queueMouse(move(300, 200));
    t.platform.queueMouse(press(500, 300));
    t.platform.chooseMenu(menu::RAILWAY, railway_item::SWITCH_TOWER);
    ASSERT_EQ(p.lines.lineCount, 10);
    EXPECT_EQ(p.lines.line(10).view(), padRight(towerLine(lat, lon, "2"), LINE_WIDTH));
    EXPECT_EQ(p.lines.line(10).column(89), '2');
    EXPECT_EQ(fieldText(p.lines.line(10).view(), {90, 91}), "  ");
    EXPECT_EQ(redraws(), 1);
    // The tool must release the mouse when it is done.
    EXPECT_FALSE(p.mouse.mouseToolBusy);
}

TEST_F(SingleObjectsTest, TheFirstTowerOfARailwayAsksAReadableCycleLengthAndWritesItsLine) {
    t.platform.answer(DIALOG_SWITCH_TOWER, {}, BUTTON_OK);
    DialogAnswer proposal;
    // Three answers are needed: "abc" is not a number and 0 is no cycle length, so each brings a
    // message and the dialog again, and 15 is accepted. That accounts for the two messages counted
    // below.
    proposal.texts = {{1002, "abc"}};
    proposal.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, 1002), "    0       "); };
    t.platform.answer(CYCLE_DIALOG, proposal);
    t.platform.answer(CYCLE_DIALOG, {{1002, "0"}}, BUTTON_OK);
    t.platform.answer(CYCLE_DIALOG, {{1002, "   15"}}, BUTTON_OK);
    // With no move before it, the press itself supplies the position.
    t.platform.queueMouse(press(500, 300));   // the first event: its own position
    placeSwitchTower(p);
    ASSERT_EQ(p.lines.lineCount, 11);
    EXPECT_EQ(line(10), towerLine(latAt(500, 300), lonAt(500, 300), "1"));
    // The number is right-aligned in four columns after the equals sign, and this line follows the
    // tower's own line.
    EXPECT_EQ(line(11), ";Velto nslot=  15");
    EXPECT_EQ(p.options.cycleLength, 15);
    EXPECT_EQ(t.platform.messageLines().size(), 2u);

    // Later towers do not ask again.
    t.platform.answer(DIALOG_SWITCH_TOWER, {}, BUTTON_OK);
    t.platform.queueMouse(press(510, 300));
    placeSwitchTower(p);
    // The count rises by one, from 11 to 12, because the stored cycle length of 15 makes the
    // question and its line unnecessary.
    EXPECT_EQ(p.lines.lineCount, 12);
}

TEST_F(SingleObjectsTest, TheIncludeFilesSlotsAreTheProposalTakenOnlyWithTheLine) {
    folder.write("../includes/00user.inc", "Uvar( $slots 20 )\r\n");
    t.platform.answer(DIALOG_SWITCH_TOWER, {}, BUTTON_OK);
    DialogAnswer proposal;
    // The cycle length dialog fails to appear here. The proposal of 20 must then not slip into the
    // options, and the tower must not stay in the railway without its companion line.
    proposal.button = DIALOG_NOT_SHOWN;
    proposal.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, 1002), "   20       "); };
    t.platform.answer(CYCLE_DIALOG, proposal);
    t.platform.queueMouse(press(500, 300));
    placeSwitchTower(p);
    EXPECT_EQ(p.lines.lineCount, 9) << "a tower without its cycle length is not written";
    EXPECT_EQ(p.options.cycleLength, 0);
}

TEST_F(SingleObjectsTest, AnInvalidTowerPositionIsRefusedAndCancelWritesNothing) {
    p.options.cycleLength = 15;
    // One mouse press serves both answers: a refused latitude brings the dialog back without
    // asking for a new position. "45:06" is then accepted and written out in full as
    // 045:06:00.0000.
    t.platform.answer(DIALOG_SWITCH_TOWER, {{switch_tower_control::LATITUDE, "north"}}, BUTTON_OK);
    t.platform.answer(DIALOG_SWITCH_TOWER, {{switch_tower_control::LATITUDE, "45:06"}}, BUTTON_OK);
    t.platform.queueMouse(press(500, 300));
    placeSwitchTower(p);
    ASSERT_EQ(p.lines.lineCount, 10);
    EXPECT_EQ(fieldText(p.lines.line(10).view(), macro_columns::latitude), " 045:06:00.0000");
    EXPECT_EQ(t.platform.messageLines(),
              std::vector<std::string>{"The position is no valid coordinate. Please type it again."});

    t.platform.answer(DIALOG_SWITCH_TOWER, {}, BUTTON_CANCEL);
    t.platform.queueMouse(press(500, 300));
    placeSwitchTower(p);
    EXPECT_EQ(p.lines.lineCount, 10);
}

TEST_F(SingleObjectsTest, ATowerThatNeedsTwoLinesIsRefusedBeforeItsDialogWithOneFree) {
    // One line is free, but with the cycle length still zero the tower needs two. The list of
    // shown dialogs holds 130 alone, so the refusal comes before the user has typed anything.
    fillTo(MAX_LINES - 1);
    t.platform.answer(130, {}, BUTTON_OK);
    t.platform.queueMouse(press(500, 300));
    placeSwitchTower(p);
    EXPECT_EQ(shown(), std::vector<int>{130});
    EXPECT_EQ(p.lines.lineCount, MAX_LINES - 1);
}

TEST_F(SingleObjectsTest, AVillageWithRoadsAndSizeThreeAtTheClick) {
    DialogAnswer village;
    village.texts = {{village_control::SIZE, "3"}};
    village.inspect = [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, village_control::HEADING), "  0.00");
        EXPECT_EQ(getControlText(d, village_control::SIZE), "  2");
        EXPECT_TRUE(getControlFlag(d, village_control::ROADS));
    };
    t.platform.answer(DIALOG_VILLAGE, village);
    // Unlike the switch tower, the village ignores the earlier move and takes the place of the
    // press at 500/300.
    t.platform.queueMouse(move(450, 250));
    t.platform.queueMouse(press(500, 300, KEY_STATE_RIGHT));
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::TOWN);
    ASSERT_EQ(p.lines.lineCount, 10);
    // After the heading, the third number is the roads flag, in column 101, and the next one is
    // the size, which starts in column 105. The proposed size was 2, so the 3 shows that the typed
    // value was used.
    const std::string expected = "Macro( ..\\Details\\Village1.api  " + latAt(500, 300).str() + " " +
                                 lonAt(500, 300).str() + "    0.00 0.250   0.00    0     0     1   3     7000" +
                                 "     0     0     0     0     0     0 )";
    EXPECT_EQ(p.lines.line(10).view(), padRight(expected, LINE_WIDTH));
    EXPECT_EQ(fieldText(p.lines.line(10).view(), {105, 107}), "3  ");
    EXPECT_EQ(redraws(), 1);

    // The size and roads are remembered; a size of 7 is written as typed.
    DialogAnswer again;
    again.texts = {{village_control::SIZE, "7"}};
    again.flags = {{village_control::ROADS, false}};
    again.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, village_control::SIZE), "  3"); };
    t.platform.answer(DIALOG_VILLAGE, again);
    t.platform.queueMouse(press(500, 300));
    placeTownWithMouse(p);
    // The cleared roads box turns the third number from 1 to 0, and the 7 stands in the size field
    // without being limited to a smaller value.
    EXPECT_EQ(fieldText(p.lines.line(11).view(), {85, 107}), "    0     0     0   7  ");
}

// Text that is not a number, or a size of four digits where the field has three columns, ends the
// command silently. The single dialog in the list shows that it is not asked again, in contrast to
// a heading that is a number but too wide.
TEST_F(SingleObjectsTest, AnUnreadableHeadingOrSizeAddsNothingWithoutAMessage) {
    // Degrees are turned into radians: 8.05 degrees is about 0.14. Neither value is zero, so no
    // endpoint is asked for.
    const double lon = 8.05 * TWO_PI_APPROX / 360.0, lat = 45.05 * TWO_PI_APPROX / 360.0;
    struct Case {
        int control;
        const char* typed;
    } cases[] = {{village_control::HEADING, "east"}, {village_control::SIZE, "1234"}, {village_control::SIZE, "x"}};
    for (const Case& c : cases) {
        // Clears what the previous round recorded, so the list of dialogs and the messages belong
        // to one case.
        forget();
        t.platform.answer(DIALOG_VILLAGE, {{c.control, c.typed}}, BUTTON_OK);
        insertVillage(p, lon, lat);
        EXPECT_EQ(p.lines.lineCount, 9) << c.typed;
        EXPECT_EQ(shown(), std::vector<int>{DIALOG_VILLAGE}) << c.typed;
        EXPECT_TRUE(t.platform.messageLines().empty()) << c.typed;
    }
}

TEST_F(SingleObjectsTest, AHeadingBeyondItsFieldOrAnInvalidPositionAsksAgain) {
    // The dialog shows again with what was typed; each answer mends one field.
    t.platform.answer(DIALOG_VILLAGE, {{village_control::HEADING, "1000.5"}}, BUTTON_OK);
    t.platform.answer(DIALOG_VILLAGE, {{village_control::HEADING, "90.0"}, {village_control::LATITUDE, "somewhere"}},
                      BUTTON_OK);
    // This answer changes the latitude alone. The 90.00 found in the line below was typed in the
    // round before and must have survived the refusal.
    t.platform.answer(DIALOG_VILLAGE, {{village_control::LATITUDE, " 045:03:00.0000"}}, BUTTON_OK);
    insertVillage(p, 8.05 * TWO_PI_APPROX / 360.0, 45.05 * TWO_PI_APPROX / 360.0);
    ASSERT_EQ(p.lines.lineCount, 10);
    EXPECT_EQ(fieldText(p.lines.line(10).view(), {79, 84}), " 90.00");
    EXPECT_EQ(fieldText(p.lines.line(10).view(), macro_columns::latitude), " 045:03:00.0000");
    EXPECT_EQ(t.platform.messageLines().size(), 2u);
    EXPECT_EQ(redraws(), 0) << "the caller redraws";
}

// A position typed with a German decimal comma is written with the point, never with the comma
// (the simulator's compiler would not read it) nor without its fraction.
TEST_F(SingleObjectsTest, APositionTypedWithADecimalCommaIsWrittenWithThePoint) {
    const double lon = 8.05 * TWO_PI_APPROX / 360.0, lat = 45.05 * TWO_PI_APPROX / 360.0;
    t.platform.answer(DIALOG_VILLAGE, {{village_control::LATITUDE, " 045:03:00,5"}}, BUTTON_OK);
    insertVillage(p, lon, lat);
    ASSERT_EQ(p.lines.lineCount, 10);
    // The village keeps the digits as typed, swaps the comma for the point and fills the 15
    // columns with blanks.
    EXPECT_EQ(fieldText(p.lines.line(10).view(), macro_columns::latitude), " 045:03:00.5   ");

    t.platform.answer(DIALOG_AIRPORT_MACRO, {{1013, " 008:04:30,25"}}, BUTTON_OK);
    placeAirportMacro(p, lon, lat);
    ASSERT_EQ(p.lines.lineCount, 11);
    EXPECT_EQ(fieldText(p.lines.line(11).view(), macro_columns::longitude), " 008:04:30.25  ");

    // Set so that the tower adds one line and the count goes from 11 to 12.
    p.options.cycleLength = 15;
    t.platform.answer(DIALOG_SWITCH_TOWER, {{switch_tower_control::LATITUDE, "45:03:00,5"}}, BUTTON_OK);
    t.platform.queueMouse(press(500, 300));
    t.platform.chooseMenu(menu::RAILWAY, railway_item::SWITCH_TOWER);
    ASSERT_EQ(p.lines.lineCount, 12);
    // The tower rewrites its position in full, so the same half second appears with four decimals
    // and a three-digit degree, where the village left it as typed.
    EXPECT_EQ(fieldText(p.lines.line(12).view(), macro_columns::latitude), " 045:03:00.5000");
}

// The airport macro writes its fields as typed; its decimal fields (height, scale, heading) take a
// decimal comma as the point, as the compiler reads only the point. Its whole-number fields stay
// as typed.
TEST_F(SingleObjectsTest, TheDecimalFieldsOfAnAirportMacroTypedWithACommaAreWrittenWithThePoint) {
    const double lon = 8.05 * TWO_PI_APPROX / 360.0, lat = 45.05 * TWO_PI_APPROX / 360.0;
    // The height is typed with its leading blanks, and they remain: "  12,5" becomes "  12.5 ",
    // padded on the right to seven columns. The scale fills its five columns exactly, and the
    // heading gains one blank.
    t.platform.answer(DIALOG_AIRPORT_MACRO, {{1014, "  12,5"}, {1015, "0,500"}, {1016, "45,25"}, {1017, "   2"}},
                      BUTTON_OK);
    placeAirportMacro(p, lon, lat);
    ASSERT_EQ(p.lines.lineCount, 10);
    const std::string_view placed = p.lines.line(10).view();
    EXPECT_EQ(fieldText(placed, macro_columns::height), "  12.5 ");
    EXPECT_EQ(fieldText(placed, macro_columns::scale), "0.500");
    EXPECT_EQ(fieldText(placed, macro_columns::heading), "45.25 ");
    EXPECT_EQ(fieldText(placed, macro_columns::p6), "   2");
}

TEST_F(SingleObjectsTest, AVillageAtPositionZeroAsksForAnEndpointAndTakesItsHeading) {
    oneEndpoint();
    t.platform.answer(ENDPOINT_LIST, {}, BUTTON_CANCEL);
    // Cancelling the endpoint list ends the command before the village dialog, and nothing is
    // added.
    insertVillageAtEndpoint(p);
    EXPECT_EQ(p.lines.lineCount, 9);

    t.platform.answer(ENDPOINT_LIST, {}, TAKE_FIRST_ROW);
    DialogAnswer village;
    village.inspect = [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, village_control::HEADING), "123.45");
        EXPECT_EQ(getControlText(d, village_control::LATITUDE), " 045:04:00.0000");
    };
    t.platform.answer(DIALOG_VILLAGE, village);
    // Position 0/0 stands for "no position given", so this call also goes through the endpoint
    // list. Both the dialog and the written line then carry the endpoint's place and heading.
    insertVillage(p, 0.0, 0.0);
    ASSERT_EQ(p.lines.lineCount, 10);
    EXPECT_EQ(fieldText(p.lines.line(10).view(), {33, 63}), " 045:04:00.0000  008:03:00.0000");
    EXPECT_EQ(fieldText(p.lines.line(10).view(), {79, 84}), "123.45");
}

TEST_F(SingleObjectsTest, AnAirportMacroWithItsDefaults) {
    // These three defaults reappear in the expected line as 7000, 3 and 4, which ties each to its
    // column.
    p.defaults.visibility = 7000;
    p.defaults.param11 = 3;
    p.defaults.param12 = 4;
    t.platform.answer(DIALOG_AIRPORT_MACRO, {}, BUTTON_OK);
    t.platform.queueMouse(press(500, 300));
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::AIRPORT_MACRO);
    ASSERT_EQ(p.lines.lineCount, 10);
    // The "v2=" text is counted into the widths: with the number after it, it takes twelve
    // columns, as much as two ordinary fields. The closing bracket therefore ends in column 152,
    // as it does for towers and villages.
    const std::string expected = "Macro( ..\\API\\HANGAR10.API      " + latAt(500, 300).str() + " " +
                                 lonAt(500, 300).str() + "   10.00 1.000   0.00    1     0     0     0   7000" +
                                 "     3     4  v2=      0     0     0 )";
    EXPECT_EQ(p.lines.line(10).view(), padRight(expected, LINE_WIDTH));
    EXPECT_EQ(fieldText(p.lines.line(10).view(), {151, 152}), " )");
    EXPECT_EQ(redraws(), 1);
}

TEST_F(SingleObjectsTest, AnAirportMacroIsPlacedAtAnEndpointOrRefusedWithAnInvalidPosition) {
    oneEndpoint();
    t.platform.answer(ENDPOINT_LIST, {}, TAKE_FIRST_ROW);
    DialogAnswer airport;
    // The first answer combines a new macro path with an unreadable latitude. The path is not
    // typed again in the second answer, so finding TOWER.API in the line shows that the refused
    // dialog kept it, as it kept the endpoint's heading.
    airport.texts = {{1029, "..\\API\\TOWER.API"}, {1002, "x"}};
    t.platform.answer(DIALOG_AIRPORT_MACRO, airport);
    DialogAnswer fixed;
    fixed.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, 1016), "123.45"); };
    fixed.texts = {{1002, " 045:04:30.0000"}};
    t.platform.answer(DIALOG_AIRPORT_MACRO, fixed);
    placeAirportMacro(p, 0.0, 0.0);
    ASSERT_EQ(p.lines.lineCount, 10);
    EXPECT_EQ(line(10).substr(0, 47), "Macro( ..\\API\\TOWER.API          045:04:30.0000");
    EXPECT_EQ(fieldText(p.lines.line(10).view(), {79, 84}), "123.45");
    EXPECT_EQ(t.platform.messageLines().size(), 1u);

    t.platform.answer(DIALOG_AIRPORT_MACRO, {}, BUTTON_CANCEL);
    // A position other than 0/0 goes straight to the airport dialog, and cancelling that leaves
    // the railway unchanged.
    placeAirportMacro(p, 0.1, 0.8);
    EXPECT_EQ(p.lines.lineCount, 10);
}

}  // namespace
}  // namespace quenda
