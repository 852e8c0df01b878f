// Define defaults and Place Comment, driven through the scripted platform.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program.h"
#include "document/comments.h"
#include "document/macro_defaults.h"
#include "document/rail_line_buffer.h"
#include "answers.h"
#include "support/test_program.h"

namespace quenda {
namespace {

// Leaves the dialog without the typed values. It is not BUTTON_CANCEL, which stands for the close
// box here and takes them.
constexpr int CANCEL_DEFAULTS = 1004;
// The button of dialog 303 that accepts the values as they are, where BUTTON_OK leads back to the
// defaults dialog.
constexpr int IGNORE_3D_WARNING = 1003;

// A railway of nine lines (the header's contents do not matter here).
void nineLines(Program& p, bool is3D) {
    for (int n = 1; n <= 9; ++n) p.lines.line(n) = SourceLine(";header " + std::to_string(n));
    p.lines.lineCount = 9;
    p.options.is3D = is3D;
}


TEST(DefineDefaults, FirstUseShowsTheFilledInDefaultsAndAppendsTwoLines) {
    TestProgram t;
    Program& p = t.p();
    nineLines(p, false);
    // The check runs while the dialog is up and before it is answered. The texts are compared with
    // their blanks, since each control is filled to twelve columns.
    t.platform.answer(123, inspected([](const Dialog& d) {
        struct Field {
            int id;
            const char* text;
        } fields[] = {{1002, "   0.00     "}, {1013, " 0.25       "}, {1014, "     3      "},
                      {1015, "     1      "}, {1016, "     1      "}, {1017, "   105      "},
                      {1018, "  7000      "}, {1019, "     0      "}, {1020, "     0      "},
                      {1003, "     1      "}};
        for (const Field& f : fields) EXPECT_EQ(getControlText(d, f.id), f.text) << f.id;
    }));
    defineDefaults(p);
    ASSERT_EQ(p.lines.lineCount, 11);
    // Fixed columns after the tag: seven for the height, five for the scale and six for each whole
    // number. The dialog shows the same numbers with other blanks around them.
    EXPECT_EQ(p.lines.line(10).str(),
              padRight(";Velto default=   0.00 0.25     3     1     1   105  7000     0     0",
                       LINE_WIDTH));
    EXPECT_EQ(p.lines.line(11).str(), padRight(";Velto deftrain     1", LINE_WIDTH));
    EXPECT_EQ(p.defaults.scale, 0.25f);
    EXPECT_EQ(p.defaults.visibility, 7000);
    EXPECT_EQ(p.options.defaultTrain, 1);
}

// A scale typed without a point has its last three digits taken as decimals: "1" is 0.001, while
// "1.0" is 1. The line has two decimals and shows 0.00 for the first, but the program keeps 0.001.
TEST(DefineDefaults, TypedValuesGoIntoTheLinesAndTheScaleReadsThreeDecimals) {
    // A number reads as typed wherever it stands in its field: the height typed after the proposal's
    // blanks, beyond the eight columns of F8.2, is still 2.5.
    struct Case {
        const char* heightTyped;
        const char* scaleTyped;
        float scale;
        const char* defaultLine;
    } cases[] = {
        {"2.5", "1", 0.001f, ";Velto default=   2.50 0.00    -4     1     1   105  6000    11    12"},
        {"2.5", "1.0", 1.0f, ";Velto default=   2.50 1.00    -4     1     1   105  6000    11    12"},
        {"2.5", "  0.5", 0.5f, ";Velto default=   2.50 0.50    -4     1     1   105  6000    11    12"},
        {"       2.5  ", "      0.5   ", 0.5f,
         ";Velto default=   2.50 0.50    -4     1     1   105  6000    11    12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleTyped);
        TestProgram t;
        Program& p = t.p();
        nineLines(p, false);
        // The controls not listed keep their proposals, which is where the 1, 1 and 105 in the
        // expected lines come from. "   12" shows that blanks in front do not matter.
        t.platform.answer(123, {{1002, c.heightTyped}, {1013, c.scaleTyped}, {1014, "-4"}, {1018, "6000"},
                                {1019, "11"}, {1020, "   12"}, {1003, "7"}},
                          BUTTON_OK);
        t.platform.answer(306, {}, BUTTON_OK);   // a height in a railway that is not 3-D
        defineDefaults(p);
        EXPECT_EQ(p.defaults.scale, c.scale);
        EXPECT_EQ(p.defaults.height, 2.5f);
        EXPECT_EQ(trimmedLine(p, 10), c.defaultLine);
        EXPECT_EQ(trimmedLine(p, 11), ";Velto deftrain     7");
        EXPECT_EQ(p.options.defaultTrain, 7);
    }
}

TEST(DefineDefaults, AFieldThatCannotBeReadOrWrittenChangesNothing) {
    // A value is refused when it cannot be read, and also when it cannot be written back: 123.0
    // needs six columns as "123.00", and the scale has five in the default line. The text itself
    // has a limit too: thirteen characters that come to 3 are still refused.
    struct Case {
        int control;
        const char* typed;
    } cases[] = {
        {1002, "abc"},        // height
        {1002, "12345.6"},    // height beyond F7.2
        {1013, "x"},          // scale
        {1013, "123.0"},      // scale beyond F5.2
        {1014, "1234567"},    // %6 beyond I6
        {1017, "1 2"},        // %9
        {1020, ""},           // %12 left empty
        {1003, "123456"},     // a default train the deftrain line cannot hold
        {1003, "two"},
        {1014, "0000000000003"},      // longer than the 12 columns of the field: refused, not cut
        {1013, " 0.25000000001"},
        {1002, "000000002.5"},        // longer than F8.2
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << " " << c.typed);
        TestProgram t;
        Program& p = t.p();
        nineLines(p, false);
        p.defaults.scale = 0.5f;
        p.defaults.visibility = 5000;
        p.options.defaultTrain = 4;
        // Taken after the values above are set, so that a change made by the refused dialog shows
        // against it.
        MacroDefaults before = p.defaults;
        // The fields typed before the bad one would have changed too.
        t.platform.answer(123, {{1002, c.control == 1002 ? c.typed : "0.00"}, {1014, "9"},
                                {c.control, c.typed}},
                          BUTTON_OK);
        // The refusal is shown in this dialog, and after it the defaults are not asked for again.
        t.platform.answer(204, {}, BUTTON_OK);
        defineDefaults(p);
        EXPECT_EQ(p.lines.lineCount, 9);
        EXPECT_EQ(p.defaults.pylons, before.pylons);
        EXPECT_EQ(p.defaults.height, before.height);
        EXPECT_EQ(p.defaults.scale, before.scale);
        EXPECT_EQ(p.options.defaultTrain, 4);
    }
}

TEST(DefineDefaults, CancelKeepsOnlyTheFillInsAndTheCloseBoxTakesTheValues) {
    TestProgram t;
    Program& p = t.p();
    nineLines(p, true);
    // In a 3-D railway the proposed height is 0.01 and not 0.00.
    auto heightShown = [](const Dialog& d) { EXPECT_EQ(getControlText(d, 1002), "   0.01     "); };
    t.platform.answer(123, inspected(heightShown, {{1014, "8"}}, CANCEL_DEFAULTS));
    defineDefaults(p);
    EXPECT_EQ(p.lines.lineCount, 9);
    // The proposal and not the typed 8. The fill-ins go into the defaults before the dialog is
    // shown, so cancelling does not take them back.
    EXPECT_EQ(p.defaults.pylons, 3);
    EXPECT_EQ(p.defaults.height, 0.01f);
    EXPECT_EQ(p.defaults.scale, 0.25f);

    // The close box counts as agreement: the 8 is taken and the pair of lines is appended.
    t.platform.answer(123, {{1014, "8"}}, BUTTON_CANCEL);
    defineDefaults(p);
    EXPECT_EQ(p.defaults.pylons, 8);
    EXPECT_EQ(p.lines.lineCount, 11);
}

TEST(DefineDefaults, SideHeightsOtherThanOneInA3DRailwayAskAgain) {
    TestProgram t;
    Program& p = t.p();
    nineLines(p, true);
    t.platform.answer(123, {{1015, "2"}}, BUTTON_OK);
    // OK on the warning leads back to the defaults dialog, which must show the 2 as typed and not
    // a fresh proposal.
    t.platform.answer(303, {}, BUTTON_OK);
    t.platform.answer(123, inspected([](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1015), "     2      ");
    }));
    t.platform.answer(303, {}, IGNORE_3D_WARNING);
    defineDefaults(p);
    // The order proves the loop: the warning comes after each pass through the dialog, and the
    // second one ends it by being ignored.
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>({123, 303, 123, 303}));
    EXPECT_EQ(p.defaults.northHeight, 2);
    EXPECT_EQ(p.lines.lineCount, 11);
}

