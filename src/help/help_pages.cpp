/*
 * Finds help pages relative to the current directory and passes them to the browser, and shows the
 * notices around them. Every page opened here goes through openHelpPage, which ends in one of
 * three ways: a dialog naming the missing path, the page in the browser, or the no-browser
 * warning. That warning depends on a flag in Program, so it outlives the single call.
 */
#include "help/help_pages.h"

#include "app/program.h"
#include "help/message_dialogs.h"
#include "platform/files.h"
#include "platform/fixed_field.h"

namespace quenda {

namespace {

inline constexpr int DIALOG_ONE_TRAIN_PER_END = 205;
inline constexpr int DIALOG_NO_BROWSER = 207;
inline constexpr int DIALOG_MISSING_PAGE = 208;
inline constexpr int DIALOG_INTRODUCTION = 184;
inline constexpr int DIALOG_FILES_EXPLAINED = 187;

inline constexpr int CONTROL_MISSING_PATH = 1002;
inline constexpr int BUTTON_MORE_ON_FILES = 1003;
inline constexpr int BUTTON_RAILWAY_FILE_PAGE = 1004;

void reportMissingHelpPage(const Program& p, const std::string& path) {
    Dialog dialog = p.platform.loadDialog(DIALOG_MISSING_PAGE);
    setControlText(dialog, CONTROL_MISSING_PATH, path);
    p.platform.runDialog(dialog);
}

// Shown at most once in a run, the first time no browser takes a page.
void showBrowserWarningOnce(Program& p) {
    if (!p.help.warningPending) return;
    // Cleared before the dialog runs, so a further failure while it is open cannot bring up a
    // second one.
    p.help.warningPending = false;
    runNoticeDialog(p, DIALOG_NO_BROWSER);
}

}  // namespace

// From "/opt/quenda" the last separator is at 4, the parent is "/opt/" and the English result
// "/opt/Documentation/" plus the page. A directory without a separator gives a relative path.
std::string helpPagePath(std::string_view currentDirectory, bool german, std::string_view page) {
    std::size_t last = currentDirectory.find_last_of("/\\");
    std::string_view programFolderParent =
        last == std::string_view::npos ? std::string_view() : currentDirectory.substr(0, last + 1);
    // The separator found in the directory is used again, so a path with backslashes goes on with
    // a backslash.
    char separator = last == std::string_view::npos ? '/' : currentDirectory[last];
    std::string path(programFolderParent);
    path += german ? HELP_FOLDER_GERMAN : HELP_FOLDER_ENGLISH;
    path += separator;
    path += trimRight(page);
    return path;
}

void openHelpPage(Program& p, std::string_view page) {
    bool german = p.platform.systemLanguage() == LANGUAGE_ID_GERMAN;
    // Taken from the current directory at the time of the call: after a change of directory the
    // pages are looked for beside another folder.
    std::string path = helpPagePath(currentDirectory(), german, page);
    if (!fileExists(path)) {
        reportMissingHelpPage(p, path);
        return;
    }
    // The page goes to the desktop's browser as a file path, never through a command line, so no
    // character of a folder name can change what is run.
    if (!p.platform.openInBrowser(utf8ToLatin1(mapPath(path)))) showBrowserWarningOnce(p);
}

void openDocumentation(Program& p) { openHelpPage(p, PAGE_DOCUMENTATION); }

void openCatalogue(Program& p) { openHelpPage(p, PAGE_CATALOGUE); }

void showIntroduction(Program& p) {
    int button = runNoticeDialog(p, DIALOG_INTRODUCTION);
    // Closing with any other button does nothing more.
    if (button == BUTTON_MORE_ON_FILES) {
        runNoticeDialog(p, DIALOG_FILES_EXPLAINED);
    } else if (button == BUTTON_RAILWAY_FILE_PAGE) {
        openHelpPage(p, PAGE_RAILWAY_FILE);
    }
}

void showOneTrainPerEnd(const Program& p) { runNoticeDialog(p, DIALOG_ONE_TRAIN_PER_END); }

}  // namespace quenda
