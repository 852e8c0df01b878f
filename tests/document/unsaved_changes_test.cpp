// Changes not saved: a railway read, saved or made is unchanged until a line changes; closing the
// frame with changes asks whether to save them, also while a command waits.

#include "app/close_question.h"
#include "app/menus.h"
#include "document/line_edits.h"
#include "document/railway_changes.h"
#include "document/railway_reader.h"
#include "document/railway_save.h"
#include "document/remove_last_object.h"
#include "document/scenery_header.h"
#include "map/markers.h"
#include "saving_fixture.h"

namespace quenda::saving {
namespace {

constexpr const char* MARKER = ";Velto Marker  045:05:00.0000  008:05:00.0000  1";

TEST_F(SavingTest, ARailwayIsUnchangedAfterItWasReadSavedOrMadeUntilALineChanges) {
    EXPECT_FALSE(railwayHasUnsavedChanges(p)) << "no railway yet";

    platform.answer(119, {}, BUTTON_OK);
    startNewRailway(p);
    ASSERT_GE(p.lines.lineCount, 9);
    EXPECT_FALSE(railwayHasUnsavedChanges(p)) << "made";
    appendLine(p, MARKER);
    EXPECT_TRUE(railwayHasUnsavedChanges(p)) << "a line appended";

    answerName("RAIL.SCM");
    ASSERT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);
    EXPECT_FALSE(railwayHasUnsavedChanges(p)) << "saved";
    // Only the view: no line changes.
    p.transform.zoom = 4.0;
    p.transform.panX = 120.0;
    EXPECT_FALSE(railwayHasUnsavedChanges(p)) << "the view changed";

    p.lines.line(p.lines.lineCount).put({47, 48}, " 3");
    EXPECT_TRUE(railwayHasUnsavedChanges(p)) << "a line rewritten in place";
    deleteLine(p, p.lines.lineCount);
    EXPECT_TRUE(railwayHasUnsavedChanges(p)) << "a line deleted";

    platform.answerFileDialog("RAIL.SCM");
    openRailwayFile(p);
    EXPECT_EQ(trimRight(p.lines.line(10).view()), MARKER);
    EXPECT_FALSE(railwayHasUnsavedChanges(p)) << "read";

    closeRailway(p);
    EXPECT_FALSE(railwayHasUnsavedChanges(p)) << "closed: nothing is left to save";
}

TEST_F(SavingTest, AFailedOrCancelledSaveLeavesTheChanges) {
    fillRailway(p, {MARKER});
    EXPECT_TRUE(railwayHasUnsavedChanges(p));
    answerName("RAIL.SCM", false, BUTTON_CANCEL);
    EXPECT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_CANCELLED);
    EXPECT_TRUE(railwayHasUnsavedChanges(p));
}

TEST_F(SavingTest, ClosingWithChangesAsksWhetherToSaveThem) {
    struct Case {
        const char* what;
        int button;        // in the question
        int nameButton;    // in the save dialog, 0 when it does not show
        bool closes;
        bool saved;
        bool writeFails = false;   // the name asked is in a folder that does not exist: message 234
    } cases[] = {
        // First: a case after "Save" could give back the lines that were saved.
        {"Save, and the file cannot be written", BUTTON_OK, BUTTON_OK, false, false, true},
        {"Save", BUTTON_OK, BUTTON_OK, true, true},
        {"Save, then Cancel in the name dialog", BUTTON_OK, BUTTON_CANCEL, false, false},
        {"Discard", BUTTON_DISCARD_CHANGES, 0, true, false},
        {"Cancel", BUTTON_CANCEL, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove("RAIL.SCM");
        fillRailway(p, {MARKER});
        platform.answer(DIALOG_UNSAVED_CHANGES, {}, c.button);
        if (c.nameButton) answerName(c.writeFails ? "NOFOLDER/RAIL.SCM" : "RAIL.SCM", false, c.nameButton);
        if (c.writeFails) platform.answer(DIALOG_WRITE_ERROR, {}, BUTTON_OK);
        EXPECT_EQ(mayCloseFrame(p), c.closes);
        EXPECT_EQ(folder.exists("RAIL.SCM"), c.saved);
        EXPECT_EQ(trimRight(p.lines.line(10).view()), MARKER) << "the railway in memory stays";
        EXPECT_EQ(railwayHasUnsavedChanges(p), !c.saved);
    }
    EXPECT_TRUE(platform.unusedAnswers().empty());
}

TEST_F(SavingTest, ClosingAnUnchangedRailwayAsksNothing) {
    fillRailway(p, {MARKER});
    markRailwayUnchanged(p);
    EXPECT_TRUE(mayCloseFrame(p));
    EXPECT_TRUE(platform.shownDialogs().empty());
}

// The frame closed while a mouse tool waits: the question comes first, the railway is saved, and
// only then the wait ends (Shutdown).
TEST_F(SavingTest, ClosingDuringAWaitSavesBeforeTheWaitEnds) {
    fillRailway(p, {MARKER});
    platform.setCloseQuestion([this] { return mayCloseFrame(p); });
    platform.answer(DIALOG_UNSAVED_CHANGES, {}, BUTTON_OK);
    answerName("RAIL.SCM");
    bool closed = false;
    platform.queueDuringWait([&] { closed = platform.closeFrame(); });
    EXPECT_THROW(putMarkWithMouse(p), Shutdown);
    EXPECT_TRUE(closed);
    ASSERT_TRUE(folder.exists("RAIL.SCM"));
    EXPECT_FALSE(p.mouse.mouseToolBusy);
}

}  // namespace
}  // namespace quenda::saving
