#pragma once
// The endpoint table: the open rail ends of the railway, where the next object can be attached.
// Each entry mirrors one ";Velto AddEP" line of the line buffer; the lines are the lasting form,
// the table is rebuilt from them by the railway reader at every read and temporary-file pass.
// Entries are numbered from 1 and stand in the order of their AddEP lines; removing one moves the
// later entries down, so indexes are not stable across a removal while line numbers are.

#include <array>
#include <cstdint>
#include <string_view>

#include "document/angle_text.h"
#include "document/rail_line_buffer.h"

namespace quenda {

struct Program;

inline constexpr int MAX_ENDPOINTS = 200;
inline constexpr int DIALOG_ENDPOINTS_EXCEEDED = 129;   // "Maximal number of endpoints exceeded"

// One open end. Heights are quarter metres (absolute in a 3-D railway); slots are 6-second time
// slots, 0 = no train; line numbers are 1-based, 0 = none.
struct Endpoint {
    AngleText lat;                   // latitude
    AngleText lon;                   // longitude
    double heading = 0.0;            // degrees
    double height = 0.0;             // quarter metres
    std::int32_t rails = 0;          // 1 to 4, or a negative end code of the catalogue
    std::int32_t ownLine = 0;        // the entry's own AddEP line
    std::int32_t primaryStartSlot = 0;
    std::int32_t primaryReturnSlot = 0;
    std::int32_t parentEndpointLine = 0;   // endpoint line the owning object was attached at
    std::int32_t primaryTrain = 0;
    std::int32_t secondaryStartSlot = 0;
    std::int32_t secondaryReturnSlot = 0;
    std::int32_t secondaryTrain = 0;
    std::int32_t objectEnd = 0;            // end 1 to 4 of the owning object; 0 = typed by hand
    std::int32_t attachedObjectLine = 0;   // Macro line of the object attached here later

    friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

struct EndpointTable {
    std::int32_t count = 0;   // entries 1 to count are in use
    std::array<Endpoint, MAX_ENDPOINTS> entries{};

    // Entry i, 1-based; i must lie in 1..MAX_ENDPOINTS.
    Endpoint& entry(int i) { return entries[static_cast<std::size_t>(i - 1)]; }
    const Endpoint& entry(int i) const { return entries[static_cast<std::size_t>(i - 1)]; }
    // True when i names an entry in use.
    bool inUse(int i) const { return i >= 1 && i <= count; }
    // Blanks every entry (count unchanged).
    void clearEntries() { entries.fill(Endpoint{}); }
    // No entry in use and every entry blank: nothing of an earlier railway can be reached.
    void clear() {
        count = 0;
        clearEntries();
    }
    // Blanks the entries above count.
    void clearUnused() {
        for (int i = count + 1; i <= MAX_ENDPOINTS; ++i) entry(i) = Endpoint{};
    }

    friend bool operator==(const EndpointTable&, const EndpointTable&) = default;
};

// The values of a new open end, in the order the placing operations pass them.
struct NewEndpoint {
    AngleText lat;
    AngleText lon;
    double heading = 0.0;              // degrees
    std::int32_t height = 0;           // quarter metres
    std::int32_t alternativeHeight = 0; // used instead of height when not 0 (typed by hand)
    std::int32_t rails = 0;
    std::int32_t primaryStartSlot = 0;
    std::int32_t primaryReturnSlot = 0;
    std::int32_t parentEndpointLine = 0;
    std::int32_t primaryTrain = 0;
    std::int32_t secondaryStartSlot = 0;
    std::int32_t secondaryReturnSlot = 0;
    std::int32_t secondaryTrain = 0;
    std::int32_t objectEnd = 0;
    std::int32_t attachedObjectLine = 0;
};

// The entry an AddEP line gives, with `lineNumber` as its own line. Reading stops at the first
// field that cannot be read: the fields before it keep what was read, the later ones stay blank.
Endpoint endpointFromLine(const SourceLine& line, int lineNumber);

// The table follows the deletion of line `n` (1 to the line count before it) as deleteLine renumbers
// the lines: an entry whose own line was `n` goes (the later entries move down), own lines after
// `n` move up one, references to lines after `n` in columns 98-102 drop by one and a reference to
// `n` becomes 0, and a parent reference past `n` drops by one in the entries whose lines moved.
void followDeletedLine(EndpointTable& table, int n);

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
