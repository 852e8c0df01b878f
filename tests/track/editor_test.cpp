// The record editor: navigation, the record dialogs and what an edit leaves in the catalogue.

#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "help/message_dialogs.h"
#include "track/rail_catalogue.h"
#include "track/rail_catalogue_editor.h"

namespace quenda {
namespace {

using namespace catalogue_test;

// Plays scripted sessions of the record editor and checks the dialogs it shows and the records it
// leaves. The chooser moves between records or starts an edit, which asks for the kind, the number
// of ends, the values of the ends and, for moving objects, the time slots. A changed record
// reaches the catalogue only when that whole chain has been completed. The answers must therefore
// be queued along the path the editor takes, ending with a button that leaves the chooser or with
// an answer that ends the editor.
constexpr int MODIFY = 1003;
constexpr int NEXT = 1004;
constexpr int EXIT = 1005;
constexpr int PREVIOUS = 1006;
constexpr int FIRST_FREE = 1007;
constexpr int HELP = 1008;
constexpr int CANCEL = 1009;
constexpr int USER_RANGE = 1010;

// Holds one program and its scripted platform, with helpers that queue chooser answers and read
// back which records the chooser displayed.
struct Editor : ::testing::Test {
    TestProgram t;
    Program& p = t.p();
    ScriptedPlatform& script = t.platform;

    void chooser(int button, std::vector<std::pair<int, std::string>> texts = {}) {
        script.answer(DIALOG_RAIL_RECORD_CHOOSER, std::move(texts), button);
    }
    // A different name per record lets the name field tell which record the chooser stands on.
    void nameAll(int first, int last) {
        for (int n = first; n <= last; ++n) p.catalogue.editRecord(n).name.assign("R" + std::to_string(n));
    }
    // The name field of every record chooser shown, in order.
    std::vector<std::string> chooserNames() const {
        std::vector<std::string> names;
        // Other dialogs are skipped, so an index into the result counts showings of the chooser
        // and not dialogs. The padding is trimmed, and a free record gives an empty text.
        for (const ShownDialog& d : script.shownDialogs())
            if (d.id == DIALOG_RAIL_RECORD_CHOOSER) names.push_back(trimRight(getControlText(d.asShown, 1002)));
        return names;
    }
};

TEST_F(Editor, NavigationStaysWithinTheCatalogue) {
    nameAll(1, MAX_RAIL_TYPES);
    chooser(PREVIOUS);   // on record 1
    chooser(USER_RANGE);
    // 999 steps lead from 3001 to 4000, and the thousandth must stay there.
    for (int i = 0; i < 1000; ++i) chooser(NEXT);   // 3001 + 1000 would pass 4000
    chooser(HELP);
    script.answer(DIALOG_RAIL_EDITOR_HELP, {}, BUTTON_OK);
    chooser(CANCEL);
    editRailCatalogueRecords(p);
    std::vector<std::string> names = chooserNames();
    // One showing each for Previous, the user range, help and Cancel, plus a thousand for Next,
    // make 1004. The name at index i is the one shown after i answers.
    ASSERT_EQ(names.size(), 1004u);
    EXPECT_EQ(names[0], "R1");
    EXPECT_EQ(names[1], "R1");
    EXPECT_EQ(names[2], "R3001");
    EXPECT_EQ(names[1001], "R4000");
    EXPECT_EQ(names[1002], "R4000");   // after the last "Choose next"
    EXPECT_EQ(names[1003], "R4000");   // after the help
}

TEST_F(Editor, FirstFreeFindsTheLowestFreeRecordOrTheLast) {
    // With 1 to 3000 used, 3001 is the lowest free record and shows an empty name. With the
    // catalogue full there is none, and the editor settles on 4000.
    struct Case {
        int usedUpTo;
        std::string expected;
    } cases[] = {{3000, ""}, {MAX_RAIL_TYPES, "R4000"}};
    for (const Case& c : cases) {
        TestProgram run;
        for (int n = 1; n <= c.usedUpTo; ++n) run.p().catalogue.editRecord(n).name.assign("R" + std::to_string(n));
        // Gives the record after the free one a name, so that the following "Choose next" can be
        // told from staying in place.
        run.p().catalogue.editRecord(3002).name.assign("R3002");
        run.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, FIRST_FREE);
        run.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, NEXT);
        run.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, EXIT);
        editRailCatalogueRecords(run.p());
        const auto& shown = run.platform.shownDialogs();
        ASSERT_EQ(shown.size(), 3u);
        EXPECT_EQ(trimRight(getControlText(shown[1].asShown, 1002)), c.expected);
        // From 3,001 "Choose next" reaches 3,002; from 4,000 it stays.
        EXPECT_EQ(trimRight(getControlText(shown[2].asShown, 1002)), c.usedUpTo == 3000 ? "R3002" : "R4000");
    }
}

