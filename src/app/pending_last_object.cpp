// An empty definition of removing the last object, until its own file lands (this file is deleted
// then).

#include "document/last_object.h"

namespace quenda {

void removeLastObject(Program&) {}

}  // namespace quenda
