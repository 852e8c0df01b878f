#include "track/endpoint_commands.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until this operation is built it says so in the message window.
void modifyEndpoint(Program& p, int index) { runUnavailableCommand(p, UnavailableCommand::ModifyEndpoint, index); }

void openEndpointDialog(Program& p, int index) {
    runUnavailableCommand(p, UnavailableCommand::OpenEndpointDialog, index);
}

int createEndpointByHand(Program& p) {
    runUnavailableCommand(p, UnavailableCommand::CreateEndpointByHand);
    return 0;
}

void cleanupEndpoints(Program& p) { runUnavailableCommand(p, UnavailableCommand::CleanupEndpoints); }

void measureEndpointDistance(Program& p, int first) {
    runUnavailableCommand(p, UnavailableCommand::MeasureEndpointDistance, first);
}

}  // namespace quenda
