// The endpoint table and its AddEP, MidEP, ExpEP lines.

#include <gtest/gtest.h>

#include "app/menus.h"
#include "reading_fixture.h"
#include "track/endpoint_table.h"

namespace quenda::reading {
namespace {

// Tests the functions that keep the endpoint table and the railway lines in step. A test builds a
// railway in the line buffer, calls a table function and then checks both the tag of the affected
// line and the entries. An entry finds its line through ownLine, and closing an endpoint changes
// the tag but keeps the line, so line numbers stay valid. Fresh parses of the buffer serve as the
// reference for the table, and snapshots show that a refused call changed nothing.
class EndpointTableTest : public ReadingTest {
protected:
    // A railway with `open` AddEP lines after its header (one per line, lines 10 on).
    void railwayWith(int open, std::vector<std::string> more = {}) {
        std::vector<std::string> body;
        for (int k = 1; k <= open; ++k) body.push_back(addEndpointText(k));
        body.insert(body.end(), more.begin(), more.end());
        readLines(withHeader(body));
        t.platform.clearCalls();
    }

    // Nearly every number differs from the others, so two columns or members mixed up on the way
    // into the line are noticed.
    static NewEndpoint sampleEnd() {
        NewEndpoint e;
        e.lat.assign(" 048:05:00.0000");
        e.lon.assign("-011:05:00.0000");
        e.heading = 90.004;   // the line holds two decimals
        e.height = 12;
        e.rails = 2;
        e.primaryStartSlot = 3;
        e.primaryReturnSlot = 17;
        e.parentEndpointLine = 0;
        e.primaryTrain = 4;
        e.secondaryStartSlot = 5;
        e.secondaryReturnSlot = 6;
        e.secondaryTrain = 8;
        e.objectEnd = 1;
        e.attachedObjectLine = 0;
        return e;
    }

