#pragma once
// The scripted platform: answers the program from a script and records what the program did.
// - Dialog answers are queued per dialog id and used once each, in order. A dialog shown with no
//   answer queued, a control id the resource lacks, or an answer naming a control the dialog does not
//   have fails the test (ScriptError).
// - Mouse events and keys are queued; a wait with nothing left in its queue throws ScriptError, so
//   no test can hang.
// - Records: message-window lines, status texts, menus and their states, dialogs shown (as the
//   program filled them, before the answer was applied), commands run, pages opened, file errors,
//   and every drawing call (RecordingCanvas).
// - calls() lists the window, menu-state, handler and dialog calls in the order the program made
//   them ("openTextWindow 17 Debug window", "closeTextWindow 18", "openMapWindow 16",
//   "maximizeWindow 16", "activateWindow 16", "configureMapWindow 16  Railway map ",
//   "setAboutText Velto 1.16",
//   "setMouseHandler 16 73", "clearMouseHandler 16 73", "setKeyHandler", "addMenu 1 File",
//   "appendMenuItem 1 4 &New", "setMenuItemState 2 0 1", "dialog 328 1", "fileDialog TITLE",
//   "command Veltomaker.bat", "browser PATH", "fileError MESSAGE"), for tests of an order of steps.
//
// A dialog answer with button DIALOG_NOT_SHOWN makes runDialog give DIALOG_NOT_SHOWN without
// applying anything (the dialog could not be shown). An answer's texts go to edit and combo
// controls, its flags to check boxes and radio buttons, its selections to lists and combos
// (a combo's edit text becomes the chosen item); a disabled control, a grey push button or a
// button that the dialog lacks (other than BUTTON_CANCEL, the close box) fails the test.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "platform/recording_canvas.h"

namespace quenda {

struct ScriptError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DialogAnswer {
    std::vector<std::pair<int, std::string>> texts;   // edit texts (combo: its edit text)
    int button = BUTTON_OK;
    std::vector<std::pair<int, bool>> flags;          // check boxes and radio buttons
    std::vector<std::pair<int, int>> selections;      // list / combo selections, 1-based
    // Runs on the dialog as the program filled it, before the answer is applied.
    std::function<void(const Dialog&)> inspect;
};

struct ShownDialog {
    int id = 0;
    Dialog asShown;       // the record as the program filled it
    int button = 0;       // the answer's button
};

struct MenuItemRecord {
    std::string text;
    int state = 0;
    MenuCommand command;
    bool separator = false;           // created with MENU_SEPARATOR
};

struct MenuRecord {
    std::string title;
    int state = 0;
    MenuCommand command;              // menu-bar entries that are a command of their own
    std::vector<MenuItemRecord> items;
};

class ScriptedPlatform : public Platform {
public:
    ScriptedPlatform();

    // --- the script ---
    void answer(int dialogId, std::vector<std::pair<int, std::string>> texts, int button);
    void answer(int dialogId, DialogAnswer answer);
    void answerFileDialog(std::optional<std::string> path);   // nothing = cancelled
    void queueMouse(MouseEvent event);
    void queueKey(int code);
    // An action that runs when a mouse wait reaches it in the mouse queue (choosing a menu during a
    // mouse tool, or throwing Shutdown as a closing frame does); the wait then goes on.
    void queueDuringWait(std::function<void()> action);
    void setLanguage(int languageId);                          // default 0x409 (English)
    void setMapWindowExtent(std::optional<WindowExtent> extent); // default 1000 x 700
    void setBrowserAvailable(bool available);                  // default true
    void setCommandResult(int exitCode);                       // what runCommandLine gives, default 0
    // The lines the command writes while it runs, and what it does besides (making files, ...).
    void setCommandOutput(std::vector<std::string> lines);
    void setCommandEffect(std::function<void()> effect);
    void setCommandCodePage(int codePage);                     // default 437
    // Answers a dialog shown with no answer queued for it (instead of failing): the function gets
    // the dialog as the program filled it. An empty function restores the failure.
    void answerUnscripted(std::function<DialogAnswer(const Dialog&)> fallback) { fallback_ = std::move(fallback); }
    // Gives the event for a mouse wait that finds the queue empty (instead of failing).
    void answerUnscriptedMouse(std::function<MouseEvent(int eventSet)> fallback) { mouseFallback_ = std::move(fallback); }
    // Drops every queued dialog answer, file-dialog answer, mouse event and key.
    void forgetScript();
    // Dialogs still queued at the end of a test are a fault of the test; this lists them.
    std::vector<int> unusedAnswers() const;

    // --- driving the program as the platform does ---
    // Delivers a mouse event to the registered handler (false when none is registered for it).
    bool deliverMouse(const MouseEvent& event);
    // Delivers every queued key, one at a time, to the key handler.
    void deliverKeys();
    void deliverKey(int code);
    // The user closes the frame: the close question (if one is set) decides; true when the frame
    // closed. From then on every wait and dialog throws Shutdown, as on the real frame.
    bool closeFrame();
    bool closed() const { return closed_; }
    // Runs a menu item's command (item numbers from 1, separators counted); menu entries 8-15 are
    // chosen with item 0.
    void chooseMenu(int menu, int item);

