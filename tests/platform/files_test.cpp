// File services: program names mapped onto the file system, text records with either line end,
// and writes that replace a file only when they succeed.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "platform/files.h"
#include "working_folder.h"

namespace quenda {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class EnvironmentVariable {
public:
    // The old value is copied into a string before the change, because a later setenv or unsetenv
    // may invalidate the pointer that getenv returned. An empty optional as value removes the
    // variable, which is not the same as setting it to an empty text.
    EnvironmentVariable(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value->c_str(), 1);
        else ::unsetenv(name);
    }
    // An empty old_ means the variable did not exist, so it is removed again. Two objects for one
    // name work because they are destroyed in reverse order: in the drive letter test, prefix
    // first returns WINEPREFIX to unset, then noPrefix restores what the process started with.
    ~EnvironmentVariable() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }

private:
    // Holds just the pointer, so the name must outlive the object. The string literals passed here
    // do.
    const char* name_;
    std::optional<std::string> old_;
};

// Directory iteration has no defined order, so the names are sorted to let a test compare the
// whole list. Subfolders are listed as well, and a missing folder throws.
std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST(MapPath, BackslashesCaseAndPadding) {
    WorkingFolder folder;
    folder.write("../includes/00User.inc", "x");
    folder.write("Rail.geo", "x");
    struct Case {
        const char* name;
        const char* mapped;
    } cases[] = {
        {"..\\includes\\00user.inc", "../includes/00User.inc"},   // found up to case
        {"..\\INCLUDES\\new.inc", "../includes/new.inc"},          // existing part matched
        {"..\\includes\\NEW\\00USER.INC", "../includes/NEW/00USER.INC"},   // rest kept
        {"RAIL.GEO      ", "Rail.geo"},                              // blank padded field
        {"Rail.geo", "Rail.geo"},
        {".\\rail.geo", "./Rail.geo"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(mapPath(c.name), c.mapped) << c.name;

    // An absolute name with mixed separators is matched too: the last part, TEXTURE, is found as
    // the existing folder texture.
    std::string absolute = folder.root().string() + "\\TEXTURE";
    EXPECT_EQ(mapPath(absolute), (folder.root() / "texture").string());
}

TEST(MapPath, DriveLettersUseWineFolders) {
    WorkingFolder folder;
    fs::path home = folder.root() / "home";
    // Both variables are fixed before the first lookup, so a Wine folder of the user running the
    // test cannot change the results. With WINEPREFIX unset, the lookup falls back to .wine below
    // HOME.
    EnvironmentVariable setHome("HOME", home.string());
    EnvironmentVariable noPrefix("WINEPREFIX", std::nullopt);

    // Without Wine the name stays as written, with its separators.
    EXPECT_EQ(mapPath("C:\\FS\\Scenery.cfg"), "C:/FS/Scenery.cfg");

    // From here on drive C exists, so the call that returned the plain name above now finds the
    // file, with its case corrected.
    folder.write("../home/.wine/drive_c/FS/scenery.cfg", "x");
    EXPECT_EQ(mapPath("C:\\FS\\Scenery.cfg"), (home / ".wine/drive_c/FS/scenery.cfg").string());
    EXPECT_EQ(mapPath("D:\\x"), "D:/x");   // only the drive Wine has

    // The device folders come first when they exist.
    folder.write("../home/.wine/dosdevices/d:/Games/a.txt", "x");
    EXPECT_EQ(mapPath("d:\\games\\A.TXT"), (home / ".wine/dosdevices/d:/Games/a.txt").string());

    // A set WINEPREFIX takes the place of HOME's .wine folder, so the same drive letter now leads
    // to other/drive_c.
    EnvironmentVariable prefix("WINEPREFIX", (folder.root() / "other").string());
    folder.write("../other/drive_c/b.txt", "x");
    EXPECT_EQ(mapPath("C:\\B.TXT"), (folder.root() / "other/drive_c/b.txt").string());
    EXPECT_TRUE(fileExists("c:\\b.txt"));
}

TEST(MapPath, Latin1NamesBecomeUtf8OnDisk) {
    WorkingFolder folder;
    // The literal is split after \xF6 because a hex escape takes in all hex digits that follow,
    // and "fe" would count as such. The single Latin-1 byte becomes the two-byte UTF-8 form in the
    // name on disk.
    ASSERT_TRUE(writeTextRecords("Bahnh\xF6" "fe.txt", {"a"}));
    EXPECT_TRUE(folder.exists("Bahnhöfe.txt"));
    EXPECT_TRUE(fileExists("BAHNH\xF6" "FE.TXT"));
}

TEST(TextRecords, ReadEitherLineEnd) {
    WorkingFolder folder;
    struct Case {
        const char* bytes;
        std::vector<std::string> records;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\nc", {"a", "", "c"}},   // mixed, last line without its end
        {"", {}},
        {"\r\n", {""}},
        {"x\ry\n", {"x\ry"}},            // a lone CR inside a line is kept
    };
    for (const Case& c : cases) {
        folder.write("in.txt", c.bytes);
        EXPECT_EQ(readTextRecords("in.txt"), c.records) << c.bytes;
    }
    // A file that cannot be read gives nullopt, while the empty file above gives an empty list, so
    // callers can tell the two apart.
    EXPECT_EQ(readTextRecords("missing.txt"), std::nullopt);
    EXPECT_EQ(readTextRecords("..\\includes"), std::nullopt);   // a folder is no file
}

TEST(TextRecords, WriteCrLfOrLfAndReplaceWholeFiles) {
    WorkingFolder folder;
    ASSERT_TRUE(writeTextRecords("..\\includes\\out.txt", {"one", "", "three "}));
    EXPECT_EQ(folder.read("../includes/out.txt"), "one\r\n\r\nthree \r\n");
    // The name in capitals must reach the existing out.txt and not create a second file. The old
    // content has 15 bytes and the new one 4, so a write that did not shorten the file would leave
    // a tail.
    ASSERT_TRUE(writeTextRecords("..\\includes\\OUT.TXT", {"new"}, LineEnd::Lf));
    EXPECT_EQ(folder.read("../includes/out.txt"), "new\n");
    EXPECT_EQ(filesIn(folder.root() / "includes"), std::vector<std::string>{"out.txt"});
    ASSERT_TRUE(writeTextRecords("empty.txt", {}));
    EXPECT_EQ(folder.read("empty.txt"), "");
}

TEST(TextRecords, AFailedWriteIsReportedAndKeepsTheOldFile) {
    WorkingFolder folder;
    folder.write("keep.txt", "old\r\n");
    EXPECT_FALSE(writeTextRecords("nofolder\\keep.txt", {"x"}));
    fs::create_directory(folder.path("taken"));
    EXPECT_FALSE(writeTextRecords("taken", {"x"}));   // a folder stands in the way
    EXPECT_FALSE(writeBinaryFile("taken", "x"));
    EXPECT_TRUE(fs::is_directory(folder.path("taken")));

    // Without write permission on the folder no file can be created or renamed in it, though
    // keep.txt itself stays writable. The result is stored first and checked after the permission
    // is back, so a failed check does not leave the folder locked.
    fs::permissions(folder.programFolder(), fs::perms::owner_write, fs::perm_options::remove);
    bool written = writeTextRecords("keep.txt", {"new"});
    fs::permissions(folder.programFolder(), fs::perms::owner_write, fs::perm_options::add);
    if (::geteuid() != 0) {   // root writes anyway
        EXPECT_FALSE(written);
        EXPECT_EQ(folder.read("keep.txt"), "old\r\n");
    }
    // The two entries are keep.txt and the folder taken. This holds for root as well, whose write
    // succeeds but replaces keep.txt.
    EXPECT_EQ(filesIn(folder.programFolder()).size(), 2u);   // no temporary file left behind
}

TEST(TextRecords, AReadOnlyTargetIsRefusedAndLeftAsItWas) {
    WorkingFolder folder;
    folder.write("locked.txt", "old\r\n");
    fs::permissions(folder.path("locked.txt"), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_FALSE(writeTextRecords("locked.txt", {"new"}));   // also for root: no write bit at all
    EXPECT_FALSE(writeBinaryFile("locked.txt", "new"));
    EXPECT_EQ(folder.read("locked.txt"), "old\r\n");
    EXPECT_EQ(fs::status(folder.path("locked.txt")).permissions(), fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(filesIn(folder.programFolder()), std::vector<std::string>{"locked.txt"});
}

TEST(TextRecords, TheReplacementKeepsThePermissionsAndALinkKeepsPointingAtIt) {
    WorkingFolder folder;
    folder.write("own.txt", "old");
    const fs::perms own = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder.path("own.txt"), own);
    ASSERT_TRUE(writeTextRecords("own.txt", {"new"}));
    EXPECT_EQ(fs::status(folder.path("own.txt")).permissions(), own);
    const fs::perms shared = own | fs::perms::group_write | fs::perms::others_write | fs::perms::others_read;
    fs::permissions(folder.path("own.txt"), shared);   // bits a usual umask would take away
    ASSERT_TRUE(writeTextRecords("own.txt", {"again"}));
    EXPECT_EQ(fs::status(folder.path("own.txt")).permissions(), shared);

    // A symbolic link, also a relative one through a second link: the file it points to is replaced.
    folder.write("../includes/real.inc", "old");
    fs::create_symlink("../includes/real.inc", folder.path("first.inc"));
    fs::create_symlink("first.inc", folder.path("second.inc"));
    ASSERT_TRUE(writeTextRecords("second.inc", {"through the links"}));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path("second.inc"))));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path("first.inc"))));
    EXPECT_EQ(folder.read("../includes/real.inc"), "through the links\r\n");
    EXPECT_EQ(filesIn(folder.root() / "includes"), std::vector<std::string>{"real.inc"});
}

