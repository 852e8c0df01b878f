// The program: the Qt frame, the one program state, the start-up steps, then the event loop.

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

#include <memory>

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "platform/qt/qt_platform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quenda"));

    quenda::QtPlatform platform;
    auto program = std::make_unique<quenda::Program>(platform);
    try {
        // The menus are made with the frame, before it is shown.
        quenda::buildMenus(*program);
        // Without a window manager "maximised" means nothing: the frame takes the screen itself.
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            platform.frame().resize(screen->availableGeometry().size());
        }
        platform.frame().showMaximized();
        quenda::runApplication(*program);
    } catch (const quenda::Shutdown&) {
        return 0;
    }
    if (platform.closed()) return 0;
    return QApplication::exec();
}
