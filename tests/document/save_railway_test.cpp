// Saving the railway: the name dialog, the overwrite question, the view line, the moving-train
// warning and a failed write.

#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "app/program_paths.h"
#include "document/line_edits.h"
#include "document/railway_reader.h"
#include "document/railway_save.h"
#include "saving_fixture.h"

namespace quenda::saving {
namespace {

TEST_F(SavingTest, FirstSaveProposesTheDefaultNameInTheStartFolderAndWritesEveryLineWhole) {
    fillRailway(p, {"Macro( ..\\Rails\\Rail1.api      048:00:00.0000  011:00:00.0000"});
    DialogAnswer a;
    a.texts = {{1002, "RAILS.SCM"}};
    // inspect sees the dialog as it opens, before the typed text replaces the proposal. Control
    // 1002 is the file name and 1012 the box for not asking again.
    a.inspect = [&](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), trimRight(p.paths.startDirectory) + "/NEWRAILS.SCM");
        EXPECT_FALSE(getControlFlag(d, 1012));
    };
    platform.answer(120, a);

    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);

    std::vector<std::string> records = crlfRecords(folder.read("RAILS.SCM"));
    ASSERT_EQ(records.size(), 12u);   // count record, 10 lines and the view line
    EXPECT_EQ(records[0], ";Velto nscs=    11");
    // Record 0 is the count, so record n is buffer line n. The lines are compared at their full
    // width with trailing blanks, and the loop runs to 11 because the view line is put into the
    // buffer as well as into the file.
    for (int n = 1; n <= 11; ++n) {
        EXPECT_EQ(records[static_cast<std::size_t>(n)], std::string(p.lines.line(n).view())) << n;
        EXPECT_EQ(records[static_cast<std::size_t>(n)].size(), 164u);
    }
    // The name is kept as typed, without a folder. The start folder is put in front when the name
    // is proposed again.
    EXPECT_EQ(p.paths.railwayPath, "RAILS.SCM");
    EXPECT_EQ(p.paths.railwayPathCopy, "RAILS.SCM");

    // The next save proposes the saved name in the start folder.
    DialogAnswer again;
    again.inspect = [&](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), trimRight(p.paths.startDirectory) + "/RAILS.SCM");
    };
    platform.answer(120, again);
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);
}

TEST_F(SavingTest, TheUnchangedFirstProposalSaves) {
    fillRailway(p, {"Macro( ..\\Rails\\Rail1.api"});
    // An empty answer with OK hands back the proposal itself, start folder included, so the
    // proposal has to be a name that can be saved.
    platform.answer(120, {}, BUTTON_OK);
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);
    EXPECT_EQ(crlfRecords(folder.read("NEWRAILS.SCM")).size(), 12u);
    EXPECT_TRUE(platform.fileErrors().empty());
}

TEST_F(SavingTest, AFolderOrAnEmptyNameIsRefusedAndTheNameIsAskedAgain) {
    fillRailway(p, {"Macro( ..\\Rails\\Rail1.api"});
    // Writing a file below it makes sub an existing folder.
    folder.write("sub/keep.txt", "x");
    answerName("sub");
    DialogAnswer again;
    again.texts = {{1002, "   "}};
    again.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, 1002), "sub"); };   // as typed
    platform.answer(120, again);
    // The third answer serves the same call: saveRailway repeats the dialog until it gets a usable
    // name or a Cancel, so one result stands against three dialogs and two errors.
    answerName("RAILS.SCM");
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);
    EXPECT_EQ(platform.shownDialogIds(), std::vector<int>({120, 120, 120}));
    ASSERT_EQ(platform.fileErrors().size(), 2u);
    EXPECT_NE(platform.fileErrors()[0].find("\"sub\" is a folder"), std::string::npos);
    EXPECT_EQ(platform.fileErrors()[1], "Please enter a file name for the railway.");
    EXPECT_TRUE(folder.exists("RAILS.SCM"));
}

