#pragma once
// The settings of the macro library that the generated scenery calls, as the include file
// "..\includes\00user.inc" holds them, and the macro settings dialog that edits them.

#include <optional>
#include <string>
#include <string_view>

#include "build/macro_settings_state.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_MACRO_SETTINGS = 319;   // "Common settings of all macros"

// Controls of the macro settings dialog.
namespace macro_settings_dialog {
inline constexpr int AREA_OFFSET = 1100;       // combo, $arvis
inline constexpr int TRAFFIC_SIDE = 1101;      // combo, $mir
inline constexpr int FS2000 = 1102;            // combo, $FS2000
inline constexpr int PYLON_SHAPE = 1103;       // combo, $pylshape
inline constexpr int CYCLE_TIME = 1104;        // combo, $slots
inline constexpr int FRAME_RATE = 1105;        // combo, $framrate
inline constexpr int BEND_SHORT = 1106;        // combo, $bendshort
inline constexpr int COMPILER = 1107;          // combo, compiler path
inline constexpr int SIMULATOR = 1108;         // combo, simulator folder
inline constexpr int STANDARD_FS95 = 1003;
inline constexpr int STANDARD_FS98 = 1004;
inline constexpr int STANDARD_FS2000 = 1005;
inline constexpr int BROWSE_COMPILER = 1006;
inline constexpr int BROWSE_SIMULATOR = 1007;
inline constexpr int REGISTER_SCENERY = 1008;  // "Configure Velto Scenery directory"
inline constexpr int COMPILE_PROCEDURE = 1009; // "Create procedure template"
}  // namespace macro_settings_dialog


// Dialogs, Modify Macro settings: reads the include file, shows the settings dialog, and writes the
// file back on Save. The standard buttons replace the file by a standard one and show it again.
void editMacroSettings(Program& p);

// The system's open-file dialog with the caller's title ("All files" filter, the previous choice as
// the initial name); the chosen path cut to CHOSEN_FILE_WIDTH, or nothing when cancelled. The current
// directory is the start directory before and after.
std::optional<std::string> chooseFileWithDialog(Program& p, std::string_view title);

}  // namespace quenda
