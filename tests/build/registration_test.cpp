// Registering the program's scenery area with the simulator, and the compile procedure template.

#include <fstream>

#include "build/scenery_registration.h"
#include "saving_fixture.h"

namespace quenda::saving {
namespace {

// The new number is one above the highest found, wherever that stands in the file. A number that
// cannot be read, as in "[Area.abc]", is passed over, and a file without areas starts at 1. The
// area number is filled with zeros to three digits and the layer with a blank to two, so 8 gives
// "[Area.008]" and "Layer= 8". Larger numbers simply grow wider.
TEST(SceneryArea, TheEntryTakesTheHighestReadableNumberPlusOne) {
    struct Case {
        std::vector<std::string> lines;
        const char* area;
        const char* layer;
    } cases[] = {
        {{"[Area.117]", "Local=Scenery\\World"}, "[Area.118]", "Layer=118"},
        {{"[Area.042]", "Title=X"}, "[Area.043]", "Layer=43"},
        {{"[Area.120]", "[Area.005]"}, "[Area.121]", "Layer=121"},   // not just the last one
        {{"[Area.abc]", "[Area.007]"}, "[Area.008]", "Layer= 8"},
        {{"[General]"}, "[Area.001]", "Layer= 1"},
        {{"[Area.999]"}, "[Area.1000]", "Layer=1000"},
        {{"[Area.1000]", "[Area.999]"}, "[Area.1001]", "Layer=1001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        RailArea result = withRailArea(c.lines);
        ASSERT_EQ(result.outcome, RailAreaOutcome::Added);
        std::vector<std::string> expected = c.lines;
        // The entry is appended as six lines, led by an empty one that sets it apart from the area
        // before. The existing lines must come through unchanged in front of it.
        for (const char* line : {"", c.area, "Local=SCENERY\\Rail\\Scenery", "Title=Railways",
                                 "Active=TRUE", c.layer}) {
            expected.push_back(line);
        }
        EXPECT_EQ(result.lines, expected);
    }
    // The Local line alone marks the area as registered; this sample has no title, and its number
    // plays no part.
    EXPECT_EQ(withRailArea({"[Area.118]", "Local=SCENERY\\Rail\\Scenery"}).outcome,
              RailAreaOutcome::AlreadyRegistered);
}

// 2147483647 is the largest 32-bit int, so there is no next number. 9000000000 does not fit at
// all, but must count as too high and not as unreadable, or the entry would get 6 after
// "[Area.005]". One below the limit still works, and a negative number does not raise the highest,
// so "[Area.-5]" leads to 1.
TEST(SceneryArea, AHighestNumberThatLeavesNoRoomForTheNextAddsNothing) {
    struct Case {
        std::vector<std::string> lines;
        RailAreaOutcome outcome;
        const char* area;   // the new entry's area line when one is added
    } cases[] = {
        {{"[Area.2147483647]"}, RailAreaOutcome::NoRoom, nullptr},
        {{"[Area.005]", "[Area.9000000000]"}, RailAreaOutcome::NoRoom, nullptr},
        {{"[Area.2147483646]"}, RailAreaOutcome::Added, "[Area.2147483647]"},
        {{"[Area.-5]"}, RailAreaOutcome::Added, "[Area.001]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines.back());
        RailArea result = withRailArea(c.lines);
        EXPECT_EQ(result.outcome, c.outcome);
        if (c.area) {
            ASSERT_GE(result.lines.size(), 2u);
            // The area line is the second of the six appended, which makes it the fifth from the
            // end.
            EXPECT_EQ(result.lines[result.lines.size() - 5], c.area);
        } else {
            // Without a new entry there are no lines to return, so a caller has to look at the
            // outcome before writing anything back.
            EXPECT_TRUE(result.lines.empty());
        }
    }
}

// Sets up a simulator folder beside the working folder, with an empty Scenery folder and two
// textures ready to be copied. Scenery.cfg is left out on purpose: each test writes the one it
// needs, and one test relies on its absence.
class RegistrationTest : public SavingTest {
protected:
    RegistrationTest() {
        p.macroSettings.simulatorDir = (folder.root() / "FS").string();
        std::filesystem::create_directories(folder.root() / "FS" / "Scenery");
        folder.write("../texture/rail1.bmp", "bitmap 1");
        folder.write("../texture/Wire.R8", "bitmap 2");
    }
    // Turns a path inside the simulator folder into one relative to the working folder.
    std::string fs(std::string_view relative) { return "../FS/" + std::string(relative); }
};

// The highest area is 117, so the entry becomes 118. The exact comparison of the whole file also
// shows that the empty line and the order of the older entries are kept.
TEST_F(RegistrationTest, PreparesTheFoldersCopiesTheTexturesAndAppendsTheEntryOnce) {
    const std::vector<std::string> config = {"[General]", "Title=FS2000", "", "[Area.117]",
                                             "Title=Default", "Local=Scenery\\World", "Layer=117"};
    folder.write(fs("Scenery.cfg"), crlfText(config));

    registerSceneryArea(p);

    EXPECT_TRUE(std::filesystem::is_directory(folder.path(fs("Scenery/Rail/Scenery"))));
    EXPECT_EQ(folder.read(fs("Scenery/Rail/Texture/rail1.bmp")), "bitmap 1");
    EXPECT_EQ(folder.read(fs("Scenery/Rail/Texture/Wire.R8")), "bitmap 2");
    const std::string registered =
        crlfText(config) + "\r\n[Area.118]\r\nLocal=SCENERY\\Rail\\Scenery\r\nTitle=Railways\r\n"
                           "Active=TRUE\r\nLayer=118\r\n";
    EXPECT_EQ(folder.read(fs("Scenery.cfg")), registered);
    EXPECT_TRUE(platform.commandsRun().empty());   // no mkdir or copy command lines

    // A second registration changes nothing and copies nothing again.
    std::filesystem::remove(folder.path(fs("Scenery/Rail/Texture/rail1.bmp")));
    // One texture was deleted just before this call. If the second run copied again, the file
    // would be back, so its absence shows that nothing was repeated.
    registerSceneryArea(p);
    EXPECT_EQ(folder.read(fs("Scenery.cfg")), registered);
    EXPECT_FALSE(folder.exists(fs("Scenery/Rail/Texture/rail1.bmp")));
    EXPECT_TRUE(platform.shownDialogIds().empty());
}

// The file must stay as it was, byte for byte, and the reason is reported as a file error and not
// left silent.
TEST_F(RegistrationTest, AnAreaNumberThatLeavesNoRoomRegistersNothingAndSaysWhy) {
    const std::string config = crlfText({"[Area.2147483647]", "Local=Scenery\\World"});
    folder.write(fs("Scenery.cfg"), config);
    registerSceneryArea(p);
    EXPECT_EQ(folder.read(fs("Scenery.cfg")), config);
    ASSERT_EQ(platform.fileErrors().size(), 1u);
    EXPECT_NE(platform.fileErrors()[0].find("highest number"), std::string::npos);
}

// On Linux a backslash is an ordinary character in a name, but read as a Windows path this one
// leads two folders up, from Scenery/Rail/Texture to Scenery. Only this file is skipped: the other
// textures are copied and the area is still registered.
TEST_F(RegistrationTest, ATextureNameHoldingASeparatorIsSkippedWithAMessageLine) {
    // One file whose name holds backslashes, as a Linux folder can hold it.
    std::ofstream(folder.path("../texture/rail1.bmp").parent_path() / "..\\..\\escape.bmp") << "outside";
    folder.write(fs("Scenery.cfg"), crlfText({"[Area.001]"}));
    registerSceneryArea(p);
    EXPECT_EQ(folder.read(fs("Scenery/Rail/Texture/rail1.bmp")), "bitmap 1");
    EXPECT_EQ(folder.read(fs("Scenery/Rail/Texture/Wire.R8")), "bitmap 2");
    EXPECT_FALSE(folder.exists(fs("Scenery/escape.bmp")));
    EXPECT_FALSE(folder.exists("../FS/escape.bmp"));
    ASSERT_EQ(platform.messageLines().size(), 1u);
    EXPECT_NE(platform.messageLines()[0].find("escape.bmp\" was not copied"), std::string::npos);
    EXPECT_NE(folder.read(fs("Scenery.cfg")).find("[Area.002]"), std::string::npos);
}

TEST_F(RegistrationTest, ALargeFileWithLongLinesSurvivesWhole) {
    std::vector<std::string> config;
    for (int i = 0; i < 6001; ++i) config.push_back("; line " + std::to_string(i));
    config[3000] = "Title=" + std::string(114, 'w');   // 120 columns
    config[10] = "[Area.042]";
    config[5999] = "[Area.107]";
    folder.write(fs("Scenery.cfg"), crlfText(config));

    registerSceneryArea(p);

    std::vector<std::string> records = crlfRecords(folder.read(fs("Scenery.cfg")));
    // 6001 lines and the six of the new entry. Index 6001 is the empty line, 6002 the area and
    // 6006 the layer.
    ASSERT_EQ(records.size(), 6007u);
    EXPECT_EQ(std::vector<std::string>(records.begin(), records.begin() + 6001), config);
    EXPECT_EQ(records[6002], "[Area.108]");
    EXPECT_EQ(records[6006], "Layer=108");
}

// The simulator folder itself is missing here. It must not be created on the way to the
// subfolders, or a mistyped path would leave a stray folder behind.
TEST_F(RegistrationTest, NoSceneryFolderShowsTheMessageAndCreatesNothing) {
    p.macroSettings.simulatorDir = (folder.root() / "nothing").string();
    platform.answer(321, {}, BUTTON_OK);
    registerSceneryArea(p);
    EXPECT_FALSE(std::filesystem::exists(folder.root() / "nothing"));
}

// The folders and textures come first and do not depend on the configuration file. Its absence is
// not an error, and the file is not created.
TEST_F(RegistrationTest, WithoutSceneryCfgTheFoldersAreStillPrepared) {
    registerSceneryArea(p);
    EXPECT_TRUE(folder.exists(fs("Scenery/Rail/Texture/rail1.bmp")));
    EXPECT_FALSE(folder.exists(fs("Scenery.cfg")));
    EXPECT_TRUE(platform.fileErrors().empty());
}

// An existing Texture folder is taken as a sign that the textures are already there, even when it
// is empty. The scenery folder beside it is still created.
TEST_F(RegistrationTest, AnExistingTextureFolderGetsNoCopy) {
    std::filesystem::create_directories(folder.path(fs("Scenery/Rail/Texture")));
    registerSceneryArea(p);
    EXPECT_TRUE(folder.exists(fs("Scenery/Rail/Scenery")));
    EXPECT_FALSE(folder.exists(fs("Scenery/Rail/Texture/rail1.bmp")));
}

// A plain file named Rail makes creating the folders below it fail. The area must then not be
// entered in Scenery.cfg, since it would point to a folder that does not exist.
TEST_F(RegistrationTest, AFolderThatCannotBeCreatedIsReported) {
    folder.write(fs("Scenery/Rail"), "a file where the folder belongs");
    folder.write(fs("Scenery.cfg"), "[Area.001]\r\n");
    registerSceneryArea(p);
    ASSERT_EQ(platform.fileErrors().size(), 1u);
    EXPECT_EQ(folder.read(fs("Scenery.cfg")), "[Area.001]\r\n");
}

// The compiler path and the simulator folder are fixed here because both appear in the default
// steps.
class CompileProcedureTest : public SavingTest {
protected:
    CompileProcedureTest() {
        p.macroSettings.compilerPath = "..\\APT210\\SCASM";
        p.macroSettings.simulatorDir = "C:\\FS2000";
    }
    // The dialog as shown, and the template written after OK.
    std::vector<std::string> shownSteps() {
        // Takes the last dialog in the state in which it was shown, before the answer changed any
        // text. It needs at least one dialog to have been shown.
        const Dialog& d = platform.shownDialogs().back().asShown;
        std::vector<std::string> steps;
        for (int control : {1002, 1013, 1014, 1015, 1016}) steps.push_back(getControlText(d, control));
        return steps;
    }
    // The five default steps in the order of the dialog's fields. Only the last depends on the
    // option: a second copy command for EX0001.bgl, or a plain Pause.
    std::vector<std::string> defaults(bool excluded) {
        return {"REM --------------------------------", "..\\APT210\\SCASM newrails.scm newrails.bgl",
                "Pause", "copy newrails.bgl C:\\FS2000\\scenery\\rail\\scenery\\newrails.bgl",
                excluded ? "copy EX0001.bgl C:\\FS2000\\scenery\\rail\\scenery\\EX0001.bgl" : "Pause"};
    }
};

// Three records are fewer than the five steps, so the whole template is replaced by the defaults
// instead of being filled up. The short file is written again in each round, because OK in the
// round before left a full one.
TEST_F(CompileProcedureTest, AMissingOrShortTemplateOffersTheDefaultsAndOkWritesThem) {
    for (bool excluded : {false, true}) {
        SCOPED_TRACE(excluded);
        p.options.excludeMsObjects = excluded;
        folder.write("Veltomaker.txt", "one\r\ntwo\r\nthree\r\n");
        platform.answer(324, {}, BUTTON_OK);
        editCompileProcedure(p);
        EXPECT_EQ(shownSteps(), defaults(excluded));
        EXPECT_EQ(crlfRecords(folder.read("Veltomaker.txt")), defaults(excluded));
    }
    std::filesystem::remove(folder.path("Veltomaker.txt"));
    platform.answer(324, {}, BUTTON_CANCEL);
    editCompileProcedure(p);
    // The loop ended with excludeMsObjects set, so the defaults with the second copy command are
    // expected here too.
    EXPECT_EQ(shownSteps(), defaults(true));
    EXPECT_FALSE(folder.exists("Veltomaker.txt"));
}

// The fields are edited one by one: 1014 is the third step and 1016 the fifth. Blanks typed at the
// end are dropped, so "Pause   " is saved as "Pause". The sixth record has no field in the dialog
// and must still be written back.
TEST_F(CompileProcedureTest, AFullTemplateIsEditedInPlaceKeepingLaterRecords) {
    folder.write("Veltomaker.txt", "a\r\nb\r\nc\r\nd\r\ne\r\nf extra\r\n");
    platform.answer(324, {{1014, "Pause   "}, {1016, "echo done"}}, BUTTON_OK);
    editCompileProcedure(p);
    // Still the old texts, because shownSteps() gives the dialog as it came up and not what was
    // typed into it.
    EXPECT_EQ(shownSteps(), (std::vector<std::string>{"a", "b", "c", "d", "e"}));
    EXPECT_EQ(crlfRecords(folder.read("Veltomaker.txt")),
              (std::vector<std::string>{"a", "b", "Pause", "d", "echo done", "f extra"}));
}

}  // namespace
}  // namespace quenda::saving
