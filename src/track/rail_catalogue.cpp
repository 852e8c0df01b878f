#include "track/rail_catalogue.h"

#include "app/program.h"
#include "help/message_dialogs.h"
#include "platform/files.h"

namespace quenda {

namespace cols = rail_record_columns;

namespace {

// The folder's closing backslash of a Macro line's path lies in these columns.
constexpr int MACRO_NAME_SLASH_FIRST = 14;
constexpr int MACRO_NAME_SLASH_LAST = 19;
// A point from this character of the name on ends it.
constexpr int MACRO_NAME_SHORTEST_CUT = 5;

// All eight characters must be blanks. This is stricter than RailType::isFree, which looks at the
// first character only.
bool isBlankName(const RailName& name) {
    for (char c : name.chars)
        if (c != ' ') return false;
    return true;
}

void putInt(std::string& line, Field field, int value) { putField(line, field, formatInt(value, field.width())); }

}  // namespace

std::string formatRailCatalogueRecord(const RailType& type, int number) {
    std::string line(static_cast<std::size_t>(cols::WIDTH), ' ');
    putField(line, cols::name, type.name.view());
    putInt(line, cols::kind, type.kind);
    putInt(line, cols::endCount, type.endCount);
    // All four ends are written whatever endCount says. The marker value in end 4 of record 3000
    // therefore survives a rewrite.
    for (int e = 0; e < MAX_RAIL_ENDS; ++e) {
        auto i = static_cast<std::size_t>(e);
        putInt(line, cols::endEast[i], type.endEast[i]);
        putInt(line, cols::endNorth[i], type.endNorth[i]);
        putInt(line, cols::endHeading[i], type.endHeading[i]);
        putInt(line, cols::endHeight[i], type.endHeight[i]);
        putInt(line, cols::endRails[i], type.endRails[i]);
    }
    for (std::size_t s = 0; s < SLOT_SEQUENCES; ++s) putInt(line, cols::slotDuration[s], type.slotDuration[s]);
    for (Field f : cols::recordNumber) putInt(line, f, number);
    return line;
}

std::optional<RailCatalogueRecord> parseRailCatalogueRecord(std::string_view line) {
    bool readable = true;
    // An unreadable or out-of-range field yields 0 and clears `readable`; parsing runs on, and the
    // whole line is rejected at the end.
    auto number = [&](Field field) {
        std::optional<long long> v = readIntField(line, field);
        if (!v || !fitsRailValue(*v)) {
            readable = false;
            return 0;
        }
        return static_cast<int>(*v);
    };
    RailCatalogueRecord r;
    r.type.name.assign(fieldText(line, cols::name));
    r.type.kind = number(cols::kind);
    r.type.endCount = number(cols::endCount);
    for (std::size_t e = 0; e < MAX_RAIL_ENDS; ++e) {
        r.type.endEast[e] = number(cols::endEast[e]);
        r.type.endNorth[e] = number(cols::endNorth[e]);
        r.type.endHeading[e] = number(cols::endHeading[e]);
        r.type.endHeight[e] = number(cols::endHeight[e]);
        r.type.endRails[e] = number(cols::endRails[e]);
    }
    for (std::size_t s = 0; s < SLOT_SEQUENCES; ++s) r.type.slotDuration[s] = number(cols::slotDuration[s]);
    // Each pass overwrites the last, so the fifth copy remains, yet an unreadable number in any of
    // the five still rejects the line.
    for (Field f : cols::recordNumber) r.recordNumber = number(f);   // the fifth copy counts
    if (!readable) return std::nullopt;
    return r;
}

bool isUsableRailType(const RailType& type) {
    if (type.isFree()) return true;
    return type.kind >= FIRST_RAIL_KIND && type.endCount >= 1 && type.endCount <= MAX_RAIL_ENDS;
}

namespace {

// The file-error message for a catalogue file, in the program's language.
enum class CatalogueFileStep { Create, Read, Write };
void reportCatalogueFileError(const Program& p, std::string_view name, CatalogueFileStep step) {
    const bool german = showsGerman(p.platform);
    const char* english = step == CatalogueFileStep::Create ? " cannot be created."
                          : step == CatalogueFileStep::Read ? " cannot be read."
                                                            : " cannot be written.";
    const char* inGerman = step == CatalogueFileStep::Create ? " kann nicht angelegt werden."
                           : step == CatalogueFileStep::Read ? " kann nicht gelesen werden."
                                                             : " kann nicht geschrieben werden.";
    p.platform.showFileError((german ? "Die Geometriedatenbank " : "The rail catalogue ") + std::string(name) +
                             (german ? inGerman : english));
}

// The lines of a catalogue file of `records` records. A file that does not exist is created empty
// (and then fails at its first record); a file that cannot be read or created is a file error. A
// file larger than its records can be (each of 188 columns and its line end) is a damaged
// catalogue: it is taken as holding no line, so that nothing of it is read and the reader reports
// the damage.
std::optional<std::vector<std::string>> openCatalogueFile(const Program& p, std::string_view name, int records) {
    const std::uintmax_t largest =
        static_cast<std::uintmax_t>(records) * (rail_record_columns::WIDTH + RECORD_END_BYTES);
    if (fileLargerThan(name, largest)) return std::vector<std::string>{};
    if (!fileExists(name)) {
        if (!writeTextRecords(name, {})) {
            reportCatalogueFileError(p, name, CatalogueFileStep::Create);
            return std::nullopt;
        }
        return std::vector<std::string>{};
    }
    std::optional<std::vector<std::string>> lines = readTextRecords(name, largest);
    if (!lines) reportCatalogueFileError(p, name, CatalogueFileStep::Read);
    return lines;
}

// Reads `count` lines into the records from `first` on. A record that cannot be read or used is
// left as it was, and so are the ones after it. Sets `renumbered` when a line's own number is not
// its place (the caller decides whether that counts).
bool readRecords(Program& p, const std::vector<std::string>& lines, int first, int count, bool& renumbered) {
    // Line i, counted from 0, belongs to record first + i: the user file's first line fills record
    // 3001. Lines beyond `count` are ignored.
    for (int i = 0; i < count; ++i) {
        if (static_cast<std::size_t>(i) >= lines.size()) return false;
        std::optional<RailCatalogueRecord> r = parseRailCatalogueRecord(lines[static_cast<std::size_t>(i)]);
        if (!r || !isUsableRailType(r->type)) return false;
        p.catalogue.editRecord(first + i) = r->type;
        if (r->recordNumber != first + i) renumbered = true;
    }
    return true;
}

}  // namespace

CatalogueRead readRailCatalogue(Program& p) {
    RailCatalogue& c = p.catalogue;
    c.holdsBothFiles = false;

    std::optional<std::vector<std::string>> shipped = openCatalogueFile(p, SHIPPED_CATALOGUE_FILE, SHIPPED_RAIL_TYPES);
    if (!shipped) return CatalogueRead::FileError;
    bool renumbered = false;
    bool whole = readRecords(p, *shipped, 1, SHIPPED_RAIL_TYPES, renumbered);
    c.rebuildIndex();
    if (!whole) {
        runNoticeDialog(p, DIALOG_CATALOGUE_DAMAGED);
        return CatalogueRead::Damaged;
    }
    if (renumbered) runNoticeDialog(p, DIALOG_CATALOGUE_CHANGED);
    const RailType& marked = c.record(CATALOGUE_MARKER_RECORD);
    if (marked.endRails[CATALOGUE_MARKER_END - 1] != CATALOGUE_MARKER_VALUE) {
        runNoticeDialog(p, DIALOG_CATALOGUE_DAMAGED);
        return CatalogueRead::Damaged;
    }

    std::optional<std::vector<std::string>> user = openCatalogueFile(p, USER_CATALOGUE_FILE, USER_RAIL_TYPES);
    if (!user) return CatalogueRead::FileError;
    bool ignored = false;   // the user file's numbers are read but not compared
    whole = readRecords(p, *user, FIRST_USER_RAIL_TYPE, USER_RAIL_TYPES, ignored);
    c.rebuildIndex();
    if (!whole) {
        runNoticeDialog(p, DIALOG_CATALOGUE_DAMAGED);
        return CatalogueRead::Damaged;
    }
    c.holdsBothFiles = !renumbered;
    return renumbered ? CatalogueRead::Changed : CatalogueRead::Complete;
}

bool writeRailCatalogue(Program& p) {
    RailCatalogue& c = p.catalogue;
    // Records that were never read from the files would overwrite what the files still hold.
    if (!c.holdsBothFiles) {
        runNoticeDialog(p, DIALOG_CATALOGUE_DAMAGED);
        return false;
    }
    if (runNoticeDialog(p, DIALOG_OVERWRITE_CATALOGUE) == BUTTON_CANCEL) return false;
    auto write = [&](std::string_view name, int first, int count) {
        std::vector<std::string> lines;
        lines.reserve(static_cast<std::size_t>(count));
        for (int n = first; n < first + count; ++n) lines.push_back(formatRailCatalogueRecord(c.record(n), n));
        if (writeTextRecords(name, lines)) return true;
        reportCatalogueFileError(p, name, CatalogueFileStep::Write);
        return false;
    };
    return write(SHIPPED_CATALOGUE_FILE, 1, SHIPPED_RAIL_TYPES) &&
           write(USER_CATALOGUE_FILE, FIRST_USER_RAIL_TYPE, USER_RAIL_TYPES);
}

int findRailType(const Program& p, std::string_view name8) {
    RailName name(name8);
    // Answered before the index is asked, since a free record with a blank name could otherwise
    // match.
    if (isBlankName(name)) return 0;
    return p.catalogue.find(name);
}

std::optional<RailName> macroObjectName(std::string_view line) {
    int slash = 0;
    for (int c = MACRO_NAME_SLASH_LAST; c >= MACRO_NAME_SLASH_FIRST; --c) {
        if (c <= static_cast<int>(line.size()) && line[static_cast<std::size_t>(c - 1)] == '\\') slash = c;
    }
    if (slash == 0) return std::nullopt;
    RailName name(fieldSlice(line, {slash + 1, slash + RAIL_NAME_WIDTH}));
    for (int i = RAIL_NAME_WIDTH; i >= MACRO_NAME_SHORTEST_CUT; --i) {
        if (name.column(i) == '.') name.put({i, RAIL_NAME_WIDTH}, "");
    }
    return name;
}

namespace {

namespace so = singled_out;

constexpr RecordRange SINGLE_RECORDS[] = {
    so::CROSSINGS, so::LEFT_CROSSINGS, so::RAMPS_3D, so::GRIDS, so::RECTANGLES,
    {so::NO_TRAINS_AT_END_1, so::NO_TRAINS_AT_END_1}, {so::OFFSET_TWO, so::OFFSET_TWO},
    {so::AREA_FRAME, so::AREA_FRAME}, {CATALOGUE_MARKER_RECORD, CATALOGUE_MARKER_RECORD}};

}  // namespace

bool isSingledOutRecord(int number) {
    return inRecordRanges(number, SINGLE_RECORDS) || inRecordRanges(number, so::DOUBLE_DEAD_ENDS) ||
           inRecordRanges(number, so::CROSSING_FIELD_DIALOG) || inRecordRanges(number, so::SYMMETRIC_SWITCHES) ||
           inRecordRanges(number, so::SMALL_BRIDGES) || inRecordRanges(number, so::TWO_TRAINS) ||
           inRecordRanges(number, so::ONE_TRAIN_PER_END) || inRecordRanges(number, so::CROSSING_FIELDS) ||
           inRecordRanges(number, so::SECOND_PAIR_EXCHANGED) ||
           inRecordRanges(number, so::HIGHWAY_SECOND_LANE_AT_END_3) ||
           inRecordRanges(number, so::OFFSET_FIRST_AND_LAST) || inRecordRanges(number, so::EDITED_AS_DOUBLE_DEAD_ENDS);
}

}  // namespace quenda
