/*
 * Plays the user and the system for a program under test: queued answers stand in for clicks and
 * typing, and the program's requests go into a record that can be read afterwards. The script
 * calls fill separate queues for dialogs (one per dialog id), file dialogs, mouse events and keys,
 * and the Platform calls take from their front, so an answer must be queued before the program
 * asks, unless a fallback supplies it. In the other direction, deliverMouse, deliverKey and
 * chooseMenu run handlers and commands that the program registered earlier. Once closeFrame has
 * succeeded, runDialog and waitForMouseEvent throw Shutdown instead of answering.
 */
#include "scripted_platform.h"

#include <algorithm>

namespace quenda {

namespace {

// The wording completes "which is ..." in the wrong-kind errors of runDialog, hence the articles.
// The switch has no default, so a compiler that checks enum switches can point out a kind added
// later; the return after it covers values outside the enumerators.
std::string kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::Text: return "a text";
        case ControlKind::Edit: return "an edit";
        case ControlKind::Check: return "a check box";
        case ControlKind::Radio: return "a radio button";
        case ControlKind::Push: return "a push button";
        case ControlKind::List: return "a list";
        case ControlKind::Combo: return "a combo box";
        case ControlKind::Group: return "a group box";
        case ControlKind::Picture: return "a picture";
    }
    return "a control";
}

std::string dialogName(const Dialog& dialog) {
    return "dialog " + std::to_string(dialog.id()) + " \"" + dialog.caption() + "\"";
}

}  // namespace

ScriptedPlatform::ScriptedPlatform() = default;

// --- the script ---

void ScriptedPlatform::answer(int dialogId, std::vector<std::pair<int, std::string>> texts,
                              int button) {
    DialogAnswer a;
    a.texts = std::move(texts);
    a.button = button;
    answer(dialogId, std::move(a));
}

// Answers queue up per dialog id and are used first in, first out. The order between different
// dialogs is not kept: answers for 120 and then 130 also serve a program that shows 130 first.
void ScriptedPlatform::answer(int dialogId, DialogAnswer a) {
    answers_[dialogId].push_back(std::move(a));
}

// An empty optional is a queued answer too and is handed to the program as it stands; it differs
// from an empty queue, which makes chooseFileToOpen throw.
void ScriptedPlatform::answerFileDialog(std::optional<std::string> path) {
    fileAnswers_.push_back(std::move(path));
}

// Mouse events and actions share one queue, so their order relative to each other is kept.
// waitForMouseEvent tells them apart by whether the action is set; here it is left empty.
void ScriptedPlatform::queueMouse(MouseEvent event) { mouseQueue_.push_back({event, {}}); }

// The action runs inside waitForMouseEvent when its turn comes, while the program is still
// waiting. The default MouseEvent beside it is not looked at.
void ScriptedPlatform::queueDuringWait(std::function<void()> action) {
    mouseQueue_.push_back({MouseEvent{}, std::move(action)});
}

void ScriptedPlatform::queueKey(int code) { keyQueue_.push_back(code); }

void ScriptedPlatform::setLanguage(int languageId) { language_ = languageId; }

void ScriptedPlatform::setMapWindowExtent(std::optional<WindowExtent> extent) { extent_ = extent; }

void ScriptedPlatform::setBrowserAvailable(bool available) { browser_ = available; }

void ScriptedPlatform::setCommandResult(int exitCode) { commandResult_ = exitCode; }
void ScriptedPlatform::setCommandOutput(std::vector<std::string> lines) { commandOutput_ = std::move(lines); }
void ScriptedPlatform::setCommandEffect(std::function<void()> effect) { commandEffect_ = std::move(effect); }
void ScriptedPlatform::setCommandCodePage(int codePage) { codePage_ = codePage; }

// Drops the unused answers and events alone. Handlers, fallbacks, the command result and the other
// settings stay as they were.
void ScriptedPlatform::forgetScript() {
    answers_.clear();
    fileAnswers_.clear();
    mouseQueue_.clear();
    keyQueue_.clear();
}

