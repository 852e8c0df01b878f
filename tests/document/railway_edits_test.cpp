// Shifting, lifting and the global change of train numbers and visibility, through their dialogs.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/menus.h"
#include "document/railway_edits.h"
#include "edits_fixture.h"
#include "help/message_dialogs.h"
#include "track/rail_catalogue.h"

namespace quenda::edits_test {
namespace {

// Builds an expected line by replacing one column range and dropping trailing blanks, which is
// also the form that body() is compared in. Ranges count from 1 and include both ends: {49, 63} is
// 15 columns, exactly the length of " 011:05:10.0000". A value of another length would not line up
// with what the edits write.
std::string withField(std::string text, Field field, std::string_view value) {
    putField(text, field, value);
    return trimRight(text);
}

// Every kind that a shift moves, and lines that it must leave as they are.
const std::string MACRO = macroText("Rails", "R1100", " 048:05:00.0000", " 011:05:00.0000", 2.5);
const std::string ADD_EP = endpointText(EndpointKind::Add, " 048:05:10.0000", " 011:05:10.0000", 12.0);
// South and west, and within seconds of the prime meridian: the shift crosses it.
const std::string MID_EP = endpointText(EndpointKind::Mid, "-033:20:05.5000", "-000:00:05.0000", 4.0);
const std::string EXP_EP = endpointText(EndpointKind::Exp, " 048:06:00.0000", " 011:06:00.0000", 8.0);
const std::string DEL_EP = endpointText(EndpointKind::Del, " 048:07:00.0000", " 011:07:00.0000", 8.0);
// The coordinates start in different columns from kind to kind. Here the sign column of the
// latitude is 9 and that of the longitude 25, while a RefPoint has them at 24 and 40. An extra
// blank in one of these texts would break the ranges in the shift table.
const std::string AREA = "Area( b  048:01:00.0000  011:01:00.0000 10 )";
const std::string REF_POINT = "RefPoint( 7 :EndR 0.25  048:01:30.0000  011:01:30.0000 )";
// Several of these lines resemble ones that do move: ";acro(" is a Macro line with its first
// letter replaced, and the RefPoint differs from the moving one by its leading tab. Later tests
// pick entries by index (0 marker, 1 trigonometrical point, 3 flatten area), so new lines belong
// at the end. The flatten entry is one string made of two adjacent literals.
const std::vector<std::string> UNMOVED = {
    ";Velto Marker  048:01:00.0000  011:01:00.0000  3",
    ";Velto TrigPt  048:02:00.0000  011:02:00.0000   512.50",
    ";Velto Bitmap  048:10:00 048:00:00 011:00:00 011:10:00  640  480 ..\\texture\\map.bmp",
    ";Velto flatten=1000 048:01:00, 011:01:00, 048:01:10, 011:01:00, 048:01:10, 011:01:10, 048:01:00,"
    " 011:01:10",
    ";acro( ..\\Rails\\R1100.api     048:03:00.0000  011:03:00.0000    0.00 0.250  45.00",
    "\tRefPoint( 7 :L1 0.25 048:01:00.0000 011:01:00.0000 )",
    " 048:01:00.0000  011:01:00.0000   100",
};

// The seven moving lines come first, in the order of the case table in the first shift test, and
// the unmoved ones follow. That test finds its lines by position, so both orders must change
// together.
std::vector<std::string> shiftedBody() {
    std::vector<std::string> body = {MACRO, ADD_EP, MID_EP, EXP_EP, DEL_EP, AREA, REF_POINT};
    body.insert(body.end(), UNMOVED.begin(), UNMOVED.end());
    return body;
}

// The button is left at its default, which acts as OK, so the answer both picks the amount and
// confirms it.
DialogAnswer choose(int radio) {
    DialogAnswer a;
    a.flags = {{radio, true}};
    return a;
}

using ShiftTest = EditsTest;

TEST_F(ShiftTest, TenSecondsEastOrNorthMovesEachKindInItsOwnColumnsOnly) {
    struct Case {
        const std::string* text;
        // Each kind has its own pair of column ranges. The whole line is compared after one range
        // is replaced, so a shift that also touched the other coordinate, the height or a
        // neighbouring column would fail.
        Field lon, lat;
        const char* east;    // the longitude after 10 seconds east
        const char* north;   // the latitude after 10 seconds north
    } cases[] = {
        {&MACRO, {49, 63}, {33, 47}, " 011:05:10.0000", " 048:05:10.0000"},
        {&ADD_EP, {28, 42}, {13, 27}, " 011:05:20.0000", " 048:05:20.0000"},
        {&MID_EP, {28, 42}, {13, 27}, " 000:00:05.0000", "-033:19:55.5000"},
        {&EXP_EP, {28, 42}, {13, 27}, " 011:06:10.0000", " 048:06:10.0000"},
        {&DEL_EP, {28, 42}, {13, 27}, " 011:07:10.0000", " 048:07:10.0000"},
        {&AREA, {25, 39}, {9, 23}, " 011:01:10.0000", " 048:01:10.0000"},
        {&REF_POINT, {40, 54}, {24, 38}, " 011:01:40.0000", " 048:01:40.0000"},
    };
    for (bool eastward : {true, false}) {
        SCOPED_TRACE(eastward ? "west-east" : "north-south");
        // The lines are loaded afresh for each direction, so the northward pass starts from the
        // original longitudes and not from those already moved east.
        railway(shiftedBody());
        const std::vector<std::string> before = texts();
        if (eastward) {
            t.platform.answer(DIALOG_SHIFT_WEST_EAST, choose(1089));
            shiftRailwayWestEast(p);
        } else {
            // The two dialogs number their directions oppositely: 1089 means ten seconds east
            // there, but ten seconds north is 1084 here.
            t.platform.answer(DIALOG_SHIFT_NORTH_SOUTH, choose(1084));
            shiftRailwayNorthSouth(p);
        }
        for (std::size_t k = 0; k < std::size(cases); ++k) {
            const Case& c = cases[k];
            // Example for the Mid endpoint: -000:00:05 plus ten seconds crosses the meridian and
            // gives " 000:00:05.0000" with a blank for the sign. Northward, -033:20:05.5 moves
            // towards zero and gives -033:19:55.5, so the sign applies to the whole angle and not
            // to the degrees alone.
            const std::string expected = eastward ? withField(*c.text, c.lon, c.east) : withField(*c.text, c.lat, c.north);
            EXPECT_EQ(body(static_cast<int>(k) + 1), expected) << k;
        }
        for (std::size_t k = 0; k < UNMOVED.size(); ++k) {
            EXPECT_EQ(body(static_cast<int>(std::size(cases) + k) + 1), trimRight(UNMOVED[k])) << k;
        }
        // The header holds the scenery limits, which a shift leaves where they are. texts() is a
        // vector counted from 0 while lines count from 1, hence n - 1.
        for (int n = 1; n <= HEADER_LINES; ++n) EXPECT_EQ(line(n), before[static_cast<std::size_t>(n - 1)]);
        // The pass rebuilt the endpoint table from the moved lines, and the map was drawn again.
        ASSERT_EQ(p.endpoints.count, 1);
        // Of the four endpoint lines just the Add endpoint is in the table. Its longitude follows
        // an eastward shift, 011:05:10 to 011:05:20, and must stay as it was when the latitude
        // moves.
        EXPECT_EQ(p.endpoints.entry(1).lon.str(), eastward ? " 011:05:20.0000" : " 011:05:10.0000");
        EXPECT_EQ(redraws(), 1);
        EXPECT_TRUE(folder.exists("Railtmp.tmp"));
    }
}

// Coordinates are rewritten as text with four decimals, so a shift and its opposite must round
// back to the same digits. The pair with 0.1 seconds matters most here, since that amount has no
// exact binary value.
TEST_F(ShiftTest, OneWayAndBackGivesTheIdenticalBuffer) {
    struct Case {
        int dialog, there, back;
    } cases[] = {
        {DIALOG_SHIFT_WEST_EAST, 1089, 1084},   // 10 seconds east, then west
        {DIALOG_SHIFT_WEST_EAST, 1085, 1088},   // 1 second west, then east
        {DIALOG_SHIFT_NORTH_SOUTH, 1086, 1087}, // 0.1 seconds north, then south
        {DIALOG_SHIFT_NORTH_SOUTH, 1089, 1084}, // 10 seconds south, then north
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog << " " << c.there << " " << c.back);
        railway(shiftedBody());
        const std::vector<std::string> before = texts();
        for (int button : {c.there, c.back}) {
            t.platform.answer(c.dialog, choose(button));
            c.dialog == DIALOG_SHIFT_WEST_EAST ? shiftRailwayWestEast(p) : shiftRailwayNorthSouth(p);
            // Without this check two shifts that both did nothing would also give the identical
            // buffer.
            if (button == c.there) {
                EXPECT_NE(texts(), before);
            }
        }
        EXPECT_EQ(texts(), before);
    }
}

// Across the six buttons the amounts run 10, 1, 0.1, 0.1, 1 and 10 seconds. The first three go
// west in one dialog and north in the other, and the last three go east or south. A sign rule
// shared by both axes would therefore turn one of them round.
TEST_F(ShiftTest, EachButtonGivesItsAmountAndDirection) {
    struct Case {
        int button;
        const char* east;    // 011:05:00 shifted west-east
        const char* north;   // 048:05:00 shifted north-south
    } cases[] = {
        {1084, " 011:04:50.0000", " 048:05:10.0000"}, {1085, " 011:04:59.0000", " 048:05:01.0000"},
        {1086, " 011:04:59.9000", " 048:05:00.1000"}, {1087, " 011:05:00.1000", " 048:04:59.9000"},
        {1088, " 011:05:01.0000", " 048:04:59.0000"}, {1089, " 011:05:10.0000", " 048:04:50.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        railway({MACRO});
        t.platform.answer(DIALOG_SHIFT_WEST_EAST, choose(c.button));
        shiftRailwayWestEast(p);
        EXPECT_EQ(p.lines.line(HEADER_LINES + 1).columns({49, 63}), c.east);
        // The line is loaded again so that each result is one shift away from 048:05:00 or
        // 011:05:00 and the amounts do not add up.
        railway({MACRO});
        t.platform.answer(DIALOG_SHIFT_NORTH_SOUTH, choose(c.button));
        shiftRailwayNorthSouth(p);
        EXPECT_EQ(p.lines.line(HEADER_LINES + 1).columns({33, 47}), c.north);
    }
    EXPECT_EQ(shiftForButton(ShiftAxis::WestEast, shift_dialog::NO_SHIFT), 0.0);
}

// A shift of zero must not be carried out as a pass over the lines, because that would still
// redraw the map and leave the temporary file behind. Both ways of declining are tried: OK with no
// amount, and Cancel with an amount already chosen, which has to be discarded.
TEST_F(ShiftTest, NoAmountOrCancelChangesNothingAndRunsNoPass) {
    struct Case {
        const char* what;
        DialogAnswer answer;
    } cases[] = {
        {"OK with Cancel chosen", DialogAnswer{}},
        {"Cancel after choosing an amount", DialogAnswer{{}, BUTTON_CANCEL, {{1089, true}}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        railway(shiftedBody());
        const std::vector<std::string> before = texts();
        // The answer is copied because the case is const and the check is added to it. In the
        // second case the answer sets 1089, yet the check expects it clear, so it has to see the
        // dialog before the answer is entered.
        DialogAnswer answer = c.answer;
        // The dialog opens with no amount chosen.
        answer.inspect = [](const Dialog& d) {
            EXPECT_TRUE(getControlFlag(d, shift_dialog::NO_SHIFT));
            for (int id = shift_dialog::FIRST_AMOUNT; id <= shift_dialog::LAST_AMOUNT; ++id)
                EXPECT_FALSE(getControlFlag(d, id)) << id;
        };
        t.platform.answer(DIALOG_SHIFT_WEST_EAST, answer);
        shiftRailwayWestEast(p);
        EXPECT_EQ(texts(), before);
        EXPECT_EQ(redraws(), 0);
        EXPECT_FALSE(folder.exists("Railtmp.tmp"));
    }
}

TEST_F(ShiftTest, FieldsThatCannotBeReadAreLeftAndCountedInOneMessageLine) {
    // One damaged digit makes the whole field unreadable, and the line must stay exactly as it is,
    // without a partly rewritten coordinate.
    const std::string badMacro = withField(MACRO, {49, 63}, " 011:0x:00.0000");
    const std::string badEndpoint = withField(ADD_EP, {28, 42}, "  east of here ");
    for (bool reporting : {true, false}) {
        SCOPED_TRACE(reporting ? "Extense Info on" : "Extense Info off");
        p.switches.reportUnreadableNumbers = reporting;
        railway({badMacro, badEndpoint, MACRO, badMacro});
        t.platform.answer(DIALOG_SHIFT_WEST_EAST, choose(1089));
        shiftRailwayWestEast(p);
        EXPECT_EQ(body(1), badMacro);
        EXPECT_EQ(body(2), badEndpoint);
        EXPECT_EQ(body(3), withField(MACRO, {49, 63}, " 011:05:10.0000"));
        EXPECT_EQ(body(4), badMacro);
        // No box per field: the shift and its redraw count the damaged lines once each.
        EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_SHIFT_WEST_EAST});
        const std::vector<std::string> messages = t.platform.messageLines();
        // Messages are counted here instead of comparing the whole list, because a shift also
        // reports the kinds that it did not move. The second count catches a further message about
        // unreadable values with another number or wording.
        EXPECT_EQ(std::count(messages.begin(), messages.end(),
                             "3 lines hold a value that cannot be read; the first is line 10."),
                  1);
        EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                                [](const std::string& m) { return m.find("cannot be read") != std::string::npos; }),
                  1);
    }
}

