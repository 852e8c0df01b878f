#pragma once
// The frame's menus and the commands of its File menu; the states the commands set stand in
// app/menu_states.h.

#include <string_view>

#include "app/menu_items.h"
#include "app/menu_states.h"

namespace quenda {

struct Program;

inline constexpr std::string_view STARTUP_LOG_FILE = "init.txt";

// Writes the start-up log "init.txt" and builds menus 1-7 and the menu-bar entries 8-15, German
// when the system language is exactly 0x407, English otherwise. Called once while the frame is
// created.
void buildMenus(Program& p);
// File, New Railway: the new railway from the header dialog, then its menus and a redraw.
void startNewRailway(Program& p);
// File, Read Railway (and the Edit railway dialog without a railway): a railway file read, then its
// menus and a redraw.
void openRailwayFile(Program& p);
// File, Close: the railway in memory is emptied, the menus go back to those of a program without a
// railway and the map window is cleared.
void closeRailway(Program& p);

}  // namespace quenda
