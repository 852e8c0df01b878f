// The macro settings dialog: its values and lists, Save and Cancel, the Browse buttons and the
// standard include files.

#include "build/macro_settings.h"
#include "build/user_include.h"
#include "saving_fixture.h"

namespace quenda::saving {
namespace {

// The include file each test starts from. Tests copy it and change lines by index, so the order
// matters: 1 is the compiler, 2 the simulator folder, 3 $arvis, 5 $mir and 7 $slots. Numbers stand
// right-aligned in two columns. The dialog orders its fields differently: control 1101 is $mir and
// 1102 is $FS2000.
const std::vector<std::string> INCLUDE = {
    "; settings",
    ";SCASM SCASM",
    ";FSdir C:\\FS2000",
    "Uvar( $arvis  5 )",
    "Uvar( $FS2000  1 )",
    "Uvar( $mir  1 )",
    "Uvar( $pylshape  1 )",
    "Uvar( $slots 56 )",
    "Uvar( $framrate  5 )",
    "Uvar( $bendshort  1 )",
};

// Puts the include file in place before each test body runs. A test that needs other contents
// calls writeInclude() again, which replaces the file; include() reads it back as records, so
// whole files can be compared.
class MacroSettingsTest : public SavingTest {
protected:
    MacroSettingsTest() { writeInclude(INCLUDE); }
    void writeInclude(const std::vector<std::string>& lines) {
        folder.write("../includes/00user.inc", crlfText(lines));
    }
    std::vector<std::string> include() { return crlfRecords(folder.read("../includes/00user.inc")); }
};

// PART_COMBO_EDIT reads the text in the edit field, while a number as the third argument reads an
// entry of the drop-down list.
TEST_F(MacroSettingsTest, ShowsTheValuesAsTwoColumnsAndTheEnglishLists) {
    DialogAnswer a;
    a.button = BUTTON_CANCEL;
    // Runs while the dialog is up, with the controls filled in and before the button takes effect.
    a.inspect = [](const Dialog& d) {
        const std::pair<int, const char*> values[] = {{1100, " 5"}, {1101, " 1"}, {1102, " 1"},
                                                      {1103, " 1"}, {1104, "56"}, {1105, " 5"},
                                                      {1106, " 1"}, {1107, "SCASM"},
                                                      {1108, "C:\\FS2000"}};
        for (const auto& [control, text] : values) {
            EXPECT_EQ(getControlText(d, control, PART_COMBO_EDIT), text) << control;
        }
        EXPECT_EQ(d.control(1100)->items.size(), 9u);
        EXPECT_EQ(d.control(1103)->items.size(), 11u);
        EXPECT_EQ(getControlText(d, 1101, 2), "-1 left");
        EXPECT_EQ(getControlText(d, 1108, 3), "\\Program Files\\Microsoft Games\\Flight Simulator");
        // The include file has both a compiler and a simulator line, which is what this button
        // depends on.
        EXPECT_TRUE(isControlEnabled(d, 1009));
    };
    platform.answer(319, a);
    editMacroSettings(p);
    // Opening and cancelling must leave the file as it was, line for line.
    EXPECT_EQ(include(), INCLUDE);
}

// Checks one entry in each of three lists. The value in the first two columns stays a number in
// German as well, since that part is what gets saved.
TEST_F(MacroSettingsTest, GermanListsForTheGermanLanguage) {
    platform.setLanguage(LANGUAGE_ID_GERMAN);
    DialogAnswer a;
    a.button = BUTTON_CANCEL;
    a.inspect = [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1101, 1), " 1 Rechtsverkehr");
        EXPECT_EQ(getControlText(d, 1103, 3), "11 DB Typ gr\xfcn");   // Latin-1 inside the program
        EXPECT_EQ(getControlText(d, 1104, 1), "32 Sehr dichter Taktverkehr");
    };
    platform.answer(319, a);
    editMacroSettings(p);
}