// A start folder too long for the kept railway path: the proposal is the bare file name, which the
// save takes from the start folder; a typed name too long to keep is refused before anything is
// written, and the name is asked again.
TEST_F(SavingTest, ALongStartFolderSavesThereAndANameTooLongToKeepIsRefused) {
    fillRailway(p, {"Macro( ..\\Rails\\Rail1.api"});
    // Two parts of 60 characters bring the start folder above 100 whatever the root is, while each
    // part stays within the length that file systems commonly allow for a name.
    const std::filesystem::path parent = folder.root() / std::string(60, 'a');
    const std::filesystem::path start = parent / std::string(60, 'b');
    std::filesystem::create_directories(start);
    p.paths.startDirectory = start.string();
    // 13 is the length of /NEWRAILS.SCM, the part that the proposal would add to the start folder.
    ASSERT_GT(start.string().size() + 13, static_cast<std::size_t>(RAILWAY_PATH_WIDTH));

    DialogAnswer first;
    first.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, 1002), "NEWRAILS.SCM"); };
    platform.answer(120, first);
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);
    EXPECT_TRUE(std::filesystem::is_regular_file(start / "NEWRAILS.SCM"));
    std::vector<std::filesystem::path> written;
    // The whole tree is searched, so a file written under a shortened path or in a parent folder
    // would be found too.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.root())) {
        if (entry.is_regular_file()) written.push_back(entry.path());
    }
    EXPECT_EQ(written, std::vector<std::filesystem::path>{start / "NEWRAILS.SCM"});

    // Typed in full, the path does not fit: refused with a message naming it, then Cancel.
    const std::string longName = (start / "RAILS.SCM").string();
    // A refused name brings the dialog back, so a second answer is needed; its Cancel ends the
    // save.
    answerName(longName);
    platform.answer(120, {}, BUTTON_CANCEL);
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_CANCELLED);
    EXPECT_FALSE(std::filesystem::exists(start / "RAILS.SCM"));
    ASSERT_EQ(platform.fileErrors().size(), 1u);
    EXPECT_NE(platform.fileErrors()[0].find(longName), std::string::npos) << platform.fileErrors()[0];
    EXPECT_NE(platform.fileErrors()[0].find("100"), std::string::npos) << platform.fileErrors()[0];
    // Still the name from the first save: a refused name does not touch the path in force.
    EXPECT_EQ(p.paths.railwayPath, "NEWRAILS.SCM");

    // Empties the record, so that the German message is entry 0 and the only one.
    platform.clearRecord();
    platform.setLanguage(LANGUAGE_ID_GERMAN);
    answerName(longName);
    platform.answer(120, {}, BUTTON_CANCEL);
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_CANCELLED);
    ASSERT_EQ(platform.fileErrors().size(), 1u);
    // Messages are single-byte text, in which \xe4 is the a with umlaut. The escape ends before
    // the n because that is no hexadecimal digit; in front of a letter from a to f the literal
    // would have to be split.
    EXPECT_NE(platform.fileErrors()[0].find("l\xe4nger als 100 Zeichen"), std::string::npos) << platform.fileErrors()[0];
}

TEST_F(SavingTest, DroppedViewLinesRenumberEndpointReferencesInEveryHemisphere) {
    // The four places pair the signs of latitude and longitude in every way. A minus takes the
    // place of the leading blank, so the columns of the line numbers further right stay where they
    // are.
    struct Place {
        const char* lat;
        const char* lon;
    } places[] = {
        {" 048:07:30.0000", " 011:34:00.0000"},
        {" 051:28:40.0000", "-000:27:10.0000"},
        {"-033:52:10.0000", " 151:12:30.0000"},
        {"-034:36:00.0000", "-058:22:00.0000"},
    };
    for (const Place& at : places) {
        // parent and attached are line numbers written as text into the endpoint line, so taking
        // out a line above their target makes them wrong unless the save rewrites them.
        auto endpoint = [&](EndpointKind kind, long long parent, long long attached) {
            EndpointLineValues v;
            v.kind = kind;
            v.lat = AngleText(at.lat);
            v.lon = AngleText(at.lon);
            v.parentEndpointLine = parent;
            v.attachedObjectLine = attached;
            return std::string(formatEndpointLine(v).view());
        };
        fillRailway(p, {";Velto Window=   2.000     10.00     20.00",   // 10
                        endpoint(EndpointKind::Mid, 0, 16),            // 11: used by the object at 16
                        endpoint(EndpointKind::Add, 0, 0),             // 12
                        "Macro( ..\\Rails\\A.api",                     // 13
                        endpoint(EndpointKind::Mid, 11, 0),            // 14: meets line 11
                        endpoint(EndpointKind::Add, 0, 0),             // 15
                        "Macro( ..\\Rails\\B.api"});                   // 16
        answerName("RAILS.SCM");
        ASSERT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE) << at.lat << at.lon;
        // 16 lines less the view line at 10, plus the new one at the end, make 16 again. The lines
        // between moved up by one: the used endpoint from 11 to 10, the object attached there from
        // 16 to 15 and the endpoint that names it as parent from 14 to 13. Both references have to
        // follow.
        ASSERT_EQ(p.lines.lineCount, 16) << at.lat << at.lon;
        EXPECT_EQ(readEndpointLine(p.lines.line(10))->attachedObjectLine, 15) << at.lat << at.lon;
        EXPECT_EQ(readEndpointLine(p.lines.line(13))->parentEndpointLine, 10) << at.lat << at.lon;
        EXPECT_EQ(trimmedLine(p, 15), "Macro( ..\\Rails\\B.api");
    }
}

