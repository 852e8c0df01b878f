// The Edit railway hub in the real frame: its picture shows the railway drawn by the map renderer,
// and Finished leaves it.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

#include "app/edit_railway_dialog.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_support.h"
#include "support/working_folder.h"

namespace quenda {
namespace {

TEST(EditRailwayDialogQt, TheHubShowsAPictureOfTheRailwayAndFinishedLeavesIt) {
    WorkingFolder folder;
    copyShippedCatalogues(folder.programFolder());
    QtPlatform platform;
    std::unique_ptr<Program> program = startProgram(platform);
    Program& p = *program;
    headerOnlyRailway(p);
    // An open endpoint in the middle of the area: the renderer draws its square.
    p.endpoints.count = 1;
    p.endpoints.entry(1).lat.assign(" 045:05:00.0000");
    p.endpoints.entry(1).lon.assign(" 008:05:00.0000");
    enableMenusWithRailway(p);
    refreshMap(p);

    QImage picture;
    bool boxShown = false;
    whenModalDialogOpens([&](QWidget* dialog) {
        if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("control%1").arg(hub_control::PICTURE)))
            picture = label->pixmap().toImage();
        if (auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("control1012"))) {
            boxShown = box->isChecked() == p.switches.reportUnreadableNumbers;
            box->setChecked(!box->isChecked());
        }
        if (auto* finished = dialog->findChild<QPushButton*>(QStringLiteral("control1007"))) finished->click();
    });
    const bool reportBefore = p.switches.reportUnreadableNumbers;
    QAction* edit = menuAction(platform.frame(), "&Dialogs", "&Edit railway");
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isEnabled());
    edit->trigger();
    ASSERT_TRUE(processEventsUntil([&] { return !picture.isNull(); }));
    processPendingEvents();

    ASSERT_EQ(picture.size(), QSize(HUB_PICTURE_WIDTH, HUB_PICTURE_HEIGHT));
    int endpointPixels = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == 0x00FFFF) ++endpointPixels;   // the endpoint colour
    EXPECT_GT(endpointPixels, 4);
    EXPECT_TRUE(boxShown);
    EXPECT_NE(p.switches.reportUnreadableNumbers, reportBefore) << "the box is copied back";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Finished leaves the hub";
    EXPECT_EQ(p.transform.viewMaxX, p.transform.windowMaxX) << "the map's own view stays";

    platform.frameClosing();   // the test's railway is not kept: no question
}

}  // namespace
}  // namespace quenda
