#include "document/railway_reader.h"

#include <algorithm>
#include <optional>
#include <string>

#include "app/program.h"
#include "document/angle_text.h"
#include "document/railway_changes.h"
#include "help/message_dialogs.h"
#include "map/map_transform.h"
#include "platform/files.h"
#include "track/endpoint_entries.h"

namespace quenda {

namespace {

// Line 2 carries the version of the program that wrote the file.
inline constexpr int VERSION_LINE = 2;

// A position is held when its latitude text has the colon after the degrees.
inline constexpr int POSITION_COLON_COLUMN = 5;

bool hasKeyword(const SourceLine& line, std::string_view keyword) {
    return line.hasAt(directive_text::KEYWORD_COLUMN, keyword);
}

bool holdsPosition(const CurrentPosition& position) {
    return position.lat.column(POSITION_COLON_COLUMN) == ':';
}

bool readDefaults(MacroDefaults& d, const SourceLine& line) {
    namespace c = defaults_columns;
    std::optional<double> height = readFixedField(line, c::height, c::HEIGHT_DECIMALS);
    std::optional<double> scale = readFixedField(line, c::scale, c::SCALE_DECIMALS);
    std::optional<long long> values[c::PARAMETER_COUNT];
    for (int k = 0; k < c::PARAMETER_COUNT; ++k) values[k] = readIntField(line, c::parameters[k]);
    // The fields before an unreadable one are taken, as a fixed-format read assigns them in turn.
    if (!height) return false;
    d.height = static_cast<float>(*height);
    if (!scale) return false;
    d.scale = static_cast<float>(*scale);
    int* targets[c::PARAMETER_COUNT] = {&d.pylons,     &d.northHeight, &d.southHeight, &d.embankment,
                                        &d.visibility, &d.param11,     &d.param12};
    for (int k = 0; k < c::PARAMETER_COUNT; ++k) {
        if (!values[k]) return false;
        *targets[k] = static_cast<int>(*values[k]);
    }
    return true;
}

// A saved view is only where the map was last looked at: a view line that cannot be read (a value
// saved as asterisks, a damaged line) is passed over and the view in force stays, so it never
// refuses a railway.
void readView(SavedView& view, const SourceLine& line) {
    namespace c = window_columns;
    std::optional<double> zoom = readFixedField(line, c::zoom, c::ZOOM_DECIMALS);
    std::optional<double> panX = readFixedField(line, c::panX, c::PAN_DECIMALS);
    std::optional<double> panY = readFixedField(line, c::panY, c::PAN_DECIMALS);
    if (!zoom || !panX || !panY) return;
    view = {*zoom, *panX, *panY};
}

// One line of the railway: what the tables take from it. False for an unreadable value.
bool examineLine(RailwayTables& t, const SourceLine& line, int number, ParseMode mode) {
    if (line.startsWith(line_text::HEADER)) {
        t.limits.north.assign(line.columns(header_columns::headerNorth));
        t.limits.south.assign(line.columns(header_columns::headerSouth));
        t.limits.east.assign(line.columns(header_columns::headerEast));
        t.limits.west.assign(line.columns(header_columns::headerWest));
    }
    if (line.startsWith(line_text::GEN_EXCL)) t.options.excludeMsObjects = true;

    // Without a held position the next placement starts at the south-west corner of the limits as
    // they stand now; a position already held, also one left from an earlier railway, stays.
    if (!holdsPosition(t.position)) {
        // The limit followed by blanks.
        t.position.lat.assign(t.limits.south.view());
        t.position.lon.assign(t.limits.west.view());
        t.position.heading = 0.0;
    }

    if (!line.startsWith(directive_text::MARK)) return true;
    if (hasKeyword(line, "3D")) {
        t.options.is3D = true;
    } else if (hasKeyword(line, "default=")) {
        return readDefaults(t.defaults, line);
    } else if (hasKeyword(line, "deftrain")) {
        std::optional<long long> train = readDeftrainValue(line);
        if (!train) return false;
        t.options.defaultTrain = static_cast<std::int32_t>(*train);
    } else if (hasKeyword(line, "Window=")) {
        // The pass keeps the view the user has now.
        if (mode == ParseMode::RailwayFile) readView(t.view, line);
    } else if (hasKeyword(line, "AddEP")) {
        // Only the first MAX_ENDPOINTS open ends enter the table; later AddEP lines stay lines. An
        // entry needs the whole tag (a blank in column 7), as removing and exporting it test its
        // line by the whole tag: any other line would be an open end that can never be used.
        if (t.endpoints.count < MAX_ENDPOINTS && line.startsWith(directive_text::ADD_EP)) {
            ++t.endpoints.count;
            t.endpoints.entry(t.endpoints.count) = endpointFromLine(line, number);
        }
    } else if (hasKeyword(line, "nslot=")) {
        std::optional<long long> slots = readIntField(line, nslot_columns::read);
        if (!slots) return false;
        t.options.cycleLength = static_cast<std::int32_t>(*slots);
    }
    return true;
}

// Dropping the trailing view lines: they were applied by the read, and saving writes the view anew.
void dropTrailingViewLines(RailLineBuffer& lines) {
    while (lines.lineCount > 0 && lines.line(lines.lineCount).startsWith(directive_text::WINDOW)) {
        lines.line(lines.lineCount).clear();
        --lines.lineCount;
    }
}

}  // namespace

bool operator==(const RailwayTables& a, const RailwayTables& b) {
    const HeaderLimits& la = a.limits;
    const HeaderLimits& lb = b.limits;
    const MacroDefaults& da = a.defaults;
    const MacroDefaults& db = b.defaults;
    return la.north == lb.north && la.south == lb.south && la.east == lb.east && la.west == lb.west &&
           a.position.lat == b.position.lat && a.position.lon == b.position.lon &&
           a.position.heading == b.position.heading && a.position.height == b.position.height &&
           a.options == b.options && da.height == db.height && da.scale == db.scale && da.pylons == db.pylons &&
           da.northHeight == db.northHeight && da.southHeight == db.southHeight &&
           da.embankment == db.embankment && da.visibility == db.visibility && da.param11 == db.param11 &&
           da.param12 == db.param12 && a.view == b.view && a.endpoints == b.endpoints;
}

RailwayTables tablesOf(const Program& p) {
    RailwayTables t;
    t.limits = p.limits;
    t.position = p.position;
    t.options = p.options;
    t.defaults = p.defaults;
    t.view = {p.transform.zoom, p.transform.panX, p.transform.panY};
    t.endpoints = p.endpoints;
    return t;
}

void applyTables(Program& p, const RailwayTables& t) {
    p.limits = t.limits;
    p.position = t.position;
    p.options = t.options;
    p.defaults = t.defaults;
    p.transform.zoom = t.view.zoom;
    p.transform.panX = t.view.panX;
    p.transform.panY = t.view.panY;
    p.endpoints = t.endpoints;
}

namespace {

// Every entry is cleared, so nothing of an earlier railway survives in the table.
void startParse(RailwayTables& t) {
    t.endpoints.clear();
    t.options.is3D = false;
    t.options.excludeMsObjects = false;
}

// Reads the count record and the records after it into `lines`. With `tables`, each line is also
// examined as soon as it is read, while its bytes are still in the cache: one pass over 8 MB
// instead of two.
ParseResult readRecordsInto(RailwaySourceFile& source, RailLineBuffer& lines, RailwayTables* tables) {
    lines.lineCount = 0;
    SourceLine record;
    if (!source.readRecord(record)) return {ParseStatus::NoCountRecord, 0};
    std::optional<long long> count = readLineCountRecord(record);
    if (!count) return {ParseStatus::NoCountRecord, 0};
    if (*count < 0 || *count > MAX_LINES) return {ParseStatus::CountOutOfRange, 0};
    const int n = static_cast<int>(*count);
    for (int i = 1; i <= n; ++i) {
        SourceLine& line = lines.line(i);
        if (!source.readRecord(line)) return {ParseStatus::RecordMissing, i};
        lines.lineCount = i;
        if (tables && !examineLine(*tables, line, i, ParseMode::RailwayFile)) {
            return {ParseStatus::UnreadableValue, i};
        }
    }
    return {};
}

}  // namespace

ParseResult readRailwayRecords(RailwaySourceFile& source, RailLineBuffer& lines) {
    return readRecordsInto(source, lines, nullptr);
}

ParseResult parseRailway(RailwayTables& t, std::span<const SourceLine> lines, ParseMode mode) {
    startParse(t);
    int number = 0;
    for (const SourceLine& line : lines) {
        ++number;
        if (!examineLine(t, line, number, mode)) return {ParseStatus::UnreadableValue, number};
    }
    return {};
}

bool loadRailway(Program& p, RailwaySourceFile& source, std::string_view path) {
    // Everything is parsed into a staging copy; the railway in memory changes only when the whole
    // file was read.
    RailLineBuffer& staged = p.readStaging;
    RailwayTables tables = tablesOf(p);
    startParse(tables);
    ParseResult result = readRecordsInto(source, staged, &tables);
    if (!result.ok()) {
        runNoticeDialog(p, DIALOG_INVALID_FORMAT);
        return false;
    }

    // Lines above the count are not part of the railway and nothing reads them, so the staging
    // copy becomes the railway as it stands.
    p.lines.swap(staged);
    ++p.railwayGeneration;
    applyTables(p, tables);
    p.paths.railwayPath = std::string(path);
    p.paths.railwayPathCopy = std::string(path);
    p.paths.doNotAskFileName = false;

    // Endpoint lines of older files do not follow rail edits; a file without a version is older.
    std::string_view versionText =
        p.lines.lineCount >= VERSION_LINE ? p.lines.line(VERSION_LINE).columns(header_columns::version) : "";
    float version = parseRealField(versionText).value_or(0.0f);
    if (version < FIRST_VERSION_FOLLOWING_ENDPOINTS) p.switches.endpointsFollowRailEdits = false;

    dropTrailingViewLines(p.lines);
    markRailwayUnchanged(p);
    return true;
}

bool readRailwayFile(Program& p) {
    std::optional<std::string> chosen =
        p.platform.chooseFileToOpen(std::string(READ_DIALOG_TITLE), std::string(READ_DIALOG_FILTER), "");
    // Relative names are taken from the start directory, which the system dialog may have left.
    std::string start = trimRight(p.paths.startDirectory);
    if (!start.empty()) changeDirectory(start);
    if (!chosen) return false;
    std::string path = trimRight(*chosen);
    // The read gives at most one line about damaged values (together with the frame's redraw after
    // it, which counts into the same line).
    CountUnreadableLines counting(p);
    if (path.empty()) return false;
    // A file larger than 50,000 lines is no railway file: refused as one, before it is read.
    if (fileLargerThan(path, LARGEST_RAILWAY_FILE_BYTES)) {
        runNoticeDialog(p, DIALOG_INVALID_FORMAT);
        return false;
    }

    std::optional<RailwaySourceFile> source = RailwaySourceFile::open(path);
    if (!source) {
        // Texts inside the program are Latin-1.
        const bool german = showsGerman(p.platform);
        p.platform.showFileError(german ? "Die Datei " + path + " der Bahn kann nicht ge\xf6" "ffnet werden."
                                        : "The railway file " + path + " cannot be opened.");
        return false;
    }
    return loadRailway(p, *source, path);
}

bool writeTempRailwayFile(const Program& p) {
    // The pass file is a working copy: the tables are rebuilt from the lines in memory, so it need not
    // wait for the disk.
    if (writeRailwaySourceFile(TEMP_RAILWAY_FILE, p.lines, Durability::Scratch)) return true;
    runNoticeDialog(p, DIALOG_WRITE_ERROR);
    return false;
}

bool reloadTempRailwayFile(Program& p) {
    // The buffer is what the temporary file was written from; parsing it directly gives the same
    // tables and can never bring back the file of an earlier pass when the last write failed.
    RailwayTables tables = tablesOf(p);
    ParseResult result = parseRailway(tables, std::span<const SourceLine>(p.lines.data(),
                                                                          static_cast<std::size_t>(p.lines.lineCount)),
                                      ParseMode::TemporaryPass);
    // The lines stay the railway either way, so the tables follow them as far as they could be read.
    applyTables(p, tables);
    if (result.ok()) return true;
    runNoticeDialog(p, DIALOG_INVALID_FORMAT);
    return false;
}

bool runTempRailwayPass(Program& p) {
    const bool written = writeTempRailwayFile(p);
    const bool read = reloadTempRailwayFile(p);
    return written && read;
}

}  // namespace quenda
