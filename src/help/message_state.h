#pragma once
// The message dialogs' numbers and the count of unreadable lines that Program keeps.

#include <bitset>
#include <cstddef>

#include "document/rail_line_buffer.h"

namespace quenda {

inline constexpr int DIALOG_BUFFER_FULL = 130;
inline constexpr int DIALOG_UNREADABLE_NUMBER = 204;

// The lines whose values could not be read: each line once, however often it is read, and the
// lowest of them.
struct UnreadableLineCount {
    int currentLine = 0;   // the buffer line being read now
    int count = 0;
    int firstLine = 0;     // the lowest line counted
    std::bitset<MAX_LINES + 1> counted;   // by line number; 0 for values read from no line

    // A value of the line being read cannot be read.
    void countCurrentLine() {
        const std::size_t slot =
            currentLine >= 0 && currentLine <= MAX_LINES ? static_cast<std::size_t>(currentLine) : 0;
        if (counted.test(slot)) return;
        counted.set(slot);
        if (count == 0 || currentLine < firstLine) firstLine = currentLine;
        ++count;
    }
};

// Unreadable values in lines read from the buffer (not typed): while a redraw, a read or a
// whole-railway edit counts them, each line with one is counted once instead of a message box per
// value, however often the command and its redraw read it, and the count ends in one message line.
struct UnreadableLines {
    int depth = 0;   // counting while above 0; an inner count adds to the outer one
    UnreadableLineCount lines;
};

}  // namespace quenda
