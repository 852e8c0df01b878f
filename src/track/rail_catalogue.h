#pragma once
// The rail catalogue's files and their records: the catalogue held in memory for the run
// (track/rail_catalogue_state.h) lives in two text files, "Rail.geo" (records 1 to 3,000, the
// shipped range) and "Userrail.geo" (records 3,001 to 4,000, the user's range).

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/fixed_field.h"
#include "track/rail_catalogue_state.h"

namespace quenda {

struct Program;

inline constexpr std::string_view SHIPPED_CATALOGUE_FILE = "Rail.geo";
inline constexpr std::string_view USER_CATALOGUE_FILE = "Userrail.geo";

// Every number of a record is an I6 field.
inline constexpr long long RAIL_VALUE_MIN = -99999;
inline constexpr long long RAIL_VALUE_MAX = 999999;
inline bool fitsRailValue(long long value) { return value >= RAIL_VALUE_MIN && value <= RAIL_VALUE_MAX; }

// The integrity marker: one end-rail field of one shipped record holds this value in every
// "Rail.geo" the program ships; a file without it is taken as damaged.
inline constexpr int CATALOGUE_MARKER_RECORD = 3000;
inline constexpr int CATALOGUE_MARKER_END = 4;
inline constexpr int CATALOGUE_MARKER_VALUE = 31416;

// A run of record numbers, first to last.
struct RecordRange {
    int first;
    int last;
    constexpr bool holds(int number) const { return number >= first && number <= last; }
};
template <std::size_t N>
constexpr bool inRecordRanges(int number, const RecordRange (&ranges)[N]) {
    for (const RecordRange& r : ranges)
        if (r.holds(number)) return true;
    return false;
}

// The records the placing, editing and drawing commands single out, named by what is done with them.
namespace singled_out {
// Their own end dialogs when attached.
inline constexpr RecordRange CROSSINGS{82, 84};
inline constexpr RecordRange LEFT_CROSSINGS{85, 87};
inline constexpr RecordRange DOUBLE_DEAD_ENDS[] = {{293, 293}, {300, 302}};
inline constexpr RecordRange CROSSING_FIELD_DIALOG[] = {{785, 802}, {1430, 1435}};
inline constexpr RecordRange SYMMETRIC_SWITCHES[] = {{264, 265}, {925, 925}};
inline constexpr RecordRange RAMPS_3D{1057, 1136};
// The small bridges' property dialog.
inline constexpr RecordRange SMALL_BRIDGES[] = {{119, 122}, {1038, 1039}, {1051, 1052}};
// Train and slot rules.
inline constexpr RecordRange TWO_TRAINS[] = {{293, 293}, {300, 302}, {797, 802}, {1430, 1435}};
inline constexpr RecordRange ONE_TRAIN_PER_END[] = {{264, 265}, {925, 925}, {1317, 1317}};
inline constexpr RecordRange CROSSING_FIELDS[] = {{784, 802}, {1431, 1435}};
inline constexpr RecordRange SECOND_PAIR_EXCHANGED[] = {{802, 802}, {1433, 1435}};
// Highway objects whose end 3 takes the second lane's height and the endpoint's start slot.
inline constexpr RecordRange HIGHWAY_SECOND_LANE_AT_END_3[] = {{991, 991}, {1027, 1027}};
inline constexpr int NO_TRAINS_AT_END_1 = 226;   // hands no slots and no trains on from end 1
// The timing offset is d1 + d3 for these and 2 for OFFSET_TWO (the whole duration for all others).
inline constexpr RecordRange OFFSET_FIRST_AND_LAST[] = {{930, 931}, {1366, 1368}, {1374, 1376}};
inline constexpr int OFFSET_TWO = 1300;
// Edited with the train rules of the double dead ends.
inline constexpr RecordRange EDITED_AS_DOUBLE_DEAD_ENDS[] = {{295, 295}, {303, 305}};
// Drawn on the map by their own rules.
inline constexpr int AREA_FRAME = 273;
inline constexpr RecordRange GRIDS{1598, 1607};
inline constexpr RecordRange RECTANGLES{1612, 1711};
}  // namespace singled_out

// The record numbers the placing, editing and drawing commands single out (their own end dialogs,
// train and slot rules, drawings, and the integrity marker): only the objects meant for them may
// stand there, so a new object of the user's never goes to one of them.
bool isSingledOutRecord(int number);

inline constexpr int DIALOG_UNKNOWN_RAIL = 128;
inline constexpr int DIALOG_CATALOGUE_CHANGED = 291;
inline constexpr int DIALOG_CATALOGUE_DAMAGED = 292;
inline constexpr int DIALOG_OVERWRITE_CATALOGUE = 315;
inline constexpr int UNKNOWN_RAIL_NAME_FIELD = 1002;
inline constexpr int UNKNOWN_RAIL_ENTER_NOW = 1;           // "Enter now"

// The text line of both catalogue files: A8 and 30 x I6, 188 columns without separators. The last
// five fields carry the record's own number; only the fifth is looked at when reading.
namespace rail_record_columns {
inline constexpr Field name{1, 8};
inline constexpr Field kind{9, 14};
inline constexpr Field endCount{15, 20};
inline constexpr std::array<Field, MAX_RAIL_ENDS> endEast{{{21, 26}, {27, 32}, {33, 38}, {39, 44}}};
inline constexpr std::array<Field, MAX_RAIL_ENDS> endNorth{{{45, 50}, {51, 56}, {57, 62}, {63, 68}}};
inline constexpr std::array<Field, MAX_RAIL_ENDS> endHeading{{{69, 74}, {75, 80}, {81, 86}, {87, 92}}};
inline constexpr std::array<Field, MAX_RAIL_ENDS> endHeight{{{93, 98}, {99, 104}, {105, 110}, {111, 116}}};
inline constexpr std::array<Field, MAX_RAIL_ENDS> endRails{{{117, 122}, {123, 128}, {129, 134}, {135, 140}}};
inline constexpr std::array<Field, SLOT_SEQUENCES> slotDuration{{{141, 146}, {147, 152}, {153, 158}}};
inline constexpr std::array<Field, 5> recordNumber{{{159, 164}, {165, 170}, {171, 176}, {177, 182}, {183, 188}}};
inline constexpr int WIDTH = 188;
}  // namespace rail_record_columns

// One line of a catalogue file, read.
struct RailCatalogueRecord {
    RailType type;
    int recordNumber = 0;   // the fifth copy of the number
};

// The line of a record, all 188 columns, with `number` written five times.
std::string formatRailCatalogueRecord(const RailType& type, int number);
// Reads a line; blanks and missing columns read 0. Nothing when a numeric field cannot be read.
std::optional<RailCatalogueRecord> parseRailCatalogueRecord(std::string_view line);
// A used record whose kind is below 1 or whose end count is outside 1 to 4 cannot be used. Kinds
// above the highway are read: the placing commands take every kind from the highway up as one.
bool isUsableRailType(const RailType& type);

// How the last read of the catalogue went.
enum class CatalogueRead {
    Complete,   // both files read, every line at its own number
    Changed,    // both files read; some line of "Rail.geo" carried another number (dialog 291)
    Damaged,    // a line could not be read, was missing or unusable, or the marker was wrong (292)
    FileError,  // a file could not be read or created (the platform's file-error message)
};

// Fills the catalogue from "Rail.geo" and "Userrail.geo", reporting damage in dialogs 291 and 292.
CatalogueRead readRailCatalogue(Program& p);
// Asks with dialog 315, then writes both files from memory (CRLF, through a temporary file and
// rename). False when memory does not hold both files (dialog 292 says so, nothing is asked), when
// the user cancelled, or when a file could not be written (the platform's file-error message).
bool writeRailCatalogue(Program& p);

// The record number 1 to 4,000 of the first record named `name8` (cut or blank padded to 8
// characters), 0 for a blank name, -1 when no record has it. Never shows a dialog.
int findRailType(const Program& p, std::string_view name8);
// The object name of a Macro line: the 8 characters after the folder's backslash, the leftmost one in
// columns 14-19, cut at a point in characters 5 to 8 (the rest blanks); nothing when the path holds
// no backslash there.
std::optional<RailName> macroObjectName(std::string_view line);

}  // namespace quenda
