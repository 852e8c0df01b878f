// The Qt frame: keys and mouse events as the program receives them, the nested mouse wait, menus,
// windows, the language identifier, file-dialog filters and commands.

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <new>

#include <vector>

#include "platform/qt/file_filter.h"
#include "platform/qt/help_window.h"
#include "platform/qt/key_codes.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/system_language.h"
#include "qt_test_support.h"

namespace quenda {
namespace {

// Drives a real QtPlatform with synthesised Qt key and mouse events and checks what the program
// would receive or see: key codes, mouse events, menu states, window texts and exceptions. An
// event sent here reaches the widget at once, but its effect on a handler may come only from the
// event loop, so the tests turn the loop with processEventsUntil before they look.
// waitForMouseEvent blocks in a loop of its own, so whatever is to end it has to be queued with a
// single-shot timer beforehand. FrameTest supplies the open frame and collects the key codes that
// arrive.
void sendKey(QWidget* to, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &release);
}

// The button is the one that changed and the buttons are those held once the event has happened. A
// press of the left button passes LeftButton twice, its release passes LeftButton and NoButton,
// and a move with it held passes NoButton and LeftButton. Qt wants the global position as well, so
// it is worked out from the widget.
void sendMouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), button, buttons, modifiers);
    QApplication::sendEvent(to, &event);
}

// A frame with a message window and a maximized map window, already shown and configured, so that
// a test can send events straight away.
class FrameTest : public ::testing::Test {
protected:
    // The map window is configured last, once it is maximized and the frame is shown; the extent
    // kept here is the one the image and the widget are compared with. The members exist before
    // this body runs, so the key handler may capture this and append to keys.
    FrameTest() {
        platform.openTextWindow(MESSAGE_WINDOW, "Debug window");
        platform.openMapWindow(MAP_WINDOW);
        platform.maximizeWindow(MAP_WINDOW);
        platform.frame().show();
        extent = platform.configureMapWindow(MAP_WINDOW, " Railway map ");
        platform.setKeyHandler([this](int code) { keys.push_back(code); });
    }
    // Looked up at each call instead of kept, because a window's widget can go: after
    // closeTextWindow the lookup gives null.
    QWidget* map() { return platform.windowWidget(MAP_WINDOW); }
    QWidget* messages() { return platform.windowWidget(MESSAGE_WINDOW); }

    QtPlatform platform;
    // Has no value when configureMapWindow turns a window down, so a test asserts it before
    // reading columns or rows.
    std::optional<WindowExtent> extent;
    // Holds codes, not keys: the Up key alone adds two entries, 224 and then 72.
    std::vector<int> keys;
};

// The key is looked at before its text: Delete carries the text 0x7f and still gives 224, 83, and
// Enter gives 13 with no text at all. Cursor and editing keys have the prefix 224, function keys
// the prefix 0 with F1 at 59 and F10 nine further on at 68.
TEST(KeyCodes, CharacterKeysGiveTheirCodeAndOthersAPrefixFirst) {
    struct Case {
        int key;
        QString text;
        // In the order of delivery; an empty list means that the key gives the program nothing.
        std::vector<int> codes;
    } cases[] = {
        {Qt::Key_A, QStringLiteral("A"), {65}},
        {Qt::Key_Question, QStringLiteral("?"), {63}},
        {Qt::Key_Adiaeresis, QStringLiteral("\u00e4"), {0xE4}},
        {Qt::Key_Escape, QStringLiteral("\x1b"), {27}},
        {Qt::Key_Backspace, QStringLiteral("\b"), {8}},
        {Qt::Key_Return, QStringLiteral("\r"), {13}},
        {Qt::Key_Enter, QString(), {13}},
        {Qt::Key_Up, QString(), {224, 72}},
        {Qt::Key_Down, QString(), {224, 80}},
        {Qt::Key_Left, QString(), {224, 75}},
        {Qt::Key_Right, QString(), {224, 77}},
        {Qt::Key_Home, QString(), {224, 71}},
        {Qt::Key_End, QString(), {224, 79}},
        {Qt::Key_PageUp, QString(), {224, 73}},
        {Qt::Key_PageDown, QString(), {224, 81}},
        {Qt::Key_Insert, QString(), {224, 82}},
        {Qt::Key_Delete, QStringLiteral("\x7f"), {224, 83}},
        {Qt::Key_F1, QString(), {0, 59}},
        {Qt::Key_F10, QString(), {0, 68}},
        {Qt::Key_Shift, QString(), {}},
        {Qt::Key_unknown, QStringLiteral("\u20ac"), {}},   // the euro sign has no Latin-1 code
    };
    for (const Case& c : cases) EXPECT_EQ(keyCodesFor(c.key, c.text), c.codes) << c.key;
}

