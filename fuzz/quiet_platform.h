#pragma once
// A platform without a screen or a user, for the fuzz targets and the reading benchmark: every
// dialog closes with OK, the open-file dialog gives the names queued in filesToChoose and is
// cancelled once they are used, drawing is only counted, and a wait for the mouse ends the command
// as a closing frame does. Dialogs shown are counted by id.

#include <deque>
#include <map>
#include <optional>
#include <string>

#include "platform/platform.h"
#include "platform/recording_canvas.h"

namespace quenda {

class QuietPlatform : public Platform {
public:
    QuietPlatform() { canvas_.setKeepCalls(false); }

    std::map<int, int> dialogsShown;
    int messageLines = 0;
    std::deque<std::string> filesToChoose;

    void openTextWindow(int, const std::string&) override {}
    void closeTextWindow(int) override {}
    void openMapWindow(int) override {}
    void maximizeWindow(int) override {}
    std::optional<WindowExtent> configureMapWindow(int, const std::string&) override {
        return WindowExtent{1000, 700};
    }
    void activateWindow(int) override {}
    void writeMessageLine(int, const std::string&) override { ++messageLines; }
    void clearTextWindow(int) override {}
    void setStatusText(int, const std::string&) override {}
    void setAboutText(const std::string&) override {}
    void showAbout() override {}
    void toggleFullScreen() override {}
    Canvas& canvas() override { return canvas_; }
    void addMenu(int, const std::string&, int, MenuCommand) override {}
    void appendMenuItem(int, int, const std::string&, MenuCommand) override {}
    void setMenuItemState(int, int, int) override {}
    void setMouseHandler(int, int, MouseHandler) override {}
    void clearMouseHandler(int, int) override {}
    MouseEvent waitForMouseEvent(int) override { throw Shutdown{}; }
    void setKeyHandler(KeyHandler) override {}
    int runDialog(Dialog& dialog) override {
        ++dialogsShown[dialog.id()];
        return dialog.exists() ? BUTTON_OK : DIALOG_NOT_SHOWN;
    }
    std::optional<std::string> chooseFileToOpen(const std::string&, const std::string&,
                                                const std::string&) override {
        if (filesToChoose.empty()) return std::nullopt;
        std::string name = filesToChoose.front();
        filesToChoose.pop_front();
        return name;
    }
    int runCommandLine(const std::string&, const OutputLine&) override { return COMMAND_NOT_STARTED; }
    int commandCodePage() override { return DEFAULT_COMMAND_CODE_PAGE; }
    bool openInBrowser(const std::string&) override { return false; }
    void showFileError(const std::string&) override {}
    int systemLanguage() override { return 0x409; }

protected:
    void unknownControl(int, int) override {}
    void unknownDialog(int) override {}

private:
    RecordingCanvas canvas_;
};

}  // namespace quenda
