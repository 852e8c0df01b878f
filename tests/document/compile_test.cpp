// Save and compile: the names the batch file carries, the batch built from the template, and its run.

#include <chrono>
#include <filesystem>
#include <functional>

#include "app/main_routine.h"
#include "document/railway_save.h"
#include "saving_fixture.h"

namespace quenda::saving {
namespace {

// Compared as whole records, so blanks missing at the end fail a test as surely as a wrong word.
std::string record132(std::string_view text) { return padRight(text, BATCH_RECORD_WIDTH); }

// The source name goes through unchanged. The object name takes what stands before the last point
// in columns 2-9, or the first eight characters when there is none: "A.B.SCM" has points in
// columns 2 and 4, so the stem is "A.B".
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
        // Ends the test at a refused name, because the next lines dereference the optional, which
        // is undefined when it is empty.
        ASSERT_TRUE(names);
        EXPECT_EQ(names->source, c.source);
        EXPECT_EQ(names->object, c.object);
    }
}

TEST(CompileNames, NamesTheBatchCannotCarryAreRefused) {
    // Each name breaks a rule of its own. MYRAILWAY.SCM has 13 characters, one more than a
    // placeholder is wide. The others are short enough, but hold characters that mean something to
    // the command interpreter (a blank, & | > % ; and the quote), a path separator or a byte
    // outside ASCII. The empty name leaves nothing to compile.
    for (const char* name : {"", "MYRAILWAY.SCM", "R&D.SCM", "MY RAILS.SCM", "a;b.scm", "x|y.scm",
                             "%PATH%.scm", "R\"1.scm", "Bahn\xe4.scm", "..\\x.scm", "a>b"}) {
        EXPECT_FALSE(compileNamesFor(name)) << name;
    }
}

TEST(CompileNames, FileNameOfAPath) {
    // Both kinds of slash separate folders, whatever the platform, and the last one of either kind
    // counts. In the third path that is the backslash after Program, although the slashes before
    // it are of the other kind.
    EXPECT_EQ(fileNameOfPath("C:\\FS\\RAILS.SCM"), "RAILS.SCM");
    EXPECT_EQ(fileNameOfPath("/home/user/Program/RAILS.SCM"), "RAILS.SCM");
    EXPECT_EQ(fileNameOfPath("/home/user/Program\\RAILS.SCM"), "RAILS.SCM");
    EXPECT_EQ(fileNameOfPath("RAILS.SCM"), "RAILS.SCM");
    EXPECT_EQ(fileNameOfPath(""), "");
}

// A placeholder has 12 characters and the name is padded to the same 12, so what follows keeps its
// column. "RAILS.SCM" has nine: three blanks of padding and the template's own blank make the four
// before "RAILS.bgl". Where two placeholders touch, the padding alone keeps the names apart.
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

TEST(CompileBatchRecord, ALongRecordIsNotCut) {
    // The 18 columns before the path and its 140 make 158, beyond the record width of 132. The
    // record width is thus a minimum: cutting there would send the copy to another path, and a
    // longer record gets no blanks added.
    std::string path(140, 'p');
    std::string record = compileBatchRecord("copy newrails.bgl " + path, {"RAILS.SCM", "RAILS.bgl"});
    EXPECT_EQ(record, "copy RAILS.bgl    " + path);
}

// Adds to the saving fixture a template and a filled railway, so that a test needs just a file
// name to go through save, batch and run.
class CompileTest : public SavingTest {
protected:
    CompileTest() {
        // The copy line carries the object placeholder twice, as source and at the end of the
        // target path, so a replacement that stopped after the first would show in each comparison
        // with expectedBatch.
        folder.write("Veltomaker.txt",
                     "REM start\r\nscasm newrails.scm newrails.bgl\r\ncopy newrails.bgl C:\\FS\\newrails.bgl\r\n");
        fillRailway(p);
    }
    // Holds for the template of this constructor and a railway saved as RAILS.SCM. Tests that
    // write another template compare with records of their own.
    std::vector<std::string> expectedBatch() const {
        return {record132("REM start"), record132("scasm RAILS.SCM    RAILS.bgl"),
                record132("copy RAILS.bgl    C:\\FS\\RAILS.bgl")};
    }
};

