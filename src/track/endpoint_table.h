#pragma once
// The endpoint table's commands: adding, removing, exporting and checking the open rail ends.

#include <string_view>

#include "track/endpoint_entries.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_ENDPOINTS_EXCEEDED = 129;   // "Maximal number of endpoints exceeded"

// Result of addEndpoint, as the placing operations test it.
inline constexpr int ENDPOINT_ADDED = 0;
inline constexpr int ENDPOINT_REFUSED = -1;

// Adds an open end and appends its AddEP line; the entry holds the values as the line holds them
// (heading and height rounded to the line's two decimals), so a rebuild gives the same entry.
// Refused (dialog 129) when the table is full, and (the buffer-full dialog) when the buffer is;
// nothing changes then. In a 3-D railway the height is raised by the height of the object placed
// last. A parent line that names a Macro line with an endpoint line directly above it is moved to
// that endpoint line; `parentEndpointLine` of `end` receives the value used.
int addEndpoint(Program& p, NewEndpoint& end);

// The end of entry `index` is used: its AddEP line becomes MidEP and the later entries move down.
// When the entry does not match its line, the table is rebuilt from the lines, the user is told
// on the message window, and false is returned; false also for an index not in use.
bool removeEndpoint(Program& p, int index);

// True when the own line of entry `index` (1 to MAX_ENDPOINTS) is an AddEP line of the railway.
// Otherwise the user is told on the message window ("Endpoint pointer wrong", the index and the
// line; with `showLine` the line's first columns too; then `advice`), the table is rebuilt from the
// lines, and false is returned: nothing may be written through the entry.
bool endpointMatchesLine(Program& p, int index, bool showLine, std::string_view advice);

// The same with ExpEP: the end is set aside for export to another railway file. The index is
// passed by reference: index 0 asks with the endpoint chooser and the choice is written back; a
// cancelled choice or an index not in use is refused with false.
bool exportEndpoint(Program& p, int& index);

// Every ExpEP line becomes AddEP again while the table has room; the table is rebuilt and the map
// redrawn. Also the menu command.
void reimportEndpoints(Program& p);

// Turns the MidEP lines directly above the Macro line `macroLine` into AddEP lines again, up to
// four of them; stops at the first line that is not an open, used or exported endpoint line.
void reactivateEndpointsAbove(Program& p, int macroLine);

}  // namespace quenda