// The id of a process that has ended: a child that exits at once, waited for.
pid_t endedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(TextRecords, TemporaryFilesOfSavesThatDiedAreRemovedByTheNextSaveIntoTheirFolder) {
    WorkingFolder folder;
    const std::string dead = std::to_string(endedProcess());
    const std::string alive = std::to_string(::getppid());   // the process that started the tests
    const std::string own = std::to_string(::getpid());
    folder.write("rails.scm", "old");
    // A file of this process's id was left by an earlier process of the same id: no save of this
    // one is under way, and its next temporary file may take that very name.
    const std::vector<std::string> stale = {".rails.scm.tmp" + dead + "-0", ".Rail.geo.tmp" + dead + "-17",
                                            ".rails.scm.tmp" + own + "-99"};
    const std::vector<std::string> kept = {
        ".rails.scm.tmp" + alive + "-3",    // its save may still be running
        ".rails.scm.tmp" + dead + "-1x",    // not the program's pattern
        ".rails.scm.tmp" + dead,
        ".rails.scm.tmpx" + dead + "-1",
        ".tmp" + dead + "-1",
        "rails.scm.tmp" + dead + "-1",      // not hidden
        "notes.txt",
    };
    for (const std::string& name : stale) folder.write(name, std::string(1000, 'x'));
    for (const std::string& name : kept) folder.write(name, "keep");
    // A folder and a link of the pattern are not the program's files either.
    fs::create_directory(folder.path(".dir.tmp" + dead + "-2"));
    fs::create_symlink("notes.txt", folder.path(".link.tmp" + dead + "-2"));
    // A save into another folder leaves these alone.
    ASSERT_TRUE(writeTextRecords("..\\includes\\other.txt", {"x"}));
    for (const std::string& name : stale) EXPECT_TRUE(folder.exists(name)) << name;

    ASSERT_TRUE(writeTextRecords("rails.scm", {"new"}));
    EXPECT_EQ(folder.read("rails.scm"), "new\r\n");
    for (const std::string& name : stale) EXPECT_FALSE(folder.exists(name)) << name;
    for (const std::string& name : kept) EXPECT_EQ(folder.read(name), "keep") << name;
    EXPECT_TRUE(fs::is_directory(folder.path(".dir.tmp" + dead + "-2")));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder.path(".link.tmp" + dead + "-2"))));
}