TEST_F(Editor, ATypedNameCountsOnlyWithModify) {
    p.catalogue.editRecord(1) = straightType("Rail2100");
    // The text typed along with "Choose next" is dropped. Record 2 shows an empty name, and
    // returning to record 1 shows the old one.
    chooser(NEXT, {{1002, "Changed1"}});
    chooser(PREVIOUS);
    chooser(EXIT);
    editRailCatalogueRecords(p);
    EXPECT_EQ(p.catalogue.record(1).name.view(), "Rail2100");
    EXPECT_EQ(chooserNames(), (std::vector<std::string>{"Rail2100", "", "Rail2100"}));
    EXPECT_EQ(getControlText(script.shownDialogs()[0].asShown, 1002), "Rail2100        ");   // 16 characters
}

TEST_F(Editor, AMovingObjectGetsItsEndsAndTimeSlots) {
    // Twelve characters are typed, but a record name holds eight.
    chooser(MODIFY, {{1002, "mRail2100xyz"}});
    DialogAnswer kind;
    kind.button = 1003;   // "Straight"
    // The ticked box turns a straight into kind 11 and adds the dialog for the time slots after
    // the last end.
    kind.flags = {{1012, true}};
    script.answer(DIALOG_RAIL_KIND, kind);
    script.answer(DIALOG_RAIL_END_COUNT, {}, 1004);
    script.answer(DIALOG_RAIL_FIRST_END, {{1013, "-3"}, {1014, "  200"}, {1015, "0"}, {1016, "8"}, {1017, "2"}},
                  BUTTON_OK);
    // East is left out here, so the second end keeps the proposed 0.
    script.answer(DIALOG_RAIL_SECOND_END, {{1014, "-200"}, {1015, "180"}, {1017, "2"}}, BUTTON_OK);
    // In this dialog 1002 is the first time slot, although the same number is the name field in
    // the other record dialogs.
    script.answer(DIALOG_RAIL_TIME_SLOTS, {{1002, "1"}, {1013, "-1"}, {1014, "       2        "}}, BUTTON_OK);
    chooser(EXIT);
    editRailCatalogueRecords(p);

    const RailType& r = p.catalogue.record(1);
    EXPECT_EQ(r.name.view(), "mRail210");   // cut to 8, case as typed
    EXPECT_EQ(r.kind, 11);
    EXPECT_EQ(r.endCount, 2);
    EXPECT_EQ(r.endEast[0], -3);
    EXPECT_EQ(r.endNorth[0], 200);
    EXPECT_EQ(r.endHeight[0], 8);
    EXPECT_EQ(r.endNorth[1], -200);
    EXPECT_EQ(r.endHeading[1], 180);
    EXPECT_EQ(r.slotDuration, (std::array<int, 3>{1, -1, 2}));
    EXPECT_EQ(findRailType(p, "mRail210"), 1);   // the index knows the new name at once

    // The end dialog showed the record's values as I6 and 10 blanks, the name read only.
    const Dialog& end2 = script.shownDialogs()[4].asShown;
    ASSERT_EQ(end2.id(), DIALOG_RAIL_SECOND_END);
    EXPECT_EQ(getControlText(end2, 1013), "     0          ");
    EXPECT_FALSE(isControlEnabled(end2, 1002));
}

TEST_F(Editor, EditingAgainWithoutTheTickStoresTheStaticKindAndSkipsTheSlots) {
    RailType moving = straightType("M1Ra2100");
    moving.kind = 11;
    moving.slotDuration = {1, 0, 0};
    p.catalogue.editRecord(1) = moving;
    chooser(MODIFY, {{1002, "M1Ra2100"}});
    // No flag is set in this answer. The box does not take over the tick from the record's old
    // kind, so the record becomes static.
    script.answer(DIALOG_RAIL_KIND, {}, 1003);
    script.answer(DIALOG_RAIL_END_COUNT, {}, 1004);
    // OK without typed values keeps the proposal, which is filled from the record being edited.
    script.answer(DIALOG_RAIL_FIRST_END, {}, BUTTON_OK);
    script.answer(DIALOG_RAIL_SECOND_END, {}, BUTTON_OK);
    chooser(EXIT);
    editRailCatalogueRecords(p);
    EXPECT_EQ(p.catalogue.record(1).kind, KIND_STRAIGHT);
    EXPECT_EQ(p.catalogue.record(1).endNorth[0], 200);   // the current values were offered and kept
}

