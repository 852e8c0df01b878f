#include "build/flatten_export.h"

#include <cstdlib>
#include <vector>

#include "app/program.h"
#include "document/angle_text.h"
#include "build/macro_settings.h"
#include "document/start_directory.h"
#include "help/message_dialogs.h"
#include "platform/files.h"

namespace quenda {

namespace {

// The columns of a corner's LimitText that the record uses.
namespace corner_columns {
inline constexpr Field degrees{angle_columns::SIGN, angle_columns::degrees.last};   // I4, with its sign
inline constexpr Field minutes = angle_columns::minutes;                            // copied as they stand
}  // namespace corner_columns

inline constexpr std::string_view RECORD_LEAD = "Flatten.";
inline constexpr int DEGREES_WIDTH = 3;   // left-aligned

inline constexpr std::string_view TOO_MANY_FLATTENS_GERMAN =
    "Warnung: mehr Einebnungsfl\xe4" "chen als von FS2000 unterst\xfctzt";

// One corner: the hemisphere letter, the whole degrees left-aligned in three columns, a blank and the
// minutes. The hemisphere follows the sign of the text, so that a corner less than one degree south
// or west of the equator or the prime meridian ("-000") keeps its side, as one north or east does.
std::optional<std::string> cornerGroup(std::string_view limit, bool latitude) {
    const std::string_view degreesText = fieldSlice(limit, corner_columns::degrees);
    std::optional<long long> degrees = readInt(degreesText, corner_columns::degrees.width());
    if (!degrees) return std::nullopt;
    const bool negative = degreesText.find('-') != std::string_view::npos;
    std::string group(1, latitude ? (negative ? 'S' : 'N') : (negative ? 'W' : 'E'));
    const long long whole = std::llabs(*degrees);
    // A value too wide for its columns is written as asterisks, never cut.
    group += whole >= 1000 ? formatInt(whole, DEGREES_WIDTH) : formatText(std::to_string(whole), DEGREES_WIDTH);
    group += ' ';
    group += fieldText(limit, corner_columns::minutes);
    return group;
}

// Texts inside the program are Latin-1.
void reportUnreadableCorner(const Program& p, int line) {
    const bool german = showsGerman(p.platform);
    const std::string number = std::to_string(line);
    p.platform.writeMessageLine(
        MESSAGE_WINDOW,
        german ? "Die Einebnungsfl\xe4" "che in Zeile " + number + " hat eine nicht lesbare Ecke; " +
                     std::string(FLATTEN_FILE) + " wurde nicht geschrieben."
               : "The flatten area in line " + number + " has a corner that cannot be read; " +
                     std::string(FLATTEN_FILE) + " was not written.");
}

void reportCannotWrite(const Program& p) {
    const bool german = showsGerman(p.platform);
    p.platform.showFileError(german ? "Die Datei " + std::string(FLATTEN_FILE) + " kann nicht geschrieben werden."
                                    : "The file " + std::string(FLATTEN_FILE) + " cannot be written.");
}

}  // namespace

std::optional<std::string> formatFlattenRecord(const SourceLine& directive, int number) {
    std::string record(RECORD_LEAD);
    record += formatInt(number, 1);
    record += '=';
    record += directive.columns(flatten_columns::height);
    for (int k = 0; k < flatten_columns::CORNER_VALUES; ++k) {
        // Latitudes and longitudes alternate, latitude first.
        std::optional<std::string> group = cornerGroup(directive.columns(flatten_columns::corners[k]), k % 2 == 0);
        if (!group) return std::nullopt;
        record += ',';
        record += *group;
    }
    return record;
}

void exportFlattenSwitches(Program& p) {
    std::vector<std::string> records;
    bool found = false;
    bool warned = false;
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        const SourceLine& line = p.lines.line(n);
        if (!line.startsWith(directive_text::FLATTEN)) continue;
        if (!found) {
            found = true;
            p.platform.openTextWindow(FLATTEN_WINDOW, std::string(showsGerman(p.platform) ? FLATTEN_WINDOW_TITLE_GERMAN
                                                                                          : FLATTEN_WINDOW_TITLE));
        }
        // Entries past the tenth have no number FS2000 could take: they are left out, and said so once.
        if (static_cast<int>(records.size()) >= MAX_FLATTEN_ENTRIES) {
            if (!warned) {
                warned = true;
                p.platform.writeMessageLine(MESSAGE_WINDOW, showsGerman(p.platform)
                                                                ? std::string(TOO_MANY_FLATTENS_GERMAN)
                                                                : std::string(TOO_MANY_FLATTENS));
            }
            continue;
        }
        std::optional<std::string> record = formatFlattenRecord(line, static_cast<int>(records.size()));
        if (!record) {
            // A partial list would silently replace a good flatten.txt: nothing is written.
            reportUnreadableCorner(p, n);
            p.platform.closeTextWindow(FLATTEN_WINDOW);
            return;
        }
        p.platform.writeMessageLine(FLATTEN_WINDOW, *record);
        records.push_back(*record);
    }

    if (!found) {
        runNoticeDialog(p, DIALOG_NO_FLATTEN);
        return;
    }
    changeToStartDirectory(p);
    if (writeTextRecords(FLATTEN_FILE, records, LineEnd::CrLf)) {
        runNoticeDialog(p, DIALOG_FLATTEN_WRITTEN);
    } else {
        reportCannotWrite(p);
    }
    p.platform.closeTextWindow(FLATTEN_WINDOW);
}

}  // namespace quenda
