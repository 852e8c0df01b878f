#include "terrain/trig_points.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until this operation is built it says so in the message window.
void appendTrigPoint(Program& p, std::string_view, std::string_view) {
    runUnavailableCommand(p, UnavailableCommand::PlaceTrigPoint);
}

void dropTrailingTrigPoint(Program& p) { runUnavailableCommand(p, UnavailableCommand::PlaceTrigPoint); }

void editTrigPoint(Program& p, int line) { runUnavailableCommand(p, UnavailableCommand::EditTrigPoint, line); }

}  // namespace quenda