// Only the simulator line is missing here; the compiler line is present. One of the two is
// therefore not enough to enable the button.
TEST_F(MacroSettingsTest, ProcedureTemplateIsGreyWithoutCompilerAndSimulatorLines) {
    writeInclude({";SCASM SCASM", "Uvar( $slots 56 )"});
    DialogAnswer a;
    a.button = BUTTON_CANCEL;
    a.inspect = [](const Dialog& d) { EXPECT_FALSE(isControlEnabled(d, 1009)); };
    platform.answer(319, a);
    editMacroSettings(p);
}

// A chosen list entry counts by its first two columns only: "32 Very dense traffic" saves 32 and
// "-1 left" saves -1. Lines whose field was not touched must come back unchanged, the plain
// comment at the top included.
TEST_F(MacroSettingsTest, SaveWritesTheChosenAndTypedValues) {
    DialogAnswer a;
    a.selections = {{1104, 1}, {1101, 2}};   // "32 Very dense traffic", "-1 left"
    a.texts = {{1100, " 3"}, {1107, "..\\APT210\\SCASM"}};
    platform.answer(319, a);
    editMacroSettings(p);

    std::vector<std::string> expected = INCLUDE;
    expected[1] = ";SCASM ..\\APT210\\SCASM";
    expected[3] = "Uvar( $arvis  3 )";
    expected[5] = "Uvar( $mir -1 )";
    expected[7] = "Uvar( $slots 32 )";
    EXPECT_EQ(include(), expected);
}

// Both paths are replaced by shorter ones. If the old line were only overwritten from the left,
// the end of the longer path would remain behind the new one.
TEST_F(MacroSettingsTest, AShorterPathLeavesNothingOfTheLongerOneItReplaces) {
    std::vector<std::string> lines = INCLUDE;
    lines[1] = ";SCASM C:\\Programme\\Szenerie\\Werkzeuge\\SCASM.EXE";
    lines[2] = ";FSdir C:\\Programme\\Microsoft Games\\FS2000";
    writeInclude(lines);
    platform.answer(319, {{1107, "D:\\SC.EXE"}, {1108, "E:\\FS"}}, BUTTON_OK);
    editMacroSettings(p);
    const std::vector<std::string> saved = include();
    EXPECT_EQ(saved[1], ";SCASM D:\\SC.EXE");
    EXPECT_EQ(saved[2], ";FSdir E:\\FS");
}

// "3 " is read as the number 3 and saved right-aligned. "123" in control 1102 cannot be read, and
// that ends the reading: $arvis and $mir before it are taken, while the 96 typed in 1104 is lost
// and $slots stays 56.
TEST_F(MacroSettingsTest, ATypedValueReadsAsTypedAndOneLongerThanTwoIsUnreadable) {
    DialogAnswer a;
    a.texts = {{1100, "3 "}, {1101, "-1"}, {1102, "123"}, {1104, "96"}};   // "123" is not cut to 12
    platform.answer(319, a);
    editMacroSettings(p);

    std::vector<std::string> expected = INCLUDE;
    expected[3] = "Uvar( $arvis  3 )";
    expected[5] = "Uvar( $mir -1 )";
    EXPECT_EQ(include(), expected);
}

// The fields are read in the order of their control numbers up to the first unreadable one. "7x"
// in 1102 therefore also holds back the good values in 1104 and 1108, but what was read before it
// is still written.
TEST_F(MacroSettingsTest, AnUnreadableValueKeepsItAndTheLaterFieldsButStillSaves) {
    DialogAnswer a;
    a.texts = {{1100, " 4"}, {1101, "-1"}, {1102, "7x"}, {1104, "96"}, {1108, "D:\\FS"}};
    platform.answer(319, a);
    editMacroSettings(p);

    std::vector<std::string> expected = INCLUDE;
    expected[3] = "Uvar( $arvis  4 )";   // read before the unreadable field
    expected[5] = "Uvar( $mir -1 )";
    EXPECT_EQ(include(), expected);
}

