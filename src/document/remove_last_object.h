#pragma once
// Taking back the last placed object, and closing the railway.

namespace quenda {

struct Program;

void removeLastObject(Program& p);
void closeRailway(Program& p);

}  // namespace quenda