// Three keys make four codes, as Up counts twice, hence the wait for four. Both windows feed the
// same handler, and the order of typing holds across them.
TEST_F(FrameTest, KeysTypedInTheMapOrMessageWindowReachTheHandlerOneAtATime) {
    sendKey(map(), Qt::Key_A, QStringLiteral("A"));
    sendKey(map(), Qt::Key_Up, QString());
    sendKey(messages(), Qt::Key_Plus, QStringLiteral("+"));
    ASSERT_TRUE(processEventsUntil([this] { return keys.size() >= 4; }));
    EXPECT_EQ(keys, (std::vector<int>{65, 224, 72, 43}));
}

// The held keys are sent before the plain one, so a code of theirs that got through would stand
// before the 98 of the "b".
TEST_F(FrameTest, KeysHeldWithAltOrCtrlGoToTheMenusNotToTheHandler) {
    sendKey(map(), Qt::Key_H, QStringLiteral("h"), Qt::AltModifier);
    sendKey(map(), Qt::Key_S, QStringLiteral("\x13"), Qt::ControlModifier);
    sendKey(messages(), Qt::Key_H, QStringLiteral("h"), Qt::AltModifier);
    sendKey(map(), Qt::Key_B, QStringLiteral("b"));   // a plain key still reaches the handler
    ASSERT_TRUE(processEventsUntil([this] { return !keys.empty(); }));
    // One more turn of the loop gives a code that comes late the chance to show up and fail the
    // comparison.
    processPendingEvents();
    EXPECT_EQ(keys, (std::vector<int>{98}));
}

// The handler sends "b" and turns the event loop while it is still busy with "a". Were the second
// code handed over there and then, the order would be begin 97, begin 98, end 98, end 97; it has
// to be kept until the first call has returned.
TEST_F(FrameTest, KeysTypedWhileTheProgramActsOnOneWaitForTheirTurn) {
    std::vector<std::string> order;
    platform.setKeyHandler([&](int code) {
        order.push_back("begin " + std::to_string(code));
        if (code == 'a') {
            sendKey(map(), Qt::Key_B, QStringLiteral("b"));
            processPendingEvents();   // the program keeps the event loop going while it works
        }
        order.push_back("end " + std::to_string(code));
    });
    sendKey(map(), Qt::Key_A, QStringLiteral("a"));
    ASSERT_TRUE(processEventsUntil([&] { return order.size() >= 4; }));
    EXPECT_EQ(order, (std::vector<std::string>{"begin 97", "end 97", "begin 98", "end 98"}));
}

