#include "track/single_objects.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until this operation is built it says so in the message window.
void placeSwitchTower(Program& p) { runUnavailableCommand(p, UnavailableCommand::PlaceSwitchTower); }

void insertVillage(Program& p, double, double) { runUnavailableCommand(p, UnavailableCommand::InsertVillage); }

void placeAirportMacro(Program& p, double, double) { runUnavailableCommand(p, UnavailableCommand::PlaceAirportMacro); }

}  // namespace quenda
