#include "build/flatten_export.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until this operation is built it says so in the message window.
void exportFlattenSwitches(Program& p) { runUnavailableCommand(p, UnavailableCommand::ExportFlattenSwitches); }

}  // namespace quenda
