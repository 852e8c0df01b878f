#pragma once
// The scenery header: the nine lines every railway begins with (banner, Header, LatRange, areamx,
// the program's comment line, the 3-D marker, GenExcl). New Railway writes them, Change Header
// rewrites them, and every object placed outside the limits they hold
// (document/scenery_header_state.h) widens them.

#include <optional>
#include <string>

#include "document/scenery_header_state.h"

namespace quenda {

struct Program;

// How far an object outside the limits pushes them beyond itself (radians, single precision).
inline constexpr float WIDEN_MARGIN = 0.00001f;

// Dialog 150, asked by the header, the switch tower and the lay-down for the cycle length: one
// field, proposed I5.
inline constexpr int DIALOG_CYCLE_LENGTH = 150;
inline constexpr int CONTROL_CYCLE_LENGTH = 1002;
inline constexpr int CYCLE_LENGTH_DIALOG_WIDTH = 5;

// How a command asks for a cycle length with dialog 150. Its three users differ on purpose: each
// names what it proposes, how many columns of the typed text it reads, the lengths it takes, which
// closings end the question and how a refused length is reported.
struct CycleLengthQuestion {
    std::string proposal;        // the text the dialog opens with
    int readWidth = 5;           // the typed text is read as a number of this many columns
    long long min = 1;           // the lengths taken, both included
    long long max = 9999;
    bool onlyOkAnswers = false;  // closed otherwise than by OK ends the question (else only a dialog not shown does)
    bool unreadableEnds = false; // a text that is no number ends the question, after its report
    void (*reportRefused)(Program&) = nullptr;   // before the question comes again
};
// Dialog 150 until a length within the question's range is typed; nothing when the question ended.
std::optional<long long> askCycleLength(Program& p, const CycleLengthQuestion& q);

// Asks before replacing a railway in memory, writes the header from the header dialog and, with
// moving trains, the cycle-length line; true when the new railway was made. The menus and the
// redraw are the frame's (startNewRailway).
bool createNewRailway(Program& p);
// Dialogs, Change Header: the same dialog on the current limits and options; lines 4-9 rewritten in
// place; true when they were. The redraw is the frame's (changeHeaderAndRedraw).
bool changeSceneryHeader(Program& p);
// Widens the limits so that the point (radians) lies inside them, and rewrites the Header, LatRange
// and GenExcl lines. A point on a limit changes nothing.
void widenHeaderToPoint(Program& p, double latitude, double longitude);

}  // namespace quenda
