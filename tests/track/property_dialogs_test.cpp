// The property and time-slot dialogs: which dialog an object gets, filling and reading them back,
// the slot arithmetic of moving trains and the Macro line built from the values.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <set>

#include "track/property_dialogs.h"
#include "track_fixture.h"

namespace quenda::track_test {
namespace {

namespace pc = property_controls;

// Checks the steps that turn an object's kind and the user's input into a Macro line. The kind,
// ends, record and name choose a dialog; proposeTiming turns the slots of an endpoint into the
// texts it shows; readPropertyDialog takes the typed texts into PlacementValues; newEndSlots and
// composeMacroLine work from those values. PlacementValues is the state these steps share, and its
// duration and offset have to be computed before a timing is proposed. The later tests run real
// dialog templates with scripted answers, and the last one compares help page names with the files
// in the resource folders.
TEST(PropertyDialogChoice, ByKindEndsRecordAndName) {
    struct Case {
        int kind, ends, record;
        const char* name;
        int dialog;
        // Rows that leave this out have 2. With 1, kinds 11 and 12 get dialog 237, but the switch
        // of kind 13, the station of kind 15, the barrier of kind 17 and the record 300 object
        // keep the dialog of their group.
        int railsOfEnd1 = 2;
    } cases[] = {
        {1, 2, 5, "Str100  ", 131},   {2, 2, 5, "Cur     ", 131},   {4, 4, 82, "Cross   ", 131},
        {5, 2, 5, "Station ", 209},   {8, 1, 5, "Train   ", 293},   {6, 2, 120, "Bridge  ", 215},
        {6, 2, 123, "Bridge  ", 214}, {6, 4, 123, "Bridge  ", 213}, {6, 3, 123, "Bridge  ", 131},
        {6, 2, 1039, "Bridge  ", 215}, {7, 2, 5, "Barrier ", 294}, {9, 2, 5, "Road1   ", 329},
        {9, 2, 5, "HW2     ", 329},   {9, 2, 5, "Bump1010", 210},  {17, 2, 5, "Schranke", 295},
        {16, 2, 293, "Double  ", 211}, {16, 2, 294, "MBridge ", 235}, {11, 2, 1432, "Cross   ", 211},
        {15, 2, 5, "MStation", 236},  {11, 2, 5, "MStr    ", 235}, {20, 2, 5, "Highway ", 257},
        {25, 2, 5, "Highway ", 257},  {10, 2, 5, "Other   ", 131},
        // One track at end 1: moving straights and curves have a dialog of their own.
        {11, 2, 5, "MStr1   ", 237, 1}, {12, 2, 5, "MCur1   ", 237, 1}, {13, 3, 5, "MSw1    ", 235, 1},
        {15, 2, 5, "MStat1  ", 236, 1}, {11, 2, 300, "Double  ", 211, 1}, {17, 2, 5, "Schranke", 295, 1},
        {1, 2, 5, "Str1    ", 131, 1},
    };
    // Within one kind the record, the ends and the name decide further: record 123 of kind 6 gives
    // 214 with two ends, 213 with four and the general 131 with three, and kind 9 gives 210 for
    // Bump1010 but 329 for Road1.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " record " << c.record << " " << c.name);
        EXPECT_EQ(choosePropertyDialog(c.kind, c.ends, c.record, c.name, c.railsOfEnd1), c.dialog);
    }
}

TEST(PropertyDialogChoice, HelpPagesAndFolders) {
    EXPECT_EQ(propertyHelpPage(1, "Str100  "), "rails.htm");
    EXPECT_EQ(propertyHelpPage(14, "x"), "Movsw.htm");
    // Kind 10 has no page of its own; the page is named after the object, with the padding blanks
    // removed.
    EXPECT_EQ(propertyHelpPage(10, "Odd1    "), "Odd1.htm");
    struct Case {
        int kind;
        const char* folder;
    } cases[] = {{1, "Rails"}, {4, "Rails"}, {10, "Rails"}, {5, "Stations"}, {6, "Bridges"},
                 {7, "Details"}, {9, "Details"}, {11, "Movrail"}, {14, "Movrail"}, {15, "Movstat"},
                 {16, "Moving"}, {19, "Moving"}, {20, "Movroad"}, {24, "Movroad"}};
    for (const Case& c : cases) EXPECT_EQ(macroFolderForKind(c.kind), c.folder) << c.kind;
    // The name becomes part of a file path, so separators are refused, and so is a name of blanks
    // only. Trailing blanks are mere padding and are accepted.
    EXPECT_TRUE(isSafeObjectName("M2H6to4a"));
    EXPECT_TRUE(isSafeObjectName("Str_1.0 "));
    EXPECT_FALSE(isSafeObjectName("..\\x   "));
    EXPECT_FALSE(isSafeObjectName("a/b     "));
    EXPECT_FALSE(isSafeObjectName("        "));
}

TEST(SlotArithmetic, WrapsOnceEachWay) {
    EXPECT_EQ(wrapSlot(3, 20), 3);
    // Slots count from 1 to 20, so 0 stands for the last slot and not for the first.
    EXPECT_EQ(wrapSlot(0, 20), 20);
    EXPECT_EQ(wrapSlot(-4, 20), 16);
    EXPECT_EQ(wrapSlot(-30, 20), -10);   // one addition only
    // A start slot of 0 means there is none, and it stays 0 whatever the offset; otherwise 16 + 6
    // = 22 wraps to 2.
    EXPECT_EQ(slotAfter(6, 0, 20), 0);
    EXPECT_EQ(slotAfter(6, 3, 20), 9);
    EXPECT_EQ(slotAfter(6, 16, 20), 2);
}

PlacementValues movingValues(int record, int kind, int d1, int d2, int d3) {
    PlacementValues v;
    v.record = record;
    v.kind = kind;
    v.d1 = d1;
    v.d2 = d2;
    v.d3 = d3;
    // Must come last, since it works from the kind, record and durations set above.
    computeDurationAndOffset(v);
    return v;
}

// Leaving out the last three arguments gives an endpoint without a secondary train.
Endpoint slotsEndpoint(int ps, int pr, int pt, int ss = 0, int sr = 0, int st = 0) {
    Endpoint e;
    e.primaryStartSlot = ps;
    e.primaryReturnSlot = pr;
    e.primaryTrain = pt;
    e.secondaryStartSlot = ss;
    e.secondaryReturnSlot = sr;
    e.secondaryTrain = st;
    return e;
}

TEST(SlotArithmetic, DurationOffsetAndTheTimingProposals) {
    PlacementValues v = movingValues(500, 11, 2, 2, 2);
    EXPECT_EQ(v.duration, 6);
    EXPECT_EQ(v.offset, 6);
    // The durations add up to 6 here too, but the offset depends on the record: 3 for record 930
    // and 2 for record 1300, where record 500 uses the whole 6.
    EXPECT_EQ(movingValues(930, 11, 2, 3, 1).offset, 3);
    EXPECT_EQ(movingValues(1300, 11, 2, 3, 1).offset, 2);

    // The start slot 3 gives "03". The return slot is moved back by the offset, 2 - 6 = -4, which
    // wraps to 16, so the text is "0316".
    TimingProposal end1 = proposeTiming(v, slotsEndpoint(3, 2, 4), 1, SwitchDirection::Right, 20);
    EXPECT_EQ(end1.p8, "0316");
    EXPECT_EQ(end1.p7, "    4");
    EXPECT_EQ(end1.p13, "0");
    // At end 2 the two groups change places. The secondary timing is made the same way from its
    // own slots: 9 - 6 = 3 and then 5, giving "0305".
    TimingProposal end2 = proposeTiming(v, slotsEndpoint(3, 2, 4, 5, 9, 2), 2, SwitchDirection::Right, 20);
    EXPECT_EQ(end2.p8, "1603");
    EXPECT_EQ(end2.p13, "0305");
    EXPECT_EQ(end2.p14, "    2");
    // No train at the endpoint: the timing is "0".
    EXPECT_EQ(proposeTiming(v, slotsEndpoint(3, 2, 0), 1, SwitchDirection::Right, 20).p8, "0");
    // A middle duration asked leads the text; a moving curve swaps the groups.
    v.middleAsked = true;
    // The leading 2 is the middle duration d2, put in front of the four digits.
    EXPECT_EQ(proposeTiming(v, slotsEndpoint(3, 2, 4), 1, SwitchDirection::Right, 20).p8, "20316");
    v.kind = 12;
    EXPECT_EQ(proposeTiming(v, slotsEndpoint(3, 2, 4), 1, SwitchDirection::Right, 20).p8, "21603");
}

TEST(SlotArithmetic, SpecialObjectsMoveTheTrainsAndTheFurtherTimings) {
    // A double dead end at end 1: the timing moves into %15 and %16, the trains change places.
    PlacementValues dd = movingValues(293, 16, 2, 2, 2);
    // The usual timing fields are zeroed, and the two timings go right-aligned into five columns,
    // so 0305 loses its leading zero and reads "  305".
    TimingProposal t = proposeTiming(dd, slotsEndpoint(3, 2, 4, 5, 9, 2), 1, SwitchDirection::Right, 20);
    EXPECT_EQ(t.p8, "0");
    EXPECT_EQ(t.p7, "    0");
    EXPECT_EQ(t.p14, "    4");
    EXPECT_EQ(t.p15, " 1603");
    EXPECT_EQ(t.p16, "  305");
    // A symmetric switch at end 2, primary trains to the left: the slots change places.
    PlacementValues sw = movingValues(925, 13, 2, 2, 2);
    // Left gives the first fields to the secondary train 2: its slots 9 - 6 = 3 and 5 make "0305",
    // and the primary slots make "1603" in %13.
    t = proposeTiming(sw, slotsEndpoint(3, 2, 4, 5, 9, 2), 2, SwitchDirection::Left, 20);
    EXPECT_EQ(t.p7, "    2");
    EXPECT_EQ(t.p14, "    4");
    EXPECT_EQ(t.p8, "0305");   // B, A from the secondary slots
    EXPECT_EQ(t.p13, "1603");
    EXPECT_EQ(t.p15, "0");
    // A crossing field at end 1 takes the secondary slots unwrapped, and proposes no secondary timing
    // from an endpoint that has none.
    PlacementValues field = movingValues(790, 13, 2, 2, 2);
    t = proposeTiming(field, slotsEndpoint(3, 2, 4), 1, SwitchDirection::Right, 20);
    EXPECT_EQ(t.p8, "0316");
    EXPECT_EQ(t.p13, "0");
    EXPECT_EQ(t.p14, "    0");
    // The start 5 comes first and the return 9 - 6 = 3 second, so no wrap is needed with these
    // slots.
    t = proposeTiming(field, slotsEndpoint(3, 2, 4, 5, 9, 2), 1, SwitchDirection::Right, 20);
    EXPECT_EQ(t.p13, "0503");
}

TEST(SlotArithmetic, NewEndSlotsFromTheValuesRead) {
    PlacementValues v = movingValues(500, 11, 2, 2, 2);
    // The timing is a plain number here, so the leading zero of "0316" is gone; 316 splits into
    // 316 / 100 = 3 and the remainder 16.
    v.parameters.p8 = 316;     // HH 3, LL 16
    v.parameters.p13 = 1907;   // HH2 19, LL2 7
    NewEndSlots s = newEndSlots(v, 20);
    EXPECT_EQ(s.hh, 3);
    EXPECT_EQ(s.ll, 16);
    EXPECT_EQ(s.x1, 2);   // 6 + 16 - 20
    EXPECT_EQ(s.x2, 9);
    EXPECT_EQ(s.y1, 13);
    // HH2 gives 6 + 19 = 25, less 20 slots, so 5.
    EXPECT_EQ(s.y2, 5);
    // With the middle duration asked it comes from the timing's first digit.
    v.middleAsked = true;
    v.parameters.p8 = 40316;
    // The call also changes the values passed in: the leading 4 of 40316 replaces d2, the duration
    // becomes 2 + 4 + 2 = 8, and the slot after 3 is then 11.
    s = newEndSlots(v, 20);
    EXPECT_EQ(v.d2, 4);
    EXPECT_EQ(v.duration, 8);
    EXPECT_EQ(s.x2, 11);
    // Two-train objects split %15 and %16 the same way.
    PlacementValues two = movingValues(800, 11, 1, 1, 1);
    two.parameters.p15 = 1203;
    two.parameters.p16 = 5;
    s = newEndSlots(two, 20);
    // The duration is 3, and the last two digits come first: 3 + 3 = 6, then 12 + 3 = 15. A %16 of
    // 5 has 0 as its upper group, which stays 0 in z4.
    EXPECT_EQ(s.z1, 6);
    EXPECT_EQ(s.z2, 15);
    EXPECT_EQ(s.z3, 8);
    EXPECT_EQ(s.z4, 0);
}

// The position, height, scale and heading are given as finished texts because composeMacroLine
// copies them into fixed columns. Kind 9 leads to the Details folder.
PlacementValues detailValues(const char* name) {
    PlacementValues v;
    v.name.assign(name);
    v.kind = 9;
    v.lat.assign(" 050:00:00.0000");
    v.lon.assign("-015:00:00.0000");
    v.heightText = "   0.00";
    v.scaleText = "0.250";
    v.headingText = " 90.00";
    v.parameters.p6 = 3;
    v.parameters.p7 = 1;
    v.parameters.p8 = 1;
    v.parameters.p9 = 105;
    v.parameters.visibility = 7000;
    v.parameters.p11 = 12.5;
    return v;
}

TEST(MacroLine, PathPositionAndBothTails) {
    SourceLine a = composeMacroLine(detailValues("Bump1010"), MacroTailLayout::A);
    // The path part is 32 characters wide whatever the length of the name, so the position starts
    // in the same column for each object.
    EXPECT_EQ(a.str().substr(0, 32), "Macro( ..\\Details\\Bump1010.api  ");
    EXPECT_EQ(a.str().substr(32, 52), " 050:00:00.0000 -015:00:00.0000    0.00 0.250  90.00");
    EXPECT_EQ(a.str().substr(85, 67),
              "   3     1     1   105   7000  12.500   0     0     0     0     0 )");
    EXPECT_EQ(trimRight(a.str().substr(152)), "");
    SourceLine b = composeMacroLine(detailValues("Bump10  "), MacroTailLayout::B);
    EXPECT_EQ(b.str().substr(0, 32), "Macro( ..\\Details\\Bump10.api    ");
    // Layout B has no tilt: the same values, with a tilt of 12.5, give a plain 0 after the
    // visibility.
    EXPECT_EQ(b.str().substr(85, 67),
              "   3     1     1   105   7000     0     0     0     0     0     0 )");
    // A blank fifth character keeps four characters of the name.
    EXPECT_EQ(composeMacroLine(detailValues("Bump 1  "), MacroTailLayout::A).str().substr(0, 32),
              "Macro( ..\\Details\\Bump.api      ");
}

class PropertyDialogTest : public TrackTest {
protected:
    PropertyDialogTexts texts() {
        PropertyDialogTexts t;
        t.name = "Str100";
        t.lat = " 050:00:00.0000";
        t.lon = "-015:00:00.0000";
        t.height = "   0.00";
        t.scale = "0.250";
        t.heading = " 90.00";
        t.p6 = "    3";
        t.p7 = "    1";
        t.p8 = "    1";
        t.p9 = "  105";
        t.p10 = " 7000";
        return t;
    }
    // Holds only the name and kind, so the numbers checked after reading must have come from the
    // dialog.
    PlacementValues values() {
        PlacementValues v;
        v.name.assign("Str100");
        v.kind = 1;
        return v;
    }
};

TEST_F(PropertyDialogTest, FilledDialogReadsBackAsShown) {
    Dialog d = p.platform.loadDialog(131);
    fillPropertyDialog(d, texts());
    EXPECT_FALSE(isControlEnabled(d, pc::NAME));
    EXPECT_FALSE(isControlEnabled(d, pc::LAT));
    EXPECT_EQ(getControlText(d, pc::NAME), "Str100  ");
    PlacementValues v = values();
    ASSERT_TRUE(readPropertyDialog(d, PropertyReadRules{}, v));
    EXPECT_EQ(v.heightText, "   0.00");
    EXPECT_EQ(v.scaleText, "0.250");
    EXPECT_EQ(v.headingText, " 90.00");
    EXPECT_EQ(v.parameters.p6, 3);
    EXPECT_EQ(v.parameters.p9, 105);
    EXPECT_EQ(v.parameters.visibility, 7000);
    EXPECT_EQ(v.parameters.p13, 0);   // 131 has no %13: it reads 0
}

TEST_F(PropertyDialogTest, APlacedObjectsLineFillsTheDialogAndReadsBackToTheSameLine) {
    PlacementValues v = detailValues("Bump1010");
    v.parameters.p9IsText = true;
    v.parameters.p9Text = "ab c ";
    v.parameters.p13 = 1203;
    v.parameters.p16 = -7;
    const SourceLine placed = composeMacroLine(v, MacroTailLayout::A);
    Dialog d = p.platform.loadDialog(235);   // a dialog with the tilt and the secondary fields
    fillPropertyDialog(d, propertyTextsOfMacroLine(placed, "Bump1010", MacroTailLayout::A));
    // Starts with the same name and position but with %9 as the number 105 and %13 unset, so the
    // lines can match only if "ab c " and 1203 came back through the dialog.
    PlacementValues back = detailValues("Bump1010");
    PropertyReadRules rules;
    rules.readTilt = true;
    ASSERT_TRUE(readPropertyDialog(d, rules, back));
    back.parameters.p15 = v.parameters.p15;   // 235 has no %15 and %16 fields
    back.parameters.p16 = v.parameters.p16;
    EXPECT_EQ(composeMacroLine(back, MacroTailLayout::A), placed);
}

TEST_F(PropertyDialogTest, TypedValuesAreCheckedBeforeAnyIsTaken) {
    struct Case {
        int control;
        const char* typed;
        bool readable;
        const char* headingText;
    } cases[] = {
        {pc::HEADING, "370", true, " 10.00"},     {pc::HEADING, "-90", true, "270.00"},
        {pc::HEADING, "-0.001", true, "  0.00"}, {pc::HEADING, "9x", false, ""},
        {pc::HEIGHT, "12.5", true, " 90.00"},     {pc::HEIGHT, "1.2.3", false, ""},
        {pc::HEIGHT, "12345678", false, ""},      {pc::SCALE, "0.3", true, " 90.00"},
        {pc::SCALE, "a", false, ""},              {pc::P6, "12345", false, ""},
        {pc::P6, "9999", true, " 90.00"},         {pc::P10, "123456", true, " 90.00"},
        {pc::P10, "1234567", false, ""},          {pc::P7, "1-2", false, ""}, {pc::HEADING, "359.99", true, "359.99"},
        {pc::HEADING, "12,5", true, " 12.50"},   {pc::HEADING, "1,234", false, ""},
        {pc::SCALE, "0,3", true, " 90.00"},      {pc::P6, "1,5", false, ""},
    };
    // Each case loads a fresh dialog with readable texts, so the one typed field alone decides the
    // result. Headings are brought into one turn: 370 becomes 10, -90 becomes 270, and -0.001 must
    // not end up as 360.00. A field also has a greatest length: 9999 fits %6 but 12345 does not,
    // and %10 takes six digits but not seven.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.control << " '" << c.typed << "'");
        Dialog d = p.platform.loadDialog(131);
        fillPropertyDialog(d, texts());
        setControlText(d, c.control, c.typed);
        PlacementValues v = values();
        // A marker that must survive a refused reading: nothing is stored, not even the heading,
        // when some other field is unreadable.
        v.headingText = "before";
        EXPECT_EQ(readPropertyDialog(d, PropertyReadRules{}, v), c.readable);
        EXPECT_EQ(v.headingText, c.readable ? c.headingText : "before");
    }
    // The ends are turned by the heading as typed; only its text is rounded.
    Dialog d = p.platform.loadDialog(131);
    fillPropertyDialog(d, texts());
    // Two decimals fit the line, so 12.345 becomes " 12.35" there, while the number keeps the
    // third decimal.
    setControlText(d, pc::HEADING, "12.345");
    PlacementValues v = values();
    ASSERT_TRUE(readPropertyDialog(d, PropertyReadRules{}, v));
    EXPECT_NEAR(v.heading, 12.345, 1e-4);
    EXPECT_EQ(v.headingText, " 12.35");
}

