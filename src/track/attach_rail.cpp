#include "track/attach_rail.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until this operation is built it says so in the message window.
void attachRailAtEndpoint(Program& p, int selector) {
    runUnavailableCommand(p, UnavailableCommand::AttachRailAtEndpoint, selector);
}

void layDownRail(Program& p) { runUnavailableCommand(p, UnavailableCommand::LayDownRail); }

}  // namespace quenda
