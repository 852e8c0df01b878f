#include "map/markers.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until this operation is built it says so in the message window.
void appendMarkerLine(Program& p, std::string_view, std::string_view) {
    runUnavailableCommand(p, UnavailableCommand::PutMark);
}

void editMarker(Program& p, int line) { runUnavailableCommand(p, UnavailableCommand::EditMarker, line); }

void showMarkerDistance(Program& p, int a, int) { runUnavailableCommand(p, UnavailableCommand::EditMarker, a); }

}  // namespace quenda
