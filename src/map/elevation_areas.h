#pragma once
// Elevation areas drawn with the mouse: an outline of up to MAX_CLICKED_POINTS points at one
// elevation, appended as an elevation block whose points are absolute angle texts.

#include "map/area_blocks.h"
#include "map/click_editors.h"   // DIALOG_ELEVATION: the elevation dialog its editor shows too

namespace quenda {

struct Program;

inline constexpr int CONTROL_ELEVATION = 1002;

// The lines of one elevation area: "Area16N", the elevation, one line per point, " )", "End16".
struct ElevationBlock : LineBlock {};

// "Elevation area": left clicks add points; any other click adds the last one and closes it.
void drawElevationAreaWithMouse(Program& p);
// Appends the elevation area of points 1..n of p.clickedPoints, or nothing.
void writeElevationArea(Program& p, int n);

}  // namespace quenda