TEST_F(SavingTest, ThreeViewLinesBecomeOneForTheCurrentViewAtTheEnd) {
    fillRailway(p, {";Velto Window=   2.000     10.00     20.00", "Macro( ..\\Rails\\A.api",
                    ";Velto Window=   3.000     10.00     20.00", "Macro( ..\\Rails\\B.api",
                    ";Velto Window=   4.000     10.00     20.00"});
    // Three decimals for the zoom and two for the pan hold these values without rounding, so the
    // view read back can be compared exactly.
    p.transform.zoom = 1.5;
    p.transform.panX = -12.25;
    p.transform.panY = 300.0;
    answerName("RAILS.SCM");

    ASSERT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);

    ASSERT_EQ(p.lines.lineCount, 12);
    EXPECT_EQ(trimmedLine(p, 10), "Macro( ..\\Rails\\A.api");
    EXPECT_EQ(trimmedLine(p, 11), "Macro( ..\\Rails\\B.api");
    EXPECT_EQ(trimmedLine(p, 12), ";Velto Window=   1.500    -12.25    300.00");
    std::vector<std::string> records = crlfRecords(folder.read("RAILS.SCM"));
    ASSERT_EQ(records.size(), 13u);
    EXPECT_EQ(trimRight(records.back()), ";Velto Window=   1.500    -12.25    300.00");

    // Reading the file back gives the view that was saved.
    std::optional<RailwaySourceFile> source = RailwaySourceFile::open("RAILS.SCM");
    ASSERT_TRUE(source);
    RailLineBuffer read;
    // Reading takes two steps: readRailwayRecords fills a line buffer from the file, and
    // parseRailway then takes the values from those lines.
    ASSERT_TRUE(readRailwayRecords(*source, read).ok());
    RailwayTables tables = tablesOf(p);
    // Cleared, so that the view compared below can come only from the file and not from the
    // program that has just saved it.
    tables.view = {};
    ASSERT_TRUE(parseRailway(tables, std::span<const SourceLine>(read.data(), read.lineCount), ParseMode::RailwayFile).ok());
    EXPECT_EQ(tables.view, (SavedView{1.5, -12.25, 300.0}));
}

TEST_F(SavingTest, AFullBufferGetsNoViewLineAndNoMessage) {
    fillRailway(p);
    while (p.lines.lineCount < MAX_LINES) appendLine(p, ";Velto Comment filler");
    answerName("FULL.SCM");

    ASSERT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);

    // With no line free, the save goes through without a view line. No other line is given up for
    // it, and the last one keeps its text.
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
    EXPECT_EQ(trimmedLine(p, MAX_LINES), ";Velto Comment filler");
    EXPECT_EQ(platform.shownDialogIds(), std::vector<int>{120});
}

// Which names ask before overwriting: only another existing file than the one read or saved last.
TEST_F(SavingTest, OverwriteQuestionComparesWholeNames) {
    // lastSaved is the name in force, and an empty existing means that no file is put there. In
    // the third case the name is the beginning of the last one: a comparison over the shorter
    // length would take RAILS for RAILS.SCM and overwrite without asking.
    struct Case {
        const char* lastSaved;
        const char* existing;   // a file present before the save
        const char* name;
        bool asks;
    } cases[] = {
        {"RAILS.SCM", "RAILS.SCM", "RAILS.SCM", false},   // the same name again
        {"RAILS.SCM", "OTHER.SCM", "OTHER.SCM", true},    // another existing file
        {"RAILS.SCM", "RAILS", "RAILS", true},            // a prefix of the last name
        {"RAILS.SCM", "", "NEW.SCM", false},              // a new file
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a folder of its own, since a file saved by an earlier case would count as
        // existing. The start folder is set after that, from the current directory.
        WorkingFolder caseFolder;
        p.paths.startDirectory = currentDirectory();
        if (*c.existing) caseFolder.write(c.existing, "old");
        p.paths.railwayPath = p.paths.railwayPathCopy = c.lastSaved;
        fillRailway(p);
        answerName(c.name);
        // Queued only where the question is due. If the question did not come, this answer would
        // be left over and show up in unusedAnswers.
        if (c.asks) platform.answer(297, {}, BUTTON_OK);

        EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);
        EXPECT_NE(caseFolder.read(c.name), "old");
        EXPECT_EQ(platform.unusedAnswers(), std::vector<int>{});
    }
}

