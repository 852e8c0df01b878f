#include "document/rail_line_buffer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace quenda {

namespace {

// A line number outside the buffer is a programming error, not bad input, so the program stops
// here instead of touching memory beyond the storage.
[[noreturn]] void lineNumberFault(int n) {
    std::fprintf(stderr, "line %d is outside the railway buffer\n", n);
    std::abort();
}

}  // namespace

// The storage gets its full size once, so a reference from line() keeps pointing at the same slot.
// After deleteLine that slot may hold a different line.
RailLineBuffer::RailLineBuffer() : lines_(MAX_LINES) {}

SourceLine& RailLineBuffer::line(int n) {
    // The check is against the capacity, not lineCount: a slot past the last used line can be
    // reached without a fault, so callers that want only used lines must compare with lineCount
    // themselves.
    if (n < 1 || n > MAX_LINES) [[unlikely]] lineNumberFault(n);
    return lines_[static_cast<std::size_t>(n - 1)];
}

const SourceLine& RailLineBuffer::line(int n) const {
    if (n < 1 || n > MAX_LINES) [[unlikely]] lineNumberFault(n);
    return lines_[static_cast<std::size_t>(n - 1)];
}

void deleteLine(RailLineBuffer& lines, int n) {
    const int count = lines.lineCount;
    // A number outside the used lines is ignored here, where line() would only stop the program
    // for one outside the whole buffer.
    if (n < 1 || n > count) return;

    // References to the object lines that follow n move with them; a reference to n itself is gone.
    for (int i = 1; i <= count; ++i) {
        // The whole buffer is searched, since the object line an endpoint is attached to may stand
        // before or after it. With n = 10, a reference to 12 becomes 11, one to 10 becomes 0, and
        // one to 9 stays. A stored 0 matches neither case because n is at least 1.
        SourceLine& line = lines.line(i);
        if (!isEndpointLine(line)) continue;
        std::optional<long long> attached = readIntField(line, endpoint_columns::attachedObjectLine);
        if (!attached) continue;
        if (*attached > n) {
            putIntField(line, endpoint_columns::attachedObjectLine, *attached - 1);
        } else if (*attached == n) {
            putIntField(line, endpoint_columns::attachedObjectLine, 0);
        }
    }

    // Move the later lines up. An endpoint's parent line always stands above it, so only the moved
    // lines can hold a parent reference past n; a reference equal to n has been cleared by the
    // caller that deletes an endpoint line.
    SourceLine* first = lines.data();
    std::copy(first + n, first + count, first + n - 1);
    for (int k = n; k <= count - 1; ++k) {
        SourceLine& line = lines.line(k);
        if (!isEndpointLine(line)) continue;
        // The stored parent still uses the numbering from before the move, so it is compared with
        // n itself. Each moved line is visited once and therefore lowered by one at most.
        std::optional<long long> parent = readIntField(line, endpoint_columns::parentEndpointLine);
        if (parent && *parent > n) putIntField(line, endpoint_columns::parentEndpointLine, *parent - 1);
    }

    // After the move the old last slot still holds a copy of the line now above it, or the deleted
    // line itself when that was the last.
    lines.line(count).clear();
    lines.lineCount = count - 1;
}

void deleteLinesWhere(RailLineBuffer& lines, const std::function<bool(const SourceLine&)>& drop) {
    const int count = lines.lineCount;
    // droppedBelow[v]: dropped lines numbered below v, for v = 1 .. count + 1 (and all of them past it).
    std::vector<int> droppedBelow(static_cast<std::size_t>(count) + 2, 0);
    std::vector<bool> dropped(static_cast<std::size_t>(count) + 1, false);
    for (int n = 1; n <= count; ++n) {
        dropped[static_cast<std::size_t>(n)] = drop(lines.line(n));
        droppedBelow[static_cast<std::size_t>(n) + 1] =
            droppedBelow[static_cast<std::size_t>(n)] + (dropped[static_cast<std::size_t>(n)] ? 1 : 0);
    }
    const int total = droppedBelow[static_cast<std::size_t>(count) + 1];
    if (total == 0) return;
    auto below = [&](long long v) {
        if (v <= 1) return 0;
        return v > count ? total : droppedBelow[static_cast<std::size_t>(v)];
    };

    int kept = 0;
    for (int n = 1; n <= count; ++n) {
        if (dropped[static_cast<std::size_t>(n)]) continue;
        SourceLine& line = lines.line(n);
        if (isEndpointLine(line)) {
            // A reference to a dropped line becomes 0; a later one drops by the lines dropped below it.
            if (std::optional<long long> attached = readIntField(line, endpoint_columns::attachedObjectLine)) {
                const bool gone = *attached >= 1 && *attached <= count && dropped[static_cast<std::size_t>(*attached)];
                const long long moved = gone ? 0 : *attached - below(*attached);
                if (moved != *attached) putIntField(line, endpoint_columns::attachedObjectLine, moved);
            }
            // The parent reference counts only the dropped lines above this line, as only a line that
            // moves up has its parent lowered.
            if (std::optional<long long> parent = readIntField(line, endpoint_columns::parentEndpointLine)) {
                const long long moved = *parent - std::min(below(*parent), below(n));
                if (moved != *parent) putIntField(line, endpoint_columns::parentEndpointLine, moved);
            }
        }
        ++kept;
        if (kept != n) lines.line(kept) = line;
    }
    for (int n = kept + 1; n <= count; ++n) lines.line(n).clear();
    lines.lineCount = kept;
}

}  // namespace quenda
