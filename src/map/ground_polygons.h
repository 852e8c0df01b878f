#pragma once
// Ground polygons drawn with the mouse: up to MAX_CLICKED_POINTS corners of a lake or a field,
// appended as an area block filled with a colour or a texture bitmap.

#include "document/rail_line_buffer.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_POLYGON_COLOUR = 277;
inline constexpr int DIALOG_TEXTURE_NAME = 278;

namespace polygon_colour_control {
inline constexpr int COLOUR = 1002;
inline constexpr int TEXTURE = 1003;   // push button: a texture instead of the colour
}  // namespace polygon_colour_control

namespace texture_control {
inline constexpr int NAME = 1002;
inline constexpr int BROWSE = 1003;
inline constexpr int WATER = 1004;         // enabled only while the remembered path names a file
inline constexpr int RIVER = 1005;
inline constexpr int ROAD = 1006;
inline constexpr int FIELDS = 1007;
}  // namespace texture_control

inline constexpr int TEXTURE_NAME_WIDTH = area_columns::bitmapName.width();
inline constexpr int TEXTURE_PATH_WIDTH = 132;

// The lines of a ground polygon of n points.
int groundPolygonLines(int n);

// "Polygon": left clicks add corners; any other click adds the last one and closes the outline.
void drawPolygonWithMouse(Program& p);
// Appends the ground polygon of points 1..n of p.clickedPoints, or nothing.
void writeGroundPolygon(Program& p, int n);

}  // namespace quenda
