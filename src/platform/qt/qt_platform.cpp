#include "platform/qt/qt_platform.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QProcess>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <QPushButton>

#include <csignal>
#include <cstdio>
#include <cstring>

#include <langinfo.h>
#include <signal.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/file_filter.h"
#include "platform/qt/help_window.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/latin1_text.h"
#include "platform/qt/system_language.h"

namespace quenda {

namespace {

// Menus from this number on are entries of the menu bar that run a command of their own.
constexpr int FIRST_MENU_BAR_COMMAND = 8;
constexpr int PROCESS_START_TIMEOUT_MS = 30000;
constexpr int PROCESS_KILL_TIMEOUT_MS = 3000;
constexpr int CODE_PAGE_QUERY_TIMEOUT_MS = 120000;
constexpr qsizetype MAX_OUTPUT_LINE = 4096;   // a longer run of output without a line end is shown as a line
// Debian's wine64 package puts its loader here, with no "wine" on PATH.
constexpr const char* WINE_LOADER_FOLDER = "/usr/lib/wine";

// A key held with Alt or Ctrl is meant for the menus (Alt+H opens Help), never for the key loop.
bool keyForTheMenus(const QKeyEvent& key) {
    return key.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
}

// Combines what is held into one bit mask. Qt's buttons() no longer contains a button that was
// just released, so a plain left release comes without KEY_STATE_LEFT.
int keyState(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
    int state = 0;
    if (buttons & Qt::LeftButton) state |= KEY_STATE_LEFT;
    if (buttons & Qt::RightButton) state |= KEY_STATE_RIGHT;
    if (modifiers & Qt::ShiftModifier) state |= KEY_STATE_SHIFT;
    if (modifiers & Qt::ControlModifier) state |= KEY_STATE_CONTROL;
    return state;
}

}  // namespace

// The frame: closing it ends every wait of the program.
class FrameWindow : public QMainWindow {
public:
    explicit FrameWindow(QtPlatform& platform) : platform_(platform) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        if (!platform_.mayCloseFrame()) {
            event->ignore();
            return;
        }
        platform_.frameClosing();
        event->accept();
    }

private:
    QtPlatform& platform_;
};

// The map window: shows the canvas's image and reports mouse events and keys.
class MapWidget : public QWidget {
public:
    MapWidget(QtPlatform& platform, const ImageCanvas& canvas) : platform_(platform), canvas_(canvas) {
        // Without tracking, Qt sends move events only while a button is held.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
        // Tells Qt not to erase the widget first, so paintEvent has to cover the whole area
        // itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgb(canvasBackground()));
        painter.drawImage(0, 0, canvas_.image());
    }
    void mousePressEvent(QMouseEvent* e) override {
        report(e, e->button() == Qt::RightButton ? EVENT_RIGHT_PRESS : EVENT_LEFT_PRESS);
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        report(e, e->button() == Qt::RightButton ? EVENT_RIGHT_RELEASE : EVENT_LEFT_RELEASE);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        report(e, e->button() == Qt::RightButton ? EVENT_RIGHT_DOUBLE : EVENT_LEFT_DOUBLE);
    }
    void mouseMoveEvent(QMouseEvent* e) override { report(e, EVENT_MOVE); }
    void keyPressEvent(QKeyEvent* e) override {
        if (keyForTheMenus(*e)) {
            e->ignore();   // on to the frame, whose menu bar takes it
            return;
        }
        platform_.keyTyped(e->key(), e->text());
    }

private:
    // The lowest byte is red, the reverse of qRgb's packed order: 0x0000FF would give pure red
    // here.
    static QRgb canvasBackground() {
        return qRgb(MAP_BACKGROUND & 0xFF, (MAP_BACKGROUND >> 8) & 0xFF, (MAP_BACKGROUND >> 16) & 0xFF);
    }
    void report(QMouseEvent* e, int code) {
        // The callers above turn every button except the right one into a left code, so a middle
        // click would pass for a left one without this test. Moves are exempt, because their
        // button() is NoButton.
        if ((code & (EVENT_LEFT_PRESS | EVENT_LEFT_RELEASE | EVENT_LEFT_DOUBLE | EVENT_RIGHT_PRESS |
                     EVENT_RIGHT_RELEASE | EVENT_RIGHT_DOUBLE)) &&
            e->button() != Qt::LeftButton && e->button() != Qt::RightButton) {
            return;   // middle and other buttons are not reported
        }
        const QPoint at = e->position().toPoint();
        platform_.mouseInMap(MouseEvent{MAP_WINDOW, code, keyState(e->buttons(), e->modifiers()), at.x(), at.y()});
    }

