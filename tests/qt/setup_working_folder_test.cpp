// The working-folder set-up of the run and test commands: the shipped files are laid out beside
// Program/, and a file the user changed is never overwritten.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the real set-up script through bash on a small made-up resources tree in the temporary
// folder and checks the working folder it lays out. The fixture writes the shipped files, setUp
// runs the script, and a test may change either side and run it again to see which version wins.
// Files are written and read in binary, so contents are compared byte for byte.
void write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so comparing with a non-empty text also
// proves that the file is there.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SetupWorkingFolder : public ::testing::Test {
protected:
    SetupWorkingFolder() {
        // Process id and test name keep tests that run at the same time apart; whatever an earlier
        // run left under that name is removed first.
        root = fs::temp_directory_path() / ("quenda-setup-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        resources = root / "resources";
        target = root / "Quenda";
        write(resources / "Program" / "Rail.geo", "catalogue 1\n");
        write(resources / "Veltomaker.txt", "template 1\n");
        write(resources / "includes" / "00user.inc", "include 1\n");
        write(resources / "Documentation" / "index.html", "<p>help</p>\n");
        // The spaces in these names check that the script copes with them.
        write(resources / "Dokumentation" / "sub dir" / "seite 1.html", "<p>Hilfe</p>\n");
        write(resources / "dialogs" / "118.dlg", "dialog 118\n");
    }
    ~SetupWorkingFolder() override { fs::remove_all(root); }

    // Not googletest's SetUp: each test calls it itself, once per run of the script. It returns 0
    // when the script succeeds. The log is overwritten each time, so it tells of the latest run
    // only.
    int setUp() {
        const std::string command = std::string("bash '") + QUENDA_SOURCE_DIR +
                                    "/tools/setup_working_folder.sh' '" + resources.string() + "' '" +
                                    target.string() + "' > '" + (root / "log.txt").string() + "' 2>&1";
        return std::system(command.c_str());
    }

    fs::path root, resources, target;
};

TEST_F(SetupWorkingFolder, LaysOutTheFoldersBesideProgram) {
    ASSERT_EQ(setUp(), 0) << read(root / "log.txt");
    // The fixture ships no terrain or texture folder, so the script has to create these two.
    for (const char* folder : {"Program", "includes", "terrain", "texture", "Documentation", "Dokumentation"}) {
        EXPECT_TRUE(fs::is_directory(target / folder)) << folder;
    }
    EXPECT_EQ(read(target / "Program" / "Rail.geo"), "catalogue 1\n");
    EXPECT_EQ(read(target / "Program" / "Veltomaker.txt"), "template 1\n");
    EXPECT_EQ(read(target / "includes" / "00user.inc"), "include 1\n");
    EXPECT_EQ(read(target / "Dokumentation" / "sub dir" / "seite 1.html"), "<p>Hilfe</p>\n");
    EXPECT_FALSE(fs::exists(target / "dialogs"));
    EXPECT_FALSE(fs::exists(target / "Program" / "118.dlg"));
}

// The folders a compile needs: the macro library's folders that the Macro lines name ("..\\Rails\\",
// "..\\Moving\\", ...) and the simulator's scenery folder that the shipped settings and template name
// ("..\\FS2000\\scenery\\rail\\scenery"), each beside Program/; a folder the user filled stays as it is.
TEST_F(SetupWorkingFolder, MakesTheFoldersTheMacroLinesAndTheShippedTemplateName) {
    write(target / "Rails" / "mine.api", "the user's macro\n");
    ASSERT_EQ(setUp(), 0) << read(root / "log.txt");
    for (const char* folder : {"Rails", "Moving", "Movrail", "Movstat", "Movroad", "Bridges", "Stations", "Details",
                               "API", "FS2000/Scenery/Rail/Scenery"}) {
        EXPECT_TRUE(fs::is_directory(target / folder)) << folder;
    }
    EXPECT_EQ(read(target / "Rails" / "mine.api"), "the user's macro\n");
}

TEST_F(SetupWorkingFolder, NewShippedVersionsReplaceOnlyFilesTheUserLeftAlone) {
    ASSERT_EQ(setUp(), 0) << read(root / "log.txt");
    write(target / "includes" / "00user.inc", "the user's settings\n");   // changed by the user
    // Not among the shipped files at the first run; a shipped one of that name appears only below
    // and must not replace it.
    write(target / "Program" / "Userrail.geo", "user records\n");         // made by the user
    write(resources / "includes" / "00user.inc", "include 2\n");
    write(resources / "Program" / "Rail.geo", "catalogue 2\n");
    write(resources / "Program" / "Userrail.geo", "empty records\n");

    ASSERT_EQ(setUp(), 0) << read(root / "log.txt");
    EXPECT_EQ(read(target / "includes" / "00user.inc"), "the user's settings\n");
    EXPECT_EQ(read(target / "Program" / "Userrail.geo"), "user records\n");
    EXPECT_EQ(read(target / "Program" / "Rail.geo"), "catalogue 2\n");
    EXPECT_NE(read(root / "log.txt").find("kept your own version of includes/00user.inc"), std::string::npos);

    // Still the user's after a third run, and a file the user deleted comes back.
    fs::remove(target / "Program" / "Veltomaker.txt");
    // Had the second run taken the kept 00user.inc for a shipped file, this run would replace it
    // with "include 2".
    ASSERT_EQ(setUp(), 0) << read(root / "log.txt");
    EXPECT_EQ(read(target / "includes" / "00user.inc"), "the user's settings\n");
    EXPECT_EQ(read(target / "Program" / "Veltomaker.txt"), "template 1\n");
}

}  // namespace
