// The object type chooser: every button of every family dialog under every option to the name it
// returns, the ways back and out, and the names found in the shipped catalogue.

#include <gtest/gtest.h>

#include "chooser_fixture.h"
#include <cstdio>
#include <map>
#include <set>

#include "platform/files.h"
#include "platform/recording_canvas.h"
#include "track/chooser_object_names.h"
#include "track/object_chooser.h"

namespace quenda {
namespace {

using namespace chooser_test;

// The option states a family dialog offers: Flat, Climbing, Descending where it has them.
struct Option {
    const char* name;
    int radio;      // 0: the dialog has no options
    char letter;    // 0: Flat
};
const Option FLAT{"flat", CONTROL_FLAT, 0};
const Option CLIMBING{"climbing", CONTROL_CLIMBING, 'c'};
const Option DESCENDING{"descending", CONTROL_DESCENDING, 'd'};

// What a button returns, worked out from what the dialog shows: the name, its option letter, its
// 3-D version with the box ticked, padded to 8.
std::string expectedName(const ChooserControl& c, const Option& option, bool box3d) {
    // A button without a name gives BLANK before the option and the box are looked at, so neither
    // a slope letter nor a 3-D name can make an object of it.
    if (c.name.empty()) return BLANK;
    std::string name = c.name;
    // slopeColumn counts from 1, and 0 marks a name with no place for a letter. With Climbing,
    // "Stat2500" changes in column 7, which is index 6, and becomes "Stat25c0". Flat carries
    // letter 0 and leaves the name as it is.
    if (option.letter && c.slopeColumn > 0) name[static_cast<std::size_t>(c.slopeColumn - 1)] = option.letter;
    // The 3-D name replaces the whole string, so a letter set by the line above would be lost with
    // it. A button without a 3-D name keeps its plain name even with the box ticked: "Bri2500"
    // stays, while "Bri1300" becomes "Brid1300".
    if (box3d && !c.name3d.empty()) name = c.name3d;
    // The size is unsigned, so a name must have at most 8 characters; a longer one would wrap the
    // count to a huge number. "Bri1300" has 7 and gets one blank.
    return name + std::string(8 - name.size(), ' ');
}

// Expects the name already padded to 8, because index 7 is written directly. Only the catalogue
// lookup uses this form; the name the chooser returns is compared before the letter is put in.
std::string inCatalogueForm(std::string name) {
    if (isPartialRoadName(name)) name[7] = 'a';   // the placing commands add a lane letter
    return name;
}

// For each combination of button, option and box, the answers are queued first, then the chooser
// runs once through them. The name it returns is checked twice: against the one worked out from
// the dialog's own table, and against the catalogue, where it must lead to a usable record.
TEST_F(ChooserTest, EveryButtonUnderEveryOptionReturnsItsNameAndTheCatalogueHoldsIt) {
    int buttons = 0, blanks = 0;
    for (const ChooserDialog& d : chooserDialogs()) {
        if (d.id == DIALOG_BRIDGE_ANGLE) continue;   // below, with each crossing bridge
        // A dialog without slope options still needs one pass, so it gets a single entry whose
        // radio 0 sets nothing and whose letter 0 changes nothing.
        std::vector<Option> options{{"none", 0, 0}};
        if (d.hasSlopeOptions()) options = {FLAT, CLIMBING, DESCENDING};
        const std::vector<bool> boxes = d.id == DIALOG_BRIDGES ? std::vector<bool>{false, true} : std::vector<bool>{false};
        for (const ChooserControl& c : d.controls) {
            if (c.action != ChooserAction::Object) continue;
            for (const Option& option : options)
                for (bool box : boxes) {
                    SCOPED_TRACE(testing::Message() << "dialog " << d.id << " button " << c.id << " '" << c.text.german
                                                    << "' " << option.name << " 3-D " << box);
                    // A button of the German dialog only is pressed in German.
                    t.platform.setLanguage(c.text.english.empty() ? LANGUAGE_ID_GERMAN : 0x409);
                    // walkTo has to come before the answer for the dialog itself, since it queues
                    // the steps that lead there and the answers are used up in the order in which
                    // the dialogs appear.
                    walkTo(d.id);
                    DialogAnswer press;
                    press.button = c.id;
                    if (option.radio) press.flags.push_back({option.radio, true});
                    // The flag is sent for the unticked state too. The box opens as p.options.is3D
                    // has it, so leaving the flag out would test the railway's setting instead of
                    // the state this pass is meant for.
                    if (d.id == DIALOG_BRIDGES) press.flags.push_back({CONTROL_3D_VERSION, box});
                    t.platform.answer(d.id, press);
                    // The expected name is not changed for the angle, so leaving this dialog with
                    // OK has to keep the letter that the bridge's name already holds.
                    if (c.asksAngle) t.platform.answer(DIALOG_BRIDGE_ANGLE, {}, BUTTON_OK);   // 90 degrees
                    const std::string name = chooseObjectType(p, 0);
                    EXPECT_EQ(name, expectedName(c, option, box));
                    // An answer left over means that the chooser took a shorter way than planned.
                    // It would be handed to a later pass and cause misleading failures there, so
                    // the test stops here.
                    ASSERT_TRUE(t.platform.unusedAnswers().empty());
                    ++buttons;
                    if (name == BLANK) {
                        ++blanks;
                        continue;
                    }
                    const int record = findRailType(p, inCatalogueForm(name));
                    // Has to be an ASSERT: 0 or less means not found, and the number is used as a
                    // record index in the next check.
                    ASSERT_GT(record, 0) << "'" << name << "' is not in the shipped catalogue";
                    EXPECT_TRUE(isUsableRailType(p.catalogue.record(record))) << name;
                }
        }
    }
    // The loops would pass silently if the dialog table were empty or the filters skipped too
    // much. The lower bound catches that and still lets a few buttons come or go.
    EXPECT_GT(buttons, 900);
    // Counts presses, not buttons: a nameless button adds one for each option and box state it is
    // pressed under. Another object losing its name by mistake raises the sum.
    EXPECT_EQ(blanks, 3 + 3 + 3);   // 8-slot rails, 4-slot bridges of 500 m, six-lane pieces
}

// The shipped dialogs caption each object button with the name it returns (the straight rails
// with the four characters after "Rail"); only the inner platforms show a blank in the name.
TEST(ChooserResources, EveryObjectButtonShowsTheNameItReturns) {
    int checked = 0;
    for (const ChooserDialog& d : chooserDialogs()) {
        const DialogResource* resource = findDialogResource(d.id);
        ASSERT_NE(resource, nullptr) << d.id;
        for (const ChooserControl& c : d.controls) {
            // Nameless buttons are left out because their caption does show a name. In dialog 163
            // one reads "M8Ra1O00", yet pressing it returns blanks, so caption and result differ
            // there on purpose.
            if (c.action != ChooserAction::Object || c.name.empty()) continue;
            SCOPED_TRACE(testing::Message() << "dialog " << d.id << " " << c.name);
            const ControlResource* button = resource->control(c.id);
            ASSERT_NE(button, nullptr);
            std::string shown = button->text[1];   // every button is in the German dialog
            if (d.id == 127) shown = "Rail" + shown;
            // These two captions have nine characters, one more than a name can hold. Erasing
            // index 7, the blank, turns "Station 6" into "Station6".
            if (shown == "Station 3" || shown == "Station 6") shown.erase(7, 1);
            EXPECT_EQ(shown, c.name);
            // The English caption may be missing, for a button of the German dialog only, but
            // where there is one it must equal the German one, since object names are not
            // translated.
            EXPECT_TRUE(button->text[0].empty() || button->text[0] == button->text[1]);
            ++checked;
        }
    }
    EXPECT_GT(checked, 700);
}

// The straight rails' rows are labelled with the length of the rails in them: "10 m" beside the
// 10 m rails ("1010" to "4010"), "1000 m" beside the "A00" row.
TEST(ChooserResources, EachRowLabelOfTheStraightRailsNamesTheLengthOfItsRails) {
    const std::map<std::string, std::string> codeOfLabel{{"10 m", "010"},  {"50 m", "050"},  {"100 m", "100"},
                                                         {"250 m", "250"}, {"500 m", "500"}, {"1000 m", "A00"}};
    const DialogResource* resource = findDialogResource(127);
    ASSERT_NE(resource, nullptr);
    std::set<std::string> labelled;
    for (const ControlResource& label : resource->controls) {
        // Only texts in column 0 are row labels; a text elsewhere in the dialog is passed over. A
        // text in column 0 that is not in the map fails the next check, so a new row needs its
        // entry there.
        if (label.kind != ControlKind::Text || label.column != 0) continue;
        SCOPED_TRACE(label.text[0]);
        ASSERT_EQ(codeOfLabel.count(label.text[0]), 1u);
        const std::string code = codeOfLabel.at(label.text[0]);
        int buttons = 0;
        for (const ControlResource& c : resource->controls) {
            if (c.kind != ControlKind::Push || c.row != label.row) continue;
            // The first character differs between the buttons of one row, so it is cut off before
            // comparing: "1010" and "4010" both leave "010", the code for "10 m", and "2A00"
            // leaves "A00" for "1000 m".
            EXPECT_EQ(c.text[0].substr(1), code) << c.text[0];
            ++buttons;
        }
        EXPECT_GE(buttons, 3);
        labelled.insert(label.text[0]);
    }
    // The set holds a label once however often it occurs, and a label missing from the map has
    // already stopped the test. Equal sizes therefore mean that each length in the map was found
    // in the dialog.
    EXPECT_EQ(labelled.size(), codeOfLabel.size());
}

// The German dialogs say in German what the English ones say, in the words the program uses
// elsewhere ("Zeitschlitz" for a time slot).
TEST(ChooserResources, TheGermanTextsAreGerman) {
    struct Case {
        int dialog;
        const char* english;
        const char* german;
    } cases[] = {{140, "Connecting two rails of different width", "Verbindung zweier Gleise verschiedener Breite"},
                 {140, "Connecting three rails", "Verbindung dreier Gleise"},
                 {140, "Connecting parallel rails", "Verbindung paralleler Gleise"},
                 {163, "1 Slot", "1 Zeitschlitz"},
                 {153, "2 Slots", "2 Zeitschlitze"},
                 {188, "4 Slots", "4 Zeitschlitze"},
                 {189, "8 Slots", "8 Zeitschlitze"},
                 {300, "2 degree angle", "Winkel 2 Grad"},
                 {300, "4 degree angle", "Winkel 4 Grad"},
                 {DIALOG_CURVES, "Trestle or viaduct", "Gerüstbrücke oder Viadukt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        const DialogResource* resource = findDialogResource(c.dialog);
        ASSERT_NE(resource, nullptr);
        const ControlResource* found = nullptr;
        for (const ControlResource& control : resource->controls)
            if (control.text[0] == c.english) found = &control;
        ASSERT_NE(found, nullptr);
        // The resource text is Latin-1 while the literals here are UTF-8, so a direct comparison
        // would fail on "Gerüstbrücke" although the words agree.
        EXPECT_EQ(latin1ToUtf8(found->text[1]), c.german);
    }
}

// Runs each bridge that asks for an angle against each angle button. The two answers must be
// queued in this order, bridge first, because the angle dialog opens only after a bridge has been
// pressed.
TEST_F(ChooserTest, ACrossingBridgeTakesTheLetterOfItsAngle) {
    const ChooserDialog& bridges = *findChooserDialog(DIALOG_BRIDGES);
    const ChooserDialog& angles = *findChooserDialog(DIALOG_BRIDGE_ANGLE);
    for (const ChooserControl& bridge : bridges.controls) {
        if (!bridge.asksAngle) continue;
        for (const ChooserControl& angle : angles.controls) {
            if (angle.action != ChooserAction::AngleLetter) continue;
            SCOPED_TRACE(bridge.name + " " + angle.text.english);
            walkTo(DIALOG_BRIDGES);
            t.platform.answer(DIALOG_BRIDGES, {}, bridge.id);
            t.platform.answer(DIALOG_BRIDGE_ANGLE, {}, angle.id);
            std::string expected = bridge.name;
            // The angle letter goes to index 5, the sixth character, which is the "e" in
            // "Bridge44". The expected name is not padded, so the names of crossing bridges must
            // fill all 8 characters by themselves.
            expected[5] = angle.letter;
            EXPECT_EQ(chooseObjectType(p, 0), expected);
            EXPECT_GT(findRailType(p, expected), 0) << expected;
        }
    }
}

// The names the families' own lists give, pressed by caption.
TEST_F(ChooserTest, TheNamesOfTheFamilyListsComeBack) {
    // The rows pin names by hand, apart from the rule in expectedName. The letter's place varies:
    // "Stat2500" takes it in column 7, "cargost0" in column 5 as "cargcst0", and "M1st2100" takes
    // none even with Descending. Shorter names are written with their padding, and BLANK stands
    // for captions that return nothing.
    struct Case {
        int dialog;
        const char* caption;
        int option;   // radio set, 0 = none
        bool box3d;
        const char* name;
    } cases[] = {
        {138, "Stat2500", CONTROL_CLIMBING, false, "Stat25c0"},  {138, "cargost0", CONTROL_CLIMBING, false, "cargcst0"},
        {138, "Station 6", CONTROL_CLIMBING, false, "Station6"}, {138, "Stat420i", CONTROL_DESCENDING, false, "Stat42di"},
        {139, "Train45o", CONTROL_DESCENDING, false, "Traid45o"}, {139, "Train22", 0, false, "Train22 "},
        {127, "2A00", 0, false, "Rail2A00"},                      {127, "1600", 0, false, "Rail1600"},
        {143, "Bri1300", 0, true, "Brid1300"},                    {143, "Bri1300", 0, false, "Bri1300 "},
        {143, "Bri2500", 0, true, "Bri2500 "},                    {145, "Barr3200", 0, false, "Barr3200"},
        {145, "Barr4200", 0, false, "Barr4200"},                  {159, "M1st1200", CONTROL_DESCENDING, false, "M1st12d0"},
        {159, "M1st2100", CONTROL_DESCENDING, false, "M1st2100"}, {159, "MKopfb12", CONTROL_DESCENDING, false, "MKopfb12"},
        {159, "M2st250e", CONTROL_DESCENDING, false, "M2st25de"}, {159, "M1st250d", CONTROL_CLIMBING, false, "M1st25cd"},
        {163, "M8Ra1O00", 0, false, BLANK.c_str()},               {153, "M8Ra2O00", 0, false, "M8Ra2O00"},
        {164, "M1bi4100", 0, false, "M1bi4100"},                  {164, "M1bi3200", 0, false, "M1bi3200"},
        {164, "M2bi3600", 0, false, "M2bi3600"},                  {164, "M6br2F00", 0, false, "M6br2F00"},
        {164, "M4bi1500", 0, false, BLANK.c_str()},               {164, "M4bi2500", 0, false, "M4bi2500"},
        {300, "M1Pa22x2", CONTROL_CLIMBING, false, "M1Pa22x2"},   {300, "M1Pa2xx2", CONTROL_CLIMBING, false, "M1Pa2xc2"},
        {300, "M2Pa2xx3", CONTROL_DESCENDING, false, "M2Pa2xd3"}, {300, "MPl222st", CONTROL_DESCENDING, false, "MPl222dt"},
        {256, "M8HWx", 0, false, "M8HWx   "},                     {259, "M8RX0800", 0, false, "M8RX0800"},
        {256, "M8HB400q", 0, false, "M8HB400q"},                  {270, "HW2R100", 0, false, "HW2R100 "},
        {271, "HW2R100", 0, false, "HW2R100 "},                   {332, "M8H6i800", 0, false, BLANK.c_str()},
        {332, "M8H60600", 0, false, BLANK.c_str()},               {270, "HW050", 0, false, "HW050   "},
        {283, "M1R2Ch01", 0, false, "M1R2Ch01"},                  {286, "M1R4Ch02", 0, false, "M1R4Ch02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dialog << " " << c.caption);
        const ChooserControl* button = nullptr;
        // The button is looked up by its English caption, as a user would find it, and not by the
        // name it returns. If a caption occurred twice, the last one would be pressed.
        for (const ChooserControl& control : findChooserDialog(c.dialog)->controls)
            if (control.kind == ChooserControlKind::Push && control.text.english == c.caption) button = &control;
        ASSERT_NE(button, nullptr);
        walkTo(c.dialog);
        DialogAnswer press;
        press.button = button->id;
        if (c.option) press.flags.push_back({c.option, true});
        if (c.dialog == DIALOG_BRIDGES) press.flags.push_back({CONTROL_3D_VERSION, c.box3d});
        t.platform.answer(c.dialog, press);
        EXPECT_EQ(chooseObjectType(p, 0), c.name);
    }
}

TEST_F(ChooserTest, TheOptionsStartFlatAndThe3DBoxAsTheRailwayIs) {
    for (bool is3D : {false, true}) {
        p.options.is3D = is3D;
        // is3D has to be set before the chooser runs, because the box takes its state when the
        // dialog opens. Both values are tried, so a box that always started the same way would
        // fail one of them.
        walkTo(DIALOG_BRIDGES);
        DialogAnswer look;
        look.button = BUTTON_CANCEL;
        look.inspect = [is3D](const Dialog& d) { EXPECT_EQ(getControlFlag(d, CONTROL_3D_VERSION), is3D); };
        t.platform.answer(DIALOG_BRIDGES, look);
        EXPECT_EQ(chooseObjectType(p, 0), BLANK);
    }
    // Climbing chosen, then "<<" and back: the station dialog is flat again.
    t.platform.answer(DIALOG_OBJECT_TYPE, {}, 1005);
    DialogAnswer climb;
    climb.button = 1013;
    climb.flags = {{CONTROL_CLIMBING, true}};
    t.platform.answer(138, climb);
    // The second visit happens within the same run of the chooser. It shows that the option is not
    // carried over when a family dialog is left and opened again.
    t.platform.answer(DIALOG_OBJECT_TYPE, {}, 1005);
    DialogAnswer look;
    look.button = 1041;
    look.inspect = [](const Dialog& d) {
        EXPECT_TRUE(getControlFlag(d, CONTROL_FLAT));
        EXPECT_FALSE(getControlFlag(d, CONTROL_CLIMBING));
    };
    t.platform.answer(138, look);
    EXPECT_EQ(chooseObjectType(p, 0), BLANK);
}

TEST_F(ChooserTest, CancelAnywhereEndsWithABlankName) {
    int cancels = 0;
    for (const ChooserDialog& d : chooserDialogs()) {
        for (const ChooserControl& c : d.controls) {
            if (c.kind != ChooserControlKind::Push || c.action != ChooserAction::Cancel) continue;
            SCOPED_TRACE(testing::Message() << "dialog " << d.id << " button " << c.id);
            walkTo(d.id);
            t.platform.answer(d.id, {}, c.id);
            EXPECT_EQ(chooseObjectType(p, 0), BLANK);
            ASSERT_TRUE(t.platform.unusedAnswers().empty());
            ++cancels;
        }
    }
    // Guards against a loop that finds no Cancel button and so checks nothing.
    EXPECT_GT(cancels, 25);
    // The close box of a road dialog without Cancel ends the chooser too.
    walkTo(256);
    t.platform.answer(256, {}, BUTTON_CANCEL);
    EXPECT_EQ(chooseObjectType(p, 0), BLANK);
}

TEST_F(ChooserTest, BackGoesToTheDialogThatOpenedTheFamily) {
    // "<<" in 140, then Bump and Bump3010.
    t.platform.answer(DIALOG_OBJECT_TYPE, {}, 1007);
    t.platform.answer(140, {}, 1013);
    t.platform.answer(DIALOG_OBJECT_TYPE, {}, 1009);
    t.platform.answer(142, {}, buttonFor(142, "Bump3010"));
    EXPECT_EQ(chooseObjectType(p, 0), "Bump3010");

    // "<<" in 271 shows 269, "<<" there shows 125.
    t.platform.answer(DIALOG_OBJECT_TYPE, {}, 1045);
    t.platform.answer(DIALOG_ROADS, {}, 1006);
    t.platform.answer(271, {}, 1015);
    t.platform.answer(DIALOG_ROADS, {}, 1015);
    t.platform.answer(DIALOG_OBJECT_TYPE, {}, BUTTON_CANCEL);
    // Clears what the platform has recorded but not the queued answers, which the next call still
    // uses. It has to stand between queueing and running, or the list of shown dialogs would begin
    // with those of earlier runs.
    t.platform.clearRecord();
    EXPECT_EQ(chooseObjectType(p, 0), BLANK);
    EXPECT_EQ(t.platform.shownDialogIds(), (std::vector<int>{125, 269, 271, 269, 125}));

    // The 3-D ramps' "<<" shows their rail dialog again.
    t.platform.answer(DIALOG_OBJECT_TYPE, {}, 1023);
    t.platform.answer(188, {}, 1069);
    t.platform.answer(285, {}, 1013);
    t.platform.answer(188, {}, 1064);
    t.platform.clearRecord();
    // The count of 3 makes the moving rails open 188 directly; with 0 the rail count dialog would
    // come in between and take part in the list below.
    EXPECT_EQ(chooseObjectType(p, 3), BLANK);
    EXPECT_EQ(t.platform.shownDialogIds(), (std::vector<int>{125, 188, 285, 188}));

    // The angle's "<<" shows the bridges; a Cancel there forgets the bridge begun.
    walkTo(DIALOG_BRIDGES);
    t.platform.answer(DIALOG_BRIDGES, {}, buttonFor(DIALOG_BRIDGES, "Bridge44"));
    t.platform.answer(DIALOG_BRIDGE_ANGLE, {}, 1013);
    t.platform.answer(DIALOG_BRIDGES, {}, 1062);
    // A blank result shows that the pressed "Bridge44" is dropped. If the chooser kept it after
    // "<<", the Cancel could still return that name.
    EXPECT_EQ(chooseObjectType(p, 0), BLANK);

    // "<<" in 126 brings 125 back; its OK ends with nothing.
    for (int button : {1015, BUTTON_OK}) {
        walkTo(DIALOG_NOT_YET);
        t.platform.answer(DIALOG_NOT_YET, {}, button);
        // Only "<<" leads to a further dialog, so only then is another answer queued. After OK the
        // chooser ends at once and the answer would stay unused.
        if (button == 1015) t.platform.answer(DIALOG_OBJECT_TYPE, {}, BUTTON_CANCEL);
        EXPECT_EQ(chooseObjectType(p, 0), BLANK);
    }
}

// Counts 1 to 4 lead straight to their own dialog: 163, 153, 188 and 189. The values tried outside
// that range, 0, -2 and 5, show 152 first to ask for the count.
TEST_F(ChooserTest, TheRailCountOfTheEndChoosesTheMovingRailDialog) {
    struct Case {
        int rails;
        std::vector<int> shown;
    } cases[] = {{1, {125, 163}}, {2, {125, 153}}, {3, {125, 188}}, {4, {125, 189}},
                 {0, {125, 152, 153}}, {-2, {125, 152, 153}}, {5, {125, 152, 153}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rails);
        t.platform.answer(DIALOG_OBJECT_TYPE, {}, 1023);
        // A list of three dialogs marks the cases where the count is asked. Button 1004 there
        // leads to 153, the same dialog that a count of 2 opens directly.
        if (c.shown.size() == 3) t.platform.answer(DIALOG_RAIL_COUNT, {}, 1004);
        t.platform.answer(c.shown.back(), {}, 1064);
        t.platform.clearRecord();
        EXPECT_EQ(chooseObjectType(p, c.rails), BLANK);
        EXPECT_EQ(t.platform.shownDialogIds(), c.shown);
    }
    // Nothing is queued for this call: a known count is turned into the number of its button
    // without showing the dialog. 3 gives 1005, next to the 1004 for two rails used above.
    EXPECT_EQ(chooseRailCount(p, 3), 1005);
}

TEST_F(ChooserTest, DocumentationOpensTheFamilyPageAndShowsTheDialogAgain) {
    for (const char* page : {"MovHW.htm", "Movrails.htm", "00catalog.htm", "user.htm"})
        folder.write(std::string("../Documentation/") + page, sourceFile(std::string("resources/Documentation/") + page));
    struct Case {
        int dialog;
        int button;
        const char* page;
    } cases[] = {{332, 1071, "MovHW.htm"}, {DIALOG_RAIL_COUNT, 1007, "Movrails.htm"},
                 {DIALOG_OBJECT_TYPE, 1043, "00catalog.htm"},   // asked for as "00Catalog.htm"
                 {DIALOG_USER_NAME, 1003, "user.htm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        walkTo(c.dialog);
        // The same dialog is answered twice, first with its documentation button and then below
        // with a way out. The second answer is used only if the dialog comes back after the page
        // has opened.
        t.platform.answer(c.dialog, {}, c.button);
        if (c.dialog == DIALOG_USER_NAME) {
            DialogAnswer look;
            look.button = 1015;
            look.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, CONTROL_USER_NAME), ""); };
            t.platform.answer(c.dialog, look);
            t.platform.answer(DIALOG_OBJECT_TYPE, {}, BUTTON_CANCEL);
        } else {
            t.platform.answer(c.dialog, {}, BUTTON_CANCEL);
            // Cancel in the rail count dialog does not end the chooser but shows the "not yet"
            // dialog, which needs an answer of its own.
            if (c.dialog == DIALOG_RAIL_COUNT) t.platform.answer(DIALOG_NOT_YET, {}, BUTTON_OK);
        }
        t.platform.clearRecord();
        EXPECT_EQ(chooseObjectType(p, 0), BLANK);
        // Exactly one page per case, so the record must be cleared before each run; otherwise the
        // pages of earlier cases would be counted as well.
        ASSERT_EQ(t.platform.pagesOpened().size(), 1u);
        EXPECT_NE(t.platform.pagesOpened()[0].find(std::string("/Documentation/") + c.page), std::string::npos)
            << t.platform.pagesOpened()[0];
    }
}

TEST_F(ChooserTest, EveryHelpPageAFamilyOpensShipsInBothLanguages) {
    for (const ChooserDialog& d : chooserDialogs())
        for (const ChooserControl& c : d.controls) {
            if (c.action != ChooserAction::Help) continue;
            for (const char* folderName : {"Documentation", "Dokumentation"}) {
                // Looks in the source tree and not in the test's folder, which holds only the
                // pages a test has written there. Both languages use the same file name, so a page
                // missing from one of them is reported with its path.
                const std::string path = std::string(QUENDA_SOURCE_DIR) + "/resources/" + folderName + "/" + c.page;
                EXPECT_TRUE(fileExists(path)) << path;
            }
        }
}

// The group cell of an object in its family's help page, in the table under the dialog's heading.
std::string groupOnPage(const std::string& page, const std::string& dialogCaption, const std::string& name) {
    const std::size_t section = page.find("<h2>" + dialogCaption + "</h2>");
    if (section == std::string::npos) return "no section " + dialogCaption;
    // The end of the table bounds the search. Without it, an object missing from this section but
    // listed under a later heading would be found there and its group taken for this one.
    const std::size_t end = page.find("</table>", section);
    const std::size_t row = page.find("<tr><td><code>" + name + "</code></td>", section);
    if (row == std::string::npos || row > end) return "no row " + name;
    std::size_t cell = row;
    // "</td><td>" has 9 characters, so each step lands on the first character of the next cell:
    // the first on the kind, the second on the group. The text then runs up to the next "</td>".
    for (int i = 0; i < 2; ++i) cell = page.find("</td><td>", cell) + 9;   // past the name and the kind
    return page.substr(cell, page.find("</td>", cell) - cell);
}

// A help page groups each object as its dialog does: by the label at the head of its row (the speed
// of a moving rail), else by the heading above it (the 3-D box framing the bridges that it changes).
TEST(ChooserHelpPages, EachObjectIsGroupedByTheLabelOfItsRowOrTheHeadingAboveIt) {
    struct Case {
        int dialog;
        const char* name;
        const char* english;
        const char* german;
    } cases[] = {{163, "M1Ra1100", "60 km/h", "60 km/h"},
                 {163, "M8Ra1K00", "150 km/h", "150 km/h"},
                 {153, "M4Ra2I00", "270 km/h", "270 km/h"},
                 {153, "M8Ra2O00", "180 km/h", "180 km/h"},
                 {153, "M1adap23", "Adapter to single", "Adapter auf einfach"},
                 {189, "M2Ra4A00", "300 km/h", "300 km/h"},
                 {127, "Rail2010", "10 m", "10 m"},
                 {127, "Rail4A00", "1000 m", "1000 m"},
                 {127, "Rail2020", "", ""},
                 {300, "M1S221rs", "62.5 m", "62,5 m"},
                 {300, "M1Pa2xx1", "Crossings", "Kreuzungen"},
                 {143, "Bridgen2", "Bridges crossing nothing", "Brücken über nichts"},
                 {143, "Bri1300", "3D Version Brid....", "3D-Version Brid...."},
                 {143, "Bridge31", "Crossing another rail", "Über ein anderes Gleis"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChooserDialog& d = *findChooserDialog(c.dialog);
        // Both pages share the file name in d.page, but their headings differ, so each is searched
        // with the caption of its own language. An empty expected group, as for "Rail2020", means
        // that the row is there with an empty cell; a missing row gives a "no row" text instead.
        const std::string english = sourceFile("resources/Documentation/" + d.page);
        const std::string german = sourceFile("resources/Dokumentation/" + d.page);
        EXPECT_EQ(groupOnPage(english, d.caption.english, c.name), c.english);
        EXPECT_EQ(groupOnPage(german, d.caption.german, c.name), c.german);
    }
}

TEST_F(ChooserTest, TheUserDefinedNameIsTakenAsTypedWhenItCanBeAnObjectName) {
    struct Case {
        const char* typed;
        const char* name;   // nullptr: refused, 253 comes again
    } cases[] = {{"Rail2100", "Rail2100"}, {"rail21", "rail21  "},  {"My_ob-j1", "My_ob-j1"},
                 {"", "        "},         {"Ab12   ", "Ab12    "}, {"rail2100x", nullptr},
                 {"Rail 21", nullptr},     {" Rail21", nullptr},     {"Rail\\21", nullptr},
                 {"Rail(2)", nullptr},     {"Bahn\xE4", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t.platform.answer(DIALOG_OBJECT_TYPE, {}, 1044);
        t.platform.answer(DIALOG_USER_NAME, {{CONTROL_USER_NAME, c.typed}}, BUTTON_OK);
        // A refused name needs two more answers: one for the message, one for the name dialog that
        // comes again. The good name typed there lets the chooser end, which gives 4 dialogs shown
        // instead of 2.
        if (!c.name) {
            t.platform.answer(DIALOG_UNUSABLE_NAME, {}, BUTTON_OK);
            t.platform.answer(DIALOG_USER_NAME, {{CONTROL_USER_NAME, "Rail2100"}}, BUTTON_OK);
        }
        t.platform.clearRecord();
        EXPECT_EQ(chooseObjectType(p, 0), c.name ? c.name : "Rail2100");
        EXPECT_EQ(t.platform.shownDialogIds().size(), c.name ? 2u : 4u);
    }
    // Cancel there shows the main dialog again rather than ending the chooser.
    t.platform.answer(DIALOG_OBJECT_TYPE, {}, 1044);
    // The name typed is a valid one, so the blank result shows that Cancel discards it and not
    // that it was refused.
    t.platform.answer(DIALOG_USER_NAME, {{CONTROL_USER_NAME, "Rail2100"}}, BUTTON_CANCEL);
    t.platform.answer(DIALOG_OBJECT_TYPE, {}, BUTTON_CANCEL);
    EXPECT_EQ(chooseObjectType(p, 0), BLANK);
}

TEST_F(ChooserTest, TheGermanBarrierDialogHasItsThreeFurtherObjects) {
    const ChooserDialog& barriers = *findChooserDialog(167);
    int german = 0;
    for (const ChooserControl& c : barriers.controls) {
        // An empty English caption marks a button of the German dialog only. The language is not
        // switched here, unlike in the first test, so such a button must exist but be disabled.
        if (c.action != ChooserAction::Object || !c.text.english.empty()) continue;
        ++german;
        walkTo(167);
        DialogAnswer look;
        look.button = 1024;
        look.inspect = [&c](const Dialog& d) { EXPECT_FALSE(isControlEnabled(d, c.id)) << c.name; };
        t.platform.answer(167, look);
        EXPECT_EQ(chooseObjectType(p, 0), BLANK);
    }
    EXPECT_EQ(german, 3);
}

TEST_F(ChooserTest, ThePicturesDrawTheShippedObjectsInTheMapsColours) {
    struct Case {
        int dialog;
        int picture;
        // Red is in the lowest byte and blue in the highest: 0x0000FF is red, 0xFF0000 blue, and
        // 0x00FFFF, red with green, yellow.
        std::uint32_t colour;
    } cases[] = {{DIALOG_OBJECT_TYPE, 2000, 0x0000FF},   // a straight rail, red
                 {DIALOG_OBJECT_TYPE, 2010, 0x003ADD},   // a curve, orange
                 {DIALOG_BRIDGE_ANGLE, 2000, 0xFF0000},  // a bridge, blue
                 {DIALOG_ROADS, 2000, 0x00FFFF}};        // a highway, yellow
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        walkTo(c.dialog);
        DialogAnswer look;
        // The angle dialog is left by "<<", which brings the bridges back, so that one case needs
        // the extra answer queued further down.
        look.button = c.dialog == DIALOG_BRIDGE_ANGLE ? 1013 : BUTTON_CANCEL;
        PictureDrawing seen;
        look.inspect = [&](const Dialog& d) {
            const ControlState* picture = d.control(c.picture);
            // Inside the lambda this ASSERT leaves only the lambda and the test runs on. The
            // picture then stays empty, and the check of seen.draw after the chooser stops the
            // test before an empty function is called.
            ASSERT_NE(picture, nullptr);
            seen = picture->picture;
        };
        t.platform.answer(c.dialog, look);
        if (c.dialog == DIALOG_BRIDGE_ANGLE) t.platform.answer(DIALOG_BRIDGES, {}, 1062);
        EXPECT_EQ(chooseObjectType(p, 0), BLANK);
        ASSERT_TRUE(seen.draw);
        RecordingCanvas canvas;
        seen.draw(canvas);
        char colour[32];
        std::snprintf(colour, sizeof colour, "colour 0x%06X", c.colour);
        ASSERT_FALSE(canvas.calls().empty());
        // The colour must be the first call, since a line drawn before it would not have the map's
        // colour.
        EXPECT_EQ(canvas.calls().front(), colour);
        // Everything drawn lies inside the picture.
        int lines = 0;
        for (const std::string& call : canvas.calls()) {
            int x = 0, y = 0;
            // Moves are checked as well as lines, because a move sets the point where the next
            // line starts. sscanf gives 2 only when both numbers were read, so other calls are
            // passed over.
            if (std::sscanf(call.c_str(), "line %d %d", &x, &y) == 2 || std::sscanf(call.c_str(), "move %d %d", &x, &y) == 2) {
                EXPECT_GE(x, 0) << call;
                // The limit is exclusive: in a picture 100 wide, x may run from 0 to 99.
                EXPECT_LT(x, seen.width) << call;
                EXPECT_GE(y, 0) << call;
                EXPECT_LT(y, seen.height) << call;
                // Adds 1 for a call that begins with "l", a line, and 0 for a move. The count is
                // needed at the end, because a picture of moves alone would pass the bounds checks
                // while showing nothing.
                lines += call[0] == 'l';
            }
        }
        EXPECT_GE(lines, 1);
    }
}

}  // namespace
}  // namespace quenda
