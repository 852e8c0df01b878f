#pragma once
// The frame's menus and their states.

#include <string_view>

#include "app/menu_items.h"

namespace quenda {

struct Program;

inline constexpr std::string_view STARTUP_LOG_FILE = "init.txt";

// Writes the start-up log "init.txt" and builds menus 1-7 and the menu-bar entries 8-15, German
// when the system language is exactly 0x407, English otherwise. Called once while the frame is
// created.
void buildMenus(Program& p);
// The full menu state: every command that works on a railway (3-D items only in a 3-D railway,
// zoom items only while the zoom can go further).
void enableMenusWithRailway(Program& p);
// The reduced menu state of a program without a railway, or while a mouse tool runs.
void grayMenusWithoutRailway(Program& p);
// File, New Railway: the new railway from the header dialog, then its menus and a redraw.
void startNewRailway(Program& p);
// File, Read Railway (and the Edit railway dialog without a railway): a railway file read, then its
// menus and a redraw.
void openRailwayFile(Program& p);
// File, Close: the railway in memory is emptied, the menus go back to those of a program without a
// railway and the map window is cleared.
void closeRailway(Program& p);
// The states once New Railway or Read Railway made a railway: the full state, then New Railway,
// Read Railway and Modify Macro settings grey and Change Header enabled.
void showMenusOfOpenedRailway(Program& p);

}  // namespace quenda
