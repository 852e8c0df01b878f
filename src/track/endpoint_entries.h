#pragma once
// The endpoint table read from and kept in step with the AddEP lines of the line buffer.

#include "document/rail_line_buffer.h"
#include "track/endpoint_table_state.h"

namespace quenda {


// The entry an AddEP line gives, with `lineNumber` as its own line. Reading stops at the first
// field that cannot be read: the fields before it keep what was read, the later ones stay blank.
Endpoint endpointFromLine(const SourceLine& line, int lineNumber);

// The table follows the deletion of line `n` (1 to the line count before it) as deleteLine renumbers
// the lines: an entry whose own line was `n` goes (the later entries move down), own lines after
// `n` move up one, references to lines after `n` in columns 98-102 drop by one and a reference to
// `n` becomes 0, and a parent reference past `n` drops by one in the entries whose lines moved.
void followDeletedLine(EndpointTable& table, int n);

}  // namespace quenda
