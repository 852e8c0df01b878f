#pragma once
// What the program takes from its platform: the frame and its child windows, menus, mouse, keys,
// drawing, modal dialogs, the open-file dialog, commands, the browser and the system language.
// Two implementations: the Qt 6 platform (src/platform/qt) and the scripted platform of the tests
// (tests/support). Everything runs on the one window thread; the waits are nested event loops.

#include <functional>
#include <optional>
#include <string>

#include "platform/canvas.h"
#include "platform/dialog.h"

namespace quenda {

// Thrown out of a wait when the frame closes; command entry points let it pass to the platform.
struct Shutdown {};

// Window numbers and status-bar slots.
inline constexpr int MAP_WINDOW = 16;
inline constexpr int MESSAGE_WINDOW = 17;
inline constexpr int STATUS_SLOT_RUNNING = 5;     // shown while the program runs
inline constexpr int STATUS_SLOT_MOUSE = 10;      // shown while the program waits for the mouse
inline constexpr int STATUS_SLOT_TOOL = 1;        // what a click does while a mouse tool waits

// Mouse event codes; an event set is their sum.
inline constexpr int EVENT_LEFT_PRESS = 1;
inline constexpr int EVENT_LEFT_RELEASE = 2;
inline constexpr int EVENT_LEFT_DOUBLE = 4;
inline constexpr int EVENT_RIGHT_PRESS = 8;
inline constexpr int EVENT_RIGHT_RELEASE = 16;
inline constexpr int EVENT_RIGHT_DOUBLE = 32;
inline constexpr int EVENT_MOVE = 64;

// Key state bits reported with a mouse event.
inline constexpr int KEY_STATE_LEFT = 1;
inline constexpr int KEY_STATE_RIGHT = 2;
inline constexpr int KEY_STATE_SHIFT = 4;
inline constexpr int KEY_STATE_CONTROL = 8;

// Menu item states.
inline constexpr int MENU_GREY = 1;
inline constexpr int MENU_ENABLED = 4;
inline constexpr int MENU_SEPARATOR = 8;   // at creation only

// Key codes delivered before the code of a key without a character.
inline constexpr int KEY_PREFIX_ZERO = 0;
inline constexpr int KEY_PREFIX_EXTENDED = 224;

// One mouse event. The key state is what is held as the event happens: a move made with a button
// down carries that button, so only the event code tells a press from a move (a press carries its
// own button, a release no longer does).
struct MouseEvent {
    int window = MAP_WINDOW;
    int event = 0;
    int keyState = 0;
    int x = 0;
    int y = 0;
};

struct WindowExtent {
    int columns = 0;   // pixels
    int rows = 0;
};

// What runCommandLine gives when the command gave no exit code of its own.
inline constexpr int COMMAND_NOT_STARTED = -1;      // the interpreter could not start, or broke off
inline constexpr int COMMAND_NO_INTERPRETER = -2;   // no command interpreter is installed
inline constexpr int COMMAND_STOPPED = -3;          // the user stopped the run
// The command failed, but with no exit code that can be given: what arrived may have been cut
// (Wine passes on only its low eight bits), or it was below 0.
inline constexpr int COMMAND_FAILED_WITHOUT_CODE = -4;

// The code page a command interpreter reads batch files in when it cannot be asked.
inline constexpr int DEFAULT_COMMAND_CODE_PAGE = 437;

using MenuCommand = std::function<void()>;
using OutputLine = std::function<void(const std::string& line)>;
using MouseHandler = std::function<void(const MouseEvent&)>;
using KeyHandler = std::function<void(int code)>;   // code 0..255
// Asked when the user closes the frame: true lets it close, false keeps the program running.
using CloseQuestion = std::function<bool()>;

class Platform {
public:
    virtual ~Platform() = default;

