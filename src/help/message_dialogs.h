#pragma once
// Small message dialogs shown by many commands.

#include <string>
#include <string_view>

#include "help/message_state.h"

namespace quenda {

struct Program;

// Counts for as long as it lives; the outermost one writes "N lines hold a value that cannot be
// read; the first is line L." to the message window when there were any.
class CountUnreadableLines {
public:
    explicit CountUnreadableLines(Program& p);
    ~CountUnreadableLines();
    CountUnreadableLines(const CountUnreadableLines&) = delete;
    CountUnreadableLines& operator=(const CountUnreadableLines&) = delete;

private:
    Program& p_;
};
// The line whose values are read next (for the count).
void noteReadingLine(Program& p, int line);

// Loads, runs and releases a dialog that only shows its texts; the id of the closing button.
int runNoticeDialog(const Program& p, int dialogId);
// "Buffer full": no more line can be added to the railway.
void showBufferFull(const Program& p);
// "Error message" for a typed number that cannot be read; shown only while the reporting of
// unreadable numbers ("Extense Info") is switched on. While unreadable lines are counted, the value
// came from a line: that line is counted and no box is shown.
void reportUnreadableNumber(Program& p);
// The message box for a file that is larger than a file of its kind can be: its reader refuses it
// before reading it.
void reportFileTooLarge(const Program& p, const std::string& file);
// A line in the message window for a typed value that a command refuses because it cannot be read
// or does not fit its field; the command then asks again.
void reportRefusedNumber(Program& p);
// "The coordinate cannot be read: " and the text typed, in the message window: an editor refuses
// the text and shows its dialog again, never storing it as 0 degrees.
void reportUnreadableCoordinate(const Program& p, std::string_view typed);
// A typed decimal refused for its comma (one that could group thousands, as in "1,250", or one
// beside a point or another comma, which typedDecimalPoint keeps) is named in the message window
// with the advice to type the point. Nothing for any other text.
void adviseDecimalPoint(const Program& p, std::string_view typed);

}  // namespace quenda
