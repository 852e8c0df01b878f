#pragma once
// Roads and rivers drawn with the mouse: a straight stretch between two clicks, or a polyline of up
// to MAX_POLY_ROAD_POINTS clicks, each appended as an area block with its colour, width and layer
// priority asked in dialogs.

namespace quenda {

struct Program;

inline constexpr int DIALOG_ROAD_COLOUR = 265;
inline constexpr int DIALOG_ROAD_WIDTH = 267;
inline constexpr int DIALOG_USER_WIDTH = 268;

namespace road_colour_control {
inline constexpr int DARK_GREY = 1084;    // "02"
inline constexpr int LIGHT_GREY = 1085;   // "03"
inline constexpr int BLUE = 1086;         // "0E", a river
}  // namespace road_colour_control

namespace road_width_control {
inline constexpr int FIRST = 1084;        // 4, 8, 12, 16 and 24 m
inline constexpr int OTHER = 1089;        // "Other width": dialog 268
inline constexpr int USER_WIDTH = 1002;   // edit of dialog 268
}  // namespace road_width_control

inline constexpr int MAX_USER_WIDTH = 4999;   // quarter metres
inline constexpr int STRAIGHT_ROAD_LINES = 16;

// "Road or River": two clicks, then the block.
void drawRoadOrRiverWithMouse(Program& p);
// "Poly Roads / River": left clicks add points; a right click adds the last one, the 14th ends.
void drawPolyRoadWithMouse(Program& p);

// Appends a straight road or river between the two points (radians), or nothing.
void writeRoadOrRiver(Program& p, double startLon, double startLat, double endLon, double endLat);
// Appends a polyline road or river through points 1..n of p.clickedPoints, or nothing.
void writePolyRoadOrRiver(Program& p, int n);

}  // namespace quenda