TEST_F(PropertyDialogTest, ADecimalCommaGoesIntoTheLineAsThePoint) {
    Dialog d = p.platform.loadDialog(131);
    fillPropertyDialog(d, texts());
    setControlText(d, pc::HEIGHT, "0,5");
    setControlText(d, pc::SCALE, "0,3");
    PlacementValues v = values();
    ASSERT_TRUE(readPropertyDialog(d, PropertyReadRules{}, v));
    EXPECT_FLOAT_EQ(v.height, 0.5f);
    // The typed digits are kept and only right-aligned, to seven columns for the height and five
    // for the scale; no second decimal is added.
    EXPECT_EQ(v.heightText, "    0.5");
    EXPECT_EQ(v.scaleText, "  0.3");
}

// A comma that could group thousands ("1,250") is not read as the decimal point: the number is
// refused, and the message window says to type the point, in the user's language; a comma that
// was read says nothing.
TEST_F(PropertyDialogTest, ACommaThatIsNotReadAsThePointIsRefusedWithTheAdviceToTypeThePoint) {
    // 0x409 is English (United States) and 0x407 is German.
    for (const int language : {0x409, 0x407}) {
        t.platform.setLanguage(language);
        // Messages add up over both rounds, so the new ones are counted from here.
        const std::size_t before = t.platform.messageLines().size();
        // Two commas are typed at once: "0,5" is read silently and "1,250" is refused, so exactly
        // one message may follow. Window 204 reports the error and the dialog then comes up again.
        t.platform.answer(131, {{pc::SCALE, " 1,250"}, {pc::HEIGHT, "0,5"}}, BUTTON_OK);
        t.platform.answer(204, {}, BUTTON_OK);
        t.platform.answer(131, {{pc::SCALE, "1.250"}}, BUTTON_OK);
        PlacementValues v = values();
        EXPECT_EQ(runPropertyDialog(p, 131, texts(), PropertyReadRules{}, v), PropertyResult::Ok);
        EXPECT_EQ(v.scaleText, "1.250");
        const std::vector<std::string> lines = t.platform.messageLines();
        ASSERT_EQ(lines.size(), before + 1) << language;
        EXPECT_EQ(lines.back(), language == 0x407
                                    ? "Das Komma in dieser Zahl kann nicht als Dezimalzeichen gelten; bitte geben Sie "
                                      "den Punkt ein: 1,250"
                                    : "The comma in this number cannot be taken as the decimal point; please type the "
                                      "point: 1,250");
    }
}