    // The table as a fresh parse of the buffer gives it.
    EndpointTable tableOfTheLines() {
        RailwayTables tables = tablesOf(p());
        // The span stops at lineCount, so text left in the buffer behind the railway cannot add
        // entries to the reference table.
        parseRailway(tables, std::span<const SourceLine>(p().lines.data(), p().lines.lineCount),
                     ParseMode::TemporaryPass);
        return tables.endpoints;
    }
};

TEST_F(EndpointTableTest, AddingWritesTheAddEpLineAndTheEntry) {
    railwayWith(0);
    NewEndpoint end = sampleEnd();
    ASSERT_EQ(addEndpoint(p(), end), ENDPOINT_ADDED);
    EXPECT_EQ(p().lines.lineCount, 10);
    // After the heading and height come rails, primary start and return slot, parent line, primary
    // train, the secondary slots and train, object end and attached object line. They end at
    // column 102, and 62 blanks fill the line up to 164 characters.
    EXPECT_EQ(line(10), ";Velto AddEP 048:05:00.0000-011:05:00.0000 90.00   12.00  2  3   17    0    4    5"
                        "    6    8    1    0" +
                            std::string(62, ' '));
    ASSERT_EQ(p().endpoints.count, 1);
    const Endpoint& e = p().endpoints.entry(1);
    EXPECT_EQ(e.ownLine, 10);
    EXPECT_EQ(e.lon.view(), "-011:05:00.0000");
    // The entry holds 90.0 and not the given 90.004. If it kept the finer value, it would differ
    // from the entry that the next pass reads back from the line.
    EXPECT_DOUBLE_EQ(e.heading, 90.0);   // as the line holds it
    EXPECT_DOUBLE_EQ(e.height, 12.0);
    EXPECT_EQ(e.primaryReturnSlot, 17);
    EXPECT_EQ(e.secondaryTrain, 8);

    // The pass rebuilds the very same entry from the line.
    Endpoint added = e;
    writeTempRailwayFile(p());
    reloadTempRailwayFile(p());
    EXPECT_EQ(p().endpoints.count, 1);
    EXPECT_EQ(p().endpoints.entry(1), added);
}

TEST_F(EndpointTableTest, TheHeightIsTheAlternativeWhenGivenAndAbsoluteIn3D) {
    // Heights count in quarter metres while the placing position is in metres, so 2.5 m adds 10.
    // An alternative height other than 0 replaces the height, and in 3D the position is added to
    // whichever applies: 30 + 1.0 * 4 = 34 and -8 - 4 = -12. Without 3D the position is ignored.
    struct Case {
        int height, alternative;
        bool threeD;
        double placedMetres, expected;
    } cases[] = {
        {12, 0, false, 2.5, 12.0}, {12, 30, false, 2.5, 30.0}, {0, 0, false, 2.5, 0.0},
        {0, 0, true, 2.5, 10.0},   {12, 30, true, 1.0, 34.0}, {-8, 0, true, -1.0, -12.0},
    };
    for (const Case& c : cases) {
        TestProgram fresh;
        fresh.p().options.is3D = c.threeD;
        fresh.p().position.height = c.placedMetres;
        fresh.p().lines.lineCount = 9;
        NewEndpoint end = sampleEnd();
        end.height = c.height;
        end.alternativeHeight = c.alternative;
        ASSERT_EQ(addEndpoint(fresh.p(), end), ENDPOINT_ADDED);
        EXPECT_DOUBLE_EQ(fresh.p().endpoints.entry(1).height, c.expected) << c.height << " " << c.alternative;
        EXPECT_EQ(readFixedField(fresh.p().lines.line(10), endpoint_columns::heightRead, 2), c.expected);
    }
}

TEST_F(EndpointTableTest, AParentMacroLineBecomesTheEndpointLineAboveIt) {
    const std::string macro = "Macro( ..\\Rails\\Gerade.api      048:05:10.0000  011:05:10.0000";
    railwayWith(1, {macro, ";Velto Comment x", "Macro( ..\\Rails\\Kurve.api"});
    // Line 10 AddEP, 11 Macro, 12 Comment, 13 Macro.
    struct Case {
        int given, expected;
    } cases[] = {{11, 10}, {13, 12}, {10, 10}, {7, 7}, {0, 0}, {40, 40}};
    for (const Case& c : cases) {
        NewEndpoint end = sampleEnd();
        end.parentEndpointLine = c.given;
        ASSERT_EQ(addEndpoint(p(), end), ENDPOINT_ADDED);
        // The function changes the caller's structure too, so the caller sees the reference that
        // was stored.
        EXPECT_EQ(end.parentEndpointLine, c.expected) << c.given;
        EXPECT_EQ(p().endpoints.entry(p().endpoints.count).parentEndpointLine, c.expected);
        // Each added endpoint lengthens the buffer by one line, so the line just written is the
        // one at lineCount.
        EXPECT_EQ(readIntField(p().lines.line(p().lines.lineCount), endpoint_columns::parentEndpointLine),
                  c.expected);
    }
    // A Macro line below a line that is not a directive keeps the reference.
    p().lines.line(12).assign("Area( b 1 )");
    NewEndpoint end = sampleEnd();
    end.parentEndpointLine = 13;
    addEndpoint(p(), end);
    EXPECT_EQ(end.parentEndpointLine, 13);
}

TEST_F(EndpointTableTest, AParentReferenceIntoTheHeaderLinesIsNeverMoved) {
    // A Macro line under a directive line, at the last header line and just below it.
    struct Case {
        int macroLine, expected;
    } cases[] = {{7, 7}, {8, 7}};
    for (const Case& c : cases) {
        TestProgram fresh;
        for (int n = 1; n <= 9; ++n) fresh.p().lines.line(n).assign(";");
        fresh.p().lines.line(c.macroLine - 1).assign(";Velto Comment x");
        fresh.p().lines.line(c.macroLine).assign("Macro( ..\\Rails\\Gerade.api");
        fresh.p().lines.lineCount = 9;
        NewEndpoint end = sampleEnd();
        end.parentEndpointLine = c.macroLine;
        ASSERT_EQ(addEndpoint(fresh.p(), end), ENDPOINT_ADDED);
        EXPECT_EQ(end.parentEndpointLine, c.expected) << c.macroLine;
    }
}

TEST_F(EndpointTableTest, AFullTableOrAFullBufferRefusesAndChangesNothing) {
    railwayWith(MAX_ENDPOINTS);
    // Taken before the call and compared after it, which covers more than the table: a line
    // appended before the limit was noticed would show up here.
    ProgramSnapshot before(p());
    t.platform.answer(DIALOG_ENDPOINTS_EXCEEDED, {}, BUTTON_OK);
    NewEndpoint end = sampleEnd();
    EXPECT_EQ(addEndpoint(p(), end), ENDPOINT_REFUSED);
    EXPECT_EQ(t.platform.shownDialogIds(), std::vector<int>{DIALOG_ENDPOINTS_EXCEEDED});
    expectUnchanged(before, p());

    TestProgram full;
    // The table has room here but the buffer has none. No entry may be made either, as it would
    // have no line to point to.
    full.p().lines.lineCount = MAX_LINES;
    full.platform.answer(130, {}, BUTTON_OK);
    EXPECT_EQ(addEndpoint(full.p(), end), ENDPOINT_REFUSED);
    EXPECT_EQ(full.p().endpoints.count, 0);
    EXPECT_EQ(full.p().lines.lineCount, MAX_LINES);
}

TEST_F(EndpointTableTest, RemovingTurnsTheLineIntoMidEpAndMovesTheLaterEntriesDown) {
    struct Case {
        // Covers the first, a middle and the last endpoint, and a table that becomes empty.
        int open, removed;
    } cases[] = {{4, 1}, {4, 2}, {4, 4}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.removed << " of " << c.open);
        TestProgram fresh;
        std::vector<std::string> body;
        for (int k = 1; k <= c.open; ++k) body.push_back(addEndpointText(k));
        folder.write("e.scm", railwayBytes(withHeader(body)));
        fresh.platform.answerFileDialog(folder.path("e.scm").string());
        openRailwayFile(fresh.p());
        EndpointTable before = fresh.p().endpoints;

        ASSERT_TRUE(removeEndpoint(fresh.p(), c.removed));
        const int removedLine = 9 + c.removed;
        EXPECT_TRUE(fresh.p().lines.line(removedLine).startsWith(";Velto MidEP 048:05:"));
        ASSERT_EQ(fresh.p().endpoints.count, c.open - 1);
        for (int i = 1; i < c.open; ++i) {
            // Entries before the removed one keep their index and later ones come from one place
            // further up: with 2 of 4 removed, new entry 2 is old entry 3. Whole entries are
            // compared, ownLine included, because no line has moved.
            EXPECT_EQ(fresh.p().endpoints.entry(i), before.entry(i < c.removed ? i : i + 1)) << i;
        }
        // The place that becomes free at the end must be reset, not just left behind the count;
        // otherwise the last endpoint would be there twice.
        for (int i = c.open; i <= MAX_ENDPOINTS; ++i) EXPECT_EQ(fresh.p().endpoints.entry(i), Endpoint{}) << i;
        EXPECT_TRUE(fresh.platform.messageLines().empty());
    }
}

TEST_F(EndpointTableTest, EndsInEveryHemisphereAreReadRemovedExportedAndReimported) {
    // Column 13 holds the latitude's sign, column 28 the longitude's.
    auto placed = [](int seed, bool south, bool west, std::string_view tag = ";Velto AddEP") {
        std::string text = addEndpointText(seed, tag);
        // Index 12 counts from zero and is column 13, directly behind the twelve characters of the
        // tag. A tag comparison that expected a blank there would miss the southern endpoints.
        if (south) text[12] = '-';
        if (west) text[27] = '-';
        return text;
    };
    railwayWith(0, {placed(1, false, false), placed(2, false, true), placed(3, true, false),
                    placed(4, true, true), placed(5, true, true, ";Velto ExpEP")});
    ASSERT_EQ(p().endpoints.count, 4);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(p().endpoints.entry(i).ownLine, 9 + i) << i;
    EXPECT_EQ(p().endpoints.entry(3).lat.view(), "-048:05:13.0000");
    EXPECT_EQ(p().endpoints.entry(4).lon.view(), "-011:05:14.0000");

    ASSERT_TRUE(removeEndpoint(p(), 3));
    EXPECT_EQ(line(12).substr(0, 13), ";Velto MidEP-");
    int index = 3;   // the south-western end, now third
    ASSERT_TRUE(exportEndpoint(p(), index));
    EXPECT_EQ(line(13).substr(0, 13), ";Velto ExpEP-");
    reimportEndpoints(p());
    ASSERT_EQ(p().endpoints.count, 4);
    EXPECT_EQ(p().endpoints.entry(3).ownLine, 13);
    EXPECT_EQ(p().endpoints.entry(4).ownLine, 14);
    EXPECT_EQ(tableOfTheLines(), p().endpoints);
}

TEST_F(EndpointTableTest, IndexesNotInUseAreRefusedWithoutTouchingAnything) {
    railwayWith(2);
    // The entries are still filled in, so index 1 looks valid when judged by its content. The
    // count has to decide whether it is in use.
    p().endpoints.count = 0;   // as Close leaves the table
    ProgramSnapshot before(p());
    int index = 1;
    EXPECT_FALSE(removeEndpoint(p(), 1));
    EXPECT_FALSE(exportEndpoint(p(), index));
    EXPECT_FALSE(removeEndpoint(p(), -3));
    EXPECT_FALSE(removeEndpoint(p(), MAX_ENDPOINTS + 1));
    expectUnchanged(before, p());
}

TEST_F(EndpointTableTest, AnEntryThatDoesNotMatchItsLineRebuildsTheTableAndFails) {
    railwayWith(3);
    // Line 11 no longer holds the second endpoint's AddEP line; the entry still points there.
    p().lines.line(11).put({1, 12}, ";Velto DelEP");
    ASSERT_FALSE(removeEndpoint(p(), 2));
    std::vector<std::string> messages = t.platform.messageLines();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], "Endpoint pointer wrong 2 11");
    // The second message quotes the start of the line pointed to: the tag and column 13, which is
    // blank for a northern latitude.
    EXPECT_EQ(messages[1], ";Velto DelEP ");
    EXPECT_EQ(messages[2],
              "Please try to remove the endpoint manually and report if this can be done successfully now");
    EXPECT_EQ(t.platform.activeWindow(), MAP_WINDOW);
    EXPECT_EQ(p().endpoints, tableOfTheLines());
    EXPECT_EQ(p().endpoints.count, 2);
    EXPECT_TRUE(p().lines.line(12).startsWith(";Velto AddEP"));

    // An own line beyond the railway is caught the same way.
    p().endpoints.entry(1).ownLine = 500;
    t.platform.clearCalls();
    int index = 1;
    ASSERT_FALSE(exportEndpoint(p(), index));
    messages = t.platform.messageLines();
    EXPECT_EQ(messages[messages.size() - 2], "Endpoint pointer wrong 1 500");
    EXPECT_EQ(messages.back(), "Please try again and report if it works the scond time");
    EXPECT_EQ(p().endpoints, tableOfTheLines());
}

