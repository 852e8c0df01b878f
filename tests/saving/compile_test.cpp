// Save and compile: the names the batch file carries, the batch built from the template, and its run.

#include "app/main_routine.h"
#include "document/railway_save.h"
#include "saving_fixture.h"

namespace quenda::saving {
namespace {

// Follows a railway file name to a finished compile run: the name yields a source and an object
// name, these replace the placeholders in each template record, and the resulting batch file is
// handed to the test platform to run. The first tests call these steps directly with plain
// strings. The later ones drive the whole save and compile command in a working folder and look at
// the files, commands and messages it leaves. Dialog answers are queued before the command starts,
// because it uses them up while running.
std::string record132(std::string_view text) { return padRight(text, BATCH_RECORD_WIDTH); }

// The object name ends before the last point in columns 2 to 9, or after 8 characters when no
// point stands there, and then gets .bgl. In A.B.SCM the points stand in columns 2 and 4, so the
// later one leaves A.B. The source name passes through unchanged, its case included.
TEST(CompileNames, FromTheRailwayFileName) {
    struct Case {
        const char* fileName;
        const char* source;
        const char* object;
    } cases[] = {
        {"RAILS.SCM", "RAILS.SCM", "RAILS.bgl"},
        {"MYRAILWAY123", "MYRAILWAY123", "MYRAILWA.bgl"},   // no point in columns 2-9
        {"A.B.SCM", "A.B.SCM", "A.B.bgl"},                  // the last point in columns 2-9
        {"ABCDEFGHI.SC", "ABCDEFGHI.SC", "ABCDEFGH.bgl"},   // the point stands in column 10
        {"rail_1-b.scm", "rail_1-b.scm", "rail_1-b.bgl"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        std::optional<CompileNames> names = compileNamesFor(c.fileName);
        // Ends the test on an empty result, since the next two lines would read through an empty
        // optional.
        ASSERT_TRUE(names);
        EXPECT_EQ(names->source, c.source);
        EXPECT_EQ(names->object, c.object);
    }
}

TEST(CompileNames, NamesTheBatchCannotCarryAreRefused) {
    for (const char* name : {"", "MYRAILWAY.SCM", "R&D.SCM", "MY RAILS.SCM", "a;b.scm", "x|y.scm",
                             "%PATH%.scm", "R\"1.scm", "Bahn\xe4.scm", "..\\x.scm", "a>b"}) {
        EXPECT_FALSE(compileNamesFor(name)) << name;
    }
}

// Both kinds of slash separate folders, even mixed in one path, and whatever follows the last of
// them is the name. Without a slash the whole text is the name.
TEST(CompileNames, FileNameOfAPath) {
    EXPECT_EQ(fileNameOfPath("C:\\FS\\RAILS.SCM"), "RAILS.SCM");
    EXPECT_EQ(fileNameOfPath("/home/user/Program/RAILS.SCM"), "RAILS.SCM");
    EXPECT_EQ(fileNameOfPath("/home/user/Program\\RAILS.SCM"), "RAILS.SCM");
    EXPECT_EQ(fileNameOfPath("RAILS.SCM"), "RAILS.SCM");
    EXPECT_EQ(fileNameOfPath(""), "");
}

// Both placeholders are 12 characters long, so a name padded to 12 leaves the text behind it in
// its old column. RAILS.SCM has 9 characters and gets 3 blanks; with the blank already in the
// template, 4 stand before RAILS.bgl.
TEST(CompileBatchRecord, PlaceholdersAreReplacedInPlaceTwelveColumnsWide) {
    const CompileNames rails{"RAILS.SCM", "RAILS.bgl"};
    struct Case {
        const char* templateRecord;
        const char* batchRecord;   // before the blanks up to column 132
    } cases[] = {
        {"scasm newrails.scm newrails.bgl", "scasm RAILS.SCM    RAILS.bgl"},
        {"copy newrails.bgl C:\\FS\\scenery\\rail\\scenery\\newrails.bgl",
         "copy RAILS.bgl    C:\\FS\\scenery\\rail\\scenery\\RAILS.bgl"},
        {"scasm NEWRAILS.SCM Newrails.bgl", "scasm NEWRAILS.SCM Newrails.bgl"},   // lower case only
        {"newrails.scmnewrails.bgl", "RAILS.SCM   RAILS.bgl"},
        {"Pause", "Pause"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateRecord);
        EXPECT_EQ(compileBatchRecord(c.templateRecord, rails), record132(c.batchRecord));
    }
}

// The width of 132 is a minimum for padding, not a limit. Here 5 + 12 + 1 + 140 columns make 158,
// and the end of the path must still be there.
TEST(CompileBatchRecord, ALongRecordIsNotCut) {
    std::string path(140, 'p');
    std::string record = compileBatchRecord("copy newrails.bgl " + path, {"RAILS.SCM", "RAILS.bgl"});
    EXPECT_EQ(record, "copy RAILS.bgl    " + path);
}

class CompileTest : public SavingTest {
protected:
    // The template must exist and the railway must have enough lines before a test starts,
    // otherwise the command would stop at one of those checks instead of the step under test.
    CompileTest() {
        folder.write("Veltomaker.txt",
                     "REM start\r\nscasm newrails.scm newrails.bgl\r\ncopy newrails.bgl C:\\FS\\newrails.bgl\r\n");
        fillRailway(p);
    }
    std::vector<std::string> expectedBatch() const {
        return {record132("REM start"), record132("scasm RAILS.SCM    RAILS.bgl"),
                record132("copy RAILS.bgl    C:\\FS\\RAILS.bgl")};
    }
};

// With no command result set, the run counts as successful, so neither the message window nor the
// file errors may hold anything.
TEST_F(CompileTest, SavesBuildsTheBatchAndRunsIt) {
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);

    EXPECT_TRUE(folder.exists("RAILS.SCM"));
    EXPECT_EQ(crlfRecords(folder.read("Veltomaker.bat")), expectedBatch());
    EXPECT_EQ(platform.commandsRun(), std::vector<std::string>{"Veltomaker.bat"});
    EXPECT_TRUE(platform.messageLines().empty());
    EXPECT_TRUE(platform.fileErrors().empty());
}

// Enters through handleKey instead of the direct call, so the key assignment itself is covered.
TEST_F(CompileTest, TheKeyCRunsTheSameSteps) {
    answerName("RAILS.SCM");
    handleKey(p, 'c');
    EXPECT_EQ(crlfRecords(folder.read("Veltomaker.bat")), expectedBatch());
    EXPECT_EQ(platform.commandsRun(), std::vector<std::string>{"Veltomaker.bat"});
}

// No dialog answer is queued because doNotAskFileName skips the name dialog. The full path would
// not fit the 12 columns of a placeholder, so only its last part may reach the batch.
TEST_F(CompileTest, ARailwayReadFromAnotherFolderIsNamedByItsFileName) {
    p.paths.doNotAskFileName = true;
    p.paths.railwayPath = p.paths.railwayPathCopy = (folder.root() / "Program" / "RAILS.SCM").string();
    saveAndCompileRailway(p);
    EXPECT_EQ(crlfRecords(folder.read("Veltomaker.bat")), expectedBatch());
}

// Cancelling the name dialog ends the whole command, not just the save.
TEST_F(CompileTest, CancelBuildsAndRunsNothing) {
    answerName("RAILS.SCM", false, BUTTON_CANCEL);
    saveAndCompileRailway(p);
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_TRUE(platform.commandsRun().empty());
}

TEST_F(CompileTest, FewerThanSevenLinesRefuseWithTheNoRailwayInfo) {
    // After Close the buffer is empty: saving it would put an empty railway over the last file.
    folder.write("RAILS.SCM", "old");
    p.paths.railwayPath = p.paths.railwayPathCopy = "RAILS.SCM";
    p.paths.doNotAskFileName = true;
    // One line below the minimum of seven. The check has to come before the save: with
    // doNotAskFileName set, no dialog would stand between the short buffer and the old file.
    p.lines.lineCount = 6;
    platform.answer(328, {}, BUTTON_OK);

    saveAndCompileRailway(p);

    EXPECT_EQ(folder.read("RAILS.SCM"), "old");
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_TRUE(platform.commandsRun().empty());
    EXPECT_EQ(platform.shownDialogIds(), std::vector<int>{328});
}

// The name check belongs to building the batch, not to saving. A name with & is fine for a file,
// so the railway is kept and a single file error names the reason for stopping.
TEST_F(CompileTest, ANameTheBatchCannotCarryIsRefusedAfterSaving) {
    answerName("R&D.SCM");
    saveAndCompileRailway(p);

    EXPECT_TRUE(folder.exists("R&D.SCM"));   // the railway itself is saved
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_TRUE(platform.commandsRun().empty());
    ASSERT_EQ(platform.fileErrors().size(), 1u);
    EXPECT_NE(platform.fileErrors()[0].find("R&D.SCM"), std::string::npos);
}

// Cut to 12 characters the name would become MYRAILWAY.SC, and the compiler would be sent to a
// file that the save did not write.
TEST_F(CompileTest, ALongNameIsRefusedNotCut) {
    answerName("MYRAILWAY.SCM");
    saveAndCompileRailway(p);
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_TRUE(platform.commandsRun().empty());
    EXPECT_EQ(platform.fileErrors().size(), 1u);
}

TEST_F(CompileTest, AMissingTemplateIsReportedAndNothingRuns) {
    // The fixture has already written the template, so it is taken away again here.
    std::filesystem::remove(folder.path("Veltomaker.txt"));
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);
    EXPECT_TRUE(folder.exists("RAILS.SCM"));
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_TRUE(platform.commandsRun().empty());
    ASSERT_EQ(platform.fileErrors().size(), 1u);
    EXPECT_NE(platform.fileErrors()[0].find("Veltomaker.txt"), std::string::npos);
}

// A negative result means the batch could not be started. It is written before the run, so it
// stays in the folder complete.
TEST_F(CompileTest, ABatchThatCannotRunIsSaidInTheMessageWindow) {
    platform.setCommandResult(-1);
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);

