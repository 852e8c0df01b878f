#pragma once
// Commands that change the map's view: back to scale 1, pans by a fixed step, zooms about the
// centre, an edge or corner, or a clicked point; and the map options dialog. They change only the
// pan offsets and the zoom of MapTransform and redraw; they keep the zoom items of the map
// commands menu and the "+" and "-" buttons in step with the zoom bounds (ZOOM_MIN, ZOOM_MAX).

namespace quenda {

struct Program;

inline constexpr int DIALOG_ZOOM_WINDOW = 263;
inline constexpr int DIALOG_COORDINATES = 264;
inline constexpr int DIALOG_MAP_OPTIONS = 275;

// The nine region buttons of the zoom window.
namespace zoom_region {
inline constexpr int CENTRE = 1003;
inline constexpr int NORTH_WEST = 1004;
inline constexpr int NORTH_EAST = 1005;
inline constexpr int SOUTH_WEST = 1006;
inline constexpr int SOUTH_EAST = 1007;
inline constexpr int NORTH = 1008;
inline constexpr int SOUTH = 1009;
inline constexpr int EAST = 1010;
inline constexpr int WEST = 1021;
}  // namespace zoom_region

// The coordinates dialog.
namespace coordinates_control {
inline constexpr int LONGITUDE = 1002;
inline constexpr int LATITUDE = 1013;
}  // namespace coordinates_control

// The map options dialog.
namespace map_options_control {
inline constexpr int DEGREE_GRID = 1012;
inline constexpr int TEN_MINUTE_GRID = 1091;
inline constexpr int MINUTE_GRID = 1092;
inline constexpr int TEN_SECOND_GRID = 1093;
inline constexpr int SECOND_GRID = 1094;
inline constexpr int ALL_MARKERS = 1098;
inline constexpr int FIRST_MARKER_COLOUR = 1109;  // 1109 white ... 1115 light blue
inline constexpr int TRIG_POINTS = 1116;
inline constexpr int NO_SCALE_BAR = 1084;
inline constexpr int SCALE_BAR_100_M = 1085;
inline constexpr int SCALE_BAR_1_KM = 1086;
}  // namespace map_options_control

// A zoom that cannot be drawn (0, below or not a number, as a railway file may leave it) counts as
// 1.0, the zoom the redraw gives it.
double usableZoom(double zoom);

void resetScale(Program& p);
void panLeft(Program& p);
void panRight(Program& p);
void panUp(Program& p);
void panDown(Program& p);
// Pans along both axes at once.
void panUpRight(Program& p);
void panUpLeft(Program& p);
void panDownRight(Program& p);
void panDownLeft(Program& p);
// Halves the zoom about the window centre (not below ZOOM_MIN).
void zoomOut(Program& p);
// Doubles the zoom about the window centre (not above ZOOM_MAX).
void zoomInAtCentre(Program& p);
// Asks for an edge, corner or the centre (the zoom window) and doubles the zoom about it.
void zoomInToRegion(Program& p);
// Doubles the zoom about the point of one click in the map.
void zoomInAtMouse(Program& p);
// Shows the longitude and latitude of one clicked point.
void showClickedCoordinates(Program& p);
// The map options dialog: grids, markers, trig points and the scale bar.
void editMapOptions(Program& p);

}  // namespace quenda