TEST_F(PropertyDialogTest, AHighwaysHeightsMustFitTheStartSlotOfItsEnds) {
    PropertyReadRules highway;
    highway.startSlotsFromHeights = true;
    // 999 is the largest height value that fits. The limit belongs to the highway rule alone: with
    // the default rules the same dialog reads 1000 as well.
    for (const char* typed : {"999", "1000"}) {
        Dialog d = p.platform.loadDialog(257);
        fillPropertyDialog(d, texts());
        setControlText(d, pc::P8, typed);
        PlacementValues v = values();
        EXPECT_EQ(readPropertyDialog(d, highway, v), std::string(typed) == "999") << typed;
        EXPECT_TRUE(readPropertyDialog(d, PropertyReadRules{}, v));
    }
}

TEST_F(PropertyDialogTest, AnEmbankmentThatIsNoNumberGoesIntoTheLineAsText) {
    Dialog d = p.platform.loadDialog(131);
    fillPropertyDialog(d, texts());
    setControlText(d, pc::P9, "abc");
    PlacementValues v = values();
    ASSERT_TRUE(readPropertyDialog(d, PropertyReadRules{}, v));
    EXPECT_TRUE(v.parameters.p9IsText);
    // The position is filled in by hand because the line needs it and values() leaves it empty.
    v.lat.assign(" 050:00:00.0000");
    v.lon.assign("-015:00:00.0000");
    // Text stands left-aligned in the five columns of %9, where a number would be right-aligned.
    EXPECT_EQ(composeMacroLine(v, MacroTailLayout::A).str().substr(102, 5), "abc  ");
}

