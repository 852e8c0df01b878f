#pragma once
// Helpers of the Qt tests: running the event loop for a while, and acting on the modal dialog that
// a call under test opens.

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "document/angle_text.h"
#include "document/line_edits.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/renderer.h"
#include "platform/qt/qt_platform.h"
#include "support/test_program.h"
#include "support/working_folder.h"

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

// The real frame started in a working folder, holding the header of a railway (headerOnlyRailway)
// drawn on the map.
class QtRailwayTest : public ::testing::Test {
protected:
    WorkingFolder folder;
    QtPlatform platform;
    std::unique_ptr<Program> program;
    QWidget* map = nullptr;

    void SetUp() override {
        copyShippedCatalogues(folder.programFolder());
        program = startProgram(platform);
        Program& p = *program;
        map = platform.windowWidget(MAP_WINDOW);
        ASSERT_NE(map, nullptr);
        headerOnlyRailway(p);
        p.paths.startDirectory = folder.programFolder().string();
        enableMenusWithRailway(p);
        refreshMap(p);
        processPendingEvents();
    }
    // Every wait ends; the railway of the test is not kept.
    void TearDown() override { platform.frameClosing(); }

    std::string line(int n) const { return trimmedLine(*program, n); }
    GeoPoint at(QPoint pixel) const { return *pixelToGeo(program->transform, pixel.x(), pixel.y()); }
};

// ---- a hand on the mouse ----

// One mouse event as the map widget receives it: the button that changed and the buttons held.
struct HandStep {
    QEvent::Type type;
    QPoint at;
    Qt::MouseButton button = Qt::NoButton;
    Qt::MouseButtons held = Qt::NoButton;
    Qt::KeyboardModifiers keys = Qt::NoModifier;
};

inline void sendHandStep(QWidget* map, const HandStep& s) {
    QMouseEvent event(s.type, QPointF(s.at), map->mapToGlobal(QPointF(s.at)), s.button, s.held, s.keys);
    QApplication::sendEvent(map, &event);
}

// A click as a hand gives it: the press, two moves of a pixel or two with the button still held,
// and the release where the pointer has come to.
inline std::vector<HandStep> jitteryClick(QPoint at, Qt::MouseButton button = Qt::LeftButton,
                                          Qt::KeyboardModifiers keys = Qt::NoModifier) {
    const QPoint first = at + QPoint(1, 0), second = at + QPoint(2, 1);
    return {{QEvent::MouseButtonPress, at, button, button, keys},
            {QEvent::MouseMove, first, Qt::NoButton, button, keys},
            {QEvent::MouseMove, second, Qt::NoButton, button, keys},
            {QEvent::MouseButtonRelease, second, button, Qt::NoButton, keys}};
}

// The second click of a quick double click as the map widget receives it: Qt gives its press as a
// double click, then the release.
inline std::vector<HandStep> quickSecondClick(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    return {{QEvent::MouseButtonDblClick, at, button, button},
            {QEvent::MouseButtonRelease, at, button, Qt::NoButton}};
}

inline HandStep pointerMove(QPoint at, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    return {QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton, keys};
}

// Several gestures one after the other.
inline std::vector<HandStep> gestures(std::initializer_list<std::vector<HandStep>> parts) {
    std::vector<HandStep> all;
    for (const std::vector<HandStep>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Sends the steps to the map from the event loop, one a turn and none while a dialog is open; a
// press waits until the program waits for the mouse, as a user waits to see the tool ready (unless
// the hand works with the map mouse handler, which takes its events without a wait). When a step
// cannot go for some seconds the hand gives up and ends every wait of the program (Shutdown), so
// a test cannot hang.
class MouseHand {
public:
    enum class Receiver { Tool, MapHandler };
    MouseHand(QtPlatform& platform, QWidget* map, std::vector<HandStep> steps, Receiver receiver = Receiver::Tool)
        : platform_(platform), map_(map), steps_(std::move(steps)), receiver_(receiver) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { turn(); });
        timer_.start(5);
    }
    bool done() const { return next_ >= steps_.size(); }
    bool gaveUp() const { return gaveUp_; }

private:
    void turn() {
        if (done()) {
            timer_.stop();
            return;
        }
        const HandStep& step = steps_[next_];
        const bool ready = !QApplication::activeModalWidget() &&
                           (!isPress(step.type) || receiver_ == Receiver::MapHandler ||
                            platform_.waitsForMouse());
        if (!ready) {
            if (++idleTurns_ > GIVE_UP_TURNS) {
                gaveUp_ = true;
                timer_.stop();
                platform_.frameClosing();
            }
            return;
        }
        idleTurns_ = 0;
        ++next_;
        sendHandStep(map_, step);
    }

    static bool isPress(QEvent::Type type) {
        return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
    }

    static constexpr int GIVE_UP_TURNS = 600;   // about three seconds
    QtPlatform& platform_;
    QWidget* map_;
    std::vector<HandStep> steps_;
    Receiver receiver_;
    std::size_t next_ = 0;
    int idleTurns_ = 0;
    bool gaveUp_ = false;
    QTimer timer_;
};

// Answers every dialog built from a resource that opens while it lives: the push button that
// `button` gives for its caption (OK when it gives 0), and keeps the captions in order.
class DialogAnswerer {
public:
    explicit DialogAnswerer(std::function<int(const QString& caption)> button = nullptr)
        : button_(std::move(button)) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { turn(); });
        timer_.start(5);
    }
    const QStringList& captions() const { return captions_; }

private:
    void turn() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == answered_) return;
        const int id = button_ ? button_(modal->windowTitle()) : 0;
        auto* push = modal->findChild<QPushButton*>(QStringLiteral("control%1").arg(id ? id : 1));
        if (!push) return;
        answered_ = modal;
        captions_ << modal->windowTitle();
        push->click();
    }

    std::function<int(const QString&)> button_;
    QPointer<QWidget> answered_;
    QStringList captions_;
    QTimer timer_;
};

}  // namespace quenda
