// The temporary-file pass that brings the tables back in step with the lines.

#include <gtest/gtest.h>

#include <filesystem>

#include "app/menus.h"
#include "document/line_edits.h"
#include "platform/files.h"
#include "reading_fixture.h"

namespace quenda::reading {
namespace {

class TemporaryPassTest : public ReadingTest {
protected:
    void SetUp() override {
        std::vector<std::string> body = {";Velto nslot=  20",
                                         ";Velto default=   2.50 0.25     3     1     1   105  7000     0     0",
                                         ";Velto deftrain     7"};
        for (int k = 1; k <= 4; ++k) body.push_back(addEndpointText(k));
        body.push_back(";Velto ExpEP" + addEndpointText(9).substr(12));
        body.push_back(";Velto Window=   2.000      3.00      4.00");
        readLines(withHeader(body, true, true));
    }

    void pass() {
        writeTempRailwayFile(p());
        reloadTempRailwayFile(p());
    }
};

TEST_F(TemporaryPassTest, LeavesTheLinesAsTheyAreAndTheTablesAsAFreshReadGivesThem) {
    // A whole-buffer edit: an exported end becomes open again and a line disappears.
    p().lines.line(17).put({1, 12}, ";Velto AddEP");
    deleteLine(p(), 13);
    std::vector<SourceLine> before(p().lines.data(), p().lines.data() + MAX_LINES);
    int count = p().lines.lineCount;

    pass();

    EXPECT_EQ(p().lines.lineCount, count);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), p().lines.data()));
    ASSERT_EQ(p().endpoints.count, 4);
    EXPECT_EQ(p().endpoints.entry(1).ownLine, 13);
    EXPECT_EQ(p().endpoints.entry(1).parentEndpointLine, 2);
    EXPECT_EQ(p().endpoints.entry(4).ownLine, 16);
    // The temporary file holds the railway in the railway-file format.
    EXPECT_EQ(folder.read(TEMP_RAILWAY_FILE), formatRailwaySource(p().lines));

    // Saved and read again by a fresh program, the same railway gives the same tables.
    writeRailwaySourceFile("saved.scm", p().lines);
    TestProgram fresh;
    fresh.platform.answerFileDialog(folder.path("saved.scm").string());
    openRailwayFile(fresh.p());
    RailwayTables mine = tablesOf(p());
    RailwayTables theirs = tablesOf(fresh.p());
    theirs.view = mine.view;   // the saved file has no view line
    expectSameTables(mine, theirs);
}

TEST_F(TemporaryPassTest, KeepsTheViewAndIgnoresWindowLines) {
    appendLine(p(), ";Velto Window=   9.000    xx");   // unreadable, but never looked at by the pass
    p().transform.zoom = 5.0;
    pass();
    EXPECT_EQ(dialogsShown(DIALOG_INVALID_FORMAT), 0);
    EXPECT_DOUBLE_EQ(p().transform.zoom, 5.0);
    EXPECT_DOUBLE_EQ(p().transform.panX, 3.0);
}

TEST_F(TemporaryPassTest, AFailedWriteIsReportedAndTheTablesStillFollowTheLinesInMemory) {
    // A stale temporary file from an earlier pass, and then a folder in the way of the next one.
    pass();
    std::filesystem::remove(folder.path(TEMP_RAILWAY_FILE));
    std::filesystem::create_directories(folder.path(TEMP_RAILWAY_FILE) / "in the way");
    appendLine(p(), addEndpointText(30));

    t.platform.answer(DIALOG_WRITE_ERROR, {}, BUTTON_OK);
    EXPECT_FALSE(writeTempRailwayFile(p()));
    reloadTempRailwayFile(p());
    EXPECT_EQ(dialogsShown(DIALOG_WRITE_ERROR), 1);
    ASSERT_EQ(p().endpoints.count, 5);
    EXPECT_EQ(p().endpoints.entry(5).ownLine, p().lines.lineCount);
}

TEST_F(TemporaryPassTest, AnUnreadableValueIsReportedAndTheTablesFollowTheLinesUpToIt) {
    // The line of the third endpoint replaced by an unreadable nslot= line.
    p().lines.line(15).assign(";Velto nslot=  2x");
    std::vector<SourceLine> before(p().lines.data(), p().lines.data() + MAX_LINES);
    t.platform.answer(DIALOG_INVALID_FORMAT, {}, BUTTON_OK);
    pass();
    EXPECT_EQ(dialogsShown(DIALOG_INVALID_FORMAT), 1);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), p().lines.data()));
    EXPECT_EQ(p().endpoints.count, 2);
    EXPECT_EQ(p().endpoints.entry(3), Endpoint{});
}

TEST_F(TemporaryPassTest, TheWholePassSaysWhetherTheWriteAndTheReadBothWorked) {
    EXPECT_TRUE(runTempRailwayPass(p()));

    // A folder in the way of the file: reported, and the tables still follow the lines.
    std::filesystem::remove(folder.path(TEMP_RAILWAY_FILE));
    std::filesystem::create_directories(folder.path(TEMP_RAILWAY_FILE) / "in the way");
    appendLine(p(), addEndpointText(30));
    t.platform.answer(DIALOG_WRITE_ERROR, {}, BUTTON_OK);
    EXPECT_FALSE(runTempRailwayPass(p()));
    EXPECT_EQ(dialogsShown(DIALOG_WRITE_ERROR), 1);
    ASSERT_EQ(p().endpoints.count, 5);
    std::filesystem::remove_all(folder.path(TEMP_RAILWAY_FILE));

    // An unreadable value: reported as well.
    p().lines.line(15).assign(";Velto nslot=  2x");
    t.platform.answer(DIALOG_INVALID_FORMAT, {}, BUTTON_OK);
    EXPECT_FALSE(runTempRailwayPass(p()));
    EXPECT_EQ(dialogsShown(DIALOG_INVALID_FORMAT), 1);
    EXPECT_EQ(dialogsShown(DIALOG_WRITE_ERROR), 1);
}

}  // namespace
}  // namespace quenda::reading