TEST_F(EndpointTableTest, TheRecoveryLinesAreGermanOnAGermanSystem) {
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    railwayWith(3);
    p().lines.line(11).put({1, 12}, ";Velto DelEP");
    ASSERT_FALSE(removeEndpoint(p(), 2));
    EXPECT_EQ(t.platform.messageLines(),
              (std::vector<std::string>{"Endpunktverweis falsch 2 11", ";Velto DelEP ",
                                        "Bitte versuchen Sie, den Endpunkt von Hand zu entfernen, und melden Sie, "
                                        "ob es jetzt gelingt"}));

    // Empties the message window so that the second comparison, which takes in the whole list,
    // does not also find the three lines above.
    t.platform.clearTextWindow(MESSAGE_WINDOW);
    p().endpoints.entry(1).ownLine = 500;
    int index = 1;
    ASSERT_FALSE(exportEndpoint(p(), index));
    EXPECT_EQ(t.platform.messageLines(),
              (std::vector<std::string>{"Endpunktverweis falsch 1 500",
                                        "Bitte versuchen Sie es noch einmal und melden Sie, ob es beim zweiten "
                                        "Mal gelingt"}));
}

TEST_F(EndpointTableTest, ReimportOpensExportedEndsInBufferOrderWhileThereIsRoom) {
    railwayWith(MAX_ENDPOINTS - 1, {addEndpointText(60, ";Velto ExpEP"), addEndpointText(61, ";Velto ExpEP"),
                                    addEndpointText(62, ";Velto ExpEP")});
    const int firstExported = 9 + MAX_ENDPOINTS;
    reimportEndpoints(p());
    EXPECT_EQ(p().endpoints.count, MAX_ENDPOINTS);
    EXPECT_TRUE(p().lines.line(firstExported).startsWith(";Velto AddEP"));
    // Without a free entry the line must keep its ExpEP tag, or the lines would hold more open
    // endpoints than the table can take.
    EXPECT_TRUE(p().lines.line(firstExported + 1).startsWith(";Velto ExpEP"));
    EXPECT_TRUE(p().lines.line(firstExported + 2).startsWith(";Velto ExpEP"));
    EXPECT_EQ(p().endpoints.entry(MAX_ENDPOINTS).ownLine, firstExported);
}