    QtPlatform& platform_;
    const ImageCanvas& canvas_;
};

// Keys typed into a text window go to the program, not to the text view.
class TextKeyFilter : public QObject {
public:
    explicit TextKeyFilter(QtPlatform& platform) : platform_(platform) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (keyForTheMenus(*key)) return false;
            platform_.keyTyped(key->key(), key->text());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QtPlatform& platform_;
};

QtPlatform::QtPlatform() : keyFilter_(std::make_unique<TextKeyFilter>(*this)) {
    // Qt's own dialogs (the open-file dialog, the buttons of message boxes) speak the language of
    // the program's dialogs.
    if (languageFor(systemLanguage()) == Language::German) {
        qtTexts_ = loadQtGermanTexts();
        if (qtTexts_) QCoreApplication::installTranslator(qtTexts_.get());
    }
    frame_ = new FrameWindow(*this);
    panes_ = new QSplitter(Qt::Vertical, frame_);
    panes_->setChildrenCollapsible(false);
    frame_->setCentralWidget(panes_);
    // The window the user clicks or tabs into is the active one.
    QObject::connect(qApp, &QApplication::focusChanged, frame_, [this](QWidget*, QWidget* now) {
        for (const auto& [number, window] : windows_) {
            if (now && window.widget == now) activeWindow_ = number;
        }
    });
    // The line count and the pointer's position, then what a click of the waiting tool does.
    constexpr struct {
        int slot;
        int stretch;
    } STATUS_LABELS[] = {{STATUS_SLOT_RUNNING, 0}, {STATUS_SLOT_MOUSE, 0}, {STATUS_SLOT_TOOL, 1}};
    for (const auto& [slot, stretch] : STATUS_LABELS) {
        auto* label = new QLabel(frame_);
        label->setTextFormat(Qt::PlainText);
        // A hint longer than a narrow screen is cut there (its tool tip holds it whole); it never
        // makes the frame wider.
        if (slot == STATUS_SLOT_TOOL) label->setMinimumWidth(1);
        frame_->statusBar()->addWidget(label, stretch);
        statusSlots_[slot] = label;
    }
    stopButton_ = new QPushButton(languageText("Stop", "Anhalten"), frame_);
    stopButton_->setObjectName(QStringLiteral("stopCommand"));
    stopButton_->setToolTip(languageText("Ends the running batch file and every program it started",
                                         "Beendet die laufende Stapeldatei und alle von ihr gestarteten Programme"));
    frame_->statusBar()->addPermanentWidget(stopButton_);
    stopButton_->hide();
    interpreterFallbackFolders_ << QString::fromLatin1(WINE_LOADER_FOLDER);
    canvas_.setChangedCallback([this] { scheduleMapUpdate(); });
    frame_->resize(1024, 768);
}

QtPlatform::~QtPlatform() {
    // Widgets hold references to this platform: they go first.
    closed_ = true;
    delete frame_;
    if (qtTexts_) QCoreApplication::removeTranslator(qtTexts_.get());
}

QMainWindow& QtPlatform::frame() { return *frame_; }

QWidget* QtPlatform::windowWidget(int number) const {
    auto it = windows_.find(number);
    if (it == windows_.end()) return nullptr;
    if (it->second.text) return it->second.text;
    return number == mapNumber_ ? static_cast<QWidget*>(map_) : nullptr;
}

// Waiting calls use this before they start, so that no wait begins after closing, and again
// afterwards, so that no caller goes on with the result of a cancelled wait.
void QtPlatform::throwIfClosed() const {
    if (closed_) throw Shutdown{};
}