// The image, the map widget and the reported extent must agree in size, otherwise mouse positions
// and drawing would not share the same pixels.
TEST_F(FrameTest, MapWindowGetsItsImageAndMessagesAreAppended) {
    ASSERT_TRUE(extent);
    EXPECT_GT(extent->columns, 100);
    EXPECT_GT(extent->rows, 100);
    EXPECT_EQ(platform.mapCanvas().image().size(), QSize(extent->columns, extent->rows));
    EXPECT_EQ(map()->size(), QSize(extent->columns, extent->rows));
    // The message window is not a map window, so there is no extent to give.
    EXPECT_FALSE(platform.configureMapWindow(MESSAGE_WINDOW, "x"));

    platform.writeMessageLine(MESSAGE_WINDOW, "You pressed key # 65");
    // The program's texts are Latin-1 bytes: 0xFC and 0xDF must come out as u-umlaut and sharp s,
    // not be read as UTF-8.
    platform.writeMessageLine(MESSAGE_WINDOW, "Gr\xFC\xDF");
    auto* text = static_cast<QPlainTextEdit*>(messages());
    EXPECT_TRUE(text->isReadOnly());
    // The line break stands between the messages; none follows the last one.
    EXPECT_EQ(text->toPlainText(), QStringLiteral("You pressed key # 65\nGr\u00fc\u00df"));
    platform.clearTextWindow(MESSAGE_WINDOW);
    EXPECT_TRUE(text->toPlainText().isEmpty());

    platform.setStatusText(STATUS_SLOT_MOUSE, "L:    7");
    platform.setStatusText(3, "ignored");
    // The labels are searched by their text because the test does not know which of them belongs
    // to the slot; a match found early is kept through the rest of the loop.
    bool shown = false;
    for (QLabel* label : platform.frame().statusBar()->findChildren<QLabel*>()) {
        shown = shown || label->text() == QStringLiteral("L:    7");
    }
    EXPECT_TRUE(shown);
}

// Builds its own platform instead of using FrameTest, so that the menu is there before the first
// window opens. The windows are opened before and after the frame is shown, and both kinds must be
// listed. The map's title has blanks around it, but its entry is found without them.
TEST(WindowsMenu, ListsTheChildWindowsAndChoosingOneActivatesIt) {
    QtPlatform platform;
    platform.addMenu(6, "&Windows", MENU_ENABLED, {});
    platform.appendMenuItem(6, MENU_ENABLED, "Full Screen", {});
    platform.openTextWindow(MESSAGE_WINDOW, "Debug window");
    platform.openMapWindow(MAP_WINDOW);
    platform.frame().show();
    platform.configureMapWindow(MAP_WINDOW, " Railway map ");
    platform.openTextWindow(18, "Flatten Switches");
    QAction* debug = menuAction(platform.frame(), QStringLiteral("&Windows"), QStringLiteral("Debug window"));
    QAction* map = menuAction(platform.frame(), QStringLiteral("&Windows"), QStringLiteral("Railway map"));
    ASSERT_NE(debug, nullptr);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(menuAction(platform.frame(), QStringLiteral("&Windows"), QStringLiteral("Flatten Switches")), nullptr);
    // The program's own item keeps its place: item 1 is still Full Screen.
    EXPECT_EQ(platform.frame().menuBar()->actions().at(0)->menu()->actions().at(0)->text(),
              QStringLiteral("Full Screen"));

    // Both directions are tried, so neither result can come from the window that happened to be
    // active before.
    debug->trigger();
    EXPECT_EQ(platform.activeWindow(), MESSAGE_WINDOW);
    map->trigger();
    EXPECT_EQ(platform.activeWindow(), MAP_WINDOW);

    platform.closeTextWindow(18);
    // Objects given to deleteLater outlive an ordinary turn of the event loop made from here, so
    // the deferred deletions are carried out explicitly before the menu is searched.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(menuAction(platform.frame(), QStringLiteral("&Windows"), QStringLiteral("Flatten Switches")), nullptr);
}

// Writing to a closed window and closing it again must do nothing, and the number may then be used
// for a new window.
TEST_F(FrameTest, AClosedTextWindowGoesAndOpensAgainEmpty) {
    platform.openTextWindow(18, "Flatten Switches");
    platform.writeMessageLine(18, "Flatten.0=1000");
    ASSERT_NE(platform.windowWidget(18), nullptr);
    platform.closeTextWindow(18);
    EXPECT_EQ(platform.windowWidget(18), nullptr);
    platform.writeMessageLine(18, "goes nowhere");
    platform.closeTextWindow(18);
    platform.closeTextWindow(MAP_WINDOW);   // not a text window: stays
    EXPECT_NE(map(), nullptr);

    // The same number gets a new, empty window: neither the line from before the closing nor the
    // one written while it was closed may appear.
    platform.openTextWindow(18, "Flatten Switches");
    auto* text = static_cast<QPlainTextEdit*>(platform.windowWidget(18));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().isEmpty());
    EXPECT_NE(messages(), nullptr);
}

