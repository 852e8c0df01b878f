#pragma once
// Reading railway files and the temporary-file pass. The program keeps no table that the lines do
// not also hold: the endpoint table, the scenery limits, the 3-D and exclusion flags, the macro
// defaults, the default train, the cycle length and the saved map view are rebuilt by one parser
// over the lines, both when a railway file is read and after every edit of the whole buffer.

#include <span>
#include <string_view>
#include <vector>

#include "document/macro_defaults.h"
#include "document/rail_line_buffer.h"
#include "document/railway_options.h"
#include "document/railway_source_file.h"
#include "document/scenery_header.h"
#include "track/endpoint_table_state.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_INVALID_FORMAT = 121;   // "The input file is in invalid format"
inline constexpr int DIALOG_WRITE_ERROR = 234;      // "An error occured writing the railway. ..."

inline constexpr std::string_view TEMP_RAILWAY_FILE = "Railtmp.tmp";   // in the current directory
inline constexpr std::string_view READ_DIALOG_TITLE = "Velto Input file";
// Filters of the open-file dialog, "text (pattern)" entries separated by ";;"; the first is selected.
inline constexpr std::string_view READ_DIALOG_FILTER =
    "Scasm files (*.scm);;Text files (*.txt);;All files(*.*)";

// Files written by an older program than this carry endpoint lines that do not follow rail edits.
inline constexpr float FIRST_VERSION_FOLLOWING_ENDPOINTS = 1.13f;

// The saved map view of a ";Velto Window=" line.
struct SavedView {
    double zoom = 1.0;
    double panX = 0.0;
    double panY = 0.0;

    friend bool operator==(const SavedView&, const SavedView&) = default;
};

// Everything the parser derives from the lines. A parse starts from the values in force, because
// the defaults, the default train, the cycle length, the view and a held position survive a
// railway that has no line for them.
struct RailwayTables {
    HeaderLimits limits;
    CurrentPosition position;
    RailwayOptions options;
    MacroDefaults defaults;
    SavedView view;
    EndpointTable endpoints;
};

// Field by field: the tables a parse gives can be compared with those of another.
bool operator==(const RailwayTables& a, const RailwayTables& b);

RailwayTables tablesOf(const Program& p);
void applyTables(Program& p, const RailwayTables& tables);

// Whether the derived tables are built for a railway file or for the temporary-file pass (which
// keeps the view the user has now and does not take it from Window= lines).
enum class ParseMode { RailwayFile, TemporaryPass };

enum class ParseStatus {
    Parsed,
    NoCountRecord,     // the first record is missing, is no ";Velto nscs=" record or its count is unreadable
    CountOutOfRange,   // the count is below 0 or above MAX_LINES
    RecordMissing,     // the file ended before the count of records was read
    UnreadableValue,   // a default=, deftrain, Window= or nslot= value cannot be read
};

struct ParseResult {
    ParseStatus status = ParseStatus::Parsed;
    int line = 0;      // the line at which the parse stopped (0: the count record)
    bool ok() const { return status == ParseStatus::Parsed; }
};

// The count record and the records that follow it, each as 164 columns, into lines 1 to n of
// `lines` (lineCount becomes the number of records read).
ParseResult readRailwayRecords(RailwaySourceFile& source, RailLineBuffer& lines);

// The parser: examines lines 1 to n in order and rebuilds the tables from them. The endpoint
// entries are all cleared first, the endpoint count and the 3-D and exclusion flags start at 0.
// On a failure the tables hold what the lines before the failing one gave.
ParseResult parseRailway(RailwayTables& tables, std::span<const SourceLine> lines, ParseMode mode);

// Reads the records of a chosen railway and, only when they all parse, makes them the railway in
// memory with its tables, paths and view; true then. A failure shows dialog 121 and changes nothing.
// The menus and the redraw of the railway read are the frame's (openRailwayFile).
bool loadRailway(Program& p, RailwaySourceFile& source, std::string_view path);

// Asks for a railway file and reads it; true when it became the railway in memory.
bool readRailwayFile(Program& p);

// The temporary-file pass, run after every edit of the whole buffer: writeTempRailwayFile and then
// reloadTempRailwayFile, usually followed by refreshMap. runTempRailwayPass runs both; the tables are
// rebuilt even when the write fails, and it is false when the write or the read failed (each has
// shown its dialog).
bool runTempRailwayPass(Program& p);
// Writes the buffer to "Railtmp.tmp"; false (after dialog 234) when it could not be written.
bool writeTempRailwayFile(const Program& p);
// Rebuilds the tables from the lines. The lines are taken from the buffer in memory, which holds
// exactly what the temporary file was written from, so a failed write never brings back an older
// file. The buffer itself is not changed. False (after dialog 121) when a line could not be read.
bool reloadTempRailwayFile(Program& p);

}  // namespace quenda