TEST_F(CompileTest, SavesBuildsTheBatchAndRunsIt) {
    // The object has to appear while the command runs. Without it a run that ends with 0 still
    // counts as failed, and the check below for an empty message window would not hold.
    platform.setCommandEffect([this] { folder.write("RAILS.bgl", "object"); });   // as the compiler does
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);

    EXPECT_TRUE(folder.exists("RAILS.SCM"));
    EXPECT_EQ(crlfRecords(folder.read("Veltomaker.bat")), expectedBatch());
    EXPECT_EQ(platform.commandsRun(), std::vector<std::string>{"Veltomaker.bat"});
    EXPECT_TRUE(platform.messageLines().empty());
    EXPECT_TRUE(platform.fileErrors().empty());
}

TEST_F(CompileTest, TheKeyCRunsTheSameSteps) {
    answerName("RAILS.SCM");
    // No command effect is set here, so no object is made and the run may be reported as failed.
    // The test therefore looks at the batch and the command, not at the messages.
    handleKey(p, 'c');
    EXPECT_EQ(crlfRecords(folder.read("Veltomaker.bat")), expectedBatch());
    EXPECT_EQ(platform.commandsRun(), std::vector<std::string>{"Veltomaker.bat"});
}

TEST_F(CompileTest, ARailwayReadFromAnotherFolderIsNamedByItsFileName) {
    // With this option the name comes from the path in the program instead of the dialog, so no
    // answer is scripted. The batch must still equal the one for a plain RAILS.SCM: the folders in
    // front would not fit a placeholder.
    p.paths.doNotAskFileName = true;
    p.paths.railwayPath = p.paths.railwayPathCopy = (folder.root() / "Program" / "RAILS.SCM").string();
    saveAndCompileRailway(p);
    EXPECT_EQ(crlfRecords(folder.read("Veltomaker.bat")), expectedBatch());
}

TEST_F(CompileTest, CancelBuildsAndRunsNothing) {
    // The name is typed and would be accepted; the button alone stops the steps that follow.
    answerName("RAILS.SCM", false, BUTTON_CANCEL);
    saveAndCompileRailway(p);
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_TRUE(platform.commandsRun().empty());
}

TEST_F(CompileTest, FewerThanSevenLinesRefuseWithTheNoRailwayInfo) {
    // After Close the buffer is empty: saving it would put an empty railway over the last file.
    folder.write("RAILS.SCM", "old");
    // A known path and no question for the name remove everything else that could stop the save,
    // so the line count is what refuses it.
    p.paths.railwayPath = p.paths.railwayPathCopy = "RAILS.SCM";
    p.paths.doNotAskFileName = true;
    // Six is the highest count still refused.
    p.lines.lineCount = 6;
    platform.answer(328, {}, BUTTON_OK);

    saveAndCompileRailway(p);

    // The old contents show that the check comes before the save and not just before the batch.
    EXPECT_EQ(folder.read("RAILS.SCM"), "old");
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_TRUE(platform.commandsRun().empty());
    EXPECT_EQ(platform.shownDialogIds(), std::vector<int>{328});
}

TEST_F(CompileTest, ANameTheBatchCannotCarryIsRefusedAfterSaving) {
    // The name is good enough for the file system but not for the batch, where & would end the
    // command and start another. Saving and compiling thus have separate rules, and a refusal by
    // the second must not cost the user the saved railway.
    answerName("R&D.SCM");
    saveAndCompileRailway(p);

    EXPECT_TRUE(folder.exists("R&D.SCM"));   // the railway itself is saved
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_TRUE(platform.commandsRun().empty());
    ASSERT_EQ(platform.fileErrors().size(), 1u);
    EXPECT_NE(platform.fileErrors()[0].find("R&D.SCM"), std::string::npos);
}

TEST_F(CompileTest, ALongNameIsRefusedNotCut) {
    // 13 characters. Cut to the 12 of a placeholder, the name in the batch would be
    // "MYRAILWAY.SC", which is not the file just saved.
    answerName("MYRAILWAY.SCM");
    saveAndCompileRailway(p);
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_TRUE(platform.commandsRun().empty());
    EXPECT_EQ(platform.fileErrors().size(), 1u);
}