// The left press starts the handler, which then waits for a right press inside its own call. The
// handler is taken off first, so the right press can only go to the wait. Events outside the set
// asked for are dropped, both before the handler starts and during the wait.
TEST_F(FrameTest, MouseEventsReachTheHandlerAndTheWaitGetsTheNextOne) {
    std::vector<MouseEvent> handled;
    std::optional<MouseEvent> waited;
    platform.setMouseHandler(MAP_WINDOW, EVENT_LEFT_PRESS | EVENT_RIGHT_PRESS | EVENT_MOVE,
                             [&](const MouseEvent& e) {
                                 handled.push_back(e);
                                 platform.clearMouseHandler(MAP_WINDOW, 73);
                                 // Queued before the wait begins, since no line after the wait
                                 // runs until an event has ended it.
                                 QTimer::singleShot(0, [this] {
                                     // Not in the wait's set: dropped.
                                     sendMouse(map(), QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton,
                                               Qt::NoButton);
                                     sendMouse(map(), QEvent::MouseButtonPress, {30, 40}, Qt::RightButton,
                                               Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier);
                                 });
                                 waited = platform.waitForMouseEvent(EVENT_RIGHT_PRESS);
                             });
    sendMouse(map(), QEvent::MouseButtonRelease, {1, 1}, Qt::LeftButton, Qt::NoButton);   // not in the set
    sendMouse(map(), QEvent::MouseButtonPress, {12, 34}, Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    // The value is set only when the nested wait has returned, so by then the handler has recorded
    // its event too.
    ASSERT_TRUE(processEventsUntil([&] { return waited.has_value(); }));
    ASSERT_EQ(handled.size(), 1u);
    EXPECT_EQ(handled[0].window, MAP_WINDOW);
    EXPECT_EQ(handled[0].event, EVENT_LEFT_PRESS);
    // The key state joins the held buttons and the modifier keys; in a press the pressed button
    // already counts as held.
    EXPECT_EQ(handled[0].keyState, KEY_STATE_LEFT | KEY_STATE_SHIFT);
    EXPECT_EQ(handled[0].x, 12);
    EXPECT_EQ(handled[0].y, 34);
    EXPECT_EQ(waited->event, EVENT_RIGHT_PRESS);
    EXPECT_EQ(waited->keyState, KEY_STATE_RIGHT | KEY_STATE_SHIFT | KEY_STATE_CONTROL);
    EXPECT_EQ(waited->x, 30);
    EXPECT_EQ(waited->y, 40);
}

// The event code follows the button that changed, the key state the buttons still held. A release
// therefore has the state 0, while a move has no button of its own but still reports the left one
// as held.
TEST_F(FrameTest, EventCodesOfEveryGesture) {
    struct Case {
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        int event;
        int keyState;
    } cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, EVENT_LEFT_PRESS, KEY_STATE_LEFT},
        {QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, EVENT_LEFT_RELEASE, 0},
        {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, EVENT_LEFT_DOUBLE, KEY_STATE_LEFT},
        {QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, EVENT_RIGHT_PRESS, KEY_STATE_RIGHT},
        {QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, EVENT_RIGHT_RELEASE, 0},
        {QEvent::MouseButtonDblClick, Qt::RightButton, Qt::RightButton, EVENT_RIGHT_DOUBLE, KEY_STATE_RIGHT},
        {QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, EVENT_MOVE, KEY_STATE_LEFT},
    };
    for (const Case& c : cases) {
        std::optional<MouseEvent> got;
        // The timer fires inside the wait below, which ends in the same round of the loop, so
        // capturing the case by reference is enough.
        QTimer::singleShot(0, [&] { sendMouse(map(), c.type, {3, 4}, c.button, c.buttons); });
        got = platform.waitForMouseEvent(127);
        EXPECT_EQ(got->event, c.event);
        EXPECT_EQ(got->keyState, c.keyState) << c.event;
    }
}

