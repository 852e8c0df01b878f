#include "document/railway_edits.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until this operation is built it says so in the message window.
void liftRailwayUp(Program& p) { runUnavailableCommand(p, UnavailableCommand::LiftRailwayUp); }

void liftRailwayDown(Program& p) { runUnavailableCommand(p, UnavailableCommand::LiftRailwayDown); }

}  // namespace quenda