TEST(DefineDefaults, EveryUseAppendsAPairAndAFullBufferTakesNone) {
    TestProgram t;
    Program& p = t.p();
    nineLines(p, false);
    for (const char* train : {"1", "2", "3"}) {
        t.platform.answer(123, {{1003, train}}, BUTTON_OK);
        defineDefaults(p);
    }
    EXPECT_EQ(p.lines.lineCount, 15);
    EXPECT_EQ(trimmedLine(p, 11), ";Velto deftrain     1");
    EXPECT_EQ(trimmedLine(p, 15), ";Velto deftrain     3");

    // One line is free, but the pair needs two. Neither is written, since a default line without
    // its train line would be half an entry.
    p.lines.lineCount = MAX_LINES - 1;
    t.platform.answer(123, {}, BUTTON_OK);
    t.platform.answer(130, {}, BUTTON_OK);
    defineDefaults(p);
    EXPECT_EQ(p.lines.lineCount, MAX_LINES - 1);
}

TEST(PlaceComment, AppendsTheTextCutTo140Columns) {
    TestProgram t;
    Program& p = t.p();
    nineLines(p, false);
    std::string text;
    // Ten more than the comment line takes.
    for (int i = 0; i < 15; ++i) text += "0123456789";   // 150 characters
    t.platform.answer(194, {{1002, text}}, BUTTON_OK);
    placeComment(p);
    ASSERT_EQ(p.lines.lineCount, 10);
    // The tag has 15 columns, the text 140 and the blanks nine, 164 in all. The last ten
    // characters typed are dropped without a message.
    EXPECT_EQ(p.lines.line(10).str(),
              ";Velto Comment " + text.substr(0, 140) + std::string(9, ' '));

    t.platform.answer(194, {{1002, "not wanted"}}, BUTTON_CANCEL);
    placeComment(p);
    EXPECT_EQ(p.lines.lineCount, 10);

    // A comment needs a single line, so the buffer has to be quite full before it is refused.
    p.lines.lineCount = MAX_LINES;
    t.platform.answer(194, {{1002, "no room"}}, BUTTON_OK);
    t.platform.answer(130, {}, BUTTON_OK);
    placeComment(p);
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
}

}  // namespace
}  // namespace quenda