// Closing must end a wait that is already running, and a wait begun afterwards must throw too.
// Nothing is queued for the second one, so it would block for good if it did not look at the
// closed state.
TEST_F(FrameTest, ClosingTheFrameEndsTheMouseWaitWithShutdown) {
    QTimer::singleShot(0, [this] { platform.frame().close(); });
    EXPECT_THROW(platform.waitForMouseEvent(EVENT_LEFT_PRESS), Shutdown);
    EXPECT_TRUE(platform.closed());
    EXPECT_THROW(platform.waitForMouseEvent(EVENT_LEFT_PRESS), Shutdown);
}

// The press starts the handler, which waits for a left press. The timer of 0 ms then runs inside
// that wait and begins the command's wait, and the one of 10 ms closes the frame while both are
// pending. The inner wait has to unwind first because its loop runs on top of the outer one, which
// gives "command" before "handler".
TEST_F(FrameTest, NestedWaitsEndInnermostFirstOnClose) {
    // The map handler waits for the mouse; a command chosen meanwhile waits inside that wait.
    std::vector<std::string> ended;
    bool handlerReturned = false;
    platform.setMouseHandler(MAP_WINDOW, EVENT_LEFT_PRESS, [&](const MouseEvent&) {
        QTimer::singleShot(0, [&] {
            // Caught within the timer's callback, because Qt does not support exceptions that pass
            // through its own event dispatch.
            try {
                platform.waitForMouseEvent(EVENT_RIGHT_PRESS);
            } catch (const Shutdown&) {
                ended.push_back("command");
            }
            // Closes the frame once more after the command has ended; the order expected at the
            // end has no further entry from it.
            QTimer::singleShot(0, [this] { platform.frame().close(); });
        });
        QTimer::singleShot(10, [this] { platform.frame().close(); });
        try {
            platform.waitForMouseEvent(EVENT_LEFT_PRESS);
        } catch (const Shutdown&) {
            ended.push_back("handler");
            handlerReturned = true;
            // Thrown on to the platform, which called the handler; the flag is set before this so
            // that the loop outside sees that the handler is through.
            throw;
        }
    });
    sendMouse(map(), QEvent::MouseButtonPress, {1, 1}, Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(processEventsUntil([&] { return handlerReturned; }));
    EXPECT_EQ(ended, (std::vector<std::string>{"command", "handler"}));
}

// Menus go by their number, not their place: menu 8 is the second entry of the bar. Items count
// from 1 with separators included, so item 4 is "Close", at index 3 of the Qt list. Item 0 stands
// for the menu's own entry, which for menu 8 is the command itself.
TEST_F(FrameTest, MenusItemsAndStates) {
    int chosen = 0;
    platform.addMenu(1, "&File", MENU_ENABLED, nullptr);
    platform.appendMenuItem(1, MENU_ENABLED, "&New Railway", [&] { chosen = 1; });
    platform.appendMenuItem(1, MENU_GREY, "&Save Railway", [&] { chosen = 2; });
    platform.appendMenuItem(1, MENU_SEPARATOR, " ", nullptr);
    platform.appendMenuItem(1, MENU_ENABLED, "Close", [&] { chosen = 4; });
    platform.addMenu(8, "1", MENU_GREY, [&] { chosen = 8; });

    QMenuBar* bar = platform.frame().menuBar();
    const QList<QAction*> entries = bar->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0]->text(), QStringLiteral("&File"));
    ASSERT_TRUE(entries[0]->menu());
    EXPECT_EQ(entries[1]->menu(), nullptr);   // a command of its own on the menu bar
    EXPECT_FALSE(entries[1]->isEnabled());
    const QList<QAction*> items = entries[0]->menu()->actions();
    ASSERT_EQ(items.size(), 4);
    EXPECT_TRUE(items[0]->isEnabled());
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_TRUE(items[2]->isSeparator());

    // States change on the existing actions, so the lists fetched above stay valid and show the
    // new values.
    platform.setMenuItemState(1, 2, MENU_ENABLED);
    platform.setMenuItemState(1, 4, MENU_GREY);   // counted past the separator
    platform.setMenuItemState(1, 5, MENU_GREY);   // past the end: nothing
    platform.setMenuItemState(9, 0, MENU_GREY);   // no such menu: nothing
    platform.setMenuItemState(8, 0, MENU_ENABLED);
    EXPECT_TRUE(items[1]->isEnabled());
    EXPECT_FALSE(items[3]->isEnabled());
    EXPECT_TRUE(entries[1]->isEnabled());
    platform.setMenuItemState(1, 0, MENU_GREY);
    EXPECT_FALSE(entries[0]->isEnabled());

    // This item began grey, and Qt ignores the trigger of a disabled action; that it runs now
    // shows that enabling it took effect.
    items[1]->trigger();
    ASSERT_TRUE(processEventsUntil([&] { return chosen == 2; }));
    entries[1]->trigger();
    ASSERT_TRUE(processEventsUntil([&] { return chosen == 8; }));
}

