// One start-up of the real frame, offscreen, with keys typed into it.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QSplitter>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "document/line_edits.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_support.h"
#include "support/working_folder.h"

namespace quenda {
namespace {

// Starts the program once in a working folder of its own and drives it only through Qt: synthetic
// key presses go into the map and message windows, and the test reads back captions, sizes and
// message text. The steps build on each other: first no railway is loaded, then three lines are
// appended, so the same key takes another path. The frame is closed last.
void typeKey(QWidget* into, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(into, &press);
}

// The titles of the frame's panes, from the top.
QStringList paneTitles(QMainWindow& frame) {
    QStringList titles;
    auto* panes = qobject_cast<QSplitter*>(frame.centralWidget());
    if (!panes) return titles;
    for (int i = 0; i < panes->count(); ++i) titles << panes->widget(i)->windowTitle();
    return titles;
}

TEST(StartUp, FrameOpensItsWindowsAndAnswersKeys) {
    WorkingFolder folder;
    copyShippedCatalogues(folder.programFolder());
    QtPlatform platform;
    std::unique_ptr<Program> program = startProgram(platform);

    EXPECT_EQ(platform.frame().windowTitle(), QStringLiteral("Velto 1.16"));
    // The map above, the message window below it, both shown at once.
    EXPECT_EQ(paneTitles(platform.frame()), QStringList({QStringLiteral(" Railway map "), QStringLiteral("Debug window")}));
    QWidget* map = platform.windowWidget(MAP_WINDOW);
    ASSERT_NE(map, nullptr);
    auto* messagePane = static_cast<QPlainTextEdit*>(platform.windowWidget(MESSAGE_WINDOW));
    ASSERT_NE(messagePane, nullptr);
    EXPECT_TRUE(map->isVisible());
    EXPECT_TRUE(messagePane->isVisible());
    EXPECT_GT(map->height(), 3 * messagePane->height());
    EXPECT_GE(messagePane->viewport()->height(), 2 * messagePane->fontMetrics().lineSpacing());

    // A line written while the map is the active window is seen in the message pane.
    platform.activateWindow(MAP_WINDOW);
    for (int i = 0; i < 30; ++i) platform.writeMessageLine(MESSAGE_WINDOW, "line " + std::to_string(i));
    processPendingEvents();
    EXPECT_TRUE(messagePane->isVisible());
    EXPECT_TRUE(messagePane->viewport()->rect().contains(messagePane->cursorRect().center()));
    EXPECT_TRUE(messagePane->toPlainText().endsWith(QStringLiteral("line 29")));
    EXPECT_EQ(program->transform.windowMaxX, platform.mapCanvas().image().width() - 1);
    EXPECT_EQ(program->transform.windowMaxY, platform.mapCanvas().image().height() - 1);
    EXPECT_GT(program->transform.windowMaxX, 100);

    // Without a railway a key shows the notice that one must be made or read first.
    QString caption;
    whenModalDialogOpens([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() == QStringLiteral("OK")) button->click();
        }
    });
    typeKey(map, Qt::Key_A, QStringLiteral("A"));
    ASSERT_TRUE(processEventsUntil([&caption] { return !caption.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(caption, QStringLiteral("Info"));

    // With a railway, a key without a use writes the notice lines; a blank writes nothing.
    for (int i = 0; i < 3; ++i) appendLine(*program, std::string_view("; a line"));
    auto* messages = static_cast<QPlainTextEdit*>(platform.windowWidget(MESSAGE_WINDOW));
    messages->clear();
    typeKey(map, Qt::Key_Space, QStringLiteral(" "));
    typeKey(messages, Qt::Key_A, QStringLiteral("A"));
    ASSERT_TRUE(processEventsUntil([messages] { return messages->toPlainText().contains(QStringLiteral("suggest")); }));
    EXPECT_EQ(messages->toPlainText(),
              QStringLiteral("You pressed key # 65\nThis is currently not used\n"
                             "Please send me a note if you want to suggest a useful function for it"));

    platform.frame().close();
    EXPECT_TRUE(platform.closed());
}

}  // namespace
}  // namespace quenda