TEST_F(CompileTest, AMissingTemplateIsReportedAndNothingRuns) {
    // The fixture's constructor has already written the template, so it has to be taken away
    // again.
    std::filesystem::remove(folder.path("Veltomaker.txt"));
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);
    EXPECT_TRUE(folder.exists("RAILS.SCM"));
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_TRUE(platform.commandsRun().empty());
    ASSERT_EQ(platform.fileErrors().size(), 1u);
    // The error names the template and not the railway, which was saved without trouble.
    EXPECT_NE(platform.fileErrors()[0].find("Veltomaker.txt"), std::string::npos);
}

TEST_F(CompileTest, ABatchThatCannotRunIsSaidInTheMessageWindow) {
    // A negative result here stands for a command that did not start, unlike the exit codes
    // further down. The batch is written before the run, so it is there all the same.
    platform.setCommandResult(-1);
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);

    EXPECT_EQ(crlfRecords(folder.read("Veltomaker.bat")), expectedBatch());
    // One line and no more: a batch that never started must not also be reported for the object it
    // did not make.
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
    // In Latin-1 the umlaut is the single byte 0xe4. A text in UTF-8 would hold two bytes there
    // and would not be found.
    EXPECT_NE(platform.messageLines()[0].find("l\xe4sst sich nicht starten"), std::string::npos);
}

