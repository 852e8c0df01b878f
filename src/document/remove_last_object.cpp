#include "document/remove_last_object.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until this operation is built it says so in the message window.
void removeLastObject(Program& p) { runUnavailableCommand(p, UnavailableCommand::RemoveLastObject); }

void closeRailway(Program& p) { runUnavailableCommand(p, UnavailableCommand::CloseRailway); }

}  // namespace quenda
