// The real frame offscreen, closed by its close event: with changes that were not saved the
// program asks first, from the idle frame and while a mouse tool waits.

#include <QApplication>
#include <QCloseEvent>
#include <QMainWindow>

#include <gtest/gtest.h>

#include "app/close_question.h"
#include "document/line_edits.h"
#include "document/railway_changes.h"
#include "map/markers.h"
#include "qt_test_support.h"

namespace quenda {
namespace {

constexpr const char* MARKER = ";Velto Marker  045:05:00.0000  008:05:00.0000  1";

class CloseQuestionQt : public QtRailwayTest {
protected:
    // Sends the frame its close event as the window system does when the user closes it; true
    // when the frame took it (it closes).
    bool closeTheFrame() {
        QCloseEvent event;
        QApplication::sendEvent(&platform.frame(), &event);
        return event.isAccepted();
    }
};

TEST_F(CloseQuestionQt, AnUnchangedRailwayClosesAtOnce) {
    markRailwayUnchanged(*program);
    DialogAnswerer answers;
    EXPECT_TRUE(closeTheFrame());
    EXPECT_TRUE(answers.captions().isEmpty());
    EXPECT_TRUE(platform.closed());
}

TEST_F(CloseQuestionQt, CancelKeepsTheProgramAndDiscardEndsIt) {
    appendLine(*program, MARKER);
    int button = BUTTON_CANCEL;
    DialogAnswerer answers([&](const QString&) { return button; });
    EXPECT_FALSE(closeTheFrame());
    EXPECT_FALSE(platform.closed());
    EXPECT_EQ(line(10), MARKER);

    button = BUTTON_DISCARD_CHANGES;
    EXPECT_TRUE(closeTheFrame());
    EXPECT_TRUE(platform.closed());
    EXPECT_EQ(answers.captions(), QStringList({"Save changes", "Save changes"}));
    EXPECT_FALSE(folder.exists("NEWRAILS.SCM"));
}

// Closed while "Put mark" waits for its click: the railway is saved under the name asked, then the
// wait ends (Shutdown) and the tool gives the mouse back.
TEST_F(CloseQuestionQt, SaveDuringAMouseWaitWritesTheRailwayBeforeTheWaitEnds) {
    appendLine(*program, MARKER);
    bool accepted = false;
    QTimer::singleShot(100, [&] {
        if (platform.waitsForMouse()) accepted = closeTheFrame();
    });
    DialogAnswerer answers;   // Save, then OK to the proposed file name
    EXPECT_THROW(putMarkWithMouse(*program), Shutdown);
    EXPECT_TRUE(accepted);
    EXPECT_EQ(answers.captions(), QStringList({"Save changes", "Please enter filename"}));
    ASSERT_TRUE(folder.exists("NEWRAILS.SCM"));
    EXPECT_NE(folder.read("NEWRAILS.SCM").find(MARKER), std::string::npos);
    EXPECT_FALSE(program->mouse.mouseToolBusy);
    EXPECT_FALSE(railwayHasUnsavedChanges(*program));
}

}  // namespace
}  // namespace quenda