// The exception of a command must stop at the platform: it becomes one message line, and the next
// command runs as usual.
TEST_F(FrameTest, ACommandThatRunsOutOfMemoryEndsWithAMessageAndTheProgramGoesOn) {
    int after = 0;
    platform.addMenu(1, "&File", MENU_ENABLED, nullptr);
    platform.appendMenuItem(1, MENU_ENABLED, "&Read Railway", [] { throw std::bad_alloc(); });
    platform.appendMenuItem(1, MENU_ENABLED, "Close", [&] { after = 1; });
    const QList<QAction*> items = platform.frame().menuBar()->actions()[0]->menu()->actions();
    items[0]->trigger();
    auto* text = qobject_cast<QPlainTextEdit*>(messages());
    ASSERT_NE(text, nullptr);
    // Waits only for one word of the message; the comparison after it takes the whole window, so
    // any additional line would fail.
    ASSERT_TRUE(processEventsUntil([&] { return text->toPlainText().contains(QStringLiteral("memory")); }));
    EXPECT_EQ(text->toPlainText(),
              QStringLiteral("There is not enough memory for this command; it was ended. The railway in memory is "
                             "kept."));
    items[1]->trigger();
    ASSERT_TRUE(processEventsUntil([&] { return after == 1; }));
}

// A Windows identifier has the language in its low ten bits and the regional variant above them:
// German is 0x07, which gives 0x407, 0x807 and 0xC07 for variants 1, 2 and 3. The C locale names
// no language and falls back to 0x409, English of the United States.
TEST(SystemLanguage, WindowsIdentifiers) {
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        int id;
    } cases[] = {
        {QLocale::German, QLocale::Germany, 0x407},   {QLocale::German, QLocale::Austria, 0xC07},
        {QLocale::German, QLocale::Switzerland, 0x807}, {QLocale::English, QLocale::UnitedStates, 0x409},
        {QLocale::English, QLocale::UnitedKingdom, 0x809}, {QLocale::French, QLocale::France, 0x40C},
        {QLocale::Italian, QLocale::Italy, 0x410},    {QLocale::Spanish, QLocale::Spain, 0xC0A},
        {QLocale::Dutch, QLocale::Netherlands, 0x413}, {QLocale::C, QLocale::AnyTerritory, 0x409},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(windowsLanguageId(QLocale(c.language, c.territory)), c.id)
            << QLocale(c.language, c.territory).name().toStdString();
    }
}

// One form separates its entries by double semicolons, the other gives descriptions and patterns
// in turn between bars. Patterns are repeated in capitals, since file names may be case-sensitive,
// and "*.*" becomes "*", because Qt would otherwise leave out names without a dot. A bare pattern
// serves as its own description.
TEST(FileFilters, BothFormsBecomeQtFilters) {
    struct Case {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"Scasm files (*.scm);;Text files (*.txt);;All files(*.*)",
         {"Scasm files (*.scm *.SCM)", "Text files (*.txt *.TXT)", "All files (*)"}},
        {"Bitmap files (*.bmp)|*.bmp|All files(*.*)|*.*|",
         {"Bitmap files (*.bmp *.BMP)", "All files (*)"}},
        {"*.geo", {"*.geo (*.geo *.GEO)"}},
        {"", {"* (*)"}},
    };
    for (const Case& c : cases) EXPECT_EQ(qtFileFilters(c.filter), c.expected) << c.filter;
}