// The scenery limits are named after each shift, the other kinds just when the railway has such
// lines. Names follow a fixed order, and a kind is named once however many lines it has: the
// indented RefPoint and the indented coordinate line together give one entry.
TEST_F(ShiftTest, AMessageLineNamesTheKindsThatStayWhereTheyAre) {
    const std::string elevationArea = "Area16N 0 0 0 0";
    struct Case {
        const char* what;
        std::vector<std::string> body;
        int language;
        // The German texts are Latin-1 bytes. A literal is cut after an escape such as \xe4 when
        // the next letter is a hexadecimal digit, as the c of "chen" is; otherwise the compiler
        // would take that letter into the escape.
        const char* message;
    } cases[] = {
        {"every kind", [] {
             std::vector<std::string> b = shiftedBody();
             b.push_back("Area16N 0 0 0 0");
             return b;
         }(), 0x409,
         "Not moved by the shift: the scenery limits, markers, trigonometrical points, background bitmaps, "
         "flatten areas, elevation areas, inactive objects, indented object blocks."},
        {"markers and trig points", {MACRO, UNMOVED[0], UNMOVED[1]}, 0x409,
         "Not moved by the shift: the scenery limits, markers, trigonometrical points."},
        {"nothing of them", {MACRO, ADD_EP}, 0x409, "Not moved by the shift: the scenery limits."},
        // The names the German dialogs give these kinds.
        {"German", {MACRO, UNMOVED[3], elevationArea}, LANGUAGE_ID_GERMAN,
         "Nicht verschoben: die Szeneriegrenzen, Einebnungsfl\xe4" "chen, H\xf6henfl\xe4" "chen."},
        {"every kind, German", [] {
             std::vector<std::string> b = shiftedBody();
             b.push_back("Area16N 0 0 0 0");
             return b;
         }(), LANGUAGE_ID_GERMAN,
         "Nicht verschoben: die Szeneriegrenzen, Marken, trigonometrische Punkte, Hintergrundbilder, "
         "Einebnungsfl\xe4" "chen, H\xf6henfl\xe4" "chen, inaktive Objekte, einger\xfc" "ckte Objektbl\xf6" "cke."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.platform.setLanguage(c.language);
        railway(c.body);
        t.platform.answer(DIALOG_SHIFT_WEST_EAST, choose(1089));
        shiftRailwayWestEast(p);
        // The complete list is compared, so the shift may report nothing else, and messages from
        // an earlier case must not remain.
        EXPECT_EQ(t.platform.messageLines(), std::vector<std::string>{c.message});
    }
    // No shift, no message.
    railway({MACRO});
    t.platform.answer(DIALOG_SHIFT_WEST_EAST, DialogAnswer{});
    shiftRailwayWestEast(p);
    EXPECT_TRUE(t.platform.messageLines().empty());
}

// A tiny negative remainder or a negative zero would print as "-000:00:00.0000" and change the
// file although the place is the same. The sign has to be decided from the rounded value.
TEST_F(ShiftTest, AZeroCoordinateComesBackWithoutAMinus) {
    // On the meridian and the equator, and a second off them: east or north and back.
    const std::string onZero = macroText("Rails", "R1100", " 000:00:00.0000", " 000:00:00.0000", 2.5);
    // One second north takes this latitude exactly to zero, and one second south must bring back
    // its minus. Its longitude of +1 second goes to -9 in the ten second westward case and has to
    // return without a sign.
    const std::string nearZero = endpointText(EndpointKind::Add, "-000:00:01.0000", " 000:00:01.0000", 12.0);
    struct Case {
        int dialog, there, back;
    } cases[] = {
        {DIALOG_SHIFT_WEST_EAST, 1089, 1084},   {DIALOG_SHIFT_WEST_EAST, 1088, 1085},
        {DIALOG_SHIFT_WEST_EAST, 1084, 1089},   {DIALOG_SHIFT_WEST_EAST, 1087, 1086},
        {DIALOG_SHIFT_NORTH_SOUTH, 1084, 1089}, {DIALOG_SHIFT_NORTH_SOUTH, 1085, 1088},
        {DIALOG_SHIFT_NORTH_SOUTH, 1089, 1084},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog << " " << c.there << " " << c.back);
        railway({onZero, nearZero});
        const std::vector<std::string> before = texts();
        for (int button : {c.there, c.back}) {
            t.platform.answer(c.dialog, choose(button));
            c.dialog == DIALOG_SHIFT_WEST_EAST ? shiftRailwayWestEast(p) : shiftRailwayNorthSouth(p);
        }
        EXPECT_EQ(texts(), before);
    }
}

