#pragma once
// The commands that the menus and the map mouse handler name but the program does not have yet.
// Each stands here once; choosing one only says so in the message window. When a command's operation joins the program,
// its caller calls the operation itself and the command leaves this list.

namespace quenda {

struct Program;

enum class UnavailableCommand {
};

// Says in the message window that the command's operation is not part of the program yet.
void runUnavailableCommand(Program& p, UnavailableCommand command, int argument = 0);

}  // namespace quenda