bool QtPlatform::mayCloseFrame() {
    if (closed_ || !closeQuestion_) return true;
    if (askingToClose_) return false;
    // The question may run dialogs of its own (saving asks for the file name); the waits it
    // interrupts go on when it keeps the frame open.
    askingToClose_ = true;
    bool mayClose = true;
    try {
        mayClose = closeQuestion_();
    } catch (const Shutdown&) {
    }
    askingToClose_ = false;
    return mayClose;
}

// done() and exit() only request the end: the exec() calls return, innermost first, once this
// function is finished. The entries are popped after that, so neither list changes while it is
// walked.
void QtPlatform::frameClosing() {
    closed_ = true;
    for (const QPointer<QDialog>& dialog : modals_) {
        if (dialog) dialog->done(BUTTON_CANCEL);
    }
    for (QEventLoop* loop : loops_) loop->exit();
}

void QtPlatform::runFromEventLoop(const std::function<void()>& action) {
    if (closed_) return;
    try {
        runCommandKeepingTheProgram(*this, action);
    } catch (const Shutdown&) {
        // The frame closed during a wait; the event loop ends the program.
    }
}

// ---- windows and text ----

void QtPlatform::openTextWindow(int number, const std::string& title) {
    ChildWindow& window = windows_[number];
    if (!window.widget) {
        auto* text = new QPlainTextEdit;
        text->setReadOnly(true);
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->installEventFilter(keyFilter_.get());
        window.text = text;
        window.widget = text;
        panes_->addWidget(text);
        arrangePanes();
    }
    window.widget->setWindowTitle(fromLatin1(title));
    window.widget->setToolTip(fromLatin1(title));
    window.widget->show();
    listWindow(number, fromLatin1(title));
}

void QtPlatform::listWindow(int number, const QString& title) {
    constexpr int WINDOWS_MENU = 6;
    auto menu = menus_.find(WINDOWS_MENU);
    if (menu == menus_.end() || !menu->second.menu) return;
    ChildWindow& window = windows_[number];
    if (!window.listed) {
        window.listed = menu->second.menu->addAction(title);
        QObject::connect(window.listed, &QAction::triggered, frame_, [this, number] { activateWindow(number); });
    }
    window.listed->setText(title.trimmed());
}

void QtPlatform::closeTextWindow(int number) {
    auto it = windows_.find(number);
    if (it == windows_.end() || !it->second.text) return;
    QWidget* pane = it->second.widget;
    if (it->second.listed) it->second.listed->deleteLater();
    windows_.erase(it);
    pane->hide();
    pane->setParent(nullptr);   // out of the splitter at once
    pane->deleteLater();
    arrangePanes();
}

void QtPlatform::openMapWindow(int number) {
    ChildWindow& window = windows_[number];
    if (!window.widget) {
        map_ = new MapWidget(*this, canvas_);
        window.widget = map_;
        panes_->insertWidget(0, map_);   // above the text windows
        mapNumber_ = number;
        arrangePanes();
    }
    window.widget->show();
}

void QtPlatform::arrangePanes() {
    constexpr int MESSAGE_PANE_LINES = 5;
    constexpr int MIN_MESSAGE_LINES = 2;
    QList<int> sizes;
    for (int i = 0; i < panes_->count(); ++i) {
        QWidget* pane = panes_->widget(i);
        const bool isMap = pane == map_;
        panes_->setStretchFactor(i, isMap ? 1 : 0);
        if (isMap) {
            sizes << frame_->height();
        } else {
            auto* text = static_cast<QPlainTextEdit*>(pane);
            const int frameHeight = 2 * text->frameWidth() + 2 * static_cast<int>(text->document()->documentMargin());
            text->setMinimumHeight(text->fontMetrics().lineSpacing() * MIN_MESSAGE_LINES + frameHeight);
            sizes << text->fontMetrics().lineSpacing() * MESSAGE_PANE_LINES + frameHeight;
        }
    }
    panes_->setSizes(sizes);
}

// The map already has all the room the message pane leaves.
void QtPlatform::maximizeWindow(int number) { (void)number; }