TEST_F(PropertyDialogTest, TheButtonsOfTheDialog) {
    // Documentation opens the kind's page and shows the dialog again, filled afresh; an unreadable
    // number is reported and the dialog shown again as typed; OK then reads it.
    t.platform.answer(131, {{pc::HEADING, "45"}}, pc::BUTTON_DOCUMENTATION);
    t.platform.answer(208, DialogAnswer{{}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_NE(getControlText(d, 1002).find("rails.htm"), std::string::npos);
                      }});
    // The 45 typed before the documentation was opened is gone, because the dialog is filled again
    // from the texts it was started with.
    t.platform.answer(131, DialogAnswer{{{pc::HEIGHT, "x"}}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, pc::HEADING), " 90.00");
                      }});
    t.platform.answer(204, {}, BUTTON_OK);
    // After an error the typed "x" is still there, so the user can correct it without entering the
    // rest again.
    t.platform.answer(131, DialogAnswer{{{pc::HEIGHT, "2"}}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, pc::HEIGHT), "x");
                      }});
    PlacementValues v = values();
    EXPECT_EQ(runPropertyDialog(p, 131, texts(), PropertyReadRules{}, v), PropertyResult::Ok);
    EXPECT_EQ(v.height, 2.0);
    // The order matters: the documentation page and the error window each lead back to 131.
    EXPECT_EQ(shown(), (std::vector<int>{131, 208, 131, 204, 131}));

    t.platform.answer(131, {}, pc::BUTTON_BACK);
    EXPECT_EQ(runPropertyDialog(p, 131, texts(), PropertyReadRules{}, v), PropertyResult::Back);
    t.platform.answer(131, {}, BUTTON_CANCEL);
    EXPECT_EQ(runPropertyDialog(p, 131, texts(), PropertyReadRules{}, v), PropertyResult::Cancelled);
}