// The compiler as the batch runs it: it makes the object file (or not) and says so.
class CompileRunTest : public CompileTest {
protected:
    // Runs after the constructor of CompileTest, so this template replaces the one written there.
    // It ends with a copy step, and a batch gives back the exit code of its last command: the code
    // alone cannot tell whether the compiler did its work.
    CompileRunTest() {
        folder.write("Veltomaker.txt", "SCASM newrails.scm newrails.bgl\r\nPause\r\ncopy newrails.bgl ..\\x\r\n");
    }
    void compilerMakesTheObject() {
        // Written during the run, so the file is newer than the start of the run, which is what
        // sets it apart from staleObject.
        platform.setCommandEffect([this] { folder.write("RAILS.bgl", "object"); });
    }
    // A RAILS.bgl of an earlier run, older than this one.
    void staleObject() {
        folder.write("RAILS.bgl", "old object");
        // Without the step back in time the file would be as good as new, and could pass for one
        // made by the run that follows a moment later.
        std::filesystem::last_write_time(folder.path("RAILS.bgl"),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    bool saidSomewhere(const std::string& text) const {
        for (const std::string& line : platform.messageLines()) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
};

TEST_F(CompileRunTest, WhatTheBatchWritesReachesTheMessageWindowLineByLine) {
    platform.setCommandOutput({"SCASM 2.88", "Compiling RAILS.SCM", "", "Press any key to continue . . ."});
    // Keeps the report of a failed compile out of the window, so that the output can be compared
    // as a whole, its empty line included.
    compilerMakesTheObject();
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);
    EXPECT_EQ(platform.messageLines(),
              (std::vector<std::string>{"SCASM 2.88", "Compiling RAILS.SCM", "", "Press any key to continue . . ."}));
}

TEST_F(CompileRunTest, AFailedCompileIsReportedAsFailedWithTheLastLinesAndTheStaleObjectNamed) {
    // Two signs are judged together: the exit code and whether this run made the object. Either
    // one is enough for "failed". A code of 0 without a new object is a failure with no code to
    // name, and an object made by a batch that ends with 2 is a failure with its code but no word
    // about the object.
    struct Case {
        const char* what;
        // A code is named just when it can be relied on. 300 does not fit into one byte: 300 - 256
        // = 44 is what would be left of it, so the report says "failed" and gives neither number.
        int result;
        bool madeObject;
        bool stale;
        std::vector<const char*> said;      // in the lines after the output
        // Guards against a wrong explanation: "older" where no object lay there before, or "could
        // not be run" for a batch that ran and failed.
        std::vector<const char*> notSaid;
    } cases[] = {
        {"the compiler ends with 1, a copy step ends the batch well", 0, false, true,
         {"failed", "did not make RAILS.bgl", "older", "RAILS.bgl"}, {"exit code"}},
        {"the batch ends with 1", 1, false, true, {"failed", "exit code 1", "did not make RAILS.bgl"}, {}},
        {"no compiler and no object at all", 49, false, false, {"failed", "exit code 49", "did not make RAILS.bgl"},
         {"older"}},
        {"a code that Wine would cut", 300, true, false, {"failed"}, {"300", "44", "did not make"}},
        {"a failure whose code did not arrive whole", COMMAND_FAILED_WITHOUT_CODE, false, true,
         {"failed", "did not make RAILS.bgl", "older"}, {"exit code", "could not be run"}},
        {"the object made, the batch ends with 2", 2, true, false, {"exit code 2"}, {"did not make"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The messages of the case before would otherwise stand first and shift the three output
        // lines checked below.
        platform.clearRecord();
        // Takes away what the case before left, stale or new. Removing a file that is not there is
        // no error for std::filesystem::remove.
        std::filesystem::remove(folder.path("RAILS.bgl"));
        if (c.stale) staleObject();
        // The empty function matters as much as the other: it replaces the effect of the case
        // before, which might still make an object.
        platform.setCommandEffect(c.madeObject ? std::function<void()>([this] { folder.write("RAILS.bgl", "new"); })
                                               : std::function<void()>());
        platform.setCommandOutput({"first line", "Can't recognize 'SCASM RAILS.SCM    RAILS.bgl'", "last line"});
        platform.setCommandResult(c.result);
        answerName("RAILS.SCM");
        saveAndCompileRailway(p);

        const std::vector<std::string> lines = platform.messageLines();
        // Has to come before the range below, which reads three elements from the start; a fourth
        // line proves that there is a report at all.
        ASSERT_GT(lines.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 3),
                  (std::vector<std::string>{"first line", "Can't recognize 'SCASM RAILS.SCM    RAILS.bgl'",
                                            "last line"}));
        std::string report;
        // Joined into one text, because the tests do not care how the report is split into lines.
        // The count starts at 3 because the output itself names RAILS.bgl and would satisfy some
        // of the searches.
        for (std::size_t i = 3; i < lines.size(); ++i) report += lines[i] + "\n";
        for (const char* text : c.said) EXPECT_NE(report.find(text), std::string::npos) << text << "\n" << report;
        for (const char* text : c.notSaid) EXPECT_EQ(report.find(text), std::string::npos) << text << "\n" << report;
        // The last lines of the output are repeated with the report.
        EXPECT_NE(report.find("last line"), std::string::npos) << report;
    }
}

TEST_F(CompileRunTest, AWellMadeObjectAndAnEndWithNoughtSayNothingMore) {
    // The old object is overwritten during the run, which gives it a new time. That it existed
    // before must not count against it.
    staleObject();
    compilerMakesTheObject();
    platform.setCommandOutput({"done"});
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);
    EXPECT_EQ(platform.messageLines(), std::vector<std::string>{"done"});
}

TEST_F(CompileRunTest, ATemplateThatNamesNoObjectIsJudgedByItsExitCodeAlone) {
    // The object placeholder does not occur, so there is nothing to look for after the run. No
    // RAILS.bgl exists here, and still nothing is reported.
    folder.write("Veltomaker.txt", "echo newrails.scm\r\n");
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);
    EXPECT_TRUE(platform.messageLines().empty());
}

TEST_F(CompileRunTest, AStoppedRunIsSaid) {
    // A stopped run makes no object either, yet it must not be called failed: the stop is the
    // whole explanation.
    platform.setCommandResult(COMMAND_STOPPED);
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);
    EXPECT_TRUE(saidSomewhere("stopped")) << ::testing::PrintToString(platform.messageLines());
    EXPECT_FALSE(saidSomewhere("failed"));
}

TEST_F(CompileRunTest, TheReportsAreInGermanToo) {
    platform.setLanguage(LANGUAGE_ID_GERMAN);
    staleObject();
    platform.setCommandResult(1);
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);
    EXPECT_TRUE(saidSomewhere("fehlgeschlagen")) << ::testing::PrintToString(platform.messageLines());
    EXPECT_TRUE(saidSomewhere("RAILS.bgl"));
    // Clears the messages so that the second search cannot find the first report. The language
    // stays German, as the word found below shows.
    platform.clearRecord();
    platform.setCommandResult(COMMAND_STOPPED);
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);
    EXPECT_TRUE(saidSomewhere("angehalten")) << ::testing::PrintToString(platform.messageLines());
}

