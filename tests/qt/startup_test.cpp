// One start-up of the real frame, offscreen, with keys typed into it.

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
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

QStringList subWindowTitles(QMainWindow& frame) {
    QStringList titles;
    for (QMdiSubWindow* sub : frame.findChild<QMdiArea*>()->subWindowList()) titles << sub->windowTitle();
    return titles;
}

TEST(StartUp, FrameOpensItsWindowsAndAnswersKeys) {
    // The catalogues must be in place before startProgram runs. Locals are destroyed in reverse
    // order, so the program goes before the platform and the folder.
    WorkingFolder folder;
    copyShippedCatalogues(folder.programFolder());
    QtPlatform platform;
    std::unique_ptr<Program> program = startProgram(platform);

    EXPECT_EQ(platform.frame().windowTitle(), QStringLiteral("Velto 1.16"));
    const QStringList titles = subWindowTitles(platform.frame());
    EXPECT_TRUE(titles.contains(QStringLiteral("Debug window")));
    EXPECT_TRUE(titles.contains(QStringLiteral(" Railway map ")));
    QWidget* map = platform.windowWidget(MAP_WINDOW);
    ASSERT_NE(map, nullptr);
    // The maxima are the last pixel indexes, not sizes: an image 640 wide gives 639.
    EXPECT_EQ(program->transform.windowMaxX, platform.mapCanvas().image().width() - 1);
    EXPECT_EQ(program->transform.windowMaxY, platform.mapCanvas().image().height() - 1);
    EXPECT_GT(program->transform.windowMaxX, 100);

    // Without a railway a key shows the notice that one must be made or read first.
    QString caption;
    // Installed before the key is sent, so it is ready when the notice opens; clicking OK lets the
    // dialog end.
    whenModalDialogOpens([&caption](QWidget* dialog) {
        caption = dialog->windowTitle();
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->text() == QStringLiteral("OK")) button->click();
        }
    });
    typeKey(map, Qt::Key_A, QStringLiteral("A"));
    // A caption proves that the handler ran, and no modal widget proves that the dialog has gone.
    ASSERT_TRUE(processEventsUntil([&caption] { return !caption.isEmpty() && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(caption, QStringLiteral("Info"));

    // With a railway, a key without a use writes the notice lines; a blank writes nothing.
    for (int i = 0; i < 3; ++i) appendLine(*program, std::string_view("; a line"));
    auto* messages = static_cast<QPlainTextEdit*>(platform.windowWidget(MESSAGE_WINDOW));
    messages->clear();
    typeKey(map, Qt::Key_Space, QStringLiteral(" "));
    typeKey(messages, Qt::Key_A, QStringLiteral("A"));
    // "suggest" stands in the last notice line, so the text is complete once it appears. The exact
    // comparison below would also expose anything the blank had written.
    ASSERT_TRUE(processEventsUntil([messages] { return messages->toPlainText().contains(QStringLiteral("suggest")); }));
    EXPECT_EQ(messages->toPlainText(),
              QStringLiteral("You pressed key # 65\nThis is currently not used\n"
                             "Please send me a note if you want to suggest a useful function for it"));

    platform.frame().close();
    EXPECT_TRUE(platform.closed());
}

}  // namespace
}  // namespace quenda