TEST_F(Editor, HighwayIsKindTwentyWithHighwayEndsAndNoTimeSlots) {
    chooser(MODIFY, {{1002, "HW050"}});
    DialogAnswer kind;
    kind.button = 1021;
    // The tick is set on purpose: with the highway button it changes neither the kind nor the list
    // of dialogs.
    kind.flags = {{1012, true}};
    script.answer(DIALOG_RAIL_KIND, kind);
    script.answer(DIALOG_RAIL_END_COUNT, {}, 1004);
    // No rail count is typed for either end; the value -2 that the dialog proposes for a highway
    // is what gets stored.
    script.answer(DIALOG_RAIL_FIRST_END, {}, BUTTON_OK);
    script.answer(DIALOG_RAIL_SECOND_END, {{1015, "180"}}, BUTTON_OK);
    chooser(EXIT);
    editRailCatalogueRecords(p);
    const RailType& r = p.catalogue.record(1);
    EXPECT_EQ(r.kind, KIND_HIGHWAY);
    EXPECT_EQ(r.endRails[0], HIGHWAY_END_RAILS);
    EXPECT_EQ(r.endRails[1], HIGHWAY_END_RAILS);
    EXPECT_EQ(getControlText(script.shownDialogs()[3].asShown, 1017), "    -2          ");
}

TEST_F(Editor, AnEndNeedsAValidAngleOrRailCountAndEveryValueMustFitItsField) {
    chooser(MODIFY, {{1002, "Bump1010"}});
    script.answer(DIALOG_RAIL_KIND, {}, 1003);
    script.answer(DIALOG_RAIL_END_COUNT, {}, 1003);
    // An angle of 400 and a rail count of 0 are both out of range, so the end is refused. One
    // valid value of the two would be enough, as the last attempt shows with 400 and 2.
    script.answer(DIALOG_RAIL_FIRST_END, {{1015, "400"}, {1017, "0"}}, BUTTON_OK);   // neither holds
    script.answer(DIALOG_RAIL_PARAMETER_INVALID, {}, BUTTON_OK);
    // The value has seven characters and the record column six. The "-99999" typed later fills the
    // six exactly, sign included.
    script.answer(DIALOG_RAIL_FIRST_END, {{1013, "1000000"}, {1017, "2"}}, BUTTON_OK);   // east too wide
    script.answer(DIALOG_RAIL_PARAMETER_INVALID, {}, BUTTON_OK);
    script.answer(DIALOG_RAIL_FIRST_END, {{1013, "-99999"}}, BUTTON_OK);   // angle 400, rails 2: passes
    chooser(EXIT);
    editRailCatalogueRecords(p);

    const auto& shown = script.shownDialogs();
    // Each refusal shows dialog 112 and then the end dialog again, so indices 3, 5 and 7 are the
    // three attempts at the first end.
    ASSERT_EQ(shownIds(script), (std::vector<int>{108, 109, 110, 111, 112, 111, 112, 111, 108}));
    EXPECT_EQ(getControlText(shown[5].asShown, 1015), "   400          ");   // the values just entered
    EXPECT_EQ(getControlText(shown[7].asShown, 1013), "1000000");          // shown again as typed
    const RailType& r = p.catalogue.record(1);
    EXPECT_EQ(r.endEast[0], -99999);
    EXPECT_EQ(r.endHeading[0], 400);
    EXPECT_EQ(r.endRails[0], 2);
}

TEST_F(Editor, AnUnreadableNumberEndsTheEditorAndLeavesTheWholeRecord) {
    RailType before = straightType("Rail2100");
    p.catalogue.editRecord(1) = before;
    chooser(MODIFY, {{1002, "Renamed1"}});
    script.answer(DIALOG_RAIL_KIND, {}, 1004);
    script.answer(DIALOG_RAIL_END_COUNT, {}, 1005);
    // The first value is readable and the second is not. Neither may reach the record, nor may the
    // new name or the kind chosen before.
    script.answer(DIALOG_RAIL_FIRST_END, {{1013, "7"}, {1014, "abc"}}, BUTTON_OK);
    script.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
    // No Exit is queued for the chooser, because the unreadable number ends the editor and not
    // just this dialog.
    editRailCatalogueRecords(p);
    EXPECT_EQ(shownIds(script).back(), DIALOG_UNREADABLE_NUMBER);
    EXPECT_EQ(p.catalogue.record(1), before);
    // The abandoned name must not be left in the index either.
    EXPECT_EQ(findRailType(p, "Renamed1"), -1);
}

