// The real frame offscreen in the bitmap mode: a real BMP file shown at (1,1) under the railway,
// pixel for pixel, and the normal map back after a right click. Also the pictures the program
// draws into a dialog.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "document/line_edits.h"
#include "map/background_bitmap.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/image_canvas.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_support.h"
#include "support/bmp_file.h"
#include "support/working_folder.h"

namespace quenda {
namespace {

constexpr int PICTURE_WIDTH = 200;
constexpr int PICTURE_HEIGHT = 150;
constexpr QRgb RED = 0xFFFF0000;
constexpr QRgb BLUE = 0xFF0000FF;

// The scanned map: red in its left half, blue in its right half, stored top-down.
std::uint32_t scanColour(int x, int) { return x < PICTURE_WIDTH / 2 ? 0xFF0000 : 0x0000FF; }

void pressRight(QWidget* map, QPoint at) {
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(at), map->mapToGlobal(QPointF(at)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(map, &event);
}

// Runs `act` once the program waits for the mouse in the bitmap mode: the picture is shown (the
// drawing extents are the picture's) and no dialog is open. Gives up after a few seconds: a dialog
// still open is closed and the right click still comes, so the test cannot hang.
void whenTheMouseIsAwaited(Program& p, QWidget* map, std::function<void()> act) {
    auto* poll = new QTimer;
    auto* waited = new int(0);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [&p, map, poll, waited, act] {
        const bool waiting = p.mouse.mouseToolBusy && p.transform.viewMaxX == PICTURE_WIDTH &&
                             !QApplication::activeModalWidget();
        if (!waiting && ++*waited < 500) return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (waiting) {
            act();
            return;
        }
        ADD_FAILURE() << "the bitmap mode did not wait for the mouse";
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        QTimer::singleShot(50, [map] { pressRight(map, {50, 50}); });
    });
    poll->start();
}

TEST(BackgroundBitmapQt, ARealPictureIsShownUnderTheRailwayAndGoesWithTheRightClick) {
    WorkingFolder folder;
    copyShippedCatalogues(folder.programFolder());
    folder.write("scan.bmp", makeBmp(PICTURE_WIDTH, -PICTURE_HEIGHT, scanColour));
    QtPlatform platform;
    std::unique_ptr<Program> program = startProgram(platform);
    Program& p = *program;
    QWidget* map = platform.windowWidget(MAP_WINDOW);
    ASSERT_NE(map, nullptr);

    // A railway over 10 by 10 minutes with one white marker in its middle and its picture's line.
    p.limits.south.assign(" 045:00:00");
    p.limits.north.assign(" 045:10:00");
    p.limits.west.assign(" 008:00:00");
    p.limits.east.assign(" 008:10:00");
    p.mapOptions.showDegreeGrid = false;
    p.mapOptions.showTenMinuteGrid = false;
    p.mapOptions.showMinuteGrid = false;
    p.lines.lineCount = 0;
    for (int n = 1; n <= 9; ++n) appendLine(p, "; header line " + std::to_string(n));
    appendLine(p, ";Velto Bitmap  045:10:00 045:00:00 008:00:00 008:10:00    0    0scan.bmp");
    appendLine(p, ";Velto Marker  045:05:00.0000  008:05:00.0000  1");
    p.paths.startDirectory = folder.programFolder().string();
    enableMenusWithRailway(p);
    refreshMap(p);

    bool confirmed = false;
    whenModalDialogOpens([&confirmed](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("control1002"));
        confirmed = name && name->text() == "scan.bmp";
        if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("control1"))) ok->click();
    });
    QImage during;
    int viewMaxX = 0;
    whenTheMouseIsAwaited(p, map, [&] {
        during = platform.mapCanvas().image().copy();
        viewMaxX = p.transform.viewMaxX;
        pressRight(map, {50, 50});
    });
    QAction* load = menuAction(platform.frame(), "&Map commands", "Load &bitmap");
    ASSERT_NE(load, nullptr);
    ASSERT_TRUE(load->isEnabled());
    load->trigger();
    processPendingEvents();
    ASSERT_TRUE(confirmed);
    ASSERT_FALSE(during.isNull());
    EXPECT_EQ(viewMaxX, PICTURE_WIDTH) << "the drawing extents are the picture's";

    // What the picture alone makes of the window: black, the picture from pixel (1,1) on.
    QImage expected(during.size(), QImage::Format_RGB32);
    expected.fill(0xFF000000);
    for (int y = 0; y < PICTURE_HEIGHT; ++y)
        for (int x = 0; x < PICTURE_WIDTH; ++x) expected.setPixel(x + 1, y + 1, x < PICTURE_WIDTH / 2 ? RED : BLUE);
    // The marker stands in the picture's middle, drawn over it: its needle and head are the only
    // pixels that differ.
    const QRect marker(PICTURE_WIDTH / 2 - 2, PICTURE_HEIGHT / 2 - 14, 14, 18);
    int overPicture = 0;
    int elsewhere = 0;
    for (int y = 0; y < during.height(); ++y) {
        for (int x = 0; x < during.width(); ++x) {
            if (during.pixel(x, y) == expected.pixel(x, y)) continue;
            if (marker.contains(x, y)) {
                ++overPicture;
            } else {
                ++elsewhere;
            }
        }
    }
    EXPECT_GT(overPicture, 20);
    EXPECT_EQ(elsewhere, 0);
    EXPECT_EQ(during.pixel(PICTURE_WIDTH / 2, PICTURE_HEIGHT / 2 - 8), 0xFFFFFFFF) << "the white marker's head";

    // After the right click the normal map is back without the picture.
    const QImage after = platform.mapCanvas().image();
    EXPECT_EQ(after.pixel(20, 20), 0xFF000000);
    EXPECT_EQ(after.pixel(PICTURE_WIDTH - 20, 20), 0xFF000000);
    EXPECT_EQ(p.transform.viewMaxX, p.transform.windowMaxX);
    EXPECT_FALSE(p.mouse.mouseToolBusy);
    EXPECT_EQ(p.limits.north.str(), " 045:10:00");

    platform.frameClosing();   // the test's railway is not kept: no question
}

