#pragma once
// Helpers of the Qt tests: running the event loop for a while, and acting on the modal dialog that
// a call under test opens.

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "platform/qt/qt_platform.h"

namespace quenda {

// Runs the event loop until `done` holds or the time is up.
inline bool processEventsUntil(const std::function<bool()>& done, int milliseconds = 2000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

inline void processPendingEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// Once a modal dialog is open, runs `act` on it (from the event loop, while the call under test
// waits). Gives up after a few seconds, closing whatever is modal, so a test cannot hang.
inline void whenModalDialogOpens(std::function<void(QWidget*)> act) {
    auto* poll = new QTimer;
    auto* waited = new int(0);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, waited, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && ++*waited < 500) return;
        poll->stop();
        poll->deleteLater();
        delete waited;
        if (modal) act(modal);
    });
    poll->start();
}

// The action of a menu-bar entry (item 0) or of a menu's item, by the texts as shown.
inline QAction* menuAction(QMainWindow& frame, const QString& title, const QString& item = {}) {
    for (QAction* entry : frame.menuBar()->actions()) {
        if (entry->text() != title) continue;
        if (item.isEmpty()) return entry;
        for (QAction* action : entry->menu()->actions())
            if (action->text() == item) return action;
    }
    return nullptr;
}

// Starts the program on the real Qt platform as main() does: the menus while the frame is made,
// the frame shown, then the start-up.
inline std::unique_ptr<Program> startProgram(QtPlatform& platform) {
    auto program = std::make_unique<Program>(platform);
    buildMenus(*program);
    platform.frame().show();
    runApplication(*program);
    return program;
}

// A railway of nine header lines over a scenery area of 10 by 10 minutes at 45 N 8 E.
inline void headerOnlyRailway(Program& p) {
    p.lines.lineCount = 0;
    for (int n = 1; n <= 9; ++n) appendLine(p, "; header line " + std::to_string(n));
    p.limits.south.assign(" 045:00:00");
    p.limits.north.assign(" 045:10:00");
    p.limits.west.assign(" 008:00:00");
    p.limits.east.assign(" 008:10:00");
}

// The shipped rail catalogues in a working folder's Program/ folder, so that start-up reads them
// without a dialog.
inline void copyShippedCatalogues(const std::filesystem::path& programFolder) {
    for (const char* file : {"Rail.geo", "Userrail.geo"}) {
        std::filesystem::copy_file(std::filesystem::path(QUENDA_SOURCE_DIR) / "resources" / "Program" / file,
                                   programFolder / file);
    }
}

}  // namespace quenda
