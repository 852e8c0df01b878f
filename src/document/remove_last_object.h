#pragma once
// Taking back the last placed object.

namespace quenda {

struct Program;

void removeLastObject(Program& p);

}  // namespace quenda
