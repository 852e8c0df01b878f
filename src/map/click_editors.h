#pragma once
// Editing the drawn object under a click: its properties, its lines, or its position.
//
// The dispatchers choose by the text at the start of the picked line; the editors show fixed column
// ranges of the block's lines in dialog edits and write the texts back into the same columns. A
// text that cannot be written there (a coordinate, colour or number that does not read, a text
// longer than its columns) is refused with its message and the dialog shows again; nothing is
// written until every text can be. Every line they look at lies within 1 to lineCount: a block cut
// short by the end (or the start) of the railway is left alone. None of them redraws; the caller does.

#include <string_view>

#include "document/rail_line_buffer.h"
#include "platform/fixed_field.h"
#include "platform/platform.h"

namespace quenda {

struct Program;

inline constexpr int DIALOG_ROAD = 276;
inline constexpr int DIALOG_POLYLINE_ROAD = 323;
inline constexpr int DIALOG_ELEVATION = 307;
inline constexpr int DIALOG_ELEVATION_AREA = 308;
inline constexpr int DIALOG_GROUND_POLYGON_POINTS = 317;
inline constexpr int DIALOG_GROUND_POLYGON = 318;
inline constexpr int DIALOG_OBJECT_TEXT = 344;

inline constexpr int BUTTON_REMOVE_ROAD = 1003;
inline constexpr int BUTTON_DELETE_OBJECT = 1004;

// The leading texts the dispatchers recognise, counted from column 1.
namespace click_lead {
inline constexpr std::string_view MACRO = "Macro";
inline constexpr std::string_view MARKER = ";Velto Marker";
inline constexpr std::string_view TRIG_POINT = ";Velto TrigPt";
inline constexpr std::string_view TEXTURE = "Bitmap(";
inline constexpr std::string_view SURFACE_COLOUR = "SurfaceColor(";
inline constexpr std::string_view ROAD_MOVE = "RoadMoveTo";
inline constexpr std::string_view ROAD_LINE = "RoadLineTo";
inline constexpr std::string_view ROAD = "Road";
inline constexpr std::string_view STRAIGHT_ROAD_LABEL = ":R1";
inline constexpr std::string_view ELEVATION_END = "End16";
inline constexpr std::string_view ELEVATION_START = "Area16N";
inline constexpr std::string_view ELEVATION = "Elevation(";
inline constexpr std::string_view LIST_END = " )";
inline constexpr std::string_view POINTS = "Points( 1";
inline constexpr std::string_view REF_POINT = "RefPoint( 7 :End";
inline constexpr std::string_view BLOCK_END = "EndA";
}  // namespace click_lead

// The columns the editors show and write back.
namespace click_columns {
// The reference-point line of an area block.
inline constexpr Field refLatitude = area_columns::refLat;
inline constexpr Field refLongitude = area_columns::refLon;
// Road lines: the whole offset fields (sign and every digit).
inline constexpr Field surfaceColour = area_columns::colourCode;
inline constexpr Field textureName = area_columns::bitmapName;
inline constexpr Field roadWidth = area_columns::roadMoveWidth;
inline constexpr Field straightMoveX = area_columns::straightRoadMoveEast;   // I6
inline constexpr Field polylineMoveX = area_columns::roadMoveEast;           // I7
inline constexpr Field moveY = area_columns::roadMoveNorth;
inline constexpr Field lineX = area_columns::roadLineEast;
inline constexpr Field lineY = area_columns::roadLineNorth;
// Ground polygons: the colour and " F0", and the last two characters of the layer priority.
inline constexpr Field polygonColour{15, 19};
inline constexpr Field polygonLayer{18, 19};
inline constexpr Field polygonRow{1, 17};
// Elevation areas.
inline constexpr Field elevation = area_columns::elevation;
inline constexpr Field elevationPoint{1, 32};
// Marker and trig point lines.
inline constexpr Field markLatitude = marker_columns::latitude;
inline constexpr Field markLongitude = marker_columns::longitude;
}  // namespace click_columns

// Rows an editor shows at most: the point rows of 308 and 317, the extra points of 323, the lines
// of 344.
inline constexpr int MAX_SHOWN_POINT_ROWS = 14;
inline constexpr int MAX_EXTRA_ROAD_POINTS = 12;
inline constexpr int MAX_OBJECT_TEXT_LINES = 19;
// The reference-point search of a drag goes no higher than this line.
inline constexpr int FIRST_REF_POINT_SEARCH_LINE = 7;
// The elevation line search goes no higher than this line.
inline constexpr int FIRST_ELEVATION_SEARCH_LINE = 8;
// What the move and drag waits listen to: right release and moves.
inline constexpr int DRAG_WAIT_EVENTS = EVENT_RIGHT_RELEASE + EVENT_MOVE;

// Right click: the editor of the object whose line is `line`.
void editObjectPropertiesAtLine(Program& p, int line);
// Shift + right click and Select Object: the object browser or the editor of the object's lines.
void editObjectAtLine(Program& p, int line);
// "Select Object": as shift + right click, but a marker or trig point opens its editor, as a right
// click does: from the menu no button is held to move it with.
void editSelectedObjectAtLine(Program& p, int line);
// Control + right click: moves a marker, a trig point or an area's reference point.
void moveObjectAtLine(Program& p, int line);

// Moves the marker or trig point of `line` to where the right button is released.
void moveMarkerLineWithMouse(Program& p, int line);
// Drags the reference point of the area whose texture line is `line` while the right button is held.
void dragAreaReferencePoint(Program& p, int line);
// Dialog 344 with the lines of the tab-indented object block of `line`.
void editObjectText(Program& p, int line);

}  // namespace quenda