TEST_F(PropertyDialogTest, TheMiddleDurationOfACurveAndOfOtherObjects) {
    // Kind 12 is asked in dialog 177, where the button pressed gives the slots directly: 1005
    // stands for 3. Kind 11 gets 154, where the number is typed.
    t.platform.answer(177, DialogAnswer{{}, 1005, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1002), "   60.");
                          EXPECT_EQ(getControlText(d, 1013), "   30.");
                          EXPECT_EQ(getControlText(d, 1019), "    8.");
                      }});
    MiddleDuration m = askMiddleDuration(p, 12, -200);
    EXPECT_EQ(m.answer, MiddleDuration::Answer::Slots);
    EXPECT_EQ(m.slots, 3);
    t.platform.answer(177, {}, 1021);
    EXPECT_EQ(askMiddleDuration(p, 12, -200).answer, MiddleDuration::Answer::Back);
    t.platform.answer(177, {}, BUTTON_CANCEL);
    EXPECT_EQ(askMiddleDuration(p, 12, -200).answer, MiddleDuration::Answer::Cancelled);

    // Dialog 154 proposes 1 and takes 0 to 9; anything else is asked again.
    t.platform.answer(154, DialogAnswer{{{1002, "12"}}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1002), " 1");
                      }});
    // The typed 12 is outside the range, so the error window comes first and then 154 again, which
    // this time gets 4.
    t.platform.answer(204, {}, BUTTON_OK);
    t.platform.answer(154, {{1002, "4"}}, BUTTON_OK);
    m = askMiddleDuration(p, 11, -200);
    EXPECT_EQ(m.answer, MiddleDuration::Answer::Slots);
    EXPECT_EQ(m.slots, 4);
    t.platform.answer(154, {}, 1021);
    EXPECT_EQ(askMiddleDuration(p, 11, 0).answer, MiddleDuration::Answer::Back);

    t.platform.answer(206, {}, 1004);
    EXPECT_EQ(askSwitchDirection(p), SwitchDirection::Left);
    // Cancelling has a value of its own, so it cannot be mistaken for a choice of left or right.
    t.platform.answer(206, {}, BUTTON_CANCEL);
    EXPECT_EQ(askSwitchDirection(p), SwitchDirection::Cancelled);
}

}  // namespace
}  // namespace quenda::track_test

