/*
 * Runs the macro settings dialog, which edits the program's MacroSettings together with the user
 * include file. editMacroSettings reads the include, then shows the dialog again and again, filled
 * from the settings each time, until it is cancelled, cannot be shown or is confirmed. Except for
 * the standard include buttons, a button first has the dialog's values read back into the settings
 * and then does its own work. Choosing a standard include copies it over the user include and
 * starts again from the reading.
 */
#include "build/macro_settings.h"

#include <string>

#include "app/program.h"
#include "build/scenery_registration.h"
#include "build/user_include.h"
#include "document/start_directory.h"
#include "platform/files.h"

namespace quenda {

namespace {

namespace d = macro_settings_dialog;

constexpr std::string_view ALL_FILES_FILTER = "All files(*.*)";
constexpr std::string_view BROWSE_COMPILER_TITLE = "Browse for SCASM Compiler";
constexpr std::string_view BROWSE_SIMULATOR_TITLE = "Browse for Flight Simulator";
constexpr std::string_view BROWSE_COMPILER_TITLE_GERMAN = "SCASM-Compiler suchen";
constexpr std::string_view BROWSE_SIMULATOR_TITLE_GERMAN = "Flugsimulator suchen";
constexpr int VALUE_WIDTH = 2;   // the combo values are shown and read as I2

// The seven numeric combo boxes, in the order they are read back.
struct NumberBox {
    int control;
    int MacroSettings::*member;
};
// Filling and reading back both walk this table through the member pointers, so a new numeric box
// needs only a row here. The order decides which values survive an unreadable one in readDialog.
constexpr NumberBox NUMBER_BOXES[] = {
    {d::AREA_OFFSET, &MacroSettings::arvis},    {d::TRAFFIC_SIDE, &MacroSettings::mir},
    {d::FS2000, &MacroSettings::fs2000},        {d::PYLON_SHAPE, &MacroSettings::pylshape},
    {d::CYCLE_TIME, &MacroSettings::slots},     {d::FRAME_RATE, &MacroSettings::framrate},
    {d::BEND_SHORT, &MacroSettings::bendshort},
};

struct StandardInclude {
    int button;
    std::string_view file;
};
constexpr StandardInclude STANDARD_INCLUDES[] = {
    {d::STANDARD_FS95, STANDARD_INCLUDE_FS95},
    {d::STANDARD_FS98, STANDARD_INCLUDE_FS98},
    {d::STANDARD_FS2000, STANDARD_INCLUDE_FS2000},
};

void fillDialog(Dialog& dialog, const MacroSettings& s, bool procedureEnabled) {
    for (const NumberBox& box : NUMBER_BOXES) {
        setControlText(dialog, box.control, formatInt(s.*box.member, VALUE_WIDTH), PART_COMBO_EDIT);
    }
    setControlText(dialog, d::COMPILER, s.compilerPath, PART_COMBO_EDIT);
    setControlText(dialog, d::SIMULATOR, s.simulatorDir, PART_COMBO_EDIT);
    setControlFlag(dialog, d::COMPILE_PROCEDURE, procedureEnabled, PART_ENABLED);
}

// A box's value: an item chosen from the list is its first two characters; a value typed into the
// edit field is read as typed, its blanks dropped, and a text longer than two is unreadable.
std::optional<long long> readBoxValue(const Dialog& dialog, int control) {
    const std::string text = getControlText(dialog, control, PART_COMBO_EDIT);
    const int item = getListSelection(dialog, control);
    // The text is compared as well as the selection, since the edit field may hold something other
    // than the selected item. A chosen item starting with "10" gives 10 whatever follows, while a
    // typed "123" is unreadable.
    if (item >= 1 && getControlText(dialog, control, item) == text) return readInt(text, VALUE_WIDTH);
    return readTypedInt(text, VALUE_WIDTH);
}

// The fields in their order; the first value that cannot be read ends the reading, and it and
// the later fields keep what they held.
void readDialog(const Dialog& dialog, MacroSettings& s) {
    for (const NumberBox& box : NUMBER_BOXES) {
        std::optional<long long> value = readBoxValue(dialog, box.control);
        // With an unreadable FS2000 box, arvis and mir already have their new values, while
        // fs2000, the four numbers after it and both paths stay as they were. The caller is not
        // told and goes on with the button's action.
        if (!value) return;
        s.*box.member = static_cast<int>(*value);
    }
    s.compilerPath = trimRight(padRight(getControlText(dialog, d::COMPILER, PART_COMBO_EDIT),
                                        SETTINGS_PATH_WIDTH));
    s.simulatorDir = trimRight(padRight(getControlText(dialog, d::SIMULATOR, PART_COMBO_EDIT),
                                        SETTINGS_PATH_WIDTH));
}

// The pointer leads into the constant table and stays valid for the whole run; null means that the
// button is not one of the standard includes.
const StandardInclude* standardIncludeFor(int button) {
    for (const StandardInclude& standard : STANDARD_INCLUDES) {
        if (standard.button == button) return &standard;
    }
    return nullptr;
}

void copyStandardInclude(const Program& p, const StandardInclude& standard) {
    // File names without a folder refer to the current directory, so it has to be set before the
    // copy.
    changeToStartDirectory(p);
    if (copyFile(standard.file, USER_INCLUDE_FILE)) return;
    p.platform.showFileError(
        showsGerman(p.platform)
            ? "Die Datei " + std::string(standard.file) + " kann nicht nach " +
                  std::string(USER_INCLUDE_FILE) + " kopiert werden."
            : "The file " + std::string(standard.file) + " could not be copied to " +
                  std::string(USER_INCLUDE_FILE) + ".");
}

// The folder of a chosen file: its path up to its last separator.
std::optional<std::string> folderOf(std::string_view path) {
    std::size_t separator = path.find_last_of("\\/");
    // A bare name such as "fs.exe" has no folder, and the caller then keeps the old simulator
    // directory.
    if (separator == std::string_view::npos) return std::nullopt;
    return std::string(path.substr(0, separator));
}

}  // namespace

std::optional<std::string> chooseFileWithDialog(Program& p, std::string_view title) {
    changeToStartDirectory(p);
    std::string shownTitle = trimRight(title.substr(0, std::min<std::size_t>(title.size(), CHOOSER_TITLE_WIDTH))) + " ";
    std::optional<std::string> chosen = p.platform.chooseFileToOpen(
        shownTitle, std::string(ALL_FILES_FILTER), p.macroSettings.lastChosenFile);
    if (!chosen) return std::nullopt;
    // A file chooser can change the current directory of the process, so the start directory is
    // set again before anyone opens a file by a relative name.
    changeToStartDirectory(p);
    std::string path = trimRight(chosen->substr(0, std::min<std::size_t>(chosen->size(), CHOSEN_FILE_WIDTH)));
    // Both Browse buttons share this memory: the next chooser gets this path, whichever of them
    // opens it. A cancelled choice leaves it alone.
    p.macroSettings.lastChosenFile = path;
    return path;
}

void editMacroSettings(Program& p) {
    MacroSettings& s = p.macroSettings;
    const bool german = showsGerman(p.platform);
    const std::string_view compilerTitle = german ? BROWSE_COMPILER_TITLE_GERMAN : BROWSE_COMPILER_TITLE;
    const std::string_view simulatorTitle = german ? BROWSE_SIMULATOR_TITLE_GERMAN : BROWSE_SIMULATOR_TITLE;
    for (;;) {
        std::optional<IncludeKeysMet> met = readUserInclude(p);
        if (!met) return;   // reported; the command ends
        const bool procedureEnabled = met->compiler && met->simulator;

        for (;;) {
            // A freshly loaded dialog is filled from the settings in each round, which is how a
            // path just browsed for appears in its box.
            Dialog dialog = p.platform.loadDialog(DIALOG_MACRO_SETTINGS);
            fillDialog(dialog, s, procedureEnabled);
            const int button = p.platform.runDialog(dialog);
            // Leaving here drops what was typed in this round. Values taken over in earlier rounds
            // remain, because s refers to the program's own settings.
            if (button == BUTTON_CANCEL || button == DIALOG_NOT_SHOWN) return;

            // This test stands before readDialog, so the typed values are not taken over when the
            // include file is replaced. The break leaves only the inner loop.
            if (const StandardInclude* standard = standardIncludeFor(button)) {
                copyStandardInclude(p, *standard);
                break;   // the file is read again
            }

            // The values are taken over before the branches below, so registering the scenery and
            // editing the compile procedure start from what was just typed.
            readDialog(dialog, s);
            putIncludeValues(p);
            if (button == d::BROWSE_COMPILER) {
                if (std::optional<std::string> file = chooseFileWithDialog(p, compilerTitle)) {
                    s.compilerPath = *file;
                }
            } else if (button == d::BROWSE_SIMULATOR) {
                if (std::optional<std::string> file = chooseFileWithDialog(p, simulatorTitle)) {
                    // The compiler setting keeps the full path of the chosen file, the simulator
                    // setting only its folder.
                    if (std::optional<std::string> folder = folderOf(*file)) s.simulatorDir = *folder;
                }
            } else if (button == d::REGISTER_SCENERY) {
                registerSceneryArea(p);
            } else if (button == d::COMPILE_PROCEDURE) {
                editCompileProcedure(p);
            } else {
                // A button not handled above confirms the dialog: the include is written and the
                // command ends.
                writeUserInclude(p);
                return;
            }
        }
    }
}

}  // namespace quenda
