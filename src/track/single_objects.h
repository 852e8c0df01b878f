#pragma once
// Switch towers, villages and airport macros: objects placed without the rail catalogue and
// without endpoints, each from one dialog as one macro line.

#include "track/single_object_state.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_SWITCH_TOWER = 158;
inline constexpr int DIALOG_VILLAGE = 261;
inline constexpr int DIALOG_AIRPORT_MACRO = 266;

namespace switch_tower_control {
inline constexpr int LATITUDE = 1002;
inline constexpr int LONGITUDE = 1013;
inline constexpr int COLOUR = 1014;
}  // namespace switch_tower_control

namespace village_control {
inline constexpr int HEADING = 1002;
inline constexpr int SIZE = 1013;
inline constexpr int LONGITUDE = 1014;
inline constexpr int LATITUDE = 1015;
inline constexpr int ROADS = 1012;
}  // namespace village_control

// "Switower": the position of the pointer when a button is pressed, then dialog 158; asks the
// cycle length when the railway has none. Redraws at its end.
void placeSwitchTower(Program& p);
// Longitude and latitude in radians; 0 and 0 ask for an endpoint to place it at. No redraw.
void insertVillage(Program& p, double longitude, double latitude);
// The village at an endpoint chosen in the endpoint chooser.
void insertVillageAtEndpoint(Program& p);
// As insertVillage, for any ".api" macro of the simulator's API folder.
void placeAirportMacro(Program& p, double longitude, double latitude);

}  // namespace quenda
