// The include files and the compile template that ship with the program, used as a new user
// meets them in a fresh working folder.

#include <cstdlib>

#include "app/menus.h"
#include "build/macro_settings.h"
#include "build/scenery_registration.h"
#include "build/user_include.h"
#include "document/railway_save.h"
#include "document/scenery_header.h"
#include "track/rail_catalogue.h"
#include "saving_fixture.h"

namespace quenda::saving {
namespace {

// Runs the shipped resources through the program's own reading, saving and compiling. The
// fixture's constructor fills the test's folder with the setup script, so both tests start from
// the files as they ship. One test reads the include variants in turn and looks for their keys and
// values; the other saves and compiles a new railway and compares its batch with one built from
// the template. Dialog answers are queued on the platform before the call that asks for them.
const std::filesystem::path RESOURCES = std::filesystem::path(QUENDA_SOURCE_DIR) / "resources";

// The working folder as the README's run command sets it up from the shipped resources.
class ShippedFilesTest : public SavingTest {
protected:
    ShippedFilesTest() {
        const std::string command = "bash '" + std::string(QUENDA_SOURCE_DIR) + "/tools/setup_working_folder.sh' '" +
                                    RESOURCES.string() + "' '" + folder.root().string() + "' > /dev/null";
        // EXPECT is used because ASSERT cannot return from a constructor; a failed setup is
        // reported and the test body still runs.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
};

TEST_F(ShippedFilesTest, EveryIncludeFileHoldsEveryKeyWithAReadableValue) {
    const std::vector<std::string> keys = {";SCASM ",          ";FSdir ",          "Uvar( $arvis ",
                                           "Uvar( $FS2000 ",   "Uvar( $mir ",      "Uvar( $pylshape ",
                                           "Uvar( $slots ",    "Uvar( $framrate ", "Uvar( $bendshort "};
    // 00user.inc has to come first: each pass overwrites that file, so later in the list it would
    // be read as a copy of the variant before it.
    for (const char* name : {"00user.inc", "00user95.inc", "00user98.inc", "00user2k.inc"}) {
        SCOPED_TRACE(name);
        folder.write("../includes/00user.inc", folder.read(std::string("../includes/") + name));
        MacroSettings& s = p.macroSettings;
        s = MacroSettings{};
        // readUserInclude leaves a setting alone when its key is missing or unreadable, so a -99
        // that survives shows a line without a usable value.
        s.arvis = s.fs2000 = s.mir = s.pylshape = s.slots = s.framrate = s.bendshort = -99;
        std::optional<IncludeKeysMet> met = readUserInclude(p);
        ASSERT_TRUE(met);
        EXPECT_TRUE(met->compiler && met->simulator);
        for (const std::string& key : keys) {
            int found = 0;
            for (const std::string& line : s.includeLines) found += line.starts_with(key);
            EXPECT_EQ(found, 1) << key;
        }
        for (int value : {s.arvis, s.fs2000, s.mir, s.pylshape, s.slots, s.framrate, s.bendshort}) {
            EXPECT_NE(value, -99);
        }
        EXPECT_FALSE(s.compilerPath.empty());
        EXPECT_FALSE(s.simulatorDir.empty());
    }
}

TEST_F(ShippedFilesTest, ANewRailwaySavedAndCompiledGetsTheBatchOfTheShippedTemplate) {
    // As at start-up, the shipped catalogue loads without a word.
    EXPECT_EQ(readRailCatalogue(p), CatalogueRead::Complete);
    platform.answer(119, {}, BUTTON_OK);   // the proposed limits
    startNewRailway(p);
    ASSERT_GE(p.lines.lineCount, 9);

    answerName("RAILS.SCM");
    saveAndCompileRailway(p);

    ASSERT_TRUE(folder.exists("RAILS.SCM"));
    std::vector<std::string> expected;
    for (const std::string& record : crlfRecords(folder.read("Veltomaker.txt"))) {
        std::string batch = record;
        // Both replacements are padded to the 12 characters they replace, 9 plus 3 blanks, so the
        // columns after them stay put. The inner loop ends because neither replacement contains
        // the name searched for.
        for (auto [from, to] : {std::pair{"newrails.scm", "RAILS.SCM   "}, {"newrails.bgl", "RAILS.bgl   "}}) {
            for (std::size_t at; (at = batch.find(from)) != std::string::npos;) batch.replace(at, 12, to);
        }
        expected.push_back(padRight(batch, BATCH_RECORD_WIDTH));
    }
    EXPECT_EQ(expected.size(), 5u);
    EXPECT_EQ(crlfRecords(folder.read("Veltomaker.bat")), expected);
    // A literal is checked too, since expected comes from the template: three padding blanks and
    // the separator make four after RAILS.SCM.
    EXPECT_EQ(expected.at(1), padRight("SCASM RAILS.SCM    RAILS.bgl", BATCH_RECORD_WIDTH));
    EXPECT_EQ(platform.commandsRun(), std::vector<std::string>{"Veltomaker.bat"});

    // The shipped include file offers the procedure template, whose defaults are the shipped one.
    DialogAnswer settings;
    settings.inspect = [](const Dialog& d) { EXPECT_TRUE(isControlEnabled(d, 1009)); };
    settings.button = BUTTON_CANCEL;
    platform.answer(319, settings);
    editMacroSettings(p);
    p.options.excludeMsObjects = false;
    EXPECT_EQ(defaultCompileProcedure(p), crlfRecords(folder.read("Veltomaker.txt")));
}

}  // namespace
}  // namespace quenda::saving
