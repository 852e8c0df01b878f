#pragma once
// The Edit railway dialog: a hub of buttons that runs one editing command per press and comes back,
// with the check boxes of two editing switches, a sub-dialog for the open endpoints and short help.

namespace quenda {

struct Program;

inline constexpr int DIALOG_EDIT_RAILWAY = 122;
inline constexpr int DIALOG_MANAGE_ENDPOINTS = 248;
inline constexpr int DIALOG_HUB_HELP = 171;
inline constexpr int DIALOG_HELP_LAYING = 172;
inline constexpr int DIALOG_HELP_ATTACHING = 173;

namespace hub_control {
inline constexpr int DRAW_RAILWAY = 1003;
inline constexpr int ATTACH_RAIL = 1004;
inline constexpr int REMOVE_LAST_RAIL = 1005;
inline constexpr int FLATTEN_SWITCHES = 1006;
inline constexpr int FINISHED = 1007;
inline constexpr int DEFINE_DEFAULTS = 1008;
inline constexpr int MANAGE_ENDPOINTS = 1009;
inline constexpr int INSERT_VILLAGE = 1010;
inline constexpr int SWITCH_TOWER = 1021;
inline constexpr int LAY_DOWN_RAIL = 1022;
inline constexpr int HELP = 1023;
inline constexpr int MODIFY_RAIL = 1024;
inline constexpr int LIFT_UP = 1025;
inline constexpr int INSERT_COMMENT = 1026;
inline constexpr int SAVE_AND_COMPILE = 1042;
inline constexpr int LIFT_DOWN = 1043;
inline constexpr int REPORT_UNREADABLE_NUMBERS = 1012;   // "Extense Info"
inline constexpr int ENDPOINTS_FOLLOW_RAIL_EDITS = 1091;
inline constexpr int PICTURE = 1100;                      // also in dialog 248
}  // namespace hub_control

namespace endpoint_hub_control {
inline constexpr int INSERT = 1003;
inline constexpr int EXPORT = 1004;
inline constexpr int CLEAN = 1005;
inline constexpr int MODIFY = 1006;
inline constexpr int DISTANCE = 1007;
inline constexpr int REIMPORT = 1008;
inline constexpr int DONE = 2;
}  // namespace endpoint_hub_control

namespace hub_help_control {
inline constexpr int LAYING = 1003;
inline constexpr int ATTACHING = 1004;
}  // namespace hub_help_control

// The picture of the railway in dialogs 122 and 248, in pixels.
inline constexpr int HUB_PICTURE_WIDTH = 160;
inline constexpr int HUB_PICTURE_HEIGHT = 120;

// Dialogs, Edit railway. Reads a railway first when there is none; then shows the hub until it is
// left by Finished (or OK, Cancel, the close box).
void runEditRailwayDialog(Program& p);

}  // namespace quenda
