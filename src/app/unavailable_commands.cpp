#include "app/unavailable_commands.h"

namespace quenda {

void runUnavailableCommand(Program&, UnavailableCommand, int) {}

}  // namespace quenda
