#pragma once
// The question when the user closes the frame with changes to the railway that were not saved.

namespace quenda {

struct Program;

inline constexpr int DIALOG_UNSAVED_CHANGES = 960;   // "Save changes": Save, Discard, Cancel
inline constexpr int BUTTON_DISCARD_CHANGES = 1003;  // Save is OK (1), Cancel and the close box 2

// True when the frame may close. An unchanged railway (or none) closes at once; with changes
// not saved dialog 960 asks: Save saves as "Save and compile" does (the file name asked unless
// "Do not ask again" is ticked) and closes only when the file was written; Discard closes;
// Cancel and the close box keep the program running, the railway as it was.
bool mayCloseFrame(Program& p);

}  // namespace quenda