// ---- lifts ----

using LiftTest = EditsTest;

// A lift step is a quarter metre. Macro lines hold metres, so 2.50 becomes 2.75; endpoint lines
// hold quarter metres, so 12.00 becomes 13.00. Using one step for both would pull track and
// endpoints apart.
TEST_F(LiftTest, EndpointsAndRaisedObjectsRiseWhileTowersVillagesAndGroundObjectsStay) {
    const std::string tower = macroText("Moving", "Switower", " 048:05:00.0000", " 011:05:00.0000", 3.0);
    const std::string village = macroText("Details", "Village1", " 048:05:00.0000", " 011:05:00.0000", 3.0);
    // A height of 0.00 marks an object as standing on the ground, and that is what keeps it out of
    // the lift, not its name or kind.
    const std::string onGround = macroText("Rails", "R1100", " 048:05:00.0000", " 011:05:00.0000", 0.0);
    const std::string badHeight = withField(MACRO, {64, 71}, "  2.5x  ");
    const std::string badEndpoint = withField(ADD_EP, {49, 56}, "  high  ");
    // This object has Tower in its name but must rise: the exception is for the switch tower, and
    // a looser match on the name would wrongly hold this line down.
    const std::string airport = withField(MACRO, {1, 32}, "Macro( ap\\Tower.api");
    railway({MACRO, ADD_EP, MID_EP, tower, village, onGround, badHeight, badEndpoint, airport, UNMOVED[1]});
    const std::vector<std::string> before = texts();

    liftRailwayUp(p);
    EXPECT_EQ(body(1), withField(MACRO, {64, 71}, "    2.75"));
    EXPECT_EQ(body(2), withField(ADD_EP, {49, 56}, "   13.00"));   // quarter metres
    EXPECT_EQ(body(3), withField(MID_EP, {49, 56}, "    5.00"));
    for (int k : {4, 5, 6, 7, 8, 10}) EXPECT_EQ(body(k), before[static_cast<std::size_t>(HEADER_LINES + k - 1)]) << k;
    EXPECT_EQ(body(9), withField(airport, {64, 71}, "    2.75"));
    // The pass keeps the table in step; a lift does not redraw.
    EXPECT_EQ(p.endpoints.entry(1).height, 13.0);
    EXPECT_EQ(redraws(), 0);

    // Lowering must skip the same lines as raising, or the pair would not restore the buffer.
    liftRailwayDown(p);
    EXPECT_EQ(texts(), before);
}

