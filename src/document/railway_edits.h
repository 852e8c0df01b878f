#pragma once
// Whole-railway edits: shifts, lifts and global changes.

namespace quenda {

struct Program;

void liftRailwayUp(Program& p);
void liftRailwayDown(Program& p);

}  // namespace quenda
