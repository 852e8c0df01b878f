#pragma once
// The frame's menus and their states.
//
// Menus 1-7 hold items numbered from 1 in the order they are appended (separators counted); item 0
// is the menu itself. Menus 8-15 are menu-bar entries that run their command at once.

#include <string_view>

namespace quenda {

struct Program;

inline constexpr std::string_view STARTUP_LOG_FILE = "init.txt";

namespace menu {
inline constexpr int FILE = 1;
inline constexpr int DIALOGS = 2;
inline constexpr int RAILWAY = 3;
inline constexpr int ENDPOINTS = 4;
inline constexpr int MAP_COMMANDS = 5;
inline constexpr int WINDOWS = 6;
inline constexpr int HELP = 7;
inline constexpr int BUTTON_SCALE_ONE = 8;   // "1"
inline constexpr int BUTTON_PAN_LEFT = 9;    // "<"
inline constexpr int BUTTON_PAN_RIGHT = 10;  // ">"
inline constexpr int BUTTON_PAN_UP = 11;
inline constexpr int BUTTON_PAN_DOWN = 12;
inline constexpr int BUTTON_ZOOM_OUT = 13;   // "-"
inline constexpr int BUTTON_ZOOM_IN = 14;    // "+"
inline constexpr int BUTTON_COMPILE = 15;
inline constexpr int FIRST_BUTTON = BUTTON_SCALE_ONE;
inline constexpr int LAST_BUTTON = BUTTON_COMPILE;
inline constexpr int WHOLE_MENU = 0;         // item 0: the menu or button itself
}  // namespace menu

namespace file_item {
inline constexpr int NEW_RAILWAY = 1;
inline constexpr int READ_RAILWAY = 2;
inline constexpr int SAVE_RAILWAY = 3;
inline constexpr int SAVE_AND_COMPILE = 4;
inline constexpr int IMPORT = 5;
inline constexpr int CLOSE = 6;
}  // namespace file_item

namespace dialogs_item {
inline constexpr int EDIT_RAILWAY = 1;
inline constexpr int RAIL_PARAMETERS = 2;
inline constexpr int MACRO_SETTINGS = 3;
inline constexpr int MAP_OPTIONS = 4;
inline constexpr int CHANGE_HEADER = 5;
inline constexpr int GLOBAL_CHANGES_ENGLISH = 6;   // the German menu has it as map command 3
}  // namespace dialogs_item

namespace railway_item {
inline constexpr int SWITCH_TOWER = 4;
inline constexpr int LIFT_UP = 8;
inline constexpr int LIFT_DOWN = 9;
inline constexpr int ALTITUDE_VALUE = 13;
inline constexpr int TRIG_POINT = 14;
inline constexpr int CREATE_DEM = 15;
inline constexpr int READ_DEM = 16;
}  // namespace railway_item

inline constexpr int ENDPOINT_ITEMS = 5;

namespace map_item {
inline constexpr int SELECT_ENDPOINT = 1;
inline constexpr int SELECT_OBJECT = 2;
inline constexpr int GLOBAL_CHANGES_GERMAN = 3;
inline constexpr int SCALE_ONE = 4;
inline constexpr int ZOOM_IN = 5;
inline constexpr int ZOOM_IN_TO_MOUSE = 6;
inline constexpr int ZOOM_OUT = 7;
inline constexpr int ROAD_OR_RIVER = 9;
inline constexpr int POLY_ROAD = 10;
inline constexpr int POLYGON = 11;
inline constexpr int AIRPORT_MACRO = 12;
inline constexpr int TOWN = 13;
inline constexpr int FLATTEN_AREA = 14;
inline constexpr int ELEVATION_AREA = 15;
inline constexpr int MARKER_COLOUR = 16;
inline constexpr int PUT_MARK = 17;
inline constexpr int REACTIVATE_MARKS = 18;
inline constexpr int REMOVE_MARKS = 19;
inline constexpr int LAST = 21;   // the state operations reach this far (the menu has 20)
}  // namespace map_item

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
