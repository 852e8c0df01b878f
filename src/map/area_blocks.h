#pragma once
// What the drawing tools of the map share: the points clicked for one outline, the point capture
// with its marks on the map, the frame of the area blocks written for roads, rivers and ground
// polygons with their offsets in quarter metres, and the dialog answers remembered for the run.
// A block is built whole first and appended only when all of it fits.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "map/area_tool_state.h"
#include "app/mouse_tool.h"
#include "document/angle_text.h"
#include "document/rail_line_buffer.h"
#include "map/mouse_tools.h"
#include "platform/platform.h"

namespace quenda {

struct Program;

// One point taken by a drawing tool.
struct CapturedPoint {
    double lon = 0.0;   // radians
    double lat = 0.0;
    int x = 0;          // pixel
    int y = 0;
    int keyState = 0;
};

// Waits for the first press of the set, showing the pointer's position in the status bar on every
// move before it. Nothing when the map has no scale to turn the pixel into a position.
std::optional<CapturedPoint> capturePoint(Program& p, int eventSet);

// Marks drawn while capturing: a cross at the first point (solid), the current position left there.
void drawFirstPointCross(const Program& p, std::uint32_t colour, int x, int y);

inline constexpr std::uint32_t CAPTURE_MARK_COLOUR = 0xFF1080;
inline constexpr std::uint32_t ELEVATION_MARK_COLOUR = 0xFFF0F0;
inline constexpr std::uint16_t OUTLINE_LINE_STYLE = 0xAAAA;
inline constexpr int OUTLINE_EVENTS = EVENT_LEFT_PRESS + EVENT_RIGHT_PRESS + EVENT_MOVE;

enum class OutlineKind {
    PolyRoad,      // the MAX_POLY_ROAD_POINTS-th point ends it
    ClosedArea,    // a point past MAX_CLICKED_POINTS drops it all; the end joins the first point
};
// Captures the points of an outline into p.clickedPoints: a cross at the first, a dashed line to
// every later one. Every capture adds its point; the outline goes on while the key state is the
// left button alone. Gives the number of points, 0 when nothing is to be written (the map has no
// scale, the railway was replaced during a wait, or too many points: "Too many Points").
int captureOutline(Program& p, const MouseToolGuard& tool, OutlineKind kind, std::uint32_t colour);
// A whole outline tool: the mouse tool (its hint in the status bar), the outline, its writer with
// the number of points, then a redraw.
void drawOutlineWithMouse(Program& p, OutlineKind kind, std::uint32_t colour, void (*write)(Program&, int n),
                          const ToolHint& hint);

// Whole quarter metres east and north of a centre, truncated toward zero; computed in single
// precision from the angle differences (radians) and the centre's latitude.
struct GroundOffset {
    long long x = 0;
    long long y = 0;
};
GroundOffset groundOffset(double lonDifference, double latDifference, double centreLat);
// The message of an area whose offsets do not fit their fields (more than some 25 km from its
// centre): nothing is written.
void reportAreaTooLarge(const Program& p);
// A typed elevation in metres: with a point read F8.2, without one I7, over the number
// right-aligned into its field; nothing when it cannot be read or does not fit F8.2.
std::optional<float> readTypedElevation(std::string_view typed);
// A surface colour the simulator reads: two hexadecimal digits, in either case ("0e", "0E", "02").
bool isColourCode(std::string_view text);
// The message of a texture name longer than the 12 columns of its field.
void reportLongTextureName(const Program& p);

// The lines of one block: built whole, appended whole or not at all.
struct LineBlock {
    std::vector<SourceLine> lines;
    void add(std::string_view text) { lines.emplace_back(text); }
    int size() const { return static_cast<int>(lines.size()); }
};
// The area blocks of the road, river and ground-polygon tools.
struct AreaBlock : LineBlock {};

// True when `count` more lines fit; otherwise "Buffer full" and false.
bool roomForLines(const Program& p, int count);
// The room an outline of n points asks for before any dialog: its block's `count` lines must fit,
// and no more than OUTLINE_LINES_IN_USE - 2n lines may be in use; otherwise "Buffer full" and false.
inline constexpr int OUTLINE_LINES_IN_USE = 49990;
bool roomForOutline(const Program& p, int n, int count);
// Appends the block when it fits (else "Buffer full"); true when appended.
bool appendBlock(Program& p, const LineBlock& block);

// The labels of the three kinds of area block.
struct AreaFrame {
    std::string_view label;      // ":R1" or ":R3"
    std::string_view endLabel;   // ":EndR", ":EndY" or ":EndP"
};
inline constexpr AreaFrame STRAIGHT_ROAD_FRAME{":R1", ":EndR"};
inline constexpr AreaFrame POLY_ROAD_FRAME{":R3", ":EndY"};
inline constexpr AreaFrame GROUND_POLYGON_FRAME{":R1", ":EndP"};

// Frame lines 1-5: the area at the centre, the layer call with its 4-character priority, the jump,
// the label and the reference point.
void addAreaHead(AreaBlock& block, const AreaFrame& frame, const AngleText& lat, const AngleText& lon,
                 std::string_view priority);
// The three closing lines: the end label, "return", "EndA".
void addAreaTail(AreaBlock& block, const AreaFrame& frame);

// The mean position of points 1..n of the list.
struct GeoCentre {
    double lon = 0.0;
    double lat = 0.0;
};
GeoCentre meanOfPoints(const ClickedPointList& points, int n);
// The offsets of points 1..n from the centre; nothing (after reportAreaTooLarge) when one does not
// fit its fields: x of the first point in `firstEastWidth` columns, of the others in `eastWidth`, y
// in `northWidth`.
std::optional<std::vector<GroundOffset>> offsetsFromCentre(const Program& p, int n, const GeoCentre& centre,
                                                            int firstEastWidth, int eastWidth, int northWidth);

// Dialog 279: the priority of the layer, proposed as `proposal`; asked again until the text typed is
// a whole number of four columns. Gives the priority as I4, nothing when the dialog could not be
// shown.
std::optional<std::string> askLayerPriority(Program& p, int proposal);

}  // namespace quenda
