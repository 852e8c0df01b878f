#pragma once
// The browser and the editor of placed objects.

namespace quenda {

struct Program;

// Walks the placed objects from the object of `line` (0: the first placed object).
void browsePlacedObjects(Program& p, int line);
// Edits the object of the active Macro line `line` in its property dialog.
void editPlacedObject(Program& p, int line);

}  // namespace quenda
