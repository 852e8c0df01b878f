#pragma once
// The frame's menus and their states.

namespace quenda {

struct Program;

// Builds menus 1-7 and the single-command entries 8-15 while the frame is created.
void buildMenus(Program& p);
// The full menu state: every command that works on a railway.
void enableMenusWithRailway(Program& p);
// The reduced menu state of a program without a railway.
void grayMenusWithoutRailway(Program& p);

}  // namespace quenda
