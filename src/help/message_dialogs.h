#pragma once
// Small message dialogs shown by many commands.

namespace quenda {

struct Program;

inline constexpr int DIALOG_BUFFER_FULL = 130;
inline constexpr int DIALOG_UNREADABLE_NUMBER = 204;

// "Buffer full": no more line can be added to the railway.
void showBufferFull(Program& p);
// "Error message" for a typed number that cannot be read; shown only while the reporting of
// unreadable numbers ("Extense Info") is switched on.
void reportUnreadableNumber(Program& p);
// A line in the message window for a typed value that a command refuses because it cannot be read
// or does not fit its field; the command then asks again.
void reportRefusedNumber(Program& p);

}  // namespace quenda