// The value typed here could be read, so only the button keeps it out of the file.
TEST_F(MacroSettingsTest, CancelWritesNothing) {
    platform.answer(319, {{1100, "-2"}}, BUTTON_CANCEL);
    editMacroSettings(p);
    EXPECT_EQ(include(), INCLUDE);
}

// The dialog is shown three times, and the answers are used in the order they are given: browse
// for the simulator, browse for the compiler, then Save. After each browse the dialog comes back
// with the values typed so far.
TEST_F(MacroSettingsTest, BrowseForTheSimulatorTakesTheFolderOfTheChosenFile) {
    platform.answer(319, {{1104, "96"}}, 1007);   // a typed value survives the browse
    platform.answerFileDialog("C:\\FS2000\\FS2000.EXE");
    DialogAnswer again;
    again.inspect = [](const Dialog& d) {
        // The file name is cut off the chosen "C:\FS2000\FS2000.EXE", as this field holds a
        // folder.
        EXPECT_EQ(getControlText(d, 1108, PART_COMBO_EDIT), "C:\\FS2000");
        EXPECT_EQ(getControlText(d, 1104, PART_COMBO_EDIT), "96");
    };
    again.button = 1006;
    platform.answer(319, again);
    platform.answerFileDialog(std::nullopt);   // cancelled: the compiler stays
    platform.answer(319, {}, BUTTON_OK);

    editMacroSettings(p);

    ASSERT_EQ(platform.fileDialogs().size(), 2u);
    EXPECT_EQ(platform.fileDialogs()[0].title, "Browse for Flight Simulator ");
    EXPECT_EQ(platform.fileDialogs()[0].filter, "All files(*.*)");
    EXPECT_EQ(platform.fileDialogs()[0].initialName, "");
    EXPECT_EQ(platform.fileDialogs()[1].title, "Browse for SCASM Compiler ");
    // The second browse starts from the file chosen in the first, though it looks for something
    // else.
    EXPECT_EQ(platform.fileDialogs()[1].initialName, "C:\\FS2000\\FS2000.EXE");
    // The chosen folder equals the one already in the file, and the cancelled browse changes no
    // path, so $slots is the only difference.
    std::vector<std::string> expected = INCLUDE;
    expected[7] = "Uvar( $slots 96 )";
    EXPECT_EQ(include(), expected);
    // Browsing must leave the current folder alone, because the include file is reached by a
    // relative path.
    EXPECT_EQ(currentDirectory(), trimRight(p.paths.startDirectory));
}

// The compiler keeps the whole path with its file name, unlike the simulator, where only the
// folder is taken.
TEST_F(MacroSettingsTest, BrowseForTheCompilerTakesThePath) {
    platform.answer(319, {}, 1006);
    platform.answerFileDialog("/opt/scasm/SCASM.EXE");
    platform.answer(319, {}, BUTTON_OK);
    editMacroSettings(p);
    EXPECT_EQ(include()[1], ";SCASM /opt/scasm/SCASM.EXE");
}

// Control 1006 browses for the compiler and 1007 for the simulator, the reverse of the order used
// two tests above. Cancelling both shows that a title does not depend on a file being chosen.
TEST_F(MacroSettingsTest, TheBrowseTitlesAreGermanForTheGermanLanguage) {
    platform.setLanguage(LANGUAGE_ID_GERMAN);
    platform.answer(319, {}, 1006);
    platform.answerFileDialog(std::nullopt);
    platform.answer(319, {}, 1007);
    platform.answerFileDialog(std::nullopt);
    platform.answer(319, {}, BUTTON_CANCEL);
    editMacroSettings(p);
    ASSERT_EQ(platform.fileDialogs().size(), 2u);
    EXPECT_EQ(platform.fileDialogs()[0].title, "SCASM-Compiler suchen ");
    EXPECT_EQ(platform.fileDialogs()[1].title, "Flugsimulator suchen ");
}