    // --- the record ---
    std::vector<std::string> messageLines(int window = MESSAGE_WINDOW) const;
    std::string statusText(int slot) const;
    std::string aboutText() const { return about_; }
    const std::vector<ShownDialog>& shownDialogs() const { return shown_; }
    std::vector<int> shownDialogIds() const;
    const std::map<int, MenuRecord>& menus() const { return menus_; }
    int menuItemState(int menu, int item) const;               // -1 when there is no such item
    std::string menuItemText(int menu, int item) const;
    const std::vector<std::string>& commandsRun() const { return commands_; }
    const std::vector<std::string>& pagesOpened() const { return pages_; }
    const std::vector<std::string>& fileErrors() const { return fileErrors_; }
    std::vector<int> openedWindows() const { return windows_; }
    std::string windowTitle(int number) const;                 // "" for a window never opened
    const std::vector<std::string>& calls() const { return calls_; }
    void clearCalls() { calls_.clear(); }
    // Forgets what the program did so far (calls, lines, status texts, dialogs shown, commands,
    // pages, file errors, file dialogs, drawing calls); the script, menus and handlers stay.
    void clearRecord();
    bool hasKeyHandler() const { return static_cast<bool>(keyHandler_); }
    int activeWindow() const { return active_; }
    bool hasMouseHandler() const { return static_cast<bool>(mouseHandler_); }
    int mouseHandlerEvents() const { return mouseEvents_; }
    RecordingCanvas& recordingCanvas() { return canvas_; }

    // --- Platform ---
    void openTextWindow(int number, const std::string& title) override;
    void closeTextWindow(int number) override;
    void openMapWindow(int number) override;
    void maximizeWindow(int number) override;
    std::optional<WindowExtent> configureMapWindow(int number, const std::string& title) override;
    void activateWindow(int number) override;
    void writeMessageLine(int window, const std::string& line) override;
    void clearTextWindow(int window) override;
    void setStatusText(int slot, const std::string& text) override;
    void setAboutText(const std::string& text) override;
    void showAbout() override {}
    void toggleFullScreen() override {}
    Canvas& canvas() override { return canvas_; }
    void addMenu(int menu, const std::string& title, int state, MenuCommand command) override;
    void appendMenuItem(int menu, int state, const std::string& text, MenuCommand command) override;
    void setMenuItemState(int menu, int item, int state) override;
    void setMouseHandler(int window, int eventSet, MouseHandler handler) override;
    void clearMouseHandler(int window, int eventSet) override;
    MouseEvent waitForMouseEvent(int eventSet) override;
    void setKeyHandler(KeyHandler handler) override;
    void setCloseQuestion(CloseQuestion question) override;
    int runDialog(Dialog& dialog) override;
    std::optional<std::string> chooseFileToOpen(const std::string& title, const std::string& filter,
                                                const std::string& initialName) override;
    int runCommandLine(const std::string& command, const OutputLine& outputLine) override;
    int commandCodePage() override { return codePage_; }
    bool openInBrowser(const std::string& path) override;
    void showFileError(const std::string& message) override;
    int systemLanguage() override { return language_; }

    // The titles of the file dialogs shown, with their filters and initial names.
    struct FileDialogRecord { std::string title, filter, initialName; };
    const std::vector<FileDialogRecord>& fileDialogs() const { return fileDialogs_; }

protected:
    void unknownControl(int dialogId, int controlId) override;
    void unknownDialog(int dialogId) override;

private:
    std::map<int, std::deque<DialogAnswer>> answers_;
    std::function<DialogAnswer(const Dialog&)> fallback_;
    std::function<MouseEvent(int)> mouseFallback_;
    std::deque<std::optional<std::string>> fileAnswers_;
    struct MouseItem {
        MouseEvent event;
        std::function<void()> action;   // set: run it instead of delivering an event
    };
    std::deque<MouseItem> mouseQueue_;
    std::deque<int> keyQueue_;
    int language_ = 0x409;
    std::optional<WindowExtent> extent_ = WindowExtent{1000, 700};
    bool browser_ = true;
    int commandResult_ = 0;
    std::vector<std::string> commandOutput_;
    std::function<void()> commandEffect_;
    int codePage_ = DEFAULT_COMMAND_CODE_PAGE;

    std::map<int, std::vector<std::string>> lines_;
    std::map<int, std::string> status_;
    std::string about_;
    std::vector<ShownDialog> shown_;
    std::map<int, MenuRecord> menus_;
    std::vector<std::string> commands_;
    std::vector<std::string> pages_;
    std::vector<std::string> fileErrors_;
    std::vector<FileDialogRecord> fileDialogs_;
    std::vector<int> windows_;
    std::map<int, std::string> titles_;
    std::vector<std::string> calls_;
    int active_ = 0;
    MouseHandler mouseHandler_;
    int mouseEvents_ = 0;
    KeyHandler keyHandler_;
    CloseQuestion closeQuestion_;
    bool closed_ = false;
    RecordingCanvas canvas_;
};

}  // namespace quenda
