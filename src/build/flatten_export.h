#pragma once
// The flatten switch export: every flatten area as a record of flatten.txt.

namespace quenda {

struct Program;

void exportFlattenSwitches(Program& p);

}  // namespace quenda