TEST(BackgroundBitmapQt, ADecodedPictureIsShownAgainUntilItsFileChanges) {
    WorkingFolder folder;
    folder.write("a.bmp", makeBmp(4, 4, [](int, int) { return 0xFF0000u; }));
    ImageCanvas canvas;
    canvas.resize(10, 10);
    ASSERT_EQ(canvas.showBitmapFile("a.bmp", 1, 1), 0);
    EXPECT_EQ(canvas.image().pixel(2, 2), RED);
    // The file is replaced by a picture of another colour and size: it is read afresh.
    folder.write("a.bmp", makeBmp(5, 5, [](int, int) { return 0x0000FFu; }));
    canvas.clearWindow(0);
    ASSERT_EQ(canvas.showBitmapFile("a.bmp", 1, 1), 0);
    EXPECT_EQ(canvas.image().pixel(5, 5), BLUE);
    std::filesystem::remove(folder.path("a.bmp"));
    EXPECT_LT(canvas.showBitmapFile("a.bmp", 1, 1), 0) << "a file that is gone is not shown";
    folder.write("b.bmp", "BM not a picture");
    EXPECT_LT(canvas.showBitmapFile("b.bmp", 1, 1), 0);
}

TEST(DialogPictureQt, APictureControlShowsTheProgramsDrawing) {
    const DialogResource* resource = findDialogResource(122);
    ASSERT_NE(resource, nullptr);
    Dialog dialog(resource, Language::English);
    setControlPicture(dialog, 1100, PictureDrawing{30, 20, [](Canvas& c) {
                                                       c.setDrawColour(0x0000FF);   // red
                                                       c.drawRectangle(DRAW_FILLED, 5, 5, 9, 9);
                                                   }});
    DialogWindow window(dialog, nullptr);
    auto* picture = window.findChild<QLabel*>(QStringLiteral("control1100"));
    ASSERT_NE(picture, nullptr);
    const QImage shown = picture->pixmap().toImage();
    ASSERT_EQ(shown.size(), QSize(30, 20));
    EXPECT_EQ(shown.pixel(7, 7) & 0xFFFFFF, 0xFF0000u);
    EXPECT_EQ(shown.pixel(20, 15) & 0xFFFFFF, 0u);
}

}  // namespace
}  // namespace quenda
