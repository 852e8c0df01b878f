#pragma once
// Elevation points (trig points) and the table collected from their lines.

#include <string_view>

namespace quenda {

struct Program;

// The run's elevation points. altitudeChosen: an altitude was chosen, so the bitmap tool's clicks
// place trig points instead of markers.
struct TrigPointTable {
    bool altitudeChosen = false;
};

// Appends one trig point line at the two 15-character angle texts, or nothing.
void appendTrigPoint(Program& p, std::string_view latitude, std::string_view longitude);
// Removes the last line when it is a trig point line.
void dropTrailingTrigPoint(Program& p);
// Dialog 335 for the point of `line`.
void editTrigPoint(Program& p, int line);

}  // namespace quenda