// Both side dialogs must work with what is typed at the moment, not with what was last saved. The
// folder "nosimulator" does not exist, so registration answers with dialog 321, and the same name
// appears in the copy step of the procedure.
TEST_F(MacroSettingsTest, RegistrationAndProcedureComeBackToTheDialogWithTheValuesKept) {
    p.macroSettings.simulatorDir = "unused";
    platform.answer(319, {{1108, "nosimulator"}}, 1008);
    platform.answer(321, {}, BUTTON_OK);   // registration looks in the folder typed in the dialog
    platform.answer(319, {{1104, "32"}}, 1009);
    DialogAnswer procedure;
    procedure.inspect = [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1015), "copy newrails.bgl nosimulator\\scenery\\rail\\scenery\\newrails.bgl");
    };
    procedure.button = BUTTON_OK;
    platform.answer(324, procedure);
    DialogAnswer last;
    last.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, 1104, PART_COMBO_EDIT), "32"); };
    last.button = BUTTON_CANCEL;
    platform.answer(319, last);

    editMacroSettings(p);

    EXPECT_EQ(platform.shownDialogIds(), (std::vector<int>{319, 321, 319, 324, 319}));
    EXPECT_EQ(include(), INCLUDE);   // only Save writes the include file
    // The template was written by OK in its own dialog, so cancelling the settings afterwards does
    // not take it back.
    EXPECT_TRUE(folder.exists("Veltomaker.txt"));
}

// The copy happens as soon as the button is pressed. Cancel in the dialog shown again therefore
// does not bring the old include file back. The second showing must read the new file: its $arvis,
// $FS2000 and folder values all differ from the first.
TEST_F(MacroSettingsTest, AStandardFileReplacesTheIncludeFileAndIsShownAgain) {
    const std::vector<std::string> fs95 = {";SCASM SCASM", ";FSdir \\FS", "Uvar( $arvis  0 )",
                                           "Uvar( $FS2000  0 )"};
    folder.write("../includes/00user95.inc", crlfText(fs95));
    platform.answer(319, {}, 1003);
    DialogAnswer again;
    again.button = BUTTON_CANCEL;
    again.inspect = [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1100, PART_COMBO_EDIT), " 0");
        EXPECT_EQ(getControlText(d, 1102, PART_COMBO_EDIT), " 0");
        EXPECT_EQ(getControlText(d, 1108, PART_COMBO_EDIT), "\\FS");
    };
    platform.answer(319, again);

    editMacroSettings(p);

    EXPECT_EQ(include(), fs95);
    EXPECT_TRUE(platform.commandsRun().empty());   // copied by the file system, not by a command
}

// The standard file was never created in this folder. The include file must not be emptied or
// removed before the copy is known to work, and the command goes on after the report.
TEST_F(MacroSettingsTest, AMissingStandardFileIsReportedAndTheDialogComesBack) {
    platform.answer(319, {}, 1005);
    platform.answer(319, {}, BUTTON_CANCEL);
    editMacroSettings(p);
    ASSERT_EQ(platform.fileErrors().size(), 1u);
    EXPECT_NE(platform.fileErrors()[0].find("00user2k.inc"), std::string::npos);
    EXPECT_EQ(include(), INCLUDE);
}

// Removes what the constructor wrote. With no values to show, the command ends after one error
// report and before any dialog.
TEST_F(MacroSettingsTest, AMissingIncludeFileEndsTheCommand) {
    std::filesystem::remove(folder.path("../includes/00user.inc"));
    editMacroSettings(p);
    EXPECT_EQ(platform.fileErrors().size(), 1u);
    EXPECT_TRUE(platform.shownDialogIds().empty());
}

}  // namespace
}  // namespace quenda::saving
