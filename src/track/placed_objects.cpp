#include "track/placed_objects.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until this operation is built it says so in the message window.
void browsePlacedObjects(Program& p, int line) {
    runUnavailableCommand(p, UnavailableCommand::BrowsePlacedObjects, line);
}

void editPlacedObject(Program& p, int line) { runUnavailableCommand(p, UnavailableCommand::EditPlacedObject, line); }

}  // namespace quenda