std::optional<WindowExtent> QtPlatform::configureMapWindow(int number, const std::string& title) {
    auto it = windows_.find(number);
    if (it == windows_.end() || number != mapNumber_ || !map_) return std::nullopt;
    map_->setWindowTitle(fromLatin1(title));
    listWindow(number, fromLatin1(title));
    // Let the frame lay out its windows, so the map has the size it is shown with.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QSize size = map_->size();
    if (size.width() < 1 || size.height() < 1) return std::nullopt;
    canvas_.resize(size.width(), size.height());
    return WindowExtent{size.width(), size.height()};
}

void QtPlatform::activateWindow(int number) {
    auto it = windows_.find(number);
    if (it == windows_.end()) return;
    activeWindow_ = number;
    it->second.widget->setFocus(Qt::OtherFocusReason);
}

void QtPlatform::writeMessageLine(int window, const std::string& line) {
    auto it = windows_.find(window);
    if (it == windows_.end() || !it->second.text) return;
    // Kept in the text whether or not the pane can be seen now, and scrolled into view.
    QPlainTextEdit* text = it->second.text;
    text->appendPlainText(fromLatin1(line));
    text->moveCursor(QTextCursor::End);
    text->ensureCursorVisible();
}

void QtPlatform::clearTextWindow(int window) {
    auto it = windows_.find(window);
    if (it != windows_.end() && it->second.text) it->second.text->clear();
}

void QtPlatform::setStatusText(int slot, const std::string& text) {
    auto it = statusSlots_.find(slot);
    if (it == statusSlots_.end()) return;
    it->second->setText(fromLatin1(text));
    if (slot == STATUS_SLOT_TOOL) it->second->setToolTip(fromLatin1(text));
}

void QtPlatform::setAboutText(const std::string& text) {
    aboutText_ = text;
    frame_->setWindowTitle(fromLatin1(text));
}

void QtPlatform::showAbout() {
    QMessageBox box(QMessageBox::Information, languageText("About", "Über"), fromLatin1(aboutText_),
                    QMessageBox::Ok, frame_);
    execModal(box);
}

void QtPlatform::toggleFullScreen() {
    if (frame_->isFullScreen()) {
        // Leaving full screen ends in the maximised state, whatever size the frame had before.
        frame_->showMaximized();
    } else {
        frame_->showFullScreen();
    }
}

// Gathers many changes into one repaint: ten primitives drawn by one handler set one timer, which
// fires when control is back in an event loop.
void QtPlatform::scheduleMapUpdate() {
    if (mapUpdatePending_ || !map_) return;
    mapUpdatePending_ = true;
    QTimer::singleShot(0, map_, [this] {
        mapUpdatePending_ = false;
        map_->update();
    });
}

// ---- menus ----

void QtPlatform::addMenu(int menu, const std::string& title, int state, MenuCommand command) {
    // The number decides the kind of entry: 7 gets a drop-down menu and ignores the command, 8
    // becomes a plain entry that runs it.
    MenuEntry& entry = menus_[menu];
    if (entry.action) return;   // every menu is made once
    QMenuBar* bar = frame_->menuBar();
    if (menu >= FIRST_MENU_BAR_COMMAND) {
        // A menu-bar entry that is a command of its own.
        entry.action = bar->addAction(fromLatin1(title));
        if (command) {
            QObject::connect(entry.action, &QAction::triggered, frame_, [this, command] {
                QTimer::singleShot(0, frame_, [this, command] { runFromEventLoop(command); });
            });
        }
    } else {
        entry.menu = bar->addMenu(fromLatin1(title));
        // Kept so that setMenuItemState can grey a drop-down menu in the same way as a plain
        // entry.
        entry.action = entry.menu->menuAction();
    }
    entry.action->setEnabled(state != MENU_GREY);
}

void QtPlatform::appendMenuItem(int menu, int state, const std::string& text, MenuCommand command) {
    auto it = menus_.find(menu);
    // Items need a drop-down menu made by addMenu beforehand; for other numbers the call has no
    // effect.
    if (it == menus_.end() || !it->second.menu) return;
    MenuEntry& entry = it->second;
    QAction* action = nullptr;
    if (state == MENU_SEPARATOR) {
        action = entry.menu->addSeparator();
    } else {
        action = entry.menu->addAction(fromLatin1(text));
        action->setEnabled(state != MENU_GREY);
        if (command) {
            QObject::connect(action, &QAction::triggered, frame_, [this, command] {
                // Runs after the menu has closed, from the event loop.
                QTimer::singleShot(0, frame_, [this, command] { runFromEventLoop(command); });
            });
        }
    }
    // Separators are stored too and therefore count: after an item, a separator and another item,
    // the last one is item 3.
    entry.items.push_back(action);
}