// An id appears once for each answer left over, so two unused answers for dialog 120 give 120
// twice. Queues emptied by runDialog stay in the map but add nothing here. File answers, mouse
// events and keys are not counted.
std::vector<int> ScriptedPlatform::unusedAnswers() const {
    std::vector<int> ids;
    for (const auto& [id, queue] : answers_) {
        for (std::size_t i = 0; i < queue.size(); ++i) ids.push_back(id);
    }
    return ids;
}

// --- driving the program ---

bool ScriptedPlatform::deliverMouse(const MouseEvent& event) {
    // The event must belong to the map window and share at least one bit with the set the handler
    // was registered for; otherwise false tells the caller that no handler ran.
    if (!mouseHandler_ || event.window != MAP_WINDOW || (event.event & mouseEvents_) == 0) {
        return false;
    }
    MouseHandler handler = mouseHandler_;   // the handler may replace itself
    runCommandKeepingTheProgram(*this, [&] { handler(event); });
    return true;
}

// Each key leaves the queue before its handler runs, so a key whose handling throws is not
// delivered again. Keys that a handler queues are delivered by this same loop, after those already
// waiting.
void ScriptedPlatform::deliverKeys() {
    while (!keyQueue_.empty()) {
        int code = keyQueue_.front();
        keyQueue_.pop_front();
        deliverKey(code);
    }
}

void ScriptedPlatform::deliverKey(int code) {
    if (!keyHandler_) {
        throw ScriptError("key " + std::to_string(code) + " delivered, but no key handler is set");
    }
    // Copied for the same reason as the mouse handler: setKeyHandler may be called from within the
    // handler, which would destroy the function object while it runs.
    KeyHandler handler = keyHandler_;
    runCommandKeepingTheProgram(*this, [&] { handler(code); });
}

// Item 0 stands for the menu title itself, and items count from 1. Anything a user could not
// choose (a missing menu or item, a grey one, a separator, an entry without a command) throws, so
// a test cannot pass by running a command that was out of reach.
void ScriptedPlatform::chooseMenu(int menu, int item) {
    auto it = menus_.find(menu);
    if (it == menus_.end()) {
        throw ScriptError("chooseMenu: menu " + std::to_string(menu) + " was never added");
    }
    MenuRecord& record = it->second;
    // A grey title blocks its items as well, whatever their own state.
    if (record.state == MENU_GREY) {
        throw ScriptError("chooseMenu: menu " + std::to_string(menu) + " \"" + record.title +
                          "\" is grey");
    }
    // The command is copied out of the record before it runs. A command that rebuilds the menus
    // goes through addMenu, which clears the items, and a reference into them would then dangle
    // during the call.
    MenuCommand command;
    if (item == 0) {
        if (!record.command) {
            throw ScriptError("chooseMenu: menu " + std::to_string(menu) + " \"" + record.title +
                              "\" is not a command of its own");
        }
        command = record.command;
    } else {
        if (item < 1 || static_cast<std::size_t>(item) > record.items.size()) {
            throw ScriptError("chooseMenu: menu " + std::to_string(menu) + " has no item " +
                              std::to_string(item));
        }
        // Items are numbered from 1 and the vector from 0: item 3 is items[2].
        const MenuItemRecord& entry = record.items[item - 1];
        std::string name = "menu " + std::to_string(menu) + " item " + std::to_string(item) +
                           " \"" + entry.text + "\"";
        if (entry.separator) throw ScriptError("chooseMenu: " + name + " is a separator");
        if (entry.state == MENU_GREY) throw ScriptError("chooseMenu: " + name + " is grey");
        if (!entry.command) throw ScriptError("chooseMenu: " + name + " has no command");
        command = entry.command;
    }
    runCommandKeepingTheProgram(*this, command);
}

// --- the record ---

