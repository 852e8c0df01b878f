#pragma once
// Object choosers: dialog choices become an 8-character object name. The dialogs, their buttons
// and the names they return are the table of chooser_table.h; one routine here runs them.

#include <string>

namespace quenda {

struct Program;

// The object name chosen for an end of `rails` rails (0 when the object is laid down freely; a
// negative family code from an endpoint passes through). Eight blanks when nothing was chosen.
std::string chooseObjectType(Program& p, int rails);

// The rail count of a moving straight rail: 1 to 4 rails give their button (1003 to 1006) without
// asking; any other count asks with the rail count dialog and gives the button that closed it.
int chooseRailCount(Program& p, int rails);

}  // namespace quenda
