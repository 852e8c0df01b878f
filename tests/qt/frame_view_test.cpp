// The real frame offscreen: start-up, a New Railway through its dialog, view keys and mouse moves,
// with the menu states, the status bar and the map image looked at.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/main_routine.h"
#include "app/map_mouse.h"
#include "app/menus.h"
#include "app/program.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/picking.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_support.h"
#include "support/working_folder.h"

namespace quenda {
namespace {

bool statusShows(QMainWindow& frame, const QString& text) {
    for (QLabel* label : frame.statusBar()->findChildren<QLabel*>())
        if (label->text() == text) return true;
    return false;
}

int differingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++n;
    return n;
}

void typeKey(QWidget* into, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(into, &press);
    processPendingEvents();
}

void moveMouse(QWidget* map, QPoint at) {
    QMouseEvent event(QEvent::MouseMove, QPointF(at), map->mapToGlobal(QPointF(at)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(map, &event);
    processPendingEvents();
}

TEST(FrameView, NewRailwayThenViewKeysAndMouseMovesFollowTheMap) {
    WorkingFolder folder;
    copyShippedCatalogues(folder.programFolder());
    QtPlatform platform;
    std::unique_ptr<Program> program = startProgram(platform);
    Program& p = *program;
    QMainWindow& frame = platform.frame();
    QWidget* map = platform.windowWidget(MAP_WINDOW);
    ASSERT_NE(map, nullptr);

    // After start-up: only the commands that need no railway.
    QAction* newRailway = menuAction(frame, "&File", "&New Railway");
    QAction* saveRailway = menuAction(frame, "&File", "&Save Railway");
    QAction* zoomInButton = menuAction(frame, "+");
    QAction* zoomOutItem = menuAction(frame, "&Map commands", "&Zoom out ");
    ASSERT_TRUE(newRailway && saveRailway && zoomInButton && zoomOutItem);
    EXPECT_TRUE(newRailway->isEnabled());
    EXPECT_FALSE(saveRailway->isEnabled());
    EXPECT_TRUE(menuAction(frame, "&File", "Save and &compile")->isEnabled());
    EXPECT_FALSE(zoomInButton->isEnabled());
    EXPECT_FALSE(menuAction(frame, "&Railway/Mesh")->isEnabled());

    // New Railway: the scenery limits typed into the header dialog.
    bool answered = false;
    whenModalDialogOpens([&answered](QWidget* dialog) {
        const std::pair<int, QString> limits[] = {{1002, "45"}, {1013, "45:10"}, {1014, "8"}, {1015, "8:10"}};
        for (const auto& [id, text] : limits) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("control%1").arg(id));
            if (edit) edit->setText(text);
        }
        auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("control1"));
        if (ok) ok->click();
        answered = true;
    });
    newRailway->trigger();
    ASSERT_TRUE(processEventsUntil([&] { return answered && p.lines.lineCount >= MIN_LINES_FOR_MAP; }));
    processPendingEvents();
    EXPECT_FALSE(newRailway->isEnabled());
    EXPECT_TRUE(saveRailway->isEnabled());
    EXPECT_TRUE(zoomInButton->isEnabled());
    EXPECT_TRUE(zoomOutItem->isEnabled());
    const QImage drawn = platform.mapCanvas().image().copy();

    // The view keys move and zoom the map.
    typeKey(map, Qt::Key_Plus, "+");
    EXPECT_EQ(p.transform.zoom, 2.0);
    const QImage zoomed = platform.mapCanvas().image().copy();
    EXPECT_NE(zoomed, drawn);
    typeKey(map, Qt::Key_Less, "<");
    EXPECT_EQ(p.transform.panX, 2.0 * 0 + p.transform.viewMaxX * 0.5 - PAN_STEP);
    EXPECT_NE(platform.mapCanvas().image(), zoomed);
    typeKey(map, Qt::Key_1, "1");
    EXPECT_EQ(p.transform.zoom, 1.0);
    EXPECT_EQ(p.transform.panX, 0.0);
    EXPECT_GT(differingPixels(zoomed, drawn), drawn.width() * drawn.height() / 1000);
    // Scale 1 draws the first view again, pixel for pixel, once the font in force is the same: the
    // latitude labels take the font last selected, which for the first grid after start-up is the
    // start-up font and for every later one the grid's own label font.
    const QImage again = platform.mapCanvas().image().copy();
    refreshMap(p);
    EXPECT_EQ(platform.mapCanvas().image(), again);
    platform.mapCanvas().selectFont(std::string(MAP_FONT));
    refreshMap(p);
    EXPECT_EQ(differingPixels(platform.mapCanvas().image(), drawn), 0);

    // Mouse moves: the first one only starts the handler, the next ones show the pointer.
    moveMouse(map, {200, 150});
    moveMouse(map, {300, 250});
    const std::optional<GeoPoint> at = pixelToGeo(p.transform, 300, 250);
    ASSERT_TRUE(at);
    const std::string text = pointerStatusText(formatAngleText(at->lon), formatAngleText(at->lat));
    EXPECT_TRUE(processEventsUntil([&] { return statusShows(frame, QString::fromLatin1(text.c_str())); }))
        << text;
    EXPECT_TRUE(statusShows(frame, QString::fromLatin1(lineCountStatusText(p.lines.lineCount).c_str())));

    frame.close();
    EXPECT_TRUE(platform.closed());
}

}  // namespace
}  // namespace quenda