// The batch in the code page the interpreter reads: "ö" is 0x94 in code pages 437 and 850, "Ø" has
// a place in 850 alone.
TEST_F(CompileTest, TheBatchIsWrittenInTheInterpretersCodePage) {
    struct Case {
        // The template is read as Latin-1 and each character is changed to the byte of this page.
        // In the third case 0xd8, 0xdf and 0xe9 become 0x9d, 0xe1 and 0x82 in page 850.
        int codePage;
        const char* templateRecord;
        const char* batchRecord;
    } cases[] = {
        {437, "copy newrails.bgl ..\\Ziel\xf6\\newrails.bgl", "copy RAILS.bgl    ..\\Ziel\x94\\RAILS.bgl"},
        {850, "copy newrails.bgl ..\\Ziel\xf6\\newrails.bgl", "copy RAILS.bgl    ..\\Ziel\x94\\RAILS.bgl"},
        {850, "copy a \\\xd8stre\\\xdf\xe9", "copy a \\\x9dstre\\\xe1\x82"},
        {437, "REM plain ASCII", "REM plain ASCII"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateRecord);
        platform.setCommandCodePage(c.codePage);
        folder.write("Veltomaker.txt", std::string(c.templateRecord) + "\r\n");
        answerName("RAILS.SCM");
        saveAndCompileRailway(p);
        // One byte stays one byte, so a record with umlauts is filled up to the same 132 columns
        // as one without.
        EXPECT_EQ(crlfRecords(folder.read("Veltomaker.bat")), std::vector<std::string>{record132(c.batchRecord)});
        EXPECT_TRUE(platform.fileErrors().empty());
    }
}

TEST_F(CompileTest, ACharacterWithoutAPlaceInTheCodePageIsRefusedByNameAndNothingIsWritten) {
    // Has to survive every case: the whole batch is converted before the file is opened for
    // writing.
    folder.write("Veltomaker.bat", "the batch of an earlier run\r\n");
    struct Case {
        int codePage;
        const char* templateRecord;
        // The report quotes the character as the program's own Latin-1 byte, since the code page
        // has no byte for it.
        const char* named;
    } cases[] = {
        {437, "copy newrails.bgl \\\xd8stre\\x", "\"\xd8\""},   // no "Ø" in 437
        {850, "REM \x80uro", "\"\x80\""},                    // a control character in the program's text
        {1252, "copy a \\Ziel\xf6", "\"\xf6\""},             // a code page the program cannot write
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateRecord);
        platform.clearRecord();
        platform.setCommandCodePage(c.codePage);
        // A good record comes first. Were the batch written record by record, this one would
        // already have replaced the earlier batch when the second is refused.
        folder.write("Veltomaker.txt", std::string("REM first\r\n") + c.templateRecord + "\r\n");
        answerName("RAILS.SCM");
        saveAndCompileRailway(p);
        EXPECT_EQ(folder.read("Veltomaker.bat"), "the batch of an earlier run\r\n");
        // The earlier batch is still in the folder, and running it would compile with the names of
        // another run.
        EXPECT_TRUE(platform.commandsRun().empty());
        ASSERT_EQ(platform.fileErrors().size(), 1u);
        EXPECT_NE(platform.fileErrors()[0].find(c.named), std::string::npos) << platform.fileErrors()[0];
        EXPECT_NE(platform.fileErrors()[0].find(std::to_string(c.codePage)), std::string::npos);
    }
    // The errors of the loop would otherwise be counted with the German one.
    platform.clearRecord();
    platform.setLanguage(LANGUAGE_ID_GERMAN);
    platform.setCommandCodePage(437);
    folder.write("Veltomaker.txt", "copy newrails.bgl \\\xd8stre\r\n");
    answerName("RAILS.SCM");
    saveAndCompileRailway(p);
    ASSERT_EQ(platform.fileErrors().size(), 1u);
    EXPECT_NE(platform.fileErrors()[0].find("keinen Platz in der Codepage 437"), std::string::npos)
        << platform.fileErrors()[0];
}

}  // namespace
}  // namespace quenda::saving
