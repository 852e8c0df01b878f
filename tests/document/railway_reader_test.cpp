// Reading railway files through File > Read Railway.

#include <gtest/gtest.h>

#include "app/menus.h"
#include "reading_fixture.h"
#include "track/endpoint_table.h"

namespace quenda::reading {
namespace {

// The two default= lines differ in each of their nine fields, so a field that the later line fails
// to replace is seen at once. In order the fields are height, scale, pylons, north height, south
// height, embankment, visibility, param11 and param12. The blanks keep each number in its column
// and must survive an edit.
const std::string DEFAULTS_LINE = ";Velto default=   2.50 0.25     3     1     1   105  7000     0     0";
const std::string LATER_DEFAULTS = ";Velto default=   0.75 0.50     4     2     2   110  5000     9    11";

TEST_F(ReadingTest, ReadsEveryKindOfLineIntoTheTablesAndTheBuffer) {
    std::vector<std::string> lines = withHeader(
        {
            ";Velto nslot=  20",
            DEFAULTS_LINE,
            ";Velto deftrain     7",
            ";Velto Window=   2.000    -15.50     30.25",
            "Macro( ..\\Rails\\Gerade.api      048:05:10.0000  011:05:10.0000    0.00 0.250  45.00",
            ";Velto MidEP" + addEndpointText(3).substr(12),
            addEndpointText(10),
            ";Velto Comment a comment",
            ";Velto Marker  048:01:00.0000  011:01:00.0000  3",
            "\tan object line",
            addEndpointText(12),
        },
        false, true);
    readLines(lines);

    Program& q = p();
    EXPECT_EQ(t.platform.fileDialogs().at(0).title, "Velto Input file");
    EXPECT_EQ(t.platform.fileDialogs().at(0).filter,
              "Scasm files (*.scm);;Text files (*.txt);;All files(*.*)");
    // Nothing is dropped here: a view line is taken out only at the end of a railway, and this
    // Window line has other lines after it. The count record is not a line of the buffer.
    ASSERT_EQ(q.lines.lineCount, static_cast<int>(lines.size()));
    // Buffer lines count from 1 and the vector from 0, hence i + 1. A record shorter than a buffer
    // line is filled up with blanks, which padded does for the expected text.
    for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(line(static_cast<int>(i + 1)), padded(lines[i]));

    EXPECT_EQ(q.limits.north.view(), " 048:10:00");
    EXPECT_EQ(q.limits.south.view(), " 048:00:00");
    EXPECT_EQ(q.limits.east.view(), " 011:10:00");
    EXPECT_EQ(q.limits.west.view(), " 011:00:00");
    // The first read after start-up proposes the south-west corner.
    EXPECT_EQ(q.position.lat.view(), " 048:00:00     ");
    EXPECT_EQ(q.position.lon.view(), " 011:00:00     ");
    EXPECT_FALSE(q.options.is3D);
    EXPECT_TRUE(q.options.excludeMsObjects);
    EXPECT_EQ(q.options.cycleLength, 20);
    EXPECT_EQ(q.options.defaultTrain, 7);
    EXPECT_FLOAT_EQ(q.defaults.height, 2.5f);
    EXPECT_FLOAT_EQ(q.defaults.scale, 0.25f);
    EXPECT_EQ(q.defaults.pylons, 3);
    EXPECT_EQ(q.defaults.embankment, 105);
    EXPECT_EQ(q.defaults.visibility, 7000);
    EXPECT_DOUBLE_EQ(q.transform.zoom, 2.0);
    EXPECT_DOUBLE_EQ(q.transform.panX, -15.5);
    EXPECT_DOUBLE_EQ(q.transform.panY, 30.25);

    // Only AddEP lines are endpoints, in the order of their lines.
    ASSERT_EQ(q.endpoints.count, 2);
    // Table entries count from 1 as well. The number given to addEndpointText comes back as the
    // parent line, here 10, which is how the tests tell one endpoint from another.
    const Endpoint& e = q.endpoints.entry(1);
    EXPECT_EQ(e.lat.view(), " 048:05:20.0000");
    EXPECT_EQ(e.lon.view(), " 011:05:20.0000");
    EXPECT_DOUBLE_EQ(e.heading, 45.5);
    EXPECT_DOUBLE_EQ(e.height, 12.0);
    EXPECT_EQ(e.rails, 2);
    EXPECT_EQ(e.ownLine, 16);
    EXPECT_EQ(e.primaryStartSlot, 3);
    EXPECT_EQ(e.primaryReturnSlot, 7);
    EXPECT_EQ(e.parentEndpointLine, 10);
    EXPECT_EQ(e.primaryTrain, 4);
    EXPECT_EQ(e.secondaryStartSlot, 5);
    EXPECT_EQ(e.secondaryReturnSlot, 6);
    EXPECT_EQ(e.secondaryTrain, 8);
    EXPECT_EQ(e.objectEnd, 1);
    EXPECT_EQ(e.attachedObjectLine, 0);
    EXPECT_EQ(q.endpoints.entry(2).ownLine, 20);
    EXPECT_EQ(q.endpoints.entry(3), Endpoint{});

    EXPECT_EQ(q.paths.railwayPath, folder.path("rail.scm").string());
    EXPECT_EQ(q.paths.railwayPathCopy, q.paths.railwayPath);
    EXPECT_TRUE(q.switches.endpointsFollowRailEdits);
}

TEST_F(ReadingTest, ASuccessfulReadSetsTheMenusOfAnOpenRailwayAndClearsDoNotAsk) {
    // Set beforehand, so that the check after the read can pass only if the read itself clears it.
    p().paths.doNotAskFileName = true;
    readLines(headerLines());
    EXPECT_FALSE(p().paths.doNotAskFileName);
    const std::vector<std::string>& calls = t.platform.calls();
    // Neither the order of these calls nor further calls matter; each of the four has to turn up
    // somewhere.
    for (const char* call : {"setMenuItemState 1 1 1", "setMenuItemState 1 2 1", "setMenuItemState 2 3 1",
                             "setMenuItemState 2 5 4"}) {
        EXPECT_NE(std::find(calls.begin(), calls.end(), call), calls.end()) << call;
    }
}

TEST_F(ReadingTest, ACountOfZeroReadsNoLineAndStillCountsAsARead) {
    p().lines.lineCount = 3;
    // The file is just the count record, without header or lines. Zero is a valid count, unlike a
    // negative one: the three old lines go, the path is stored and the menus are set as after a
    // full read.
    readFile("empty.scm", ";Velto nscs=     0\r\n");
    EXPECT_EQ(p().lines.lineCount, 0);
    EXPECT_EQ(dialogsShown(DIALOG_INVALID_FORMAT), 0);
    EXPECT_EQ(p().paths.railwayPath, folder.path("empty.scm").string());
    EXPECT_GT(menuStateCalls(), 0);
}

TEST_F(ReadingTest, TrailingWindowLinesAreAppliedLastOneWinningAndDropped) {
    const std::string inner = ";Velto Window=   3.000      1.00      2.00";
    std::vector<std::string> lines = withHeader({inner, ";Velto Comment after the view",
                                                 ";Velto Window=   1.500     10.00     20.00",
                                                 ";Velto Window=   4.250     -5.00     -6.00"});
    readLines(lines);
    EXPECT_DOUBLE_EQ(p().transform.zoom, 4.25);
    EXPECT_DOUBLE_EQ(p().transform.panX, -5.0);
    EXPECT_DOUBLE_EQ(p().transform.panY, -6.0);
    // Both trailing view lines are gone and blanked; the one followed by another line stays.
    EXPECT_EQ(p().lines.lineCount, 11);
    EXPECT_EQ(line(10), padded(inner));
    EXPECT_EQ(line(12), padded(""));
    EXPECT_EQ(line(13), padded(""));
}

TEST_F(ReadingTest, AViewLineThatCannotBeReadIsPassedOverAndTheViewInForceStays) {
    // The first two cases have a readable zoom of 2.000 in front of a bad pan, yet the zoom stays
    // 1.0: the three values of a view line are taken together or not at all. An endpoint line
    // differs, as it keeps the fields before a bad one.
    struct Case {
        const char* name;
        const char* viewLine;
    } cases[] = {
        {"asterisks", ";Velto Window=   2.000**********     30.25"},
        {"letters", ";Velto Window=   2.000    zz"},
        {"a zoom of asterisks", ";Velto Window=********     10.00     20.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new program for each case starts at zoom 1 and pan 0, so a value let through by one
        // case cannot affect the next.
        TestProgram fresh;
        folder.write("view.scm", railwayBytes(withHeader({";Velto Comment kept", c.viewLine})));
        fresh.platform.answerFileDialog(folder.path("view.scm").string());
        openRailwayFile(fresh.p());
        EXPECT_TRUE(fresh.platform.shownDialogIds().empty());
        EXPECT_EQ(fresh.p().lines.lineCount, 10);   // the trailing view line is dropped all the same
        EXPECT_EQ(fresh.p().transform.zoom, 1.0);
        EXPECT_EQ(fresh.p().transform.panX, 0.0);
        EXPECT_EQ(fresh.p().transform.panY, 0.0);
    }
}

TEST_F(ReadingTest, ARailwayWithAThousandUnreadableCoordinatesReadsAndDrawsWithOneMessageLine) {
    std::vector<std::string> body;
    for (int k = 0; k < 1000; ++k) body.push_back(";Velto Marker  048:0x:00.0000  011:05:00.0000  1");
    p().transform.windowMaxX = 1000;   // a map window to draw into
    p().transform.windowMaxY = 700;
    readLines(withHeader(body));
    EXPECT_EQ(p().lines.lineCount, 1009);
    EXPECT_TRUE(t.platform.shownDialogIds().empty());   // no box at all
    // One summary stands for all thousand lines, whether they were met while reading or while
    // drawing.
    ASSERT_EQ(t.platform.messageLines().size(), 1u);
    EXPECT_EQ(t.platform.messageLines()[0], "1000 lines hold a value that cannot be read; the first is line 10.");
}

TEST_F(ReadingTest, LaterDirectivesWin) {
    // All three directives come once before any of them is repeated. A parser that kept the first
    // value would leave 2.5, 7 and 20 instead of 0.75, 12 and 35.
    readLines(withHeader({DEFAULTS_LINE, ";Velto deftrain     7", ";Velto nslot=  20", LATER_DEFAULTS,
                          ";Velto deftrain    12", ";Velto nslot=  35"}));
    EXPECT_FLOAT_EQ(p().defaults.height, 0.75f);
    EXPECT_FLOAT_EQ(p().defaults.scale, 0.5f);
    EXPECT_EQ(p().defaults.pylons, 4);
    EXPECT_EQ(p().defaults.northHeight, 2);
    EXPECT_EQ(p().defaults.southHeight, 2);
    EXPECT_EQ(p().defaults.embankment, 110);
    EXPECT_EQ(p().defaults.visibility, 5000);
    EXPECT_EQ(p().defaults.param11, 9);
    EXPECT_EQ(p().defaults.param12, 11);
    EXPECT_EQ(p().options.defaultTrain, 12);
    EXPECT_EQ(p().options.cycleLength, 35);
}

TEST_F(ReadingTest, AnEndpointWithAnUnreadableHeadingKeepsItsPlaceAndTheReadGoesOn) {
    std::string bad = addEndpointText(20);
    bad.replace(42, 6, "  abcd");   // heading columns 43-48
    readLines(withHeader({bad, addEndpointText(21)}));
    ASSERT_EQ(p().endpoints.count, 2);
    const Endpoint& e = p().endpoints.entry(1);
    EXPECT_EQ(e.lat.view(), " 048:05:30.0000");
    EXPECT_EQ(e.ownLine, 10);
    // Nothing after the unreadable field is taken from the line, though it could be read.
    EXPECT_EQ(e.heading, 0.0);
    EXPECT_EQ(e.height, 0.0);
    EXPECT_EQ(e.rails, 0);
    EXPECT_EQ(e.parentEndpointLine, 0);
    EXPECT_EQ(e.objectEnd, 0);
    EXPECT_EQ(p().endpoints.entry(2).parentEndpointLine, 21);
    EXPECT_EQ(dialogsShown(DIALOG_INVALID_FORMAT), 0);
}

TEST_F(ReadingTest, AnUnreadableFieldInALaterGroupKeepsTheFieldsBeforeIt) {
    std::string bad = addEndpointText(20);
    // The parent line stands before the primary train and is kept; the primary train and the
    // fields after it stay 0. The new text covers the whole field, so no digit of the old value is
    // left to be read.
    bad.replace(72, 5, "  x  ");   // primary train, columns 73-77
    readLines(withHeader({bad}));
    const Endpoint& e = p().endpoints.entry(1);
    EXPECT_DOUBLE_EQ(e.heading, 45.5);
    EXPECT_EQ(e.parentEndpointLine, 20);
    EXPECT_EQ(e.primaryTrain, 0);
    EXPECT_EQ(e.secondaryStartSlot, 0);
    EXPECT_EQ(e.objectEnd, 0);
}

TEST_F(ReadingTest, OnlyTheFirst200OpenEndsEnterTheTable) {
    std::vector<std::string> body;
    for (int k = 1; k <= MAX_ENDPOINTS + 1; ++k) body.push_back(addEndpointText(k));
    readLines(withHeader(body));
    EXPECT_EQ(p().endpoints.count, MAX_ENDPOINTS);
    EXPECT_EQ(p().endpoints.entry(MAX_ENDPOINTS).parentEndpointLine, MAX_ENDPOINTS);
    EXPECT_EQ(p().lines.lineCount, 9 + MAX_ENDPOINTS + 1);
    EXPECT_EQ(line(9 + MAX_ENDPOINTS + 1), padded(addEndpointText(MAX_ENDPOINTS + 1)));
}

TEST_F(ReadingTest, AnOpenEndNeedsTheWholeTag) {
    // With another character than a blank in column 7 the line could never be used or removed.
    std::string odd = addEndpointText(20);
    // Index 6 is the blank between ;Velto and AddEP. The rest of the line is still good, so only
    // the tag can keep it out of the table, and the line after it becomes entry 1.
    odd[6] = '<';
    readLines(withHeader({odd, addEndpointText(21)}));
    ASSERT_EQ(p().endpoints.count, 1);
    EXPECT_EQ(p().endpoints.entry(1).ownLine, 11);
    EXPECT_TRUE(removeEndpoint(p(), 1));
}

TEST_F(ReadingTest, ARailwayReadAfterAnotherReplacesEveryEndpointAndKeepsWhatItDoesNotSay) {
    std::vector<std::string> first;
    for (int k = 1; k <= 5; ++k) first.push_back(addEndpointText(k));
    first.push_back(";Velto nslot=  20");
    first.push_back(DEFAULTS_LINE);
    // The second argument makes this railway 3D. Without that, finding is3D false after the second
    // read would prove nothing.
    readLines(withHeader(first, true));
    // A position moved away from the proposed corner. It lies outside the limits of the second
    // railway, which begin at 050:00:00, and must survive all the same.
    p().position.lat.assign(" 048:02:00.0000");
    p().position.lon.assign(" 011:02:00.0000");
    ASSERT_TRUE(p().options.is3D);

    // A second railway with other limits, one endpoint and no nslot=, default= or 3D line.
    std::vector<std::string> second = headerLines();
    second[3] = "Header( 1  050:10:00  050:00:00  012:10:00  012:00:00 ) ";
    second.push_back(addEndpointText(40));
    readLines(second, "second.scm");

    EXPECT_EQ(p().endpoints.count, 1);
    EXPECT_EQ(p().endpoints.entry(1).parentEndpointLine, 40);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(p().endpoints.entry(i), Endpoint{}) << i;
    // Each file decides anew whether the railway is 3D, so a missing 3D line switches it off. A
    // missing nslot= or default= line leaves the value of the railway read before.
    EXPECT_FALSE(p().options.is3D);
    EXPECT_EQ(p().options.cycleLength, 20);
    EXPECT_FLOAT_EQ(p().defaults.height, 2.5f);
    EXPECT_EQ(p().limits.south.view(), " 050:00:00");
    EXPECT_EQ(p().position.lat.view(), " 048:02:00.0000");
    EXPECT_EQ(p().position.lon.view(), " 011:02:00.0000");
}

TEST_F(ReadingTest, ThreeDAnywhereInTheFileMakesTheRailway3D) {
    readLines(withHeader({";Velto Comment x", ";Velto 3D"}));
    EXPECT_TRUE(p().options.is3D);
}

TEST_F(ReadingTest, OlderFilesSwitchEndpointFollowingOffAndNoReadSwitchesItOn) {
    // The step lies between 1.12 and 1.13. A blank or unreadable version counts as old.
    struct Case {
        const char* version;
        bool following;
    } cases[] = {{"1.16", true}, {"1.13", true}, {"1.12", false}, {"    ", false}, {"x.yz", false}};
    for (const Case& c : cases) {
        // Once switched off, following stays off through later reads, so a shared program would
        // carry the result of one case into the next.
        TestProgram fresh;
        fresh.platform.answerFileDialog(folder.path("v.scm").string());
        folder.write("v.scm", railwayBytes(headerLines(false, false, c.version)));
        openRailwayFile(fresh.p());
        EXPECT_EQ(fresh.p().switches.endpointsFollowRailEdits, c.following) << c.version;
    }
    // The other direction: a file that leaves a switch alone when it is on must not turn it on
    // when it is off.
    p().switches.endpointsFollowRailEdits = false;
    readLines(headerLines());
    EXPECT_FALSE(p().switches.endpointsFollowRailEdits);
}

TEST_F(ReadingTest, ShortRecordsAndLfLineEndsReadAsBlankFilledLines) {
    std::vector<std::string> lines = withHeader({";Velto nslot=  12"});
    // The records end in a bare LF here. The comparison with padded text shows that neither the
    // missing CR nor a short record leaves a trace in the buffer.
    readFile("lf.scm", railwayBytes(lines, "\n"));
    EXPECT_EQ(p().options.cycleLength, 12);
    EXPECT_EQ(line(10), padded(";Velto nslot=  12"));
}

// ---- Failed reads change nothing ---------------------------------------------------------------

class FailedReadTest : public ReadingTest {
protected:
    // A railway in memory whose state a failed read must keep.
    void SetUp() override {
        // This state is meant to be disturbed visibly by any reset: 3D is on, version 1.12 has
        // switched endpoint following off, and there are three endpoints, a cycle length of 20 and
        // a view at zoom 2.
        std::vector<std::string> body;
        for (int k = 1; k <= 3; ++k) body.push_back(addEndpointText(k));
        body.push_back(";Velto nslot=  20");
        body.push_back(";Velto Window=   2.000      3.00      4.00");
        readLines(withHeader(body, true, true, "1.12"), "kept.scm");
        // Drops the menu calls of this good read, so that a count of zero in a test speaks of the
        // failed read alone.
        t.platform.clearCalls();
    }
};

TEST_F(FailedReadTest, EveryRefusedOrUnreadableFileShowsDialog121AndChangesNothing) {
    std::vector<std::string> truncated = withHeader({";Velto Comment one"});
    std::string truncatedBytes = railwayBytes(truncated);
    // The tag of the count record takes 12 characters and the count the next 6. Nine header lines
    // and one comment make 10 lines, while the record now promises 12.
    truncatedBytes.replace(12, 6, "    12");   // the count says more lines than follow

    // The first case cuts off the 20 bytes of the count record: 12 for the tag, 6 for the count,
    // then CR LF. The last three have a good count and all their lines and fail only on a value,
    // so they check that nothing reaches the program before the whole file has been accepted. In
    // 2O the second character is a letter.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"no count record", railwayBytes(headerLines()).substr(20)},
        {"empty file", ""},
        {"count above the buffer", ";Velto nscs= 50001\r\n" + railwayBytes(headerLines())},
        {"negative count", ";Velto nscs=    -1\r\n"},
        {"unreadable count", ";Velto nscs=   1x2\r\n"},
        {"truncated", truncatedBytes},
        {"unreadable default=", railwayBytes(withHeader({";Velto default=   2.x0"}))},
        {"unreadable deftrain", railwayBytes(withHeader({";Velto deftrain    a7"}))},
        {"unreadable nslot=", railwayBytes(withHeader({";Velto nslot= 2O"}))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new snapshot for each case ties a change to the file that caused it.
        ProgramSnapshot before(p());
        t.platform.clearCalls();
        t.platform.answer(DIALOG_INVALID_FORMAT, {}, BUTTON_OK);
        readFile("bad.scm", c.bytes);
        EXPECT_EQ(t.platform.shownDialogIds().back(), DIALOG_INVALID_FORMAT);
        expectUnchanged(before, p());
        EXPECT_EQ(menuStateCalls(), 0);
    }
}

TEST_F(FailedReadTest, AFileThatCannotBeOpenedIsReportedAndChangesNothing) {
    ProgramSnapshot before(p());
    // The dialog returns this name but no such file was written, so the read fails before there is
    // any content to judge. The report is a file error that names the file.
    t.platform.answerFileDialog(folder.path("missing.scm").string());
    openRailwayFile(p());
    ASSERT_EQ(t.platform.fileErrors().size(), 1u);
    EXPECT_NE(t.platform.fileErrors()[0].find("missing.scm"), std::string::npos);
    expectUnchanged(before, p());
}

TEST_F(FailedReadTest, CancelAndABlankNameChangeNothing) {
    ProgramSnapshot before(p());
    // nullopt stands for a cancelled dialog, and the three blanks below for a name with nothing in
    // it.
    t.platform.answerFileDialog(std::nullopt);
    openRailwayFile(p());
    t.platform.answerFileDialog("   ");
    openRailwayFile(p());
    expectUnchanged(before, p());
    EXPECT_TRUE(t.platform.shownDialogIds().empty() || dialogsShown(DIALOG_INVALID_FORMAT) == 0);
    EXPECT_EQ(menuStateCalls(), 0);
}

}  // namespace
}  // namespace quenda::reading