TEST_F(SavingTest, CancelAtTheOverwriteQuestionKeepsTheFile) {
    folder.write("OTHER.SCM", "old");
    // The name in force is another one, so the existing OTHER.SCM brings up the question. Cancel
    // there must leave the path as it is along with the file.
    p.paths.railwayPath = p.paths.railwayPathCopy = "RAILS.SCM";
    fillRailway(p);
    answerName("OTHER.SCM");
    platform.answer(297, {}, BUTTON_CANCEL);

    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_CANCELLED);
    EXPECT_EQ(folder.read("OTHER.SCM"), "old");
    EXPECT_EQ(p.paths.railwayPath, "RAILS.SCM");
}

TEST_F(SavingTest, DoNotAskAgainIsKeptOnlyBySaveAndCompileMode) {
    fillRailway(p);
    answerName("RAILS.SCM", true, BUTTON_CANCEL);   // the box is read back also on Cancel
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_CANCELLED);
    EXPECT_TRUE(p.paths.doNotAskFileName);
    EXPECT_FALSE(folder.exists("RAILS.SCM"));

    answerName("RAILS.SCM", true);
    // The box is already ticked from the cancelled save, yet this mode shows the dialog all the
    // same. The tick in force afterwards comes from the second answer.
    ASSERT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);
    EXPECT_TRUE(p.paths.doNotAskFileName);

    // Mode 1 saves under the proposal without a dialog.
    appendLine(p, "Macro( ..\\Rails\\Later.api");
    // No answer is queued, since no dialog is expected. The path now includes the start folder,
    // where the typed name was kept bare, because the proposal is used just as it stands.
    ASSERT_EQ(saveRailway(p, SAVE_KEEP_NAME_CHOICE), SAVE_DONE);
    EXPECT_EQ(p.paths.railwayPath, trimRight(p.paths.startDirectory) + "/RAILS.SCM");
    // Later.api was added after the previous save, so finding it shows that the file was written
    // anew.
    EXPECT_NE(folder.read("RAILS.SCM").find("Later.api"), std::string::npos);

    // Any other mode clears the choice and asks again.
    DialogAnswer a;
    a.inspect = [](const Dialog& d) { EXPECT_FALSE(getControlFlag(d, 1012)); };
    a.button = BUTTON_CANCEL;
    platform.answer(120, a);
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_CANCELLED);
    EXPECT_FALSE(p.paths.doNotAskFileName);
    // Four saves but three dialogs: the one that kept the name choice adds none.
    EXPECT_EQ(platform.shownDialogIds(), (std::vector<int>{120, 120, 120}));
}

TEST_F(SavingTest, MovingTrainsWithoutSwitchTowerWarnOnceAfterSave) {
    // A cycle length without a switch tower among the objects calls for dialog 325, which comes
    // after the name dialog and before the write. It counts as given only once it is answered with
    // OK.
    fillRailway(p, {";Velto nslot=  56"});

    // Cancel: nothing written, the view line stays, and the next save warns again.
    answerName("RAILS.SCM");
    platform.answer(325, {}, BUTTON_CANCEL);
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_CANCELLED);
    EXPECT_FALSE(folder.exists("RAILS.SCM"));
    // The view line enters the buffer before the warning, so Cancel leaves it there. The next save
    // takes it out and appends a new one, which keeps the count at 11: nine header lines, nslot=
    // and the view.
    EXPECT_TRUE(p.lines.line(p.lines.lineCount).startsWith(";Velto Window="));

    answerName("RAILS.SCM");
    platform.answer(325, {}, BUTTON_OK);
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);
    EXPECT_EQ(p.lines.lineCount, 11);   // still one view line

    answerName("RAILS.SCM");
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);
    EXPECT_EQ(platform.shownDialogIds(), (std::vector<int>{120, 325, 120, 325, 120}));
}

