#pragma once
// The redraws of the map window and the railway's picture, which the commands call after a change.

namespace quenda {

struct Program;
class Canvas;

// Clears and redraws the map window; fewer than MIN_LINES_FOR_MAP lines only clear it.
void refreshMap(Program& p);
// The normal redraw with the given margin (radians); called by refreshMap.
void drawRailway(Program& p, float margin);
// The railway drawn whole at scale 1 onto another canvas of width x height pixels (a picture in a
// dialog); the map's transform and pick tables stay as they are. Fewer than MIN_LINES_FOR_MAP lines
// draw nothing.
void drawRailwayPicture(Program& p, Canvas& canvas, int width, int height);
// The redraw over a freshly shown background bitmap: the transform is stretched to the view extent
// the caller set, only the grid comes before the objects, and neither the window nor the pick
// tables are cleared.
void drawRailwayOverBitmap(Program& p, float margin);

}  // namespace quenda