std::vector<std::string> ScriptedPlatform::messageLines(int window) const {
    auto it = lines_.find(window);
    return it == lines_.end() ? std::vector<std::string>{} : it->second;
}

std::string ScriptedPlatform::statusText(int slot) const {
    auto it = status_.find(slot);
    return it == status_.end() ? std::string() : it->second;
}

std::vector<int> ScriptedPlatform::shownDialogIds() const {
    std::vector<int> ids;
    for (const ShownDialog& shown : shown_) ids.push_back(shown.id);
    return ids;
}

// The answer is -1 for a menu or item that does not exist, so a test can tell it from a recorded
// state. Item 0 gives the state of the title.
int ScriptedPlatform::menuItemState(int menu, int item) const {
    auto it = menus_.find(menu);
    if (it == menus_.end()) return -1;
    if (item == 0) return it->second.state;
    if (item < 1 || static_cast<std::size_t>(item) > it->second.items.size()) return -1;
    return it->second.items[item - 1].state;
}

std::string ScriptedPlatform::menuItemText(int menu, int item) const {
    auto it = menus_.find(menu);
    if (it == menus_.end()) return {};
    if (item == 0) return it->second.title;
    if (item < 1 || static_cast<std::size_t>(item) > it->second.items.size()) return {};
    return it->second.items[item - 1].text;
}

// Forgets what the program did, not what it set up: menus with their states, window titles,
// handlers and queued answers remain. A test can therefore build the menus, clear the record and
// still query menuItemState.
void ScriptedPlatform::clearRecord() {
    calls_.clear();
    lines_.clear();
    status_.clear();
    shown_.clear();
    commands_.clear();
    pages_.clear();
    fileErrors_.clear();
    fileDialogs_.clear();
    canvas_.clearCalls();
}

std::string ScriptedPlatform::windowTitle(int number) const {
    auto it = titles_.find(number);
    return it == titles_.end() ? std::string() : it->second;
}

// --- Platform ---

void ScriptedPlatform::openTextWindow(int number, const std::string& title) {
    windows_.push_back(number);
    titles_[number] = title;
    calls_.push_back("openTextWindow " + std::to_string(number) + " " + title);
}

// The window's lines stay in the record, so a test can read what it showed.
void ScriptedPlatform::closeTextWindow(int number) {
    calls_.push_back("closeTextWindow " + std::to_string(number));
}

void ScriptedPlatform::openMapWindow(int number) {
    windows_.push_back(number);
    calls_.push_back("openMapWindow " + std::to_string(number));
}

void ScriptedPlatform::maximizeWindow(int number) {
    calls_.push_back("maximizeWindow " + std::to_string(number));
}

std::optional<WindowExtent> ScriptedPlatform::configureMapWindow(int number,
                                                                 const std::string& title) {
    titles_[number] = title;
    calls_.push_back("configureMapWindow " + std::to_string(number) + " " + title);
    return extent_;
}

void ScriptedPlatform::activateWindow(int number) {
    active_ = number;
    calls_.push_back("activateWindow " + std::to_string(number));
}

// Message lines and status texts are kept by window and slot and add nothing to calls_, so the
// call record does not show when they were written.
void ScriptedPlatform::writeMessageLine(int window, const std::string& line) {
    lines_[window].push_back(line);
}

void ScriptedPlatform::clearTextWindow(int window) { lines_[window].clear(); }

void ScriptedPlatform::setStatusText(int slot, const std::string& text) { status_[slot] = text; }

void ScriptedPlatform::setAboutText(const std::string& text) {
    about_ = text;
    calls_.push_back("setAboutText " + text);
}

// Adding a menu number again reuses its record: title, state and command are replaced and the old
// items dropped, so item numbers start again at 1.
void ScriptedPlatform::addMenu(int menu, const std::string& title, int state,
                               MenuCommand command) {
    MenuRecord& record = menus_[menu];
    record.title = title;
    record.state = state;
    record.command = std::move(command);
    record.items.clear();
    calls_.push_back("addMenu " + std::to_string(menu) + " " + title);
}

