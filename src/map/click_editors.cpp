#include "map/click_editors.h"

#include "app/program.h"
#include "app/unavailable_commands.h"

namespace quenda {

// Until these operations are built they say so in the message window.
void editObjectPropertiesAtLine(Program& p, int line) {
    runUnavailableCommand(p, UnavailableCommand::EditObjectPropertiesAtLine, line);
}

void editObjectAtLine(Program& p, int line) { runUnavailableCommand(p, UnavailableCommand::EditObjectAtLine, line); }

void moveObjectAtLine(Program& p, int line) { runUnavailableCommand(p, UnavailableCommand::MoveObjectAtLine, line); }

}  // namespace quenda
