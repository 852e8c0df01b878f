#pragma once
// Object choosers: dialog choices become an 8-character object name.

#include <string>

namespace quenda {

struct Program;

// The object name chosen for an end of `rails` rails (0 when the object is laid down freely; a
// negative family code from an endpoint passes through). Eight blanks when nothing was chosen.
std::string chooseObjectType(Program& p, int rails);

}  // namespace quenda