void ScriptedPlatform::appendMenuItem(int menu, int state, const std::string& text,
                                      MenuCommand command) {
    auto it = menus_.find(menu);
    if (it == menus_.end()) {
        throw ScriptError("appendMenuItem \"" + text + "\" to menu " + std::to_string(menu) +
                          ", which was never added");
    }
    MenuItemRecord item;
    item.text = text;
    item.state = state;
    item.command = std::move(command);
    // A separator is stored as an item of its own and takes up a number: after "A", separator,
    // "B", the last one is item 3.
    item.separator = state == MENU_SEPARATOR;
    it->second.items.push_back(std::move(item));
    calls_.push_back("appendMenuItem " + std::to_string(menu) + " " + std::to_string(state) + " " +
                     text);
}

void ScriptedPlatform::setMenuItemState(int menu, int item, int state) {
    calls_.push_back("setMenuItemState " + std::to_string(menu) + " " + std::to_string(item) + " " +
                     std::to_string(state));
    // The call is recorded even when the menu or item is unknown, and the change is then ignored;
    // appendMenuItem, by contrast, throws for an unknown menu.
    auto it = menus_.find(menu);
    if (it == menus_.end()) return;
    if (item == 0) {
        it->second.state = state;
    } else if (item >= 1 && static_cast<std::size_t>(item) <= it->second.items.size()) {
        it->second.items[item - 1].state = state;
    }
}

// One handler is held at a time, so a new one replaces the last together with its event set. The
// window number goes into the record alone; deliverMouse does its own check against MAP_WINDOW.
void ScriptedPlatform::setMouseHandler(int window, int eventSet, MouseHandler handler) {
    calls_.push_back("setMouseHandler " + std::to_string(window) + " " + std::to_string(eventSet));
    mouseHandler_ = std::move(handler);
    mouseEvents_ = eventSet;
}

void ScriptedPlatform::clearMouseHandler(int window, int eventSet) {
    calls_.push_back("clearMouseHandler " + std::to_string(window) + " " +
                     std::to_string(eventSet));
    mouseHandler_ = nullptr;
    mouseEvents_ = 0;
}

MouseEvent ScriptedPlatform::waitForMouseEvent(int eventSet) {
    // Events outside the asked set pass by unseen, as they do for a user moving the mouse.
    while (!mouseQueue_.empty()) {
        if (closed_) throw Shutdown{};
        MouseItem item = std::move(mouseQueue_.front());
        mouseQueue_.pop_front();
        // The action may close the frame or queue more events, so control goes back to the loop
        // head, which tests closed_ again. If the action was the last entry, the test after the
        // loop does it.
        if (item.action) {
            item.action();
            continue;
        }
        if (closed_) throw Shutdown{};
        if (item.event.event & eventSet) return item.event;
    }
    if (closed_) throw Shutdown{};
    // The fallback is asked once the queue has run dry, and its event is returned without being
    // matched against the event set.
    if (mouseFallback_) return mouseFallback_(eventSet);
    throw ScriptError("waitForMouseEvent(event set " + std::to_string(eventSet) +
                      "): the mouse queue is empty");
}

void ScriptedPlatform::setCloseQuestion(CloseQuestion question) {
    calls_.push_back("setCloseQuestion");
    closeQuestion_ = std::move(question);
}

// A refused question leaves the frame open and may be asked again on the next call. After a
// successful close, further calls return true without asking.
bool ScriptedPlatform::closeFrame() {
    if (closed_) return true;
    if (closeQuestion_ && !closeQuestion_()) return false;
    closed_ = true;
    return true;
}

void ScriptedPlatform::setKeyHandler(KeyHandler handler) {
    calls_.push_back("setKeyHandler");
    keyHandler_ = std::move(handler);
}