namespace quenda::track_test {
namespace {

// Every page a property or start-times dialog opens is shipped in both languages (the program finds
// a page whatever the case of its name).
TEST(PropertyDialogPages, EveryPageTheDialogsOpenIsShippedInBothLanguages) {
    std::vector<std::string> pages = {"Train.htm", "Moving.htm", "Rails.htm"};
    // Kind 10 is left out because its page name comes from the object's name, which is blank here.
    for (int kind : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 20})
        pages.push_back(propertyHelpPage(kind, "        "));
    auto lower = [](std::string s) {
        // std::tolower is undefined for negative values, and a plain char above 127 can be
        // negative, hence the cast to unsigned char first.
        for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return s;
    };
    for (const char* folder : {"Documentation", "Dokumentation"}) {
        // Both sides are put in lower case before comparing, so "Movsw.htm" matches a file that
        // differs only in case.
        std::set<std::string> shipped;
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(QUENDA_SOURCE_DIR) / "resources" / folder))
            shipped.insert(lower(entry.path().filename().string()));
        // Failures do not stop the loop, so one run names the missing pages of both folders.
        for (const std::string& page : pages) EXPECT_TRUE(shipped.count(lower(page))) << folder << "/" << page;
    }
}

}  // namespace
}  // namespace quenda::track_test
