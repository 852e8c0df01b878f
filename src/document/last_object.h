#pragma once
// Removing the object placed last.

namespace quenda {

struct Program;

void removeLastObject(Program& p);

}  // namespace quenda