TEST_F(LiftTest, HeightsThatCannotBeReadAreCountedInOneMessageLine) {
    const std::string badHeight = withField(MACRO, {64, 71}, "  2.5x  ");
    const std::string badEndpoint = withField(ADD_EP, {49, 56}, "  high  ");
    railway({badHeight, MACRO, badEndpoint, badHeight});
    liftRailwayUp(p);
    EXPECT_EQ(body(1), badHeight);
    EXPECT_EQ(body(3), badEndpoint);
    EXPECT_TRUE(t.platform.shownDialogIds().empty());
    // The whole list can be compared here: unlike a shift, a lift has no message about kinds left
    // in place.
    EXPECT_EQ(t.platform.messageLines(),
              std::vector<std::string>{"3 lines hold a value that cannot be read; the first is line 10."});
}

// An object that reaches 0.00 becomes a ground object, so the opposite lift can no longer bring it
// back: 0.25 down gives 0.00, and up leaves 0.00. The user is told because this is the one step of
// a lift that cannot be undone by lifting the other way. Reaching zero from below, -0.25 up,
// counts as well.
TEST_F(LiftTest, ObjectsBroughtDownToZeroAreCountedInAMessageLine) {
    const std::string low = withField(MACRO, {64, 71}, "    0.25");
    const std::string below = withField(MACRO, {64, 71}, "   -0.25");
    const std::string high = withField(MACRO, {64, 71}, "    5.00");
    struct Case {
        // One object and several need different sentences in both languages, so each form has a
        // case. The endpoint in the first case goes from 12.00 to 11.00 and does not add to the
        // count.
        const char* what;
        std::vector<std::string> body;
        bool down;
        int language;
        std::vector<std::string> messages;
    } cases[] = {
        {"two down to zero", {low, high, low, ADD_EP}, true, 0x409,
         {"2 objects now stand at height 0.00; later lifts leave them there."}},
        {"one up to zero", {below, high}, false, 0x409,
         {"1 object now stands at height 0.00; later lifts leave it there."}},
        {"German", {low, low}, true, LANGUAGE_ID_GERMAN,
         {"2 Objekte stehen jetzt auf H\xf6he 0.00; sp\xe4teres Anheben oder Absenken l\xe4sst sie dort."}},
        {"German, one", {below}, false, LANGUAGE_ID_GERMAN,
         {"1 Objekt steht jetzt auf H\xf6he 0.00; sp\xe4teres Anheben oder Absenken l\xe4sst es dort."}},
        {"none reaches zero", {low, high}, false, 0x409, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.platform.setLanguage(c.language);
        railway(c.body);
        c.down ? liftRailwayDown(p) : liftRailwayUp(p);
        EXPECT_EQ(t.platform.messageLines(), c.messages);
    }
    // Once at 0.00 an object stays there.
    t.platform.setLanguage(0x409);
    railway({low});
    liftRailwayDown(p);
    EXPECT_EQ(body(1), withField(MACRO, {64, 71}, "    0.00"));
    liftRailwayUp(p);
    EXPECT_EQ(body(1), withField(MACRO, {64, 71}, "    0.00"));
}

TEST_F(LiftTest, TheMenuItemsLiftOnlyIn3DRailways) {
    buildMenus(p);
    railway({MACRO});
    enableMenusWithRailway(p);
    // Railway/Mesh: Lift up is item 8, Lift down item 9.
    EXPECT_EQ(t.platform.menuItemState(3, 8), MENU_ENABLED);
    t.platform.chooseMenu(3, 8);
    t.platform.chooseMenu(3, 8);
    // Two steps up from 2.50 give 3.00, and one down gives 2.75. The uneven numbers show that each
    // menu item reaches its own direction.
    EXPECT_EQ(body(1), withField(MACRO, {64, 71}, "    3.00"));
    t.platform.chooseMenu(3, 9);
    EXPECT_EQ(body(1), withField(MACRO, {64, 71}, "    2.75"));
}

// ---- global changes ----

class GlobalChangeTest : public EditsTest {
protected:
    // The global change looks up an object's kind in the catalogue by its name, so the names used
    // in the lines below must be entered here. A moving object has its ordinary kind plus
    // MOVING_KIND_OFFSET, which is how Loco401 differs from R1100 although both are straight.
    void SetUp() override {
        p.catalogue.editRecord(1) = railType("R1100", KIND_STRAIGHT);
        p.catalogue.editRecord(2) = railType("Loco401", KIND_STRAIGHT + MOVING_KIND_OFFSET);
        p.catalogue.editRecord(3) = railType("Highway1", KIND_HIGHWAY);
        p.catalogue.editRecord(4) = railType("Abc", KIND_STRAIGHT + MOVING_KIND_OFFSET);
    }
    static RailType railType(std::string_view name, int kind) {
        RailType r;
        r.name.assign(name);
        r.kind = kind;
        r.endCount = 2;
        return r;
    }
    void answerValues(const char* from, const char* to, int button = BUTTON_OK) {
        t.platform.answer(DIALOG_CHANGE_VALUES, {{1002, from}, {1013, to}}, button);
    }
};

// This line carries train 401 like the others, so its kind alone must protect it from the change
// of train numbers.
const std::string STATIC_RAIL = macroText("Rails", "R1100", " 048:05:00.0000", " 011:05:00.0000", 0.0, 401);
const std::string TRAIN = macroText("Moving", "Loco401", " 048:05:00.0000", " 011:05:00.0000", 0.0, 401);
const std::string HIGHWAY = macroText("Roads", "Highway1", " 048:05:00.0000", " 011:05:00.0000", 0.0, 401);
const std::string TRAIN_4401 = macroText("Moving", "Loco401", " 048:05:00.0000", " 011:05:00.0000", 0.0, 4401);
// A name of three characters ("Abc.api ...") is never found, though the catalogue holds "Abc".
const std::string SHORT_NAME = macroText("Moving", "Abc", " 048:05:00.0000", " 011:05:00.0000", 0.0, 401);
// Without a folder backslash in columns 14-19 the line names no object.
const std::string NO_FOLDER = withField(TRAIN, {1, 32}, "Macro( Loco401.api");
const std::string ENDPOINT_401 = endpointText(EndpointKind::Add, " 048:05:00.0000", " 011:05:00.0000", 0.0, 401, 401);
// The second train number is 7, so one of the two fields matches 401 and the other must be left.
const std::string DEL_EP_401 = endpointText(EndpointKind::Del, "-048:05:00.0000", " 011:05:00.0000", 0.0, 401, 7);

// Each macro line that qualifies has its train number in two places, columns 91-95 and 134-138,
// and an endpoint has two numbers of its own. All are compared as whole five-column fields and
// changed one by one.
TEST_F(GlobalChangeTest, Train401To402OnlyOnMovingObjectsHighwaysAndEndpoints) {
    railway({STATIC_RAIL, TRAIN, HIGHWAY, TRAIN_4401, SHORT_NAME, NO_FOLDER, ENDPOINT_401, DEL_EP_401});
    // The choice is made by the button that closes the dialog, not by a radio button, so the
    // constant stands where OK or Cancel would.
    t.platform.answer(DIALOG_GLOBAL_CHANGE, {}, global_change_dialog::TRAIN_NUMBER);
    DialogAnswer values;
    // The new number is typed with blanks round it. It must still be read as 402 and written
    // right-aligned as "  402".
    values.texts = {{1002, "401"}, {1013, " 402 "}};
    values.inspect = [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), "12345");
        EXPECT_EQ(getControlText(d, 1013), "12345");
    };
    t.platform.answer(DIALOG_CHANGE_VALUES, values);
    applyGlobalChange(p);

    auto trains = [](const std::string& text, const char* to) {
        return withField(withField(text, {91, 95}, to), {134, 138}, to);
    };
    EXPECT_EQ(body(1), STATIC_RAIL);
    EXPECT_EQ(body(2), trains(TRAIN, "  402"));
    EXPECT_EQ(body(3), trains(HIGHWAY, "  402"));
    EXPECT_EQ(body(4), TRAIN_4401);   // " 4401" is not "  401"
    EXPECT_EQ(body(5), SHORT_NAME);
    EXPECT_EQ(body(6), NO_FOLDER);
    EXPECT_EQ(body(7), withField(withField(ENDPOINT_401, {73, 77}, "  402"), {88, 92}, "  402"));
    EXPECT_EQ(body(8), withField(DEL_EP_401, {73, 77}, "  402"));
    // The endpoint table must be rebuilt after the lines change, or the redraw would use the old
    // train number.
    EXPECT_EQ(p.endpoints.entry(1).primaryTrain, 402);
    EXPECT_EQ(redraws(), 1);
}