    // Windows and text.
    virtual void openTextWindow(int number, const std::string& title) = 0;
    // Closes a text window opened by openTextWindow (its lines go with it); nothing for another number.
    virtual void closeTextWindow(int number) = 0;
    virtual void openMapWindow(int number) = 0;
    virtual void maximizeWindow(int number) = 0;
    // Gives the map window's pixel extents, or nothing when it cannot be configured.
    virtual std::optional<WindowExtent> configureMapWindow(int number, const std::string& title) = 0;
    virtual void activateWindow(int number) = 0;
    virtual void writeMessageLine(int window, const std::string& line) = 0;
    virtual void clearTextWindow(int window) = 0;
    virtual void setStatusText(int slot, const std::string& text) = 0;
    virtual void setAboutText(const std::string& text) = 0;
    virtual void showAbout() = 0;
    virtual void toggleFullScreen() = 0;
    // The drawing surface of the map window.
    virtual Canvas& canvas() = 0;

    // Menus: menu numbers from 1; item numbers from 1 within a menu, separators counted.
    virtual void addMenu(int menu, const std::string& title, int state, MenuCommand command) = 0;
    virtual void appendMenuItem(int menu, int state, const std::string& text, MenuCommand command) = 0;
    // item 0 = the whole menu; numbers past a menu's end do nothing.
    virtual void setMenuItemState(int menu, int item, int state) = 0;

    // Mouse in the map window.
    virtual void setMouseHandler(int window, int eventSet, MouseHandler handler) = 0;
    virtual void clearMouseHandler(int window, int eventSet) = 0;
    // Runs a nested wait until an event of the set arrives in the active window; throws Shutdown.
    virtual MouseEvent waitForMouseEvent(int eventSet) = 0;

    // Keys typed in the program's windows are delivered one at a time to this handler.
    virtual void setKeyHandler(KeyHandler handler) = 0;

    // Closing the frame first asks this question (also while the program waits); without one the
    // frame closes at once. When it closes, every wait ends with Shutdown. A platform whose frame
    // is never closed by a user (a benchmark's) need not keep it.
    virtual void setCloseQuestion(CloseQuestion question) { (void)question; }

    // Modal dialogs. loadDialog builds the record from the resource in the shown language.
    Dialog loadDialog(int resourceId);
    // Runs the dialog modally; the id of the closing push button, or DIALOG_NOT_SHOWN.
    virtual int runDialog(Dialog& dialog) = 0;

    // The system's open-file dialog: the chosen path, or nothing when cancelled.
    virtual std::optional<std::string> chooseFileToOpen(const std::string& title,
                                                        const std::string& filter,
                                                        const std::string& initialName) = 0;

    // Runs a command through the system's command interpreter and waits; the windows keep
    // painting meanwhile, the frame can be closed (the wait then throws Shutdown) and the user can
    // stop the run. The command's standard input is at its end, so a "Pause" goes on at once; each
    // line it writes to standard output or error is handed to outputLine as it comes, as program
    // text without its line end. Gives the exit code, whole (Wine itself passes on only its low
    // eight bits), or one of the COMMAND_ results above. When the run ends early (stopped, or the
    // frame closed), the command and every process it started are ended.
    virtual int runCommandLine(const std::string& command, const OutputLine& outputLine) = 0;
    // The code page in which the command interpreter reads a batch file (437, 850, ...).
    virtual int commandCodePage() = 0;
    // Opens a local HTML page in the desktop's browser; false when no browser can be found.
    virtual bool openInBrowser(const std::string& path) = 0;

    // A message box for a file that cannot be opened, read or written; the command then ends.
    virtual void showFileError(const std::string& message) = 0;

    // The system language identifier (0x407 is German).
    virtual int systemLanguage() = 0;

protected:
    // Called for a control id that a dialog's resource lacks.
    virtual void unknownControl(int dialogId, int controlId) = 0;
    // Called for a dialog id with no resource (the record then cannot be shown).
    virtual void unknownDialog(int dialogId) = 0;
};

inline Language languageFor(int languageId) {
    return languageId == LANGUAGE_ID_GERMAN ? Language::German : Language::English;
}

// True when the platform shows the German texts: the program's own messages follow it.
inline bool showsGerman(Platform& platform) {
    return languageFor(platform.systemLanguage()) == Language::German;
}

// Runs one menu command, key or mouse event of the program, as the platforms deliver them. A
// command that runs out of memory ends there with a line in the message window; the program and
// the railway in memory go on. Shutdown and every other exception pass.
void runCommandKeepingTheProgram(Platform& platform, const std::function<void()>& action);

}  // namespace quenda
