#pragma once
// The railway held as the text of its scenery source file: the line buffer. The layouts of its
// lines stand in document/line_layouts.h, the edits of the railway's lines that keep the endpoint
// table in step in document/line_edits.h.

#include <functional>
#include <vector>

#include "document/line_layouts.h"

namespace quenda {

inline constexpr int MAX_LINES = 50000;

// The lines of the railway, numbered from 1. All MAX_LINES lines are allocated at once as one
// contiguous block; lines above lineCount are not part of the railway (and may hold old text).
class RailLineBuffer {
public:
    RailLineBuffer();

    int lineCount = 0;   // lines in use, 0 to MAX_LINES

    // Line n, 1 <= n <= MAX_LINES (outside that range the program stops: it is a fault of the caller).
    SourceLine& line(int n);
    const SourceLine& line(int n) const;

    // True when 1 <= n <= lineCount.
    bool holds(long long n) const { return n >= 1 && n <= lineCount; }
    // Lines that can still be appended.
    int freeLines() const { return MAX_LINES - lineCount; }

    // All MAX_LINES lines in order (line 1 first), for bulk reading and writing.
    SourceLine* data() { return lines_.data(); }
    const SourceLine* data() const { return lines_.data(); }

    // Exchanges two whole buffers without copying a line (a read makes its staging copy the railway).
    void swap(RailLineBuffer& other) noexcept {
        std::swap(lineCount, other.lineCount);
        lines_.swap(other.lines_);
    }

private:
    std::vector<SourceLine> lines_;
};

// Removes line n and keeps the line numbers stored in endpoint lines in step: references to lines
// after n in columns 98-102 drop by one and references to n become 0; the lines that move up have
// their references above n in columns 68-72 lowered by one. The vacated last line is blanked.
// A line number below 1 or above lineCount does nothing. No table is touched.
void deleteLine(RailLineBuffer& lines, int n);
// Removes every line for which `drop` holds, in one pass over the buffer, leaving the lines and the
// stored line numbers exactly as deleting them one by one, first to last, with deleteLine would.
void deleteLinesWhere(RailLineBuffer& lines, const std::function<bool(const SourceLine&)>& drop);

}  // namespace quenda
