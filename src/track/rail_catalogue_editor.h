#pragma once
// The record editor of the rail catalogue: steps through the 4,000 records in memory, and enters
// or changes an object's name, kind, ends and time-slot durations. Writing the files is the
// caller's affair.

#include <string_view>

namespace quenda {

struct Program;

inline constexpr int DIALOG_RAIL_RECORD_CHOOSER = 108;
inline constexpr int DIALOG_RAIL_KIND = 109;
inline constexpr int DIALOG_RAIL_END_COUNT = 110;
inline constexpr int DIALOG_RAIL_FIRST_END = 111;
inline constexpr int DIALOG_RAIL_PARAMETER_INVALID = 112;
inline constexpr int DIALOG_RAIL_SECOND_END = 113;
inline constexpr int DIALOG_RAIL_THIRD_END = 114;
inline constexpr int DIALOG_RAIL_FOURTH_END = 115;
inline constexpr int DIALOG_RAIL_TIME_SLOTS = 116;
inline constexpr int DIALOG_RAIL_EDITOR_HELP = 183;

// Runs the record chooser (dialog 108) and the record dialogs until the user leaves.
void editRailCatalogueRecords(Program& p);
// "Modify rail parameters": reads the catalogue, runs the editor and writes the catalogue. A read
// that did not come through cleanly ends the command before anything could be written over.
void editRailCatalogue(Program& p);
// The record number of the rail named `name8` as findRailType gives it, but a name that is not found
// leads through dialog 128 to the record editor: "Enter now" edits, writes and searches again;
// "Ignore" gives -1.
int findRailTypeOrAsk(Program& p, std::string_view name8);

}  // namespace quenda
