#pragma once
// The browser and the editor of placed objects, and the operations the browser offers on the
// object it shows: making it inactive and deleting it with its endpoint lines.

#include <string>

#include "track/object_browser_state.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_OBJECT_BROWSER = 179;
inline constexpr int DIALOG_NO_MORE_OBJECTS = 178;   // "It seems that no more rails are placed. I give up."
inline constexpr int DIALOG_OBJECT_BROWSER_HELP = 181;

// Walks the placed objects from the object of `line` or the next one after it (0: the first placed
// object), showing one at a time with the operations on it.
void browsePlacedObjects(Program& p, int line);
// Edits the object of the active Macro line `line` in its property dialog.
void editPlacedObject(Program& p, int line);

// The object of Macro line `line` becomes inactive: the Macro line is commented out, its own open
// ends are set aside (DelEP), its ends that later objects use become theirs (AddEP, turned round),
// and the endpoint it was attached at is open again. The endpoint table follows at the next pass.
void makeObjectInactive(Program& p, int line);
// Deletes the Macro line `line` and its own open, used and exported endpoint lines; every reference
// to a deleted endpoint line becomes 0. The endpoint table follows at the next pass.
void deleteObjectWithEndpoints(Program& p, int line);
// Every parent reference (columns 68-72) to line `line` in an open, used or exported endpoint line
// becomes 0.
void clearObjectReferences(Program& p, int line);

}  // namespace quenda
