// The scripted platform: answers are applied as a user would give them, and every gap in a script
// fails with a message that names what was missing instead of hanging.

#include <gtest/gtest.h>

#include <new>

#include "scripted_platform.h"

namespace quenda {
namespace {

// The tests below depend on these ids, states and the caption "Form". 1003 and button 7 are
// disabled so that an answer touching them can be refused, 1005 and 1006 stand together so that
// checking one clears the other, and 1007 has exactly two items so that item 3 is one too many.
const char* const FORM = R"(dialog 600 "Form" "Formular"
edit 1002 "" ""
edit 1003 disabled "" ""
check 1004 "c" "c"
radio 1005 checked "r1" "r1"
radio 1006 "r2" "r2"
combo 1007 "" ""
item "one" "eins"
item "two" "zwei"
text 1008 "label" "Beschriftung"
push 1 "OK" "OK"
push 7 disabled "More" "Mehr"
)";

// The test framework builds a new fixture for each test, so no queued answer, menu or record
// passes from one test to the next.
class Scripted : public ::testing::Test {
protected:
    Scripted() {
        std::string error;
        resources = *parseDialogResources(FORM, &error);
        // The dialog is built from a pointer into the map, so resources must be filled first. It
        // is also declared before dialog, and is therefore destroyed after it.
        dialog = Dialog(&resources.at(600), Language::English);
    }

    // The text of the ScriptError that running the dialog with this answer gives.
    std::string failure(DialogAnswer answer) {
        // Queues one answer and runs the dialog once. Calling this repeatedly works only if a
        // refused answer has left the queue too; otherwise the next call would report the previous
        // answer's fault.
        platform.answer(600, std::move(answer));
        try {
            platform.runDialog(dialog);
        } catch (const ScriptError& e) {
            return e.what();
        }
        // Reached only when the answer was accepted; the plain OK check looks for this text.
        return "no error";
    }

