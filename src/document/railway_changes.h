#pragma once
// Whether the railway in memory holds changes that were not saved. A fingerprint of its lines is
// kept when it is read, saved or made, and compared with the lines as they are: every way a line
// can change is seen, whichever command changed it, and only the lines count (not the view).

#include <cstdint>

#include "document/railway_changes_state.h"

namespace quenda {

struct Program;
class RailLineBuffer;

// A 64-bit fingerprint (FNV-1a) of the line count and the lines 1 to lineCount.
std::uint64_t fingerprintOfLines(const RailLineBuffer& lines);
// The railway as it stands is the one read, saved or made.
void markRailwayUnchanged(Program& p);
// True when the railway has lines to save (as many as Save Railway needs) and they differ from
// the ones last read, saved or made.
bool railwayHasUnsavedChanges(const Program& p);

}  // namespace quenda
