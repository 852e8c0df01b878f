#pragma once
// The main routine: the start-up steps, and the key loop as the function that takes one key.

#include <string_view>

namespace quenda {

struct Program;

// With fewer lines every key but "?" is refused.
inline constexpr int MIN_LINES_FOR_KEYS = 3;

inline constexpr std::string_view ABOUT_TEXT = "Velto 1.16";
inline constexpr std::string_view MESSAGE_WINDOW_TITLE = "Debug window";
inline constexpr std::string_view MAP_WINDOW_TITLE = " Railway map ";
inline constexpr std::string_view MAP_FONT = "t'arial'h11w6";
inline constexpr int DIALOG_WARNING_SECURITY_OFF = 326;

// Prepares the windows, the rail catalogue, the map mouse handler and the menu states, and then
// hands every key typed in the program's windows to handleKey. It returns once the key handler is
// registered; the platform's event loop runs the rest of the program.
void runApplication(Program& p);

// One key of the key loop, code 0 to 255.
void handleKey(Program& p, int code);

}  // namespace quenda