    std::map<int, DialogResource> resources;
    Dialog dialog;
    ScriptedPlatform platform;
};

TEST_F(Scripted, AppliesAnAnswerAndRecordsTheDialogAsTheProgramFilledIt) {
    // Stands for the program filling the field before it shows the dialog. The text differs from
    // the typed one so that the checks can tell the state before the answer from the state after
    // it.
    setControlText(dialog, 1002, "filled");
    std::string seenByInspect;
    DialogAnswer a;
    a.texts = {{1002, "typed"}};
    a.flags = {{1004, true}, {1006, true}};
    // List items count from 1: 2 chooses "two".
    a.selections = {{1007, 2}};
    // Must run before the answer's texts are applied: it reads "filled", not "typed".
    a.inspect = [&](const Dialog& d) { seenByInspect = getControlText(d, 1002); };
    platform.answer(600, a);

    EXPECT_EQ(platform.runDialog(dialog), BUTTON_OK);
    EXPECT_EQ(seenByInspect, "filled");
    EXPECT_EQ(getControlText(dialog, 1002), "typed");
    EXPECT_TRUE(getControlFlag(dialog, 1004));
    EXPECT_TRUE(getControlFlag(dialog, 1006));
    EXPECT_FALSE(getControlFlag(dialog, 1005));   // its group cleared
    EXPECT_EQ(getListSelection(dialog, 1007), 2);
    EXPECT_EQ(getControlText(dialog, 1007), "two");   // a combo shows the chosen item

    // An assertion that ends the test, because the next line indexes element 0.
    ASSERT_EQ(platform.shownDialogs().size(), 1u);
    // The record holds the dialog's state from before the answer, although the dialog itself
    // already reads "typed".
    EXPECT_EQ(getControlText(platform.shownDialogs()[0].asShown, 1002), "filled");
    EXPECT_EQ(platform.shownDialogIds(), std::vector<int>{600});
    EXPECT_TRUE(platform.unusedAnswers().empty());
}

TEST_F(Scripted, AnswersAreUsedOnceEachInOrder) {
    platform.answer(600, {{1002, "first"}}, BUTTON_OK);
    platform.answer(600, {}, BUTTON_CANCEL);
    platform.answer(600, {}, BUTTON_CANCEL);
    EXPECT_EQ(platform.runDialog(dialog), BUTTON_OK);
    EXPECT_EQ(platform.runDialog(dialog), BUTTON_CANCEL);   // the close box always exists
    // Three answers were queued and two runs took one each, so one entry for dialog 600 is left.
    EXPECT_EQ(platform.unusedAnswers(), std::vector<int>{600});
    // The second answer names no texts, so it leaves what the first one typed.
    EXPECT_EQ(getControlText(dialog, 1002), "first");
}

TEST_F(Scripted, NotShownAppliesNothing) {
    DialogAnswer a;
    a.texts = {{1002, "lost"}};
    // This value in place of a button makes the run return it without applying the answer, so 1002
    // keeps its empty text from the form.
    a.button = DIALOG_NOT_SHOWN;
    platform.answer(600, a);
    EXPECT_EQ(platform.runDialog(dialog), DIALOG_NOT_SHOWN);
    EXPECT_EQ(getControlText(dialog, 1002), "");
    // A dialog without a resource gives the same result, even though no answer is queued for it;
    // it does not raise a script error.
    Dialog none;
    EXPECT_EQ(platform.runDialog(none), DIALOG_NOT_SHOWN);
}

TEST_F(Scripted, ScriptFaultsNameTheDialogAndControl) {
    EXPECT_NE(failure({}).find("no error"), std::string::npos);   // the plain OK works

    // The answers are filled by position: texts, button, flags, selections, then a last member
    // left empty. Reordering the members of DialogAnswer would change what these rows mean.
    struct Case {
        DialogAnswer answer;
        const char* expected;
    } cases[] = {
        {{{{4000, "x"}}, BUTTON_OK, {}, {}, {}}, "control 4000, which the dialog does not have"},
        {{{{1003, "x"}}, BUTTON_OK, {}, {}, {}}, "control 1003, which is disabled"},
        {{{{1008, "x"}}, BUTTON_OK, {}, {}, {}}, "control 1008, which is a text"},
        {{{{1004, "x"}}, BUTTON_OK, {}, {}, {}}, "which is a check box"},
        {{{}, BUTTON_OK, {{1002, true}}, {}, {}}, "checks control 1002, which is an edit"},
        {{{}, BUTTON_OK, {}, {{1007, 3}}, {}}, "selects item 3 of control 1007, which has 2 items"},
        {{{}, BUTTON_OK, {}, {{1004, 1}}, {}}, "which is a check box"},
        {{{}, 9, {}, {}, {}}, "presses button 9, which the dialog does not have"},
        {{{}, 7, {}, {}, {}}, "presses button 7, which is grey"},
    };
    for (Case& c : cases) {
        std::string message = failure(c.answer);
        // Whatever the fault, the message must carry both the id and the caption, so that a
        // failing script can be traced to its dialog.
        EXPECT_NE(message.find("dialog 600 \"Form\""), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
    }
}

TEST_F(Scripted, EveryEmptyQueueFailsInsteadOfWaiting) {
    // Turns a ScriptError into its text. Any other exception passes through and fails the test.
    auto messageOf = [](const std::function<void()>& action) {
        try {
            action();
        } catch (const ScriptError& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_NE(messageOf([&] { platform.runDialog(dialog); })
                  .find("dialog 600 \"Form\" was shown, but no answer is queued"),
              std::string::npos);
    EXPECT_NE(messageOf([&] { platform.waitForMouseEvent(EVENT_LEFT_PRESS); })
                  .find("the mouse queue is empty"),
              std::string::npos);
    EXPECT_NE(messageOf([&] { platform.chooseFileToOpen("Read railway", "*.txt", ""); })
                  .find("file dialog \"Read railway\""),
              std::string::npos);
    // A key without a handler is an error, whereas a mouse event that no handler takes just
    // returns false.
    EXPECT_NE(messageOf([&] { platform.deliverKey('A'); }).find("no key handler"),
              std::string::npos);
}

TEST_F(Scripted, MouseWaitSkipsEventsOutsideItsSetAndRunsQueuedActions) {
    std::vector<std::string> order;
    platform.queueMouse({MAP_WINDOW, EVENT_MOVE, 0, 1, 1});
    platform.queueDuringWait([&] { order.push_back("action"); });
    platform.queueMouse({MAP_WINDOW, EVENT_RIGHT_PRESS, KEY_STATE_SHIFT, 5, 6});
    platform.queueMouse({MAP_WINDOW, EVENT_LEFT_PRESS, 0, 7, 8});

    // The move is outside the set and is skipped, the action runs, and the right press comes back
    // with its shift state. The left press stays queued for the second wait, which returns it with
    // y 8.
    MouseEvent e = platform.waitForMouseEvent(EVENT_RIGHT_PRESS | EVENT_LEFT_PRESS);
    EXPECT_EQ(order, std::vector<std::string>{"action"});
    EXPECT_EQ(e.event, EVENT_RIGHT_PRESS);
    EXPECT_EQ(e.keyState, KEY_STATE_SHIFT);
    EXPECT_EQ(e.x, 5);
    EXPECT_EQ(platform.waitForMouseEvent(EVENT_LEFT_PRESS).y, 8);

    // An exception from a queued action leaves the wait unchanged, so a script can end a program
    // that is waiting for the mouse.
    platform.queueDuringWait([] { throw Shutdown{}; });
    EXPECT_THROW(platform.waitForMouseEvent(EVENT_LEFT_PRESS), Shutdown);
}

TEST_F(Scripted, MouseHandlerGetsOnlyItsEvents) {
    std::vector<int> got;
    platform.setMouseHandler(MAP_WINDOW, 73, [&](const MouseEvent& e) { got.push_back(e.event); });
    // The result tells whether a handler took the event: the mask 73 lets a move through but not a
    // left release, and another window's events do not reach this handler.
    EXPECT_TRUE(platform.deliverMouse({MAP_WINDOW, EVENT_MOVE, 0, 0, 0}));
    EXPECT_FALSE(platform.deliverMouse({MAP_WINDOW, EVENT_LEFT_RELEASE, 0, 0, 0}));
    EXPECT_FALSE(platform.deliverMouse({MESSAGE_WINDOW, EVENT_LEFT_PRESS, 0, 0, 0}));
    platform.clearMouseHandler(MAP_WINDOW, 73);
    EXPECT_FALSE(platform.deliverMouse({MAP_WINDOW, EVENT_LEFT_PRESS, 0, 0, 0}));
    EXPECT_EQ(got, std::vector<int>{EVENT_MOVE});
}

// Item positions count from 1 and include separators: New is 1, the separator 2, Save 3. Position
// 0 means the menu itself.
TEST_F(Scripted, MenusKeepTheirStatesAndRefuseWhatAUserCannotChoose) {
    int chosen = 0;
    platform.addMenu(1, "&File", MENU_ENABLED, nullptr);
    platform.appendMenuItem(1, MENU_ENABLED, "&New", [&] { chosen = 1; });
    platform.appendMenuItem(1, MENU_SEPARATOR, "", nullptr);
    platform.appendMenuItem(1, MENU_GREY, "&Save", [&] { chosen = 3; });
    // This menu has an action of its own, so choosing position 0 runs it; menu 1 was added with
    // none, and the same choice there throws.
    platform.addMenu(8, "&Redraw", MENU_ENABLED, [&] { chosen = 8; });

    // Setting a state at a place that does not exist is ignored and reading it gives -1, but
    // choosing it throws.
    platform.setMenuItemState(1, 9, MENU_ENABLED);   // past the end: nothing
    platform.setMenuItemState(5, 1, MENU_ENABLED);   // no such menu: nothing
    EXPECT_EQ(platform.menuItemState(1, 9), -1);
    EXPECT_EQ(platform.menuItemState(1, 3), MENU_GREY);
    EXPECT_EQ(platform.menuItemText(1, 1), "&New");

    platform.chooseMenu(1, 1);
    EXPECT_EQ(chosen, 1);
    platform.chooseMenu(8, 0);
    EXPECT_EQ(chosen, 8);
    EXPECT_THROW(platform.chooseMenu(1, 3), ScriptError);   // grey
    EXPECT_THROW(platform.chooseMenu(1, 2), ScriptError);   // separator
    EXPECT_THROW(platform.chooseMenu(1, 4), ScriptError);   // no item
    EXPECT_THROW(platform.chooseMenu(1, 0), ScriptError);   // not a command
    // Appending needs a menu that was added before; number 3 never was.
    EXPECT_THROW(platform.appendMenuItem(3, MENU_ENABLED, "x", nullptr), ScriptError);

    platform.setMenuItemState(1, 3, MENU_ENABLED);
    platform.chooseMenu(1, 3);
    EXPECT_EQ(chosen, 3);
    platform.setMenuItemState(1, 2, MENU_ENABLED);   // a separator stays one
    EXPECT_THROW(platform.chooseMenu(1, 2), ScriptError);
    platform.setMenuItemState(1, 0, MENU_GREY);      // the whole menu
    // Item 1 was not greyed itself, but a grey menu blocks its items.
    EXPECT_THROW(platform.chooseMenu(1, 1), ScriptError);
}

TEST_F(Scripted, RecordsWhatTheProgramDid) {
    platform.openTextWindow(MESSAGE_WINDOW, "Debug window");
    platform.writeMessageLine(MESSAGE_WINDOW, "one");
    // Goes to another window, so messageLines does not list it.
    platform.writeMessageLine(MAP_WINDOW, "elsewhere");
    platform.setStatusText(STATUS_SLOT_MOUSE, "waiting");
    platform.setCommandResult(3);
    EXPECT_EQ(platform.runCommandLine("Veltomaker.bat", {}), 3);
    platform.setBrowserAvailable(false);
    // The failed attempt opens no page but still appears in calls.
    EXPECT_FALSE(platform.openInBrowser("x.htm"));
    // A queued empty answer makes the file dialog return no file; with nothing queued it would
    // throw.
    platform.answerFileDialog(std::nullopt);
    EXPECT_EQ(platform.chooseFileToOpen("T", "*.txt", "a.txt"), std::nullopt);

    EXPECT_EQ(platform.messageLines(), std::vector<std::string>{"one"});
    EXPECT_EQ(platform.windowTitle(MESSAGE_WINDOW), "Debug window");
    EXPECT_EQ(platform.statusText(STATUS_SLOT_MOUSE), "waiting");
    EXPECT_EQ(platform.commandsRun(), std::vector<std::string>{"Veltomaker.bat"});
    EXPECT_TRUE(platform.pagesOpened().empty());
    ASSERT_EQ(platform.fileDialogs().size(), 1u);
    EXPECT_EQ(platform.fileDialogs()[0].initialName, "a.txt");
    platform.clearTextWindow(MESSAGE_WINDOW);
    EXPECT_TRUE(platform.messageLines().empty());
    // Message lines, status texts and clearing a window are not part of this list, and a window is
    // written as its number.
    EXPECT_EQ(platform.calls(), (std::vector<std::string>{"openTextWindow 17 Debug window",
                                                          "command Veltomaker.bat", "browser x.htm",
                                                          "fileDialog T"}));
}

TEST(RecordingCanvas, RecordsCallsAsText) {
    RecordingCanvas canvas;
    canvas.setDrawColour(0x0000FF);
    canvas.setLineStyle(0xF0F0);
    canvas.moveTo(-5, 70000);   // never wrapped to 16 bits
    canvas.lineTo(30, 40);
    canvas.drawRectangle(DRAW_OUTLINE, 0, 0, 9, 9);
    canvas.drawPolygon(DRAW_FILLED, {{0, 0}, {10, 0}, {5, 5}});
    canvas.selectFont("t'arial'h11w6");
    canvas.setTextAngle(900);
    canvas.drawText("ABC");
    canvas.setBitmapResult(-1);
    EXPECT_EQ(canvas.showBitmapFile("a.bmp", 10, 20), -1);
    EXPECT_EQ(canvas.calls(),
              (std::vector<std::string>{"colour 0x0000FF", "style 0xF0F0", "move -5 70000",
                                        "line 30 40", "rect 2 0 0 9 9", "polygon 3 0 0 10 0 5 5",
                                        "font t'arial'h11w6", "angle 900", "text ABC",
                                        "bitmap a.bmp 10 20"}));
    // Stops storing the texts but not the counting: the ten calls above stay, and the two below
    // raise the count to 12.
    canvas.setKeepCalls(false);
    canvas.lineTo(1, 1);
    canvas.clearWindow(0);
    EXPECT_EQ(canvas.calls().size(), 10u);
    EXPECT_EQ(canvas.callCount(), 12);
}

TEST(ScriptedCommands, ACommandKeyOrMouseEventThatRunsOutOfMemoryEndsWithAMessage) {
    // Each language gets its own platform, so the message list starts empty both times.
    for (int language : {0x409, LANGUAGE_ID_GERMAN}) {
        ScriptedPlatform platform;
        platform.setLanguage(language);
        platform.addMenu(1, "&File", MENU_ENABLED, nullptr);
        // All three handlers throw, and the platform must catch this where it calls them and write
        // a message instead.
        platform.appendMenuItem(1, MENU_ENABLED, "&Read Railway", [] { throw std::bad_alloc(); });
        platform.setKeyHandler([](int) { throw std::bad_alloc(); });
        platform.setMouseHandler(MAP_WINDOW, EVENT_LEFT_PRESS, [](const MouseEvent&) { throw std::bad_alloc(); });
        EXPECT_NO_THROW(platform.chooseMenu(1, 1));
        EXPECT_NO_THROW(platform.deliverKey('A'));
        EXPECT_NO_THROW(platform.deliverMouse({MAP_WINDOW, EVENT_LEFT_PRESS, 1, 5, 5}));
        const std::string message =
            language == LANGUAGE_ID_GERMAN
                ? "F\xfcr diesen Befehl reicht der Speicher nicht; er wurde beendet. Die Bahn im Speicher bleibt "
                  "erhalten."
                : "There is not enough memory for this command; it was ended. The railway in memory is kept.";
        // One line each for the menu command, the key and the mouse event.
        EXPECT_EQ(platform.messageLines(), std::vector<std::string>(3, message));
    }
}

}  // namespace
}  // namespace quenda