TEST_F(Editor, EndValuesReadAsTypedAndOneLongerThanItsFieldIsUnreadable) {
    // Typed after the proposal's blanks, beyond column 6, the values still read as typed.
    chooser(MODIFY, {{1002, "Typed1"}});
    script.answer(DIALOG_RAIL_KIND, {}, 1003);
    script.answer(DIALOG_RAIL_END_COUNT, {}, 1003);
    // The 96 stands after ten blanks, in columns 11 and 12. Reading the six columns of the record
    // field alone would give a blank instead of a number.
    script.answer(DIALOG_RAIL_FIRST_END,
                  {{1013, "          96"}, {1014, "-12   "}, {1015, "  90  "}, {1017, "2"}}, BUTTON_OK);
    chooser(EXIT);
    editRailCatalogueRecords(p);
    EXPECT_EQ(p.catalogue.record(1).endEast[0], 96);
    EXPECT_EQ(p.catalogue.record(1).endNorth[0], -12);
    EXPECT_EQ(p.catalogue.record(1).endHeading[0], 90);

    // Seventeen characters do not fit the sixteen the field is read over: refused, never cut.
    RailType before = p.catalogue.record(1);
    chooser(MODIFY, {{1002, "Typed1"}});
    script.answer(DIALOG_RAIL_KIND, {}, 1003);
    script.answer(DIALOG_RAIL_END_COUNT, {}, 1003);
    // Cut to sixteen characters this would be a row of zeros and read as 0, not 5, which is why
    // the text is refused as a whole.
    script.answer(DIALOG_RAIL_FIRST_END, {{1013, "00000000000000005"}}, BUTTON_OK);
    script.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
    editRailCatalogueRecords(p);
    EXPECT_EQ(shownIds(script).back(), DIALOG_UNREADABLE_NUMBER);
    EXPECT_EQ(p.catalogue.record(1), before);
}

TEST_F(Editor, UnreadableTimeSlotsLeaveTheRecordToo) {
    // The switch silences the message only. No answer is queued for it, and the record must stay
    // untouched all the same.
    p.switches.reportUnreadableNumbers = false;   // no message then, the editor still ends
    chooser(MODIFY, {{1002, "M1st2100"}});
    DialogAnswer kind;
    kind.button = 1007;
    kind.flags = {{1012, true}};
    script.answer(DIALOG_RAIL_KIND, kind);
    script.answer(DIALOG_RAIL_END_COUNT, {}, 1003);
    script.answer(DIALOG_RAIL_FIRST_END, {{1017, "2"}}, BUTTON_OK);
    // By now the name, the kind and a valid end have been entered. The record is still free
    // afterwards, so these values are held back until the time slots have been read.
    script.answer(DIALOG_RAIL_TIME_SLOTS, {{1013, "1x2"}}, BUTTON_OK);
    editRailCatalogueRecords(p);
    EXPECT_TRUE(p.catalogue.record(1).isFree());
    EXPECT_EQ(p.catalogue.record(1).kind, 0);
}

TEST_F(Editor, ClosingARecordDialogWithoutItsButtonsLeavesTheRecord) {
    struct Case {
        int closedDialog;
    } cases[] = {{DIALOG_RAIL_KIND}, {DIALOG_RAIL_END_COUNT}, {DIALOG_RAIL_FIRST_END}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.closedDialog);
        TestProgram run;
        run.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {{1002, "Newname1"}}, MODIFY);
        // Answers are queued in the order in which the dialogs appear. The loop stops at the one
        // that is closed, since the dialogs after it are not shown.
        for (int id : {DIALOG_RAIL_KIND, DIALOG_RAIL_END_COUNT, DIALOG_RAIL_FIRST_END}) {
            int button = id == DIALOG_RAIL_FIRST_END ? BUTTON_OK : 1004;
            run.platform.answer(id, {}, id == c.closedDialog ? BUTTON_CANCEL : button);
            if (id == c.closedDialog) break;
        }
        // Closing a record dialog leads back to the chooser, so an Exit is needed here, unlike
        // after an unreadable number.
        run.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, EXIT);
        editRailCatalogueRecords(run.p());
        EXPECT_TRUE(run.p().catalogue.record(1).isFree());
        EXPECT_EQ(shownIds(run.platform).back(), DIALOG_RAIL_RECORD_CHOOSER);
    }
}

}  // namespace
}  // namespace quenda
