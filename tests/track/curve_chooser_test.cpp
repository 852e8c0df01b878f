// The curve chooser: width, curvature and radius make the name; an incomplete choice asks again,
// and only OK keeps the "Moving trains" box for the next time.

#include <gtest/gtest.h>

#include "chooser_fixture.h"
#include "track/curve_chooser.h"
#include "track/object_chooser.h"

namespace quenda {
namespace {

using namespace chooser_test;

// Drives the curve chooser with scripted answers and checks the object name it builds, the status
// it returns and the questions it repeats. A test describes a selection as a Choice, which
// answerWith turns into list items, flags and a button for the platform to play back. An inspect
// function attached to an answer checks what the dialog offers when it is shown. The state of the
// "Moving trains" box lives in the program and carries over from one call to the next.
constexpr int WIDTH = 1117, CURVATURE = 1118, RADIUS = 1119;
constexpr int NORMAL = 1084, BRIDGE = 1087, TRESTLE = 1096, MOVING = 1012;

// The list item of a text: widths "1" to "4" are items 1 to 4, the curvatures and radii in order.
int item(const std::vector<std::string>& list, const std::string& text) {
    // Items count from 1, so the text at index 0 gives 1; the value 0 is left for a list with no
    // selection.
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == text) return static_cast<int>(i) + 1;
    ADD_FAILURE() << text;
    return 0;
}

// The defaults describe a normal, static curve with nothing selected and OK pressed, so a test
// names just the parts that matter to it.
struct Choice {
    const char* width = "";       // "" = none selected
    const char* curvature = "";
    const char* radius = "";
    int shape = NORMAL;
    bool moving = false;
    int button = BUTTON_OK;
};

DialogAnswer answerWith(const Choice& c) {
    DialogAnswer a;
    a.button = c.button;
    // The first character of the width is turned into its item number, so "2" gives 2. An empty
    // text adds no selection, which leaves the list as the dialog shows it.
    if (*c.width) a.selections.push_back({WIDTH, std::string(c.width)[0] - '0'});
    if (*c.curvature) a.selections.push_back({CURVATURE, item(curveCurvatures(), c.curvature)});
    if (*c.radius) a.selections.push_back({RADIUS, item(curveRadii(), c.radius)});
    // The box is set in both directions: a Choice without moving trains clears it even if the
    // dialog opened with a tick.
    a.flags = {{c.shape, true}, {MOVING, c.moving}};
    return a;
}

// The radius adds its first two digits, so "0500" gives R05 and both "0050" and "0750" lose their
// end: R00 and R07. A bridge or trestle puts Br or Tr where the curvature would stand. For moving
// trains "Cu" becomes "MC", which keeps the name at eight characters.
TEST_F(ChooserTest, ACurveIsNamedFromItsParts) {
    struct Case {
        Choice choice;
        const char* name;
    } cases[] = {
        {{"2", "30", "0500"}, "Cu230R05"},
        {{"1", "", "1250", BRIDGE, true}, "MC1BrR12"},
        {{"3", "", "2000", BRIDGE}, "Cu3BrR20"},
        {{"4", "60", "4000", TRESTLE}, "Cu4TrR40"},
        {{"1", "15", "0050"}, "Cu115R00"},
        {{"1", "15", "0100"}, "Cu115R01"},
        {{"2", "10", "0750", NORMAL, true}, "MC210R07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OK on a moving case would leave the box ticked for the next one, so it is reset here.
        p.curveChooser.movingTrains = false;
        t.platform.answer(DIALOG_CURVES, answerWith(c.choice));
        const CurveChoice chosen = chooseMovingCurve(p, 1002);
        EXPECT_EQ(chosen.name, c.name);
        EXPECT_EQ(chosen.status, CURVE_CHOSEN);
        // A well-formed name is not enough; the catalogue must hold an object of that name.
        EXPECT_GT(findRailType(p, chosen.name), 0);
    }
}

TEST_F(ChooserTest, TheWidthOfTheEndIsPresetAndNeedNotBeSelected) {
    DialogAnswer a = answerWith({"", "30", "0500"});
    // The one width that fits the end is offered but not selected. The name still gets its 2, so
    // the chooser has to take the width from the end.
    a.inspect = [](const Dialog& d) {
        EXPECT_EQ(d.control(WIDTH)->items, std::vector<std::string>{"2"});
        EXPECT_EQ(getListSelection(d, WIDTH), 0);
        EXPECT_EQ(d.control(CURVATURE)->items.size(), 7u);
        EXPECT_EQ(d.control(RADIUS)->items.size(), 13u);
    };
    t.platform.answer(DIALOG_OBJECT_TYPE, {}, 1024);
    t.platform.answer(DIALOG_CURVES, a);
    EXPECT_EQ(chooseObjectType(p, 2), "Cu230R05");   // the chooser passes rails + 1002
}

TEST_F(ChooserTest, AnIncompleteCurveAsksAgain) {
    DialogAnswer all = answerWith({"", "30", "0500"});
    // The value 1002 stands for zero rails at the end, so no width is preset and the four widths
    // are offered.
    all.inspect = [](const Dialog& d) { EXPECT_EQ(d.control(WIDTH)->items.size(), 4u); };
    t.platform.answer(DIALOG_CURVES, all);                        // no width
    // For a normal curve the curvature is required, unlike for the bridges and trestles named
    // above.
    t.platform.answer(DIALOG_CURVES, answerWith({"2", "", "0500"}));   // a normal curve without curvature
    t.platform.answer(DIALOG_CURVES, answerWith({"2", "30", ""}));     // no radius
    t.platform.answer(DIALOG_CURVES, answerWith({"2", "30", "0300"}));
    EXPECT_EQ(chooseMovingCurve(p, 1002).name, "Cu230R03");
    // Three incomplete answers and one complete one make four showings.
    EXPECT_EQ(t.platform.shownDialogIds().size(), 4u);
}

TEST_F(ChooserTest, OnlyOKKeepsTheMovingTrainsBox) {
    auto expectBox = [](bool ticked) {
        // The flag is captured by value because the returned function runs after this call has
        // ended.
        return [ticked](const Dialog& d) { EXPECT_EQ(getControlFlag(d, MOVING), ticked); };
    };
    DialogAnswer first = answerWith({"1", "20", "1000", NORMAL, true});
    first.inspect = expectBox(false);   // unticked when the program starts
    t.platform.answer(DIALOG_CURVES, first);
    EXPECT_EQ(chooseMovingCurve(p, 1002).name, "MC120R10");

    DialogAnswer cancelled = answerWith({"1", "20", "1000", NORMAL, false, BUTTON_CANCEL});
    // The tick from the first OK must be visible here. This answer then clears it and cancels, and
    // the next showing tells whether that was kept.
    cancelled.inspect = expectBox(true);
    t.platform.answer(DIALOG_CURVES, cancelled);
    const CurveChoice none = chooseMovingCurve(p, 1002);
    EXPECT_EQ(none.name, BLANK);
    EXPECT_EQ(none.status, CURVE_CANCELLED);

    DialogAnswer again = answerWith({"1", "20", "1000", NORMAL, true, BUTTON_CANCEL});
    again.inspect = expectBox(true);   // the untick before Cancel was not kept
    t.platform.answer(DIALOG_CURVES, again);
    t.platform.answer(DIALOG_OBJECT_TYPE, {}, 1024);
    EXPECT_EQ(chooseObjectType(p, 0), BLANK);   // the object chooser hands the blank name on
}

}  // namespace
}  // namespace quenda
