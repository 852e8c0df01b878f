#pragma once
// Elevation points (trig points): spot heights held in the railway as ";Velto TrigPt " lines, the
// run's altitude for new points, and the table collected from the lines for the terrain grid.

#include <array>
#include <string_view>

#include "document/rail_line_buffer.h"
#include "terrain/trig_point_table.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_ALTITUDE = 334;           // "Please enter the height of ..."
inline constexpr int DIALOG_EDIT_TRIG_POINT = 335;    // the same with the position and Delete

// Controls of the altitude dialog; the point dialog has them too.
namespace altitude_dialog {
inline constexpr int HEIGHT = 1002;       // F8.2, metres (or feet with the box ticked)
inline constexpr int FEET = 1012;         // "Number indicates feet"
inline constexpr int LATITUDE = 1014;     // point dialog only: the latitude text
inline constexpr int LONGITUDE = 1015;    // point dialog only: the longitude text
inline constexpr int DELETE = 1003;       // point dialog only: removes the line
inline constexpr int HEIGHT_WIDTH = trig_point_columns::heightRead.width();
inline constexpr int HEIGHT_DECIMALS = trig_point_columns::HEIGHT_DECIMALS;
}  // namespace altitude_dialog

inline constexpr float METRES_PER_FOOT = 0.3048f;

// "Altitude value": the altitude for the next points (dialog 334); shows the trig points.
void chooseAltitude(Program& p);
// "Trigonometrical point": one left click places a point there; any other click places nothing.
void placeTrigPointWithMouse(Program& p);
// Appends one trig point line at the two 15-character angle texts, or nothing (a full buffer).
// Asks for the altitude first while none was chosen.
void appendTrigPoint(Program& p, std::string_view latitude, std::string_view longitude);
// Removes the last line when it is a trig point line.
void dropTrailingTrigPoint(Program& p);
// Dialog 335 for the point of `line`: OK writes the position and height back (a text that cannot be
// read is refused and the dialog shown again), Delete removes the line.
void editTrigPoint(Program& p, int line);
// Rebuilds the table from the railway's trig point lines (at most MAX_TRIG_POINTS; further lines
// are left out with one message line).
void collectTrigPoints(Program& p);

}  // namespace quenda