void QtPlatform::setMenuItemState(int menu, int item, int state) {
    if (state != MENU_GREY && state != MENU_ENABLED) return;
    auto it = menus_.find(menu);
    if (it == menus_.end()) return;
    MenuEntry& entry = it->second;
    QAction* action = nullptr;
    // Item 0 is the menu itself and items count from 1, so item 3 is items[2]. Numbers outside the
    // list change nothing.
    if (item == 0) {
        action = entry.action;
    } else if (item >= 1 && static_cast<std::size_t>(item) <= entry.items.size()) {
        action = entry.items[item - 1];
    }
    if (action) action->setEnabled(state == MENU_ENABLED);
}

// ---- mouse ----

void QtPlatform::setMouseHandler(int window, int eventSet, MouseHandler handler) {
    // Once the map has a number, only that window can register; while mapNumber_ is 0, any number
    // is accepted. There is one handler, and a new one replaces it.
    if (window != mapNumber_ && mapNumber_ != 0) return;
    mouseHandler_ = std::move(handler);
    mouseHandlerEvents_ = eventSet;
}

void QtPlatform::clearMouseHandler(int window, int) {
    if (window != mapNumber_ && mapNumber_ != 0) return;
    mouseHandler_ = nullptr;
    mouseHandlerEvents_ = 0;
}

void QtPlatform::mouseInMap(MouseEvent event) {
    if (closed_ || commandWaits_ > 0) return;   // a click during a command run is no command
    // Qt gives the second press of a quick double click as a double click. Whoever takes the
    // mouse without asking for double clicks takes it as the press it also is, or that click
    // would be lost (a polygon's corner clicked soon after the one before).
    const int asked = mouseWaits_.empty() ? mouseHandlerEvents_ : mouseWaits_.back()->eventSet;
    if (event.event == EVENT_LEFT_DOUBLE && !(asked & EVENT_LEFT_DOUBLE)) event.event = EVENT_LEFT_PRESS;
    if (event.event == EVENT_RIGHT_DOUBLE && !(asked & EVENT_RIGHT_DOUBLE)) event.event = EVENT_RIGHT_PRESS;
    // Events that queued up while the program was busy come in one go, before the program takes
    // the first: a press or release that comes behind a move is taken in the move's place (the move
    // only moved the pointer), or the click would be lost.
    const auto supersedes = [](const MouseEvent& taken, const MouseEvent& later) {
        return taken.event == EVENT_MOVE && later.event != EVENT_MOVE;
    };
    if (!mouseWaits_.empty()) {
        // The innermost wait owns the mouse; what it does not ask for is dropped.
        MouseWait* wait = mouseWaits_.back();
        if ((wait->eventSet & event.event) && (!wait->event || supersedes(*wait->event, event))) {
            wait->event = event;
            wait->loop->exit();
        }
        return;
    }
    if (!mouseHandler_ || !(mouseHandlerEvents_ & event.event)) return;
    if (mouseHandlerCallPending_) {
        if (supersedes(handlerEvent_, event)) handlerEvent_ = event;
        return;
    }
    mouseHandlerCallPending_ = true;
    handlerEvent_ = event;
    QTimer::singleShot(0, frame_, [this] {
        mouseHandlerCallPending_ = false;
        const MouseEvent event = handlerEvent_;
        // A copy: the handler may take back its own registration while it runs.
        MouseHandler handler = mouseHandler_;
        if (handler && (mouseHandlerEvents_ & event.event)) {
            runFromEventLoop([&handler, &event] { handler(event); });
        }
    });
}

