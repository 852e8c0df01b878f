#include "track/endpoint_chooser.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until this operation is built it says so in the message window.
int chooseEndpoint(Program& p, int) {
    runUnavailableCommand(p, UnavailableCommand::ExportEndpointAskingWhich);
    return 0;
}

}  // namespace quenda
