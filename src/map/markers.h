#pragma once
// Coloured markers on the map.

#include <string_view>

namespace quenda {

struct Program;

// Appends one marker line with the current colour at the two 15-character angle texts.
void appendMarkerLine(Program& p, std::string_view latitude, std::string_view longitude);
// Dialog 312 for the marker of `line`.
void editMarker(Program& p, int line);
// Distance and direction from the marker or trig point of line a to that of line b.
void showMarkerDistance(Program& p, int a, int b);

}  // namespace quenda
