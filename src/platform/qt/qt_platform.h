#pragma once
// The platform on Qt 6 Widgets: a main window that shows the map window large and, always visible
// below it, the text windows (the message window) as a pane of a few lines, the two divided by a
// movable splitter; a status bar with the two slots, the menus,
// modal dialogs built from the dialog resources, the open-file dialog, commands through Wine and
// help pages in the program's own help window.
//
// Everything runs on the GUI thread. Keys and the first mouse event for the map handler are handed
// to the program from the event loop, one at a time; the waits (waitForMouseEvent, runDialog,
// runCommandLine, the message boxes) are nested event loops. When the frame closes, every wait ends
// and throws Shutdown, which the platform catches where it called into the program. While a command
// runs, the frame takes its close box and the status bar's Stop button; the menus are greyed, and
// keys and map clicks are dropped (no "Press any key" waits for them).

#include <QPointer>
#include <QString>
#include <QStringList>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/platform.h"
#include "platform/qt/image_canvas.h"

class QAction;
class QDialog;
class QEventLoop;
class QLabel;
class QMainWindow;
class QSplitter;
class QTranslator;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace quenda {

class FrameWindow;
class HelpWindow;
class MapWidget;
class TextKeyFilter;

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    QMainWindow& frame();
    ImageCanvas& mapCanvas() { return canvas_; }
    // The widget of a child window (the map widget, or a text window's text view); nullptr if none.
    QWidget* windowWidget(int number) const;
    int activeWindow() const { return activeWindow_; }
    bool closed() const { return closed_; }
    // True while the program waits for a mouse event in the map (waitForMouseEvent).
    bool waitsForMouse() const { return !mouseWaits_.empty(); }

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
    void showAbout() override;
    void toggleFullScreen() override;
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
    int commandCodePage() override;
    // The folders searched for the interpreter ("wine" or "wine64") after PATH; by default the
    // folder where Debian's wine64 package puts its loader.
    void setInterpreterFallbackFolders(const QStringList& folders);
    bool openInBrowser(const std::string& path) override;
    HelpWindow* helpWindow() const { return help_; }
    void showFileError(const std::string& message) override;
    int systemLanguage() override;

    // --- from the widgets ---
    void mouseInMap(MouseEvent event);
    void keyTyped(int qtKey, const QString& text);
    // The frame is being closed by the user: true when it may close (the close question, if any,
    // said so); then frameClosing follows.
    bool mayCloseFrame();
    void frameClosing();

protected:
    void unknownControl(int dialogId, int controlId) override;
    void unknownDialog(int dialogId) override;

private:
    // The Windows menu lists the child windows below its own items, as a window menu of a frame
    // does; choosing one makes it the active window.
    void listWindow(int number, const QString& title);
    struct ChildWindow {
        QWidget* widget = nullptr;        // the map widget or the text view, in the splitter
        QPlainTextEdit* text = nullptr;   // text windows only
        QAction* listed = nullptr;        // its entry in the Windows menu's list of windows
    };
    struct MenuEntry {
        QMenu* menu = nullptr;            // menus with items
        QAction* action = nullptr;        // the menu's title, or the single command of the entry
        std::vector<QAction*> items;
    };
    struct MouseWait {
        int eventSet = 0;
        QEventLoop* loop = nullptr;
        std::optional<MouseEvent> event;
    };

    struct CommandRun;
    QString findInterpreter() const;
    void startInterpreter(CommandRun& run, const QString& interpreter, const QStringList& arguments);
    // Ends the interpreter's process group, if it still runs.
    static void endInterpreter(CommandRun& run);
    void throwIfClosed() const;
    // Runs a modal dialog as a wait that the closing frame ends.
    int execModal(QDialog& dialog);
    // Runs a command of the program from the event loop; a Shutdown ends it quietly.
    void runFromEventLoop(const std::function<void()>& action);
    void deliverPendingKeys();
    void scheduleMapUpdate();
    // The map takes the room; each text window keeps a few lines and cannot be pushed out of view.
    void arrangePanes();
    QString languageText(const char* english, const char* german);

    std::unique_ptr<QTranslator> qtTexts_;   // Qt's own texts in the program's language, when not English
    FrameWindow* frame_ = nullptr;   // owned by Qt (deleted in the destructor)
    QSplitter* panes_ = nullptr;     // the map above, the text windows below
    HelpWindow* help_ = nullptr;     // made at the first help page, a child of the frame
    std::map<int, ChildWindow> windows_;
    MapWidget* map_ = nullptr;
    int mapNumber_ = 0;
    int activeWindow_ = 0;
    std::unique_ptr<TextKeyFilter> keyFilter_;
    ImageCanvas canvas_;
    bool mapUpdatePending_ = false;
    std::map<int, QLabel*> statusSlots_;
    std::string aboutText_;
    std::map<int, MenuEntry> menus_;

    MouseHandler mouseHandler_;
    int mouseHandlerEvents_ = 0;
    bool mouseHandlerCallPending_ = false;
    MouseEvent handlerEvent_;   // the event the pending handler call gets
    std::vector<MouseWait*> mouseWaits_;

    KeyHandler keyHandler_;
    CloseQuestion closeQuestion_;
    bool askingToClose_ = false;   // the close question is open: a second close waits for it
    std::deque<int> pendingKeys_;
    bool deliveringKeys_ = false;

    int commandWaits_ = 0;   // a command runs: the program takes no key or click meanwhile
    QPushButton* stopButton_ = nullptr;   // in the status bar, shown while a command runs
    QStringList interpreterFallbackFolders_;
    std::optional<int> codePage_;         // asked once of the interpreter
    std::vector<QEventLoop*> loops_;
    std::vector<QPointer<QDialog>> modals_;
    bool closed_ = false;
};

}  // namespace quenda