int ScriptedPlatform::runDialog(Dialog& dialog) {
    if (closed_) throw Shutdown{};
    // A dialog that does not exist uses up no queued answer and is not listed among the shown
    // dialogs; the call record alone tells of it.
    if (!dialog.exists()) {
        calls_.push_back("dialog " + std::to_string(dialog.id()) + " " +
                         std::to_string(DIALOG_NOT_SHOWN));
        return DIALOG_NOT_SHOWN;
    }
    const std::string name = dialogName(dialog);
    auto queue = answers_.find(dialog.id());
    if ((queue == answers_.end() || queue->second.empty()) && fallback_) {
        answers_[dialog.id()].push_back(fallback_(dialog));
        // The lookup is repeated because the iterator may have been end() before operator[]
        // created the queue for this id.
        queue = answers_.find(dialog.id());
    }
    if (queue == answers_.end() || queue->second.empty()) {
        throw ScriptError(name + " was shown, but no answer is queued for it");
    }
    // The answer is taken off the queue before anything is checked, so one that turns out not to
    // fit is used up all the same.
    DialogAnswer a = std::move(queue->second.front());
    queue->second.pop_front();
    shown_.push_back({dialog.id(), dialog, a.button});
    calls_.push_back("dialog " + std::to_string(dialog.id()) + " " + std::to_string(a.button));
    // The inspection comes before any control is changed, so it sees the dialog as the program
    // opened it. It also runs for an answer of DIALOG_NOT_SHOWN, which then leaves the controls
    // untouched.
    if (a.inspect) a.inspect(dialog);
    if (a.button == DIALOG_NOT_SHOWN) return DIALOG_NOT_SHOWN;

    // The answer is what a user can do: only enabled controls of the right kind take it.
    auto find = [&](int controlId, const char* what) -> ControlState& {
        for (ControlState& c : dialog.controls()) {
            if (c.id != controlId) continue;
            if (!c.enabled) {
                throw ScriptError("answer for " + name + " " + what + " control " +
                                  std::to_string(controlId) + ", which is disabled");
            }
            return c;
        }
        throw ScriptError("answer for " + name + " " + what + " control " +
                          std::to_string(controlId) + ", which the dialog does not have");
    };
    auto wrongKind = [&](const ControlState& c, const char* what) {
        return ScriptError("answer for " + name + " " + what + " control " + std::to_string(c.id) +
                           ", which is " + kindName(c.kind));
    };

    // Texts go in first, then flags, then selections, straight into the program's dialog. If an
    // answer both types into a combo box and selects an item of it, the selection decides the
    // final text.
    for (const auto& [controlId, text] : a.texts) {
        ControlState& c = find(controlId, "types into");
        if (c.kind != ControlKind::Edit && c.kind != ControlKind::Combo) {
            throw wrongKind(c, "types into");
        }
        const ControlResource* r = dialog.resource() ? dialog.resource()->control(controlId) : nullptr;
        if (r && !r->editable) {
            // A fixed combo takes one of its items only: typing one chooses it.
            const auto item = std::find(c.items.begin(), c.items.end(), text);
            if (item == c.items.end()) {
                throw ScriptError("answer for " + name + " types \"" + text + "\" into control " +
                                  std::to_string(controlId) + ", which offers its items only");
            }
            // Selections count from 1, with 0 for none: a text equal to the third item has index 2
            // and gives selected 3. With equal items the first one is taken.
            c.selected = static_cast<int>(item - c.items.begin()) + 1;
        }
        c.text = text;
    }
    for (const auto& [controlId, flag] : a.flags) {
        ControlState& c = find(controlId, "checks");
        if (c.kind != ControlKind::Check && c.kind != ControlKind::Radio) throw wrongKind(c, "checks");
        setControlFlag(dialog, controlId, flag);
    }
    for (const auto& [controlId, item] : a.selections) {
        ControlState& c = find(controlId, "selects in");
        if (c.kind != ControlKind::List && c.kind != ControlKind::Combo) {
            throw wrongKind(c, "selects in");
        }
        // Item 0 is allowed and means no selection; for a combo box it leaves the text as it was.
        // With 4 items, 0 to 4 are accepted.
        if (item < 0 || static_cast<std::size_t>(item) > c.items.size()) {
            throw ScriptError("answer for " + name + " selects item " + std::to_string(item) +
                              " of control " + std::to_string(controlId) + ", which has " +
                              std::to_string(c.items.size()) + " items");
        }
        c.selected = item;
        if (c.kind == ControlKind::Combo && item >= 1) c.text = c.items[item - 1];
    }

    // Cancel is accepted even when the dialog has no such button. Other answers need an enabled
    // push button with that id. The check comes last, so the fields are already filled in when it
    // throws.
    if (a.button != BUTTON_CANCEL) {
        const ControlState* button = nullptr;
        for (const ControlState& c : dialog.controls()) {
            if (c.id == a.button && c.kind == ControlKind::Push) button = &c;
        }
        if (!button) {
            throw ScriptError("answer for " + name + " presses button " + std::to_string(a.button) +
                              ", which the dialog does not have");
        }
        if (!button->enabled) {
            throw ScriptError("answer for " + name + " presses button " + std::to_string(a.button) +
                              ", which is grey");
        }
    }
    return a.button;
}

