#pragma once
// The numbers of the frame's menus and of their items: the commands that grey or enable an item of
// their own while they run name it by these.
//
// Menus 1-7 hold items numbered from 1 in the order they are appended (separators counted); item 0
// is the menu itself. Menus 8-15 are menu-bar entries that run their command at once.

namespace quenda {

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

}  // namespace quenda