MouseEvent QtPlatform::waitForMouseEvent(int eventSet) {
    throwIfClosed();
    QEventLoop loop;
    MouseWait wait{eventSet, &loop, std::nullopt};
    // The lists hold pointers to locals of this call. Waits nest strictly, an inner one returning
    // before the outer, so pop_back removes this call's own entries.
    mouseWaits_.push_back(&wait);
    loops_.push_back(&loop);
    while (!wait.event && !closed_) loop.exec();
    loops_.pop_back();
    mouseWaits_.pop_back();
    throwIfClosed();
    // The loop above ends without an event only when the frame has closed, and then the line
    // before has thrown.
    return *wait.event;
}

// ---- keys ----

void QtPlatform::setKeyHandler(KeyHandler handler) { keyHandler_ = std::move(handler); }

void QtPlatform::setCloseQuestion(CloseQuestion question) { closeQuestion_ = std::move(question); }

void QtPlatform::keyTyped(int qtKey, const QString& text) {
    // A key typed while a command runs answers nothing ("Press any key" goes on by itself) and
    // must not become a command afterwards.
    if (closed_ || commandWaits_ > 0) return;
    for (int code : keyCodesFor(qtKey, text)) pendingKeys_.push_back(code);
    if (pendingKeys_.empty() || deliveringKeys_) return;
    QTimer::singleShot(0, frame_, [this] { deliverPendingKeys(); });
}

void QtPlatform::deliverPendingKeys() {
    // One key at a time: keys typed while the program acts on one wait for their turn.
    if (deliveringKeys_ || commandWaits_ > 0) return;
    // A handler may run a nested event loop in which another timer calls this function; the flag
    // makes that call return, and the codes wait for the outer loop.
    deliveringKeys_ = true;
    while (!pendingKeys_.empty() && !closed_) {
        const int code = pendingKeys_.front();
        pendingKeys_.pop_front();
        // The copy lets a handler replace itself through setKeyHandler while it runs. It gets one
        // code per call, so Up takes two calls; without a handler the code is discarded.
        KeyHandler handler = keyHandler_;
        if (handler) runFromEventLoop([&handler, code] { handler(code); });
    }
    deliveringKeys_ = false;
}

// ---- dialogs ----

int QtPlatform::execModal(QDialog& dialog) {
    throwIfClosed();
    // Lets frameClosing cancel the dialog. The check after exec() then turns that cancel into
    // Shutdown, so the caller cannot take it for the user's answer.
    modals_.emplace_back(&dialog);
    const int result = dialog.exec();
    modals_.pop_back();
    throwIfClosed();
    return result;
}

int QtPlatform::runDialog(Dialog& dialog) {
    if (!dialog.exists()) return DIALOG_NOT_SHOWN;
    throwIfClosed();
    DialogWindow window(dialog, frame_);
    modals_.emplace_back(&window);
    const int button = window.exec();
    modals_.pop_back();
    // Has to come before throwIfClosed, so the entries reach the dialog even when the frame was
    // closed; execModal would throw too early for that.
    window.readBack(dialog);
    throwIfClosed();
    return button;
}