TEST(BinaryFiles, BytesRoundTripAndCopy) {
    WorkingFolder folder;
    // The length is given because the first byte is zero; without it the string would end there
    // and be empty. The CR LF pair shows that binary files get no line end conversion.
    std::string bytes("\x00\x01\xFF\r\n\x1A", 6);
    ASSERT_TRUE(writeBinaryFile("..\\terrain\\terrain.dem", bytes));
    EXPECT_EQ(readBinaryFile("..\\Terrain\\TERRAIN.DEM"), bytes);
    EXPECT_EQ(readBinaryFile("nothing.bin"), std::nullopt);

    ASSERT_TRUE(copyFile("..\\terrain\\terrain.dem", "copy.dem"));
    EXPECT_EQ(folder.read("copy.dem"), bytes);
    // A copy without a source must fail before it touches the target, so the earlier copy is still
    // whole.
    EXPECT_FALSE(copyFile("nothing.bin", "copy.dem"));
    EXPECT_EQ(folder.read("copy.dem"), bytes);

    EXPECT_TRUE(removeFile("COPY.DEM"));
    EXPECT_FALSE(folder.exists("copy.dem"));
    EXPECT_TRUE(removeFile("copy.dem"));   // gone already
}

TEST(Directories, CreateChangeAndCurrent) {
    WorkingFolder folder;
    EXPECT_TRUE(createDirectories("..\\texture\\Area\\Sub"));
    EXPECT_TRUE(directoryExists("..\\TEXTURE\\area\\sub"));
    EXPECT_FALSE(fileExists("..\\texture\\Area"));
    EXPECT_FALSE(directoryExists("..\\texture\\Other"));

    std::string start = currentDirectory();
    EXPECT_EQ(fs::path(start), fs::current_path());
    ASSERT_TRUE(changeDirectory("..\\Includes   "));
    // The current path is reported with symbolic links resolved, so the expected path is made
    // canonical before the comparison.
    EXPECT_EQ(fs::current_path(), fs::canonical(folder.root() / "includes"));
    EXPECT_FALSE(changeDirectory("nowhere"));
    ASSERT_TRUE(changeDirectory(start));
    EXPECT_EQ(currentDirectory(), start);
}

TEST(FindFile, NamesAndPatterns) {
    WorkingFolder folder;
    folder.write("../terrain/Terrain.dem", "x");
    // Capitals sort before small letters in byte order, so Terrain.dem comes before b.inf and the
    // pattern * gives 11, not 5.
    folder.write("../terrain/b.inf", "x");
    folder.write("Veltomaker.txt", "x");
    // The expected length is that of the file name found, without its folder: Terrain.dem has 11
    // characters. Zero means that nothing matched.
    struct Case {
        const char* pattern;
        int length;
    } cases[] = {
        {"Veltomaker.txt", 14},
        {"veltomaker.TXT", 14},
        {"Veltomaker.bat", 0},
        {"..\\terrain\\*.DEM", 11},
        {"..\\terrain\\?.inf", 5},
        {"..\\terrain\\*", 11},       // the first by name
        {"..\\terrain\\*.x", 0},
        {"..\\nowhere\\*.dem", 0},
        {"*.txt", 14},
    };
    for (const Case& c : cases) EXPECT_EQ(findFile(c.pattern), c.length) << c.pattern;
}

}  // namespace
}  // namespace quenda
