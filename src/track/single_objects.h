#pragma once
// Switch towers, villages and airport macros.

namespace quenda {

struct Program;

void placeSwitchTower(Program& p);
// Longitude and latitude in radians; 0 and 0 ask for an endpoint to place it at.
void insertVillage(Program& p, double longitude, double latitude);
void placeAirportMacro(Program& p, double longitude, double latitude);

}  // namespace quenda
