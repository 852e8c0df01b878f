// The real frame offscreen: a left click on an open endpoint attaches a rail there through its
// dialogs, and the new object is drawn.

#include <QApplication>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "document/angle_text.h"
#include "map/map_redraw.h"
#include "map/renderer.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_support.h"
#include "support/working_folder.h"
#include "track/endpoint_table.h"

namespace quenda {
namespace {

void sendMouse(QWidget* map, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    QMouseEvent event(type, QPointF(at), map->mapToGlobal(QPointF(at)), button,
                      type == QEvent::MouseMove ? Qt::MouseButtons() : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(map, &event);
}

// Presses `button` in the next modal dialog that has control `marker`.
void pressInDialog(int marker, int button, bool* pressed) {
    whenModalDialogOpens([=](QWidget* dialog) {
        if (!dialog->findChild<QWidget*>(QStringLiteral("control%1").arg(marker))) {
            pressInDialog(marker, button, pressed);   // an earlier dialog is still closing
            return;
        }
        if (auto* b = dialog->findChild<QPushButton*>(QStringLiteral("control%1").arg(button))) {
            *pressed = true;
            b->click();
        }
    });
}

TEST(AttachClick, ALeftClickOnAnOpenEndpointAttachesAndDrawsTheObject) {
    WorkingFolder folder;
    copyShippedCatalogues(folder.programFolder());
    QtPlatform platform;
    std::unique_ptr<Program> program = startProgram(platform);
    Program& p = *program;
    QWidget* map = platform.windowWidget(MAP_WINDOW);
    ASSERT_NE(map, nullptr);

    // A railway of its header and one open endpoint in the middle of its area.
    headerOnlyRailway(p);
    p.defaults.scale = 0.25f;
    RailType straight;
    straight.name.assign("Long400");
    straight.kind = KIND_STRAIGHT;
    straight.endCount = 2;
    straight.endNorth = {1600, -1600, 0, 0};
    straight.endHeading = {0, 180, 0, 0};
    straight.endRails = {2, 2, 0, 0};
    p.catalogue.editRecord(3500) = straight;
    p.placement.chooseObject = [](Program&, int) { return std::string("Long400"); };
    NewEndpoint end;
    end.lat = formatAngleText(45.05 * TWO_PI_APPROX / 360.0);
    end.lon = formatAngleText(8.05 * TWO_PI_APPROX / 360.0);
    end.heading = 30.0;
    end.rails = 2;
    ASSERT_EQ(addEndpoint(p, end), ENDPOINT_ADDED);
    enableMenusWithRailway(p);
    refreshMap(p);
    processPendingEvents();
    const QImage before = platform.mapCanvas().image().copy();
    const QPoint at(p.picks.endpointX[1] + 3, p.picks.endpointY[1] - 2);

    bool endPressed = false, propertiesPressed = false;
    pressInDialog(1007, 1004, &endPressed);          // the end dialog: by end 2
    sendMouse(map, QEvent::MouseMove, at, Qt::NoButton);   // the first event starts the handler
    processPendingEvents();
    whenModalDialogOpens([&](QWidget*) { pressInDialog(1029, 1, &propertiesPressed); });
    sendMouse(map, QEvent::MouseButtonPress, at, Qt::LeftButton);
    ASSERT_TRUE(processEventsUntil([&] { return isMacroLine(p.lines.line(p.lines.lineCount)); }));
    processPendingEvents();
    EXPECT_TRUE(endPressed);
    EXPECT_TRUE(propertiesPressed);
    EXPECT_EQ(p.lines.lineCount, 13);
    EXPECT_TRUE(p.lines.line(13).startsWith("Macro( ..\\Rails\\Long400.api"));
    EXPECT_EQ(p.endpoints.count, 1);
    // The redraw after the click shows the object: the map changed.
    EXPECT_NE(platform.mapCanvas().image(), before);

    platform.frameClosing();   // the test's railway is not kept: no question
}

}  // namespace
}  // namespace quenda
