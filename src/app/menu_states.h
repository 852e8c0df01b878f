#pragma once
// The menu states that the commands set: the full state of a program with a railway, the reduced
// one without a railway or while a mouse tool runs, and that of a railway just made or read. The
// frame builds the menus; these only grey and enable their items.

namespace quenda {

struct Program;

// The full menu state: every command that works on a railway (3-D items only in a 3-D railway,
// zoom items only while the zoom can go further).
void enableMenusWithRailway(const Program& p);
// The reduced menu state of a program without a railway, or while a mouse tool runs.
void grayMenusWithoutRailway(const Program& p);
// The states once New Railway or Read Railway made a railway: the full state, then New Railway,
// Read Railway and Modify Macro settings grey and Change Header enabled.
void showMenusOfOpenedRailway(const Program& p);

}  // namespace quenda
