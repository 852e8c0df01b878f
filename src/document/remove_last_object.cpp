#include "document/remove_last_object.h"

#include <string_view>

#include "app/program.h"
#include "document/railway_reader.h"
#include "document/scenery_header.h"
#include "help/help_pages.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "track/placed_object_lines.h"

namespace quenda {

namespace {

inline constexpr int DIALOG_ENDPOINT_RESTORED = 165;   // "An intermediate end point could be restored"

// Lines whose kind the removal looks at, each from column 1.
inline constexpr std::string_view AREA_BLOCK_END = "EndA";
inline constexpr std::string_view AREA_BLOCK_START = "Area";
inline constexpr std::string_view ELEVATION_BLOCK_END = "End16";
inline constexpr std::string_view ELEVATION_BLOCK_START = "Area16N";
inline constexpr std::string_view COMMENT_LEAD = ";Velto Comment";

// Messages of a block whose opening line is missing (English, German; single-byte text).
inline constexpr const char* NO_BLOCK_START_ENGLISH =
    "The last block has no opening line above it; nothing was removed.";
inline constexpr const char* NO_BLOCK_START_GERMAN =
    "Der letzte Block hat keine \xf6" "ffnende Zeile \xfc" "ber sich; es wurde nichts entfernt.";

bool lastLineBegins(const Program& p, std::string_view text) {
    return p.lines.lineCount > HEADER_LINES && p.lines.line(p.lines.lineCount).startsWith(text);
}

void dropTrailing(Program& p, std::string_view text) {
    while (lastLineBegins(p, text)) --p.lines.lineCount;
}

void passAndRedraw(Program& p) {
    runTempRailwayPass(p);
    refreshMap(p);
}

// The lines past the end are gone: a reference to one of them in columns 98-102 becomes 0, so no
// end names an object that is no longer there, the reopened parent nor an end that was turned round
// since the object was attached at it.
void clearReferencesPastTheEnd(Program& p) {
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        SourceLine& line = p.lines.line(n);
        if (!isEndpointLine(line)) continue;
        std::optional<long long> attached = readIntField(line, endpoint_columns::attachedObjectLine);
        if (attached && *attached > p.lines.lineCount) putIntField(line, endpoint_columns::attachedObjectLine, 0);
    }
}

// A block from its opening line to its last line goes whole. An end line without an opening line
// above it removes nothing: the lines above it belong to other objects.
void removeBlock(Program& p, std::string_view start) {
    for (int k = p.lines.lineCount; k > HEADER_LINES; --k) {
        if (p.lines.line(k).startsWith(start)) {
            p.lines.lineCount = k - 1;
            clearReferencesPastTheEnd(p);
            passAndRedraw(p);
            return;
        }
    }
    p.platform.writeMessageLine(MESSAGE_WINDOW,
                                showsGerman(p.platform) ? NO_BLOCK_START_GERMAN : NO_BLOCK_START_ENGLISH);
}

// The last object goes with its own endpoint lines; the endpoint it was attached at is open again,
// with nothing attached.
void removeObject(Program& p) {
    const int macroLine = p.lines.lineCount;
    const int first = macroLine - ownEndpointLineCount(p, macroLine);
    for (int k = macroLine - 1; k >= first; --k) {
        if (reopenParentEndpoint(p, p.lines.line(k), first) && p.switches.reportUnreadableNumbers)
            runNoticeDialog(p, DIALOG_ENDPOINT_RESTORED);
    }
    p.lines.lineCount = first - 1;
    clearReferencesPastTheEnd(p);
    passAndRedraw(p);
}

}  // namespace

void removeLastObject(Program& p) {
    dropTrailing(p, directive_text::WINDOW);
    if (lastLineBegins(p, directive_text::MARKER) || lastLineBegins(p, directive_text::TRIG_POINT) ||
        lastLineBegins(p, directive_text::BITMAP)) {
        --p.lines.lineCount;
        refreshMap(p);
        return;
    }
    dropTrailing(p, COMMENT_LEAD);
    if (lastLineBegins(p, AREA_BLOCK_END)) {
        removeBlock(p, AREA_BLOCK_START);
    } else if (lastLineBegins(p, ELEVATION_BLOCK_END)) {
        removeBlock(p, ELEVATION_BLOCK_START);
    } else if (lastLineBegins(p, line_text::MACRO)) {
        removeObject(p);
    }
}

}  // namespace quenda
