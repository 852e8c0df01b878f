#include "document/line_edits.h"

#include <vector>

#include "app/program.h"
#include "help/message_dialogs.h"
#include "track/endpoint_entries.h"

namespace quenda {

bool appendLine(Program& p, const SourceLine& line) {
    RailLineBuffer& lines = p.lines;
    if (lines.lineCount >= MAX_LINES) {
        showBufferFull(p);
        return false;
    }
    ++lines.lineCount;
    lines.line(lines.lineCount) = line;
    return true;
}

bool appendLine(Program& p, std::string_view text) { return appendLine(p, SourceLine(text)); }

void deleteLine(Program& p, int n) {
    if (n < 1 || n > p.lines.lineCount) return;
    deleteLine(p.lines, n);
    // The open ends stay reachable through the table between two passes.
    followDeletedLine(p.endpoints, n);
}

void deleteLinesWhere(Program& p, const std::function<bool(const SourceLine&)>& drop) {
    std::vector<int> dropped;
    for (int n = 1; n <= p.lines.lineCount; ++n)
        if (drop(p.lines.line(n))) dropped.push_back(n);
    deleteLinesWhere(p.lines, drop);
    // As one by one, first to last: each line stands as many lines higher as were deleted before it.
    for (std::size_t k = 0; k < dropped.size(); ++k)
        followDeletedLine(p.endpoints, dropped[k] - static_cast<int>(k));
}

}  // namespace quenda
