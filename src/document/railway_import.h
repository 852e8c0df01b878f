#pragma once
// Importing from another railway file: exported endpoints, markers, switch towers, background bitmaps
// and trig points of the other file are appended to the railway in memory.

#include <string_view>

#include "document/import_choices.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_IMPORT_CHOICES = 322;
inline constexpr std::string_view IMPORT_FILE_TITLE = "Select Velto file to import from";
inline constexpr std::string_view IMPORT_FILE_TITLE_GERMAN = "Velto-Datei zum Importieren w\xe4hlen";

// The boxes of dialog 322.
namespace import_dialog {
inline constexpr int EXPORTED_ENDPOINTS = 1012;
inline constexpr int MARKERS_OF_CURRENT_COLOUR = 1091;
inline constexpr int ALL_ACTIVE_MARKERS = 1092;
inline constexpr int SWITCH_TOWERS = 1093;
inline constexpr int BITMAPS = 1094;
inline constexpr int TRIG_POINTS = 1098;
}  // namespace import_dialog

// File, Import from Velto: asks for the file and the kinds of line, appends the matching records of
// the other file unchanged (the line references of its exported endpoints cleared, since they name
// lines of the other file), turns the exported endpoints into open ones when those were chosen, and
// redraws.
void importFromOlderRailway(Program& p);

}  // namespace quenda
