#include "track/placed_object_lines.h"

#include <algorithm>

#include "app/program.h"
#include "document/scenery_header.h"
#include "track/property_dialogs.h"

namespace quenda {

namespace {

// The folder's "\" of a Macro line's path stands after "Macro( ..\" (columns 1-10).
inline constexpr int PATH_LEAD_COLUMNS = 10;
inline constexpr char PATH_SEPARATOR = '\\';
inline constexpr char NAME_END = '.';

// Column 1 tells an active Macro line from an inactive one; the path follows from column 2.
inline constexpr Field PATH_AFTER_LEAD{macro_columns::path.first + 1, macro_columns::path.last};

// An object writes endpoint lines only when it was placed from its catalogue record: its path is
// the one the placing dialogs write for the record's kind. The switch tower and the village have
// records (their ends give the map its pictures of them) but are written with their own fixed
// paths and no endpoint lines; an airport macro names a file of the simulator's API folder.
bool writesEndpointLines(const SourceLine& macro, const RailType& type, const RailName& name) {
    const std::string_view path = macro.columns(PATH_AFTER_LEAD);
    auto samePath = [&](std::string_view full) { return path == full.substr(1); };
    if (samePath(switch_tower_line::PATH) || samePath(village_line::PATH)) return false;
    return samePath(padRight(formatMacroPath(macroFolderForKind(type.kind), trimRight(name.view())),
                             macro_columns::path.width()));
}

}  // namespace

std::optional<RailName> placedObjectName(const SourceLine& line, int lastSlashColumn) {
    int slash = 0;
    for (int c = PATH_LEAD_COLUMNS + 1; c <= std::min(lastSlashColumn, LINE_WIDTH) && slash == 0; ++c)
        if (line.column(c) == PATH_SEPARATOR) slash = c;
    if (slash == 0) return std::nullopt;
    RailName name;
    for (int i = 0; i < RAIL_NAME_WIDTH; ++i) {
        const int c = slash + 1 + i;
        if (c > LINE_WIDTH || line.column(c) == NAME_END) break;
        name.column(i + 1) = line.column(c);
    }
    return name;
}

int ownEndpointLineCount(const Program& p, int macroLine) {
    if (!p.lines.holds(macroLine)) return 0;
    std::optional<RailName> name = placedObjectName(p.lines.line(macroLine));
    const int record = name ? findRailType(p, name->view()) : -1;
    if (record < 1) return 0;
    const RailType& type = p.catalogue.record(record);
    if (!writesEndpointLines(p.lines.line(macroLine), type, *name)) return 0;
    const int ends = std::min(type.endCount, MAX_RAIL_ENDS);
    int count = 0;
    for (int k = macroLine - 1; k > HEADER_LINES && count < ends; --k) {
        const SourceLine& line = p.lines.line(k);
        if (!isEndpointLine(line)) break;
        std::optional<long long> end = readIntField(line, endpoint_columns::objectEnd);
        if (!end || *end < 1 || *end > MAX_RAIL_ENDS) break;
        ++count;
    }
    return count;
}

bool reopenParentEndpoint(Program& p, const SourceLine& own, int firstOwnLine) {
    std::optional<long long> parent = readIntField(own, endpoint_columns::parentEndpointLine);
    if (!parent || *parent <= HEADER_LINES || *parent >= firstOwnLine || !p.lines.holds(*parent)) return false;
    SourceLine& line = p.lines.line(static_cast<int>(*parent));
    if (!line.startsWith(directive_text::MID_EP)) return false;
    setEndpointKind(line, EndpointKind::Add);
    return true;
}

}  // namespace quenda