// Visibility applies to static rails and to the line without a folder too, so no catalogue lookup
// may stand in the way. The old value still has to match: 7000 becomes 9000, while the line with
// 2000 stays. Endpoints have no such field.
TEST_F(GlobalChangeTest, VisibilityChangesInEveryMacroLine) {
    const std::string near = macroText("Rails", "R1100", " 048:05:00.0000", " 011:05:00.0000", 0.0, 0, 2000);
    railway({STATIC_RAIL, TRAIN, NO_FOLDER, near, ENDPOINT_401});
    t.platform.answer(DIALOG_GLOBAL_CHANGE, {}, global_change_dialog::VISIBILITY);
    answerValues("7000", "9000");
    applyGlobalChange(p);
    EXPECT_EQ(body(1), withField(STATIC_RAIL, {110, 114}, " 9000"));
    EXPECT_EQ(body(2), withField(TRAIN, {110, 114}, " 9000"));
    EXPECT_EQ(body(3), withField(NO_FOLDER, {110, 114}, " 9000"));
    EXPECT_EQ(body(4), near);
    EXPECT_EQ(body(5), ENDPOINT_401);
}

TEST_F(GlobalChangeTest, CancelUnreadableOrUntouchedValuesChangeNothing) {
    struct Case {
        const char* what;
        int changeButton;   // dialog 339
        const char* from;
        const char* to;
        int valuesButton;   // dialog 340, 0 = not shown
        bool reported;
    } cases[] = {
        {"Cancel in 339", BUTTON_CANCEL, "", "", 0, false},
        {"Cancel in 340", global_change_dialog::TRAIN_NUMBER, "401", "402", BUTTON_CANCEL, false},
        {"close box in 340", global_change_dialog::VISIBILITY, "7000", "9000", BUTTON_CANCEL, false},
        {"unreadable old value", global_change_dialog::TRAIN_NUMBER, "4o1", "402", BUTTON_OK, true},
        {"too long a new value", global_change_dialog::TRAIN_NUMBER, "401", "123456", BUTTON_OK, true},
        {"OK without typing", global_change_dialog::TRAIN_NUMBER, "12345", "12345", BUTTON_OK, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        railway({STATIC_RAIL, TRAIN, ENDPOINT_401});
        const std::vector<std::string> before = texts();
        t.platform.answer(DIALOG_GLOBAL_CHANGE, {}, c.changeButton);
        // The second dialog is answered just in the cases that get that far; a Cancel in the first
        // must end the command.
        if (c.valuesButton != 0) answerValues(c.from, c.to, c.valuesButton);
        if (c.reported) t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
        applyGlobalChange(p);
        EXPECT_EQ(texts(), before);
        // Confirming 12345 to 12345 counts as applied: no line matches, so the text stays the
        // same, but the pass and its redraw still take place. A refused value gives neither.
        const bool applied = c.valuesButton == BUTTON_OK && !c.reported;
        EXPECT_EQ(redraws(), applied ? 1 : 0);
    }
}

TEST_F(GlobalChangeTest, BothMenusReachIt) {
    for (int language : {0x409, LANGUAGE_ID_GERMAN}) {
        // Each language gets its own program, with the language set before the menus are built,
        // because the command sits at a different place in each menu bar.
        TestProgram other;
        other.platform.setLanguage(language);
        buildMenus(other.p());
        enableMenusWithRailway(other.p());
        // Cancel is enough here, since the test asks whether the menu item opens the dialog and
        // not what the change does.
        other.platform.answer(DIALOG_GLOBAL_CHANGE, {}, BUTTON_CANCEL);
        // English: Dialogs, item 6; German: Map commands, item 3.
        if (language == LANGUAGE_ID_GERMAN) {
            other.platform.chooseMenu(5, 3);
        } else {
            other.platform.chooseMenu(2, 6);
        }
        EXPECT_EQ(other.platform.shownDialogIds(), std::vector<int>{DIALOG_GLOBAL_CHANGE});
    }
}

}  // namespace
}  // namespace quenda::edits_test