std::optional<std::string> ScriptedPlatform::chooseFileToOpen(const std::string& title,
                                                              const std::string& filter,
                                                              const std::string& initialName) {
    fileDialogs_.push_back({title, filter, initialName});
    calls_.push_back("fileDialog " + title);
    // The file dialog is recorded before this check, so it can still be found in the record after
    // the throw. No fallback applies here, unlike in runDialog.
    if (fileAnswers_.empty()) {
        throw ScriptError("file dialog \"" + title + "\" was shown, but no answer is queued for it");
    }
    std::optional<std::string> path = std::move(fileAnswers_.front());
    fileAnswers_.pop_front();
    return path;
}

int ScriptedPlatform::runCommandLine(const std::string& command, const OutputLine& outputLine) {
    commands_.push_back(command);
    calls_.push_back("command " + command);
    // Output and effect belong to a command that did run: an exit code from 0 up, or one of the
    // two named results. With another negative result the program gets the number alone, though
    // the command is still recorded. The effect follows the last output line.
    if (commandResult_ >= 0 || commandResult_ == COMMAND_STOPPED || commandResult_ == COMMAND_FAILED_WITHOUT_CODE) {
        for (const std::string& line : commandOutput_) {
            if (outputLine) outputLine(line);
        }
        if (commandEffect_) commandEffect_();
    }
    return commandResult_;
}

bool ScriptedPlatform::openInBrowser(const std::string& path) {
    calls_.push_back("browser " + path);
    // The attempt is always in the call record, but the page list grows only when a browser is
    // available.
    if (browser_) pages_.push_back(path);
    return browser_;
}

void ScriptedPlatform::showFileError(const std::string& message) {
    fileErrors_.push_back(message);
    calls_.push_back("fileError " + message);
}

void ScriptedPlatform::unknownControl(int dialogId, int controlId) {
    const DialogResource* resource = findDialogResource(dialogId);
    // A dialog without a resource gives an empty caption, so the error can still be worded.
    std::string caption = resource ? resource->caption[0] : std::string();
    throw ScriptError("the program used control " + std::to_string(controlId) + " of dialog " +
                      std::to_string(dialogId) + " \"" + caption +
                      "\", which its resource does not have");
}

void ScriptedPlatform::unknownDialog(int dialogId) {
    throw ScriptError("the program loaded dialog " + std::to_string(dialogId) +
                      ", which has no resource (resources/dialogs/" + std::to_string(dialogId) +
                      ".dlg)");
}

}  // namespace quenda