TEST_F(SavingTest, ASwitchTowerOrNoCycleLengthMeansNoWarning) {
    // Each of the two conditions for the warning is taken away in turn: first there is a tower
    // with 56 slots, then no nslot= line. Both saves use one name, so no overwrite question gets
    // into the list of dialogs.
    for (const std::vector<std::string>& extra :
         {std::vector<std::string>{";Velto nslot=  56", "Macro( ..\\Moving\\Switower.api   048:00:00.0000"},
          std::vector<std::string>{"Macro( ..\\Rails\\Rail1.api"}}) {
        fillRailway(p, extra);
        answerName("RAILS.SCM");
        EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);
    }
    EXPECT_EQ(platform.shownDialogIds(), (std::vector<int>{120, 120}));
}

// Lets writes stop at a file size, as a full disk does; the process ignores the size signal meanwhile.
class FileSizeLimit {
public:
    // The signal is ignored before the limit is lowered, because its default action ends the
    // process; once ignored, the write fails with an error that the save can report. Only the soft
    // limit changes, as a process without privileges cannot raise a lowered hard limit again.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // The limit goes back up first, while the signal is still ignored, so no write can meet the
    // low limit with the old handler in place.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        signal(SIGXFSZ, previousHandler_);
    }

private:
    // Limit and handler belong to the whole process, so every regular file written during the life
    // of this object is bound by them. Keep its scope as small as the code under test.
    rlimit previous_{};
    sighandler_t previousHandler_;
};

TEST_F(SavingTest, AFailedWriteKeepsTheOldFileAndCompilesNothing) {
    folder.write("Veltomaker.txt", "scasm newrails.scm newrails.bgl\r\n");
    const std::string old = ";Velto nscs=     0\r\n";
    folder.write("RAILS.SCM", old);
    p.paths.railwayPath = p.paths.railwayPathCopy = "RAILS.SCM";
    // 200 lines of 164 characters with CR LF come to 33200 bytes, far above the 4096 allowed, so
    // the file cannot be completed.
    fillRailway(p, std::vector<std::string>(200, "Macro( ..\\Rails\\Rail1.api"));
    answerName("RAILS.SCM");
    platform.answer(234, {}, BUTTON_OK);
    {
        // The inner block lifts the limit before the checks below, which need normal file access
        // again.
        FileSizeLimit limit(4096);
        saveAndCompileRailway(p);
    }
    EXPECT_EQ(folder.read("RAILS.SCM"), old);
    EXPECT_EQ(p.paths.railwayPath, "RAILS.SCM");
    // Veltomaker.txt is in the folder, so its absence cannot be the reason that no batch file
    // appears and no command runs. The failed save alone stops the compile.
    EXPECT_FALSE(folder.exists("Veltomaker.bat"));
    EXPECT_TRUE(platform.commandsRun().empty());
    EXPECT_EQ(platform.shownDialogIds(), (std::vector<int>{120, 234}));
}

TEST_F(SavingTest, AReadOnlyRailwayFileIsLeftAsItWasAndTheSaveSaysSo) {
    const std::string old = ";Velto nscs=     0\r\n";
    folder.write("RAILS.SCM", old);
    // On POSIX systems the mode of a file does not prevent another file from being renamed over
    // it; that depends on the folder. The old contents must therefore survive even a save that
    // replaces the file instead of writing into it.
    std::filesystem::permissions(folder.path("RAILS.SCM"), std::filesystem::perms::owner_read);
    p.paths.railwayPath = p.paths.railwayPathCopy = "RAILS.SCM";
    fillRailway(p, {"Macro( ..\\Rails\\Rail1.api"});
    answerName("RAILS.SCM");
    platform.answer(234, {}, BUTTON_OK);
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_WRITE_FAILED);
    EXPECT_EQ(folder.read("RAILS.SCM"), old);
    EXPECT_EQ(platform.shownDialogIds(), (std::vector<int>{120, 234}));
}

TEST_F(SavingTest, ANameThatCannotBeWrittenIsReportedAndKeepsThePaths) {
    fillRailway(p);
    p.paths.railwayPath = p.paths.railwayPathCopy = "RAILS.SCM";
    // There is no folder nofolder. The name gets past the dialog and fails only at the write, so
    // the paths must not be changed before the write has succeeded.
    answerName("nofolder\\RAILS.SCM");
    platform.answer(234, {}, BUTTON_OK);

    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_WRITE_FAILED);
    EXPECT_EQ(p.paths.railwayPath, "RAILS.SCM");
    EXPECT_EQ(p.paths.railwayPathCopy, "RAILS.SCM");
}

}  // namespace
}  // namespace quenda::saving
