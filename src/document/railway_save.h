#pragma once
// Saving the railway as its scenery source file, and compiling it: the compile template
// "Veltomaker.txt" becomes the batch file "Veltomaker.bat" with the railway's own file names in
// place of the placeholders, and the batch is run and waited for.

#include <optional>
#include <string>
#include <string_view>

#include "document/railway_save_state.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_SAVE_FILE_NAME = 120;       // "Please enter filename"
inline constexpr int DIALOG_FILE_EXISTS = 297;          // "A file with this name exists already."
inline constexpr int DIALOG_NO_SWITCH_TOWER = 325;      // moving trains without a switch tower
inline constexpr int DIALOG_INFO_NO_RAILWAY = 328;      // no railway to save, or to work on

// Controls of the save dialog.
namespace save_dialog {
inline constexpr int FILE_NAME = 1002;       // edit
inline constexpr int DO_NOT_ASK = 1012;      // "Do not ask again for the filename"
}  // namespace save_dialog

// Modes and results of saveRailway.
inline constexpr int SAVE_KEEP_NAME_CHOICE = 1;   // mode: keep "Do not ask again for the filename"
inline constexpr int SAVE_ASK_NAME = 0;           // mode: any other value shows the name dialog
inline constexpr int SAVE_DONE = 0;               // result: the railway file was written
inline constexpr int SAVE_CANCELLED = -1;         // result: the user cancelled at a question
inline constexpr int SAVE_WRITE_FAILED = -2;      // result: the file could not be written (reported)

inline constexpr std::string_view DEFAULT_RAILWAY_NAME = "NEWRAILS.SCM";
inline constexpr std::string_view COMPILE_TEMPLATE_NAME = "Veltomaker.txt";
inline constexpr std::string_view COMPILE_BATCH_NAME = "Veltomaker.bat";

// The batch record layout: records are taken as 132 columns; the placeholders are 12 columns wide
// and are replaced in place, so the rest of a record never shifts.
inline constexpr int BATCH_RECORD_WIDTH = 132;
inline constexpr int BATCH_NAME_WIDTH = 12;
inline constexpr std::string_view SOURCE_PLACEHOLDER = "newrails.scm";
inline constexpr std::string_view OBJECT_PLACEHOLDER = "newrails.bgl";

// Writes the railway. Mode SAVE_KEEP_NAME_CHOICE keeps "Do not ask again for the filename" (the name
// dialog is then skipped while it is set); any other mode clears it. Replaces every view line by one
// for the current view at the end of the buffer, warns once about moving trains without a switch
// tower, and writes the file through a temporary file. Gives SAVE_DONE, SAVE_CANCELLED or
// SAVE_WRITE_FAILED; the kept railway paths change only after a successful write.
int saveRailway(Program& p, int mode);
// File, Save Railway: always asks for the file name.
void saveRailwayAskingName(Program& p);
// File, Save and compile (and the key "c"): saves under the kept name choice, builds the batch file
// from the compile template and runs it. Needs a railway of at least MIN_LINES_FOR_MAP lines.
void saveAndCompileRailway(Program& p);

// The names the batch file carries for a railway file: the source name and the object name (".bgl").
struct CompileNames {
    std::string source;
    std::string object;
};
// The file name of a path: the part after its last "\" or "/", or the whole path.
std::string fileNameOfPath(std::string_view path);
// The names for a railway file name, or nothing when the name cannot be carried safely by the
// batch file (empty, longer than BATCH_NAME_WIDTH, or holding a character other than a letter, a
// digit, "_", "-" or ".").
std::optional<CompileNames> compileNamesFor(std::string_view fileName);
// One template record with the placeholders replaced, blank padded to BATCH_RECORD_WIDTH.
std::string compileBatchRecord(std::string_view templateRecord, const CompileNames& names);

// Builds the batch file from the template for the railway file last read or saved. False (after a
// message) when the name cannot be carried, the template cannot be read or the batch not written.
bool writeCompileBatchFile(const Program& p, std::string_view templateName, std::string_view batchName);

}  // namespace quenda