// With wine on the search path the command could really start, and the result would depend on the
// machine, so the test is skipped there.
TEST_F(FrameTest, CommandsRunOnlyThroughWine) {
    if (!QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty() ||
        !QStandardPaths::findExecutable(QStringLiteral("wine64")).isEmpty()) {
        GTEST_SKIP() << "wine is installed";
    }
    // Without fallback folders an interpreter cannot be found outside the search path either; the
    // failure then shows as a negative result.
    platform.setInterpreterFallbackFolders({});
    EXPECT_LT(platform.runCommandLine("Veltomaker.bat", {}), 0);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Counts and passes the event on; the base class returns false, so the widget still gets its
    // event and paints.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(FrameTest, TheMapRepaintsOnceForAWholeRedrawNotOncePerLine) {
    // Paints left over from showing the frame are done before the counter is installed, otherwise
    // they would be counted.
    processPendingEvents();
    PaintCounter counter;
    map()->installEventFilter(&counter);
    Canvas& canvas = platform.canvas();
    canvas.setDrawColour(0xFFFFFF);
    // The lines sweep the width: k = 0 draws from (0, 0) to (400, 300), k = 399 from (399, 0) to
    // (1, 300), and then the pattern repeats. Each line changes the image, but the update requests
    // must merge into a single paint.
    for (int k = 0; k < 2000; ++k) {   // a redraw of many lines, without a turn of the event loop
        canvas.moveTo(k % 400, 0);
        canvas.lineTo(400 - k % 400, 300);
    }
    processPendingEvents();
    // A second turn, so that a paint requested during the first one would be counted as well.
    processPendingEvents();
    EXPECT_EQ(counter.paints, 1);
    map()->removeEventFilter(&counter);
}

// A missing page is refused before a help window is made, so no empty window is left behind.
TEST_F(FrameTest, BrowserIsNotAskedForAMissingPage) {
    EXPECT_FALSE(platform.openInBrowser("/nonexistent/quenda/page.html"));
    EXPECT_EQ(platform.helpWindow(), nullptr);
}

// The shipped pages in the program's own help window: the page, a link followed and back again.
TEST_F(FrameTest, HelpPagesOpenInTheProgramsOwnWindowInBothLanguages) {
    // The second round starts with the help window of the first still there, so opening a page
    // must also work when the window already exists.
    for (const char* folder : {"Documentation", "Dokumentation"}) {
        SCOPED_TRACE(folder);
        const std::string page = std::string(QUENDA_SOURCE_DIR) + "/resources/" + folder + "/Quenda.htm";
        ASSERT_TRUE(platform.openInBrowser(page));
        HelpWindow* help = platform.helpWindow();
        ASSERT_NE(help, nullptr);
        processPendingEvents();
        EXPECT_TRUE(help->isVisible());
        QTextBrowser& browser = help->browser();
        EXPECT_TRUE(browser.source().toLocalFile().endsWith(QStringLiteral("/Quenda.htm")));
        EXPECT_TRUE(browser.toPlainText().contains(QStringLiteral("Quenda")));
        // Follow the first link to another local page, then go back.
        const QString html = browser.toHtml();
        // Finds the end of the first link and steps back to its opening quote. In href="a.htm" the
        // dot is at 7 and the quote at 5, so start is 6 and the length 7 + 4 - 6 = 5, which gives
        // a.htm. A link with a fragment is passed over, as its quote does not follow the ending
        // directly.
        const qsizetype at = html.indexOf(QStringLiteral(".htm\""));
        ASSERT_GT(at, 0);
        const qsizetype start = html.lastIndexOf(QLatin1Char('"'), at) + 1;
        // The link is relative to the page, so it is resolved against the page's own address
        // before it is opened.
        const QUrl link = browser.source().resolved(QUrl(html.mid(start, at + 4 - start)));
        browser.setSource(link);
        processPendingEvents();
        EXPECT_EQ(browser.source(), link);
        EXPECT_FALSE(browser.toPlainText().isEmpty());
        EXPECT_TRUE(browser.isBackwardAvailable());
        browser.backward();
        EXPECT_TRUE(browser.source().toLocalFile().endsWith(QStringLiteral("/Quenda.htm")));
    }
}

}  // namespace
}  // namespace quenda