std::optional<std::string> QtPlatform::chooseFileToOpen(const std::string& title, const std::string& filter,
                                                        const std::string& initialName) {
    throwIfClosed();
    QFileDialog dialog(frame_, fromLatin1(title));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    const QStringList filters = qtFileFilters(filter);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.front());
    // Cuts trailing blanks: "map.dat  " has its last other character at 6, so 7 characters stay.
    // For a blank name npos + 1 wraps to 0 and the result is empty.
    const std::string initial = initialName.substr(0, initialName.find_last_not_of(' ') + 1);
    if (!initial.empty()) {
        const QFileInfo start(QString::fromStdString(mapPath(initial)));
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    if (execModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    const QString chosen = dialog.selectedFiles().front();
    // Converting there and back shows a loss: "Kürzel.dat" returns unchanged, "Łódź.dat" returns
    // as "?ód?.dat" and is refused.
    const std::string path = toLatin1(chosen);
    if (fromLatin1(path) != chosen) {
        // The program keeps its paths in Latin-1; a name it cannot spell would open another file.
        QMessageBox box(QMessageBox::Warning, fromLatin1(title),
                        languageText("This file name has characters the program cannot use:\n",
                                     "Dieser Dateiname enthält Zeichen, die das Programm nicht verwenden kann:\n") +
                            chosen,
                        QMessageBox::Ok, frame_);
        execModal(box);
        return std::nullopt;
    }
    return path;
}

// ---- processes, browser, messages ----

QString QtPlatform::findInterpreter() const {
    QStringList folders;
    for (const QString& folder : QString::fromLocal8Bit(qgetenv("PATH")).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        folders << folder;
    folders << interpreterFallbackFolders_;
    for (const char* name : {"wine", "wine64"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name), folders);
        if (!found.isEmpty()) return found;
    }
    return {};
}

void QtPlatform::setInterpreterFallbackFolders(const QStringList& folders) {
    interpreterFallbackFolders_ = folders;
    codePage_.reset();
}

// The interpreter runs in a process group of its own, so that ending the run ends every process
// the batch started (Wine runs each Windows program as a Unix process of its own).
struct QtPlatform::CommandRun {
    QProcess process;
    QByteArray pending;   // output after the last line end
    bool stopped = false;
};

void QtPlatform::startInterpreter(CommandRun& run, const QString& interpreter, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Wine names Unix files in the character set of its locale; the program names its files in
    // UTF-8, so without a UTF-8 locale (none set, or "C") Wine could not find a folder such as
    // "Zielö". C.UTF-8 keeps the interpreter's texts and code pages those of the C locale.
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || (std::strcmp(codeset, "UTF-8") != 0 && std::strcmp(codeset, "utf8") != 0)) {
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    }
    run.process.setProcessEnvironment(environment);
    run.process.setProcessChannelMode(QProcess::MergedChannels);
    run.process.setChildProcessModifier([] { ::setpgid(0, 0); });
    run.process.start(interpreter, arguments);
    // Nothing is ever typed into the command: a "Pause" reads the end of its input and goes on.
    if (run.process.waitForStarted(PROCESS_START_TIMEOUT_MS)) run.process.closeWriteChannel();
}

void QtPlatform::endInterpreter(CommandRun& run) {
    if (run.process.state() == QProcess::NotRunning) return;
    const qint64 group = run.process.processId();
    if (group > 0) ::kill(static_cast<pid_t>(-group), SIGKILL);
    run.process.kill();
    run.process.waitForFinished(PROCESS_KILL_TIMEOUT_MS);
}

int QtPlatform::runCommandLine(const std::string& command, const OutputLine& outputLine) {
    throwIfClosed();
    // The one command interpreter the program's batch files are written for.
    const QString wine = findInterpreter();
    if (wine.isEmpty()) return COMMAND_NO_INTERPRETER;
    CommandRun run;
    QEventLoop loop;
    const auto deliverLines = [&run, &outputLine](bool all) {
        run.pending += run.process.readAll();
        for (qsizetype end = run.pending.indexOf('\n'); end >= 0; end = run.pending.indexOf('\n')) {
            QByteArray line = run.pending.left(end);
            run.pending.remove(0, end + 1);
            if (line.endsWith('\r')) line.chop(1);
            if (outputLine) outputLine(line.toStdString());
        }
        if ((all && !run.pending.isEmpty()) || run.pending.size() > MAX_OUTPUT_LINE) {
            if (outputLine) outputLine(run.pending.toStdString());
            run.pending.clear();
        }
    };
    QObject::connect(&run.process, &QProcess::readyRead, &loop, [&deliverLines] { deliverLines(false); });
    QObject::connect(&run.process, &QProcess::finished, &loop, [&loop] { loop.exit(); });
    startInterpreter(run, wine, {QStringLiteral("cmd"), QStringLiteral("/c"), fromLatin1(command)});
    if (run.process.state() == QProcess::NotRunning) return COMMAND_NOT_STARTED;

    // While the command runs the windows paint and scroll, the frame can be closed and the run
    // stopped; the menus are out of reach, and keys and map clicks are not taken as commands.
    QPushButton* stop = stopButton_;
    const QMetaObject::Connection stopping = QObject::connect(stop, &QPushButton::clicked, &loop, [&run, &loop] {
        run.stopped = true;
        loop.exit();
    });
    stop->show();
    frame_->menuBar()->setEnabled(false);
    loops_.push_back(&loop);
    ++commandWaits_;
    while (run.process.state() != QProcess::NotRunning && !closed_ && !run.stopped) loop.exec();
    --commandWaits_;
    loops_.pop_back();
    QObject::disconnect(stopping);
    if (!closed_) {
        stop->hide();
        frame_->menuBar()->setEnabled(true);
        // Keys typed before the command began still wait for their turn.
        if (!pendingKeys_.empty()) QTimer::singleShot(0, frame_, [this] { deliverPendingKeys(); });
    }
    endInterpreter(run);
    if (closed_) throw Shutdown{};
    deliverLines(true);
    if (run.stopped) return COMMAND_STOPPED;
    if (run.process.exitStatus() != QProcess::NormalExit) return COMMAND_NOT_STARTED;
    return run.process.exitCode();
}