TEST_F(EndpointTableTest, ExportingSetsTheEndAsideAndAReimportBringsItBackInPlace) {
    railwayWith(6);
    int index = 5;
    ASSERT_TRUE(exportEndpoint(p(), index));
    EXPECT_TRUE(p().lines.line(14).startsWith(";Velto ExpEP"));
    EXPECT_EQ(p().endpoints.count, 5);
    EXPECT_EQ(p().endpoints.entry(5).ownLine, 15);
    reimportEndpoints(p());
    EXPECT_EQ(p().endpoints.count, 6);
    // The endpoint returns to index 5 and is not appended as the sixth, because the order of the
    // table follows the order of the lines.
    EXPECT_EQ(p().endpoints.entry(5).ownLine, 14);
}

TEST_F(EndpointTableTest, ReactivatingTurnsTheMidEpLinesAboveAMacroLineBack) {
    auto tagged = [](const char* tag, int seed) { return addEndpointText(seed, tag); };
    railwayWith(0, {tagged(";Velto DelEP", 1), tagged(";Velto MidEP", 2), tagged(";Velto ExpEP", 3),
                    tagged(";Velto AddEP", 4), tagged(";Velto MidEP", 5), "Macro( ..\\Rails\\a.api",
                    tagged(";Velto MidEP", 6), tagged(";Velto DelEP", 7), tagged(";Velto MidEP", 8),
                    "Macro( ..\\Rails\\b.api"});
    // Lines 10-14 endpoint lines, 15 Macro, 16-18 endpoint lines, 19 Macro.
    reactivateEndpointsAbove(p(), 15);   // four lines: 14, 13, 12, 11
    EXPECT_TRUE(p().lines.line(14).startsWith(";Velto AddEP"));
    EXPECT_TRUE(p().lines.line(13).startsWith(";Velto AddEP"));
    EXPECT_TRUE(p().lines.line(12).startsWith(";Velto ExpEP"));
    EXPECT_TRUE(p().lines.line(11).startsWith(";Velto AddEP"));
    EXPECT_TRUE(p().lines.line(10).startsWith(";Velto DelEP"));
    reactivateEndpointsAbove(p(), 19);   // stops at the DelEP line 17
    EXPECT_TRUE(p().lines.line(18).startsWith(";Velto AddEP"));
    EXPECT_TRUE(p().lines.line(16).startsWith(";Velto MidEP"));
    reactivateEndpointsAbove(p(), 2);    // near the top: no line before 1 is looked at
    EXPECT_EQ(p().endpoints.count, 1);   // untouched: the table follows the lines at the next pass
}

}  // namespace
}  // namespace quenda::reading
