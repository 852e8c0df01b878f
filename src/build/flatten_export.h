#pragma once
// The flatten switch export: every flatten area as a record of flatten.txt.

#include <optional>
#include <string>
#include <string_view>

#include "document/rail_line_buffer.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_FLATTEN_WRITTEN = 281;   // "Flatten switches generated in file Flatten.txt."
inline constexpr int DIALOG_NO_FLATTEN = 282;        // "No flatten switches found!"

inline constexpr std::string_view FLATTEN_FILE = "flatten.txt";   // in the start directory
inline constexpr int FLATTEN_WINDOW = 18;                          // the text window of the export
inline constexpr std::string_view FLATTEN_WINDOW_TITLE = "Flatten Switches";
inline constexpr std::string_view FLATTEN_WINDOW_TITLE_GERMAN = "Einebnungsfl\xe4" "chen";
// FS2000 numbers its flatten entries with one digit; later areas are left out.
inline constexpr int MAX_FLATTEN_ENTRIES = 10;
inline constexpr std::string_view TOO_MANY_FLATTENS = "Warning: more flattens than supported in FS2000";
inline constexpr int FLATTEN_RECORD_WIDTH = 78;

// The record of entry `number` (0 to 9) for a flatten= directive: "Flatten.", the number, "=", the
// height text, "," and the eight corners as hemisphere letter, whole degrees, blank, minutes and
// comma (no comma after the last). Nothing when the degrees of a corner cannot be read.
std::optional<std::string> formatFlattenRecord(const SourceLine& directive, int number);

// The Edit railway dialog's "Flatten Switch FS2000": shows the records in a text window and writes
// them to flatten.txt (CRLF, through a temporary file and rename), then says so in dialog 281, or in
// dialog 282 when the railway has no flatten area.
void exportFlattenSwitches(Program& p);

}  // namespace quenda
