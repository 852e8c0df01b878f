#pragma once
// Coloured markers on the map: one ";Velto Marker " line each, active with a colour of 1 to 7 and
// inactive with the same colour plus 10. The renderer draws the active ones.

#include <string_view>

namespace quenda {

struct Program;

inline constexpr int DIALOG_DISTANCE = 252;
inline constexpr int DIALOG_MARKER_COLOUR = 311;
inline constexpr int DIALOG_MARKER_PROPERTIES = 312;

// An inactive marker carries its colour plus this.
inline constexpr int INACTIVE_MARKER_OFFSET = 10;

// The radio buttons of the seven colours (dialogs 311 and 312), White first.
inline constexpr int MARKER_COLOUR_CONTROLS[] = {1084, 1085, 1086, 1087, 1088, 1089, 1096};

namespace marker_control {
inline constexpr int INACTIVE = 1097;      // an eighth radio button in the colours' group
inline constexpr int LATITUDE = 1002;
inline constexpr int LONGITUDE = 1013;
inline constexpr int DISTANCE = 1003;      // push buttons of dialog 312
inline constexpr int CANCEL = 1004;
inline constexpr int DELETE = 1005;
}  // namespace marker_control

namespace distance_control {
inline constexpr int DISTANCE = 1002;      // metres
inline constexpr int DIRECTION = 1013;     // degrees, 0 north, 90 east
}  // namespace distance_control

// "Color of marks": dialog 311 sets the colour of new markers; the next trig point asks its
// altitude again.
void chooseMarkerColour(Program& p);
// Appends one marker line with the current colour at the two 15-character angle texts. With no
// colour chosen yet it asks one first; a full buffer or no colour chosen writes nothing. No redraw.
void appendMarkerLine(Program& p, std::string_view latitude, std::string_view longitude);
// "Put mark": one plain left click sets a marker there; then a redraw.
void putMarkWithMouse(Program& p);
// Dialog 312 for the marker of `line`: colour, active or inactive, position, distance, delete. A
// position that cannot be read is refused and the dialog shown again. No redraw.
void editMarker(Program& p, int line);
// Distance and direction from the marker or trig point of line a to that of line b (dialog 252).
void showMarkerDistance(Program& p, int a, int b);
// "Reactivate marks": inactive markers of the current colour become active; then a redraw.
void reactivateMarkers(Program& p);
// "Remove marks of one color": deletes every active marker of the current colour; then a redraw.
void removeMarkersOfColour(Program& p);

}  // namespace quenda
