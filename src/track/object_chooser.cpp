#include "track/object_chooser.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until this operation is built it says so in the message window.
std::string chooseObjectType(Program& p, int) {
    runUnavailableCommand(p, UnavailableCommand::ChooseObjectType);
    return std::string(8, ' ');
}

}  // namespace quenda