    EXPECT_EQ(crlfRecords(folder.read("Veltomaker.bat")), expectedBatch());
    ASSERT_EQ(platform.messageLines().size(), 1u);
    EXPECT_NE(platform.messageLines()[0].find("Veltomaker.bat"), std::string::npos);
    EXPECT_NE(platform.messageLines()[0].find("could not be run"), std::string::npos);
}

TEST_F(CompileTest, TheGermanMessageIsLatin1LikeEveryProgramText) {
    platform.setLanguage(LANGUAGE_ID_GERMAN);
    platform.setCommandResult(-2);
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);
    ASSERT_EQ(platform.messageLines().size(), 1u);
    // In Latin-1 the umlaut is the single byte E4; as UTF-8 it would be two bytes and the search
    // would fail. The escape ends before the s, which is no hex digit.
    EXPECT_NE(platform.messageLines()[0].find("l\xe4sst sich nicht starten"), std::string::npos);
}

// A positive result comes from a batch that did start, so unlike -1 and -2 it adds no line to the
// message window.
TEST_F(CompileTest, ACompilerThatFailsIsNoProgramMessage) {
    platform.setCommandResult(1);   // the batch ran; its own output tells what went wrong
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);
    EXPECT_EQ(platform.commandsRun(), std::vector<std::string>{"Veltomaker.bat"});
    EXPECT_TRUE(platform.messageLines().empty());
}

}  // namespace
}  // namespace quenda::saving
