#pragma once
// Define defaults: edits the default macro parameters of new objects (document/macro_defaults_state.h)
// and keeps them in the railway as a default= and a deftrain line.

#include "document/macro_defaults_state.h"

namespace quenda {

struct Program;

// Railway/Mesh, Define defaults: edits the defaults and the default train and appends a default=
// and a deftrain line.
void defineDefaults(Program& p);
// The same; false when it was cancelled (only the fill-ins of a first showing remain) or could
// not be shown, true when it was closed in any other way (a number that cannot be read is
// reported and takes nothing).
bool askDefaults(Program& p);

}  // namespace quenda