int QtPlatform::commandCodePage() {
    if (codePage_) return *codePage_;
    // Wine's command interpreter reads a batch file in the OEM code page of the locale it starts
    // in; the registry of the Wine prefix holds that value for the run being made.
    int codePage = DEFAULT_COMMAND_CODE_PAGE;
    const QString wine = findInterpreter();
    if (!wine.isEmpty()) {
        CommandRun run;
        QEventLoop loop;
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &loop, [&loop] { loop.exit(); });
        QObject::connect(&run.process, &QProcess::finished, &loop, [&loop] { loop.exit(); });
        startInterpreter(run, wine,
                         {QStringLiteral("reg"), QStringLiteral("query"),
                          QStringLiteral("HKLM\\System\\CurrentControlSet\\Control\\Nls\\CodePage"),
                          QStringLiteral("/v"), QStringLiteral("OEMCP")});
        if (run.process.state() != QProcess::NotRunning) {
            // A first run of Wine makes its prefix, which takes a while; the windows keep painting.
            timeout.start(CODE_PAGE_QUERY_TIMEOUT_MS);
            while (run.process.state() != QProcess::NotRunning && timeout.isActive() && !closed_) {
                loop.exec(QEventLoop::ExcludeUserInputEvents);
            }
        }
        endInterpreter(run);
        for (const QByteArray& line : run.process.readAll().split('\n')) {
            const QList<QByteArray> words = line.simplified().split(' ');
            if (words.size() == 3 && words[0] == "OEMCP") {
                bool ok = false;
                const int value = words[2].toInt(&ok);
                if (ok && value > 0) codePage = value;
            }
        }
        throwIfClosed();
    }
    codePage_ = codePage;
    return codePage;
}

bool QtPlatform::openInBrowser(const std::string& path) {
    const QString file = QString::fromStdString(mapPath(path));
    if (!QFileInfo(file).isFile()) return false;
    // The program's own help window, so help opens on every machine, with or without a browser.
    if (!help_) help_ = new HelpWindow(languageFor(systemLanguage()) == Language::German, frame_);
    help_->showPage(QFileInfo(file).absoluteFilePath());
    return true;
}

void QtPlatform::showFileError(const std::string& message) {
    QMessageBox box(QMessageBox::Critical, languageText("File error", "Dateifehler"), fromLatin1(message),
                    QMessageBox::Ok, frame_);
    execModal(box);
}

int QtPlatform::systemLanguage() { return windowsLanguageId(QLocale::system()); }

// Follows the system's language. The literals are UTF-8, unlike the program's Latin-1 texts, so
// fromLatin1 would turn each umlaut into two characters.
QString QtPlatform::languageText(const char* english, const char* german) {
    return languageFor(systemLanguage()) == Language::German ? QString::fromUtf8(german)
                                                             : QString::fromUtf8(english);
}

// Writes to stderr and returns, so the caller carries on.
void QtPlatform::unknownControl(int dialogId, int controlId) {
    std::fprintf(stderr, "quenda: dialog %d has no control %d\n", dialogId, controlId);
}

void QtPlatform::unknownDialog(int dialogId) {
    std::fprintf(stderr, "quenda: no dialog resource %d\n", dialogId);
}

}  // namespace quenda
