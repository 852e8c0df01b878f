#pragma once
// The settings of the macro library as Program keeps them, read from and written to the include
// file "..\includes\00user.inc".

#include <string>
#include <vector>

namespace quenda {

inline constexpr int SETTINGS_PATH_WIDTH = 100;   // compiler path and simulator folder
inline constexpr int CHOSEN_FILE_WIDTH = 100;     // the open-file dialog's name buffer
inline constexpr int CHOOSER_TITLE_WIDTH = 58;    // characters of the caller's title used

struct MacroSettings {
    // The include file's lines as read, every one whole (any number of lines, any length).
    std::vector<std::string> includeLines;
    int arvis = 0;       // area offset
    int fs2000 = 0;      // simulator generation
    int mir = 0;         // default traffic side
    int pylshape = 0;    // pylon shape
    int slots = 0;       // cycle time in 6-second slots
    int framrate = 0;    // frames per 375 ms
    int bendshort = 0;   // bending of short trains
    std::string compilerPath;   // without trailing blanks; empty at first
    std::string simulatorDir;   // without trailing blanks; empty at first
    // The path chosen at the previous open-file dialog, offered again as the initial name.
    std::string lastChosenFile;
};

}  // namespace quenda
