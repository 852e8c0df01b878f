#pragma once
// The columns of the area blocks' lines and of the tab-indented object blocks, and the readers of
// the tab-indented blocks, whose numbers stand as words separated by blanks rather than in fixed
// columns. Each reader works on a slice of a line and allocates nothing.

#include <array>
#include <string_view>

#include "document/angle_text.h"
#include "platform/fixed_field.h"

namespace quenda {

namespace area_columns {
inline constexpr Field refLat{24, 38};  // RefPoint line, AngleTexts
inline constexpr Field refLon{40, 54};
inline constexpr Field elevation{12, 19};      // "Elevation( " and the metres, F8.2
inline constexpr Field elevationLat{2, 16};    // elevation point line, AngleTexts
inline constexpr Field elevationLon{19, 33};
inline constexpr Field polygonEast{1, 7};  // ground polygon point line, quarter metres
inline constexpr Field polygonNorth{11, 17};
inline constexpr Field polygonNorthWide{16, 22};
inline constexpr Field colourCode{15, 16};  // SurfaceColor line
// The road lines: "RoadMoveTo( " in 1-12, its width (A4, quarter metres) in 13-16, x I7 in 17-23,
// " 0 " in 24-26 and y I6 in 27-32; "RoadLineTo( " in 1-12, x I6 in 13-18, " 0 " in 19-21 and y I6
// in 22-27. A straight road writes its first x I6 in 18-23, after a blank in 17 that reads as nothing.
inline constexpr std::string_view ROAD_MOVE_LEAD = "RoadMoveTo( ";
inline constexpr std::string_view ROAD_LINE_LEAD = "RoadLineTo( ";
inline constexpr Field roadMoveWidth{13, 16};
inline constexpr Field roadMoveEast{17, 23};
inline constexpr Field straightRoadMoveEast{18, 23};
inline constexpr Field roadMoveHeight{24, 26};
inline constexpr Field roadMoveNorth{27, 32};
inline constexpr Field roadLineEast{13, 18};
inline constexpr Field roadLineHeight{19, 21};
inline constexpr Field roadLineNorth{22, 27};
inline constexpr std::string_view ROAD_HEIGHT_TEXT = " 0 ";
}  // namespace area_columns

namespace tab_columns {
inline constexpr int ref = 2;  // "RefPoint( 7 :L"
inline constexpr Field scale{25, 32};
inline constexpr Field coordinates{34, 70};
inline constexpr int keyword = 2;  // Points(, RiverStart, RRStart, ...
inline constexpr int listEnd = 2;  // ")" ends a point list
inline constexpr Field point{3, 40};
inline constexpr Field riverStart{14, 50};
inline constexpr Field riverCont{13, 49};
inline constexpr Field roadStart{11, 50};
inline constexpr Field roadCont{12, 49};
}  // namespace tab_columns

// The first word as latitude, the second as longitude (each cut to 15 characters and turned into
// an angle text; an invalid word gives what the normalising gives for invalid input), the third as
// the count: 0 when it is ")", unchanged when it cannot be read. Words are separated by exactly one
// blank; a word that reaches the end of the slice runs to its end.
void splitCoordinateFields(std::string_view slice, AngleText& longitude, AngleText& latitude,
                           int& count);

// Up to five integers from the words of the slice (separated by one or two blanks; a blank first
// position is passed over). An unreadable word ends the reading: it and the later results are 0.
std::array<int, 5> readFiveIntegers(std::string_view slice);
// The first three results of readFiveIntegers.
std::array<int, 3> readThreeIntegers(std::string_view slice);

}  // namespace quenda
