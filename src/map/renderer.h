#pragma once
// The inside of one redraw: its set-up (the transform and the frame: the widened limits and the
// clipping window), the pass over the lines, the state the second pass carries from line to line,
// the named colours and styles, and the drawing step of each kind of line. Only the redraws of
// map_redraw.h call these. The pass reads the program as const and writes only to what the redraw
// hands it: the canvas, the pick tables and its count of what it could not read.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "document/angle_text.h"
#include "help/message_state.h"
#include "map/map_transform.h"
#include "platform/canvas.h"
#include "platform/fixed_field.h"

namespace quenda {

struct MapOptions;
struct Program;

namespace map_colour {
inline constexpr std::uint32_t WHITE = 0xFFFFFF;
inline constexpr std::uint32_t RED = 0x0000FF;
inline constexpr std::uint32_t GREEN = 0x00FF00;
inline constexpr std::uint32_t BLUE = 0xFF0000;
inline constexpr std::uint32_t PURPLE = 0xFF00FF;
inline constexpr std::uint32_t YELLOW = 0x00FFFF;
inline constexpr std::uint32_t LIGHT_BLUE = 0xFFFF00;
inline constexpr std::uint32_t ORANGE = 0x003ADD;
inline constexpr std::uint32_t DARK_RED = 0x0F00A0;
inline constexpr std::uint32_t LIGHT_GREEN = 0x7FFFBF;
inline constexpr std::uint32_t DARK_BLUE = 0x7F0F0F;
inline constexpr std::uint32_t CYAN = 0xFFFF04;
inline constexpr std::uint32_t WATER = 0xFF8080;
inline constexpr std::uint32_t GREY = 0x808080;
inline constexpr std::uint32_t DARK_GREY = 0x606060;
inline constexpr std::uint32_t LIGHT_GREY = 0xB0B0B0;
inline constexpr std::uint32_t BRIGHT_GREEN = 0x01FF01;
inline constexpr std::uint32_t ENDPOINT = 0xFFFF00;
inline constexpr std::uint32_t SCALE_BAR_LONG = 0xE0E0E0;  // bars of 500 m and more
inline constexpr std::uint32_t SCALE_BAR_SHORT = 0xC0C0C0;
}  // namespace map_colour

namespace map_style {
inline constexpr std::uint16_t SOLID = 0xFFFF;
inline constexpr std::uint16_t DASHED = 0x5555;  // connections of single rails
inline constexpr std::uint16_t DOTTED = 0xAAAA;  // ground polygons
inline constexpr std::uint16_t FLATTEN = 0xCCCC;
}  // namespace map_style

inline constexpr int AREA_POINT_SLOTS = 200;  // points of one elevation area or ground polygon

// What one redraw works with besides MapTransform.
struct RedrawFrame {
    double northLat = 0.0;  // radians, limit plus margin
    double eastLon = 0.0;
    // The clipping window: the drawing area and four of its sizes beyond each side.
    int clipMinX = 0, clipMaxX = 0, clipMinY = 0, clipMaxY = 0;
    bool overBitmap = false;

    bool strictlyInside(int x, int y) const {
        return x > clipMinX && x < clipMaxX && y > clipMinY && y < clipMaxY;
    }
    bool inclusivelyInside(int x, int y) const {
        return x >= clipMinX && x <= clipMaxX && y >= clipMinY && y <= clipMaxY;
    }
};

// The state of the area block the second pass is in. Each redraw starts with a fresh one.
struct AreaDrawState {
    AngleText refLatText;
    AngleText refLonText;
    GeoPoint ref;
    bool polygonMode = false;
    bool wideColumns = false;
    bool elevationMode = false;
    int pointCount = 0;
    std::array<AngleText, AREA_POINT_SLOTS + 1> elevationLat{};
    std::array<AngleText, AREA_POINT_SLOTS + 1> elevationLon{};
    std::array<int, AREA_POINT_SLOTS + 1> polygonEast{};
    std::array<int, AREA_POINT_SLOTS + 1> polygonNorth{};
    // True while the pen stands where the current road left it; a road point that was skipped, or
    // any other drawing in between, makes the next road point start afresh with a moveTo.
    bool roadPenHeld = false;
};

// What a redraw could not read. It counts on from the count of the command it runs in (a copy of
// the program's count), so that a line the command counted already is not counted again; the top
// of the redraw gives it back once (reportUnreadable in renderer.cpp).
struct UnreadableInRedraw {
    UnreadableLineCount lines;
    int values = 0;   // every value that could not be read: outside any count each gets its box

    void reading(int line) { lines.currentLine = line; }
    void countValue() {
        lines.countCurrentLine();
        ++values;
    }
};

// One redraw in progress: the program it reads and the outputs it writes to.
struct DrawContext {
    const Program& p;
    Canvas& canvas;
    PickTables* picks;   // the map's pick tables; null for a drawing outside the map window (a picture)
    UnreadableInRedraw& unreadable;
    RedrawFrame frame;
    AreaDrawState area;
    std::vector<PixelPoint> polygonScratch;  // reused, so that no line allocates

    DrawContext(const Program& program, Canvas& c, PickTables* pickTables, UnreadableInRedraw& u)
        : p(program), canvas(c), picks(pickTables), unreadable(u) {}

    MapPoint toPixel(GeoPoint g) const;
    PixelPoint toWholePixel(GeoPoint g) const {
        MapPoint m = toPixel(g);
        return {wholePixel(m.x), wholePixel(m.y)};
    }
    // Stores the pick position of a line drawn by this redraw.
    void storePick(int line, double x, double y);
};

// The square of whole pixels around an unrounded point, and its centre (each sum halved towards
// zero), as the marks of objects and area blocks use it.
struct MarkBox {
    int left, right, top, bottom;
    int cx, cy;
};
MarkBox markAround(MapPoint m, int halfSide);

// The text of line n (1 to lineCount) with all its columns.
std::string_view lineText(const Program& p, int n);
// Line n for a look-ahead: blank when n lies outside 1 to lineCount.
std::string_view lineOrBlank(const Program& p, int n);
// The columns of a field, blank filled where the text is shorter.
std::string_view columns(std::string_view line, int first, int last);
bool startsWith(std::string_view line, std::string_view prefix);
bool columnsHold(std::string_view line, int first, std::string_view text);

// Angle fields of a line to radians; a limit text gets its ".0000" first. They read the text alone:
// nothing when it cannot be read.
std::optional<double> readAngleAt(std::string_view line, int firstColumn);
std::optional<double> readAngleOfText(const AngleText& text);
std::optional<double> readLimitAngle(std::string_view limitText);
// The renderer's one place that counts what its readers could not read: an unreadable value counts
// the line being read and draws as 0.
double countedAngle(UnreadableInRedraw& unreadable, std::optional<double> value);
// The readers above, counted.
double angleAt(UnreadableInRedraw& unreadable, std::string_view line, int firstColumn);
double angleOfText(UnreadableInRedraw& unreadable, const AngleText& text);
double limitAngle(UnreadableInRedraw& unreadable, std::string_view limitText);
// A real number over the given columns, as typed numbers are read; nothing when unreadable.
std::optional<float> realAt(std::string_view line, int first, int last);

// The set-up of a redraw of the whole scenery area, the command's part: the transform's edges from
// the limits widened by the margin, its scale fitted to the view and zoomed, the edges kept as the
// grid draws them (alignEdgesWithGrid). The frame of the pass; nothing when a span is zero or the
// window has no pixels.
std::optional<RedrawFrame> setUpMapRedraw(Program& p, float margin, UnreadableInRedraw& unreadable);
// The pass over the railway under the transform and the frame the set-up gave: the grid, then (not
// over a background bitmap) the scale bar and the open endpoints, then the first and the second
// pass over the lines. `picks` null leaves every pick table alone.
void drawRailwayLines(const Program& p, const RedrawFrame& frame, Canvas& canvas, PickTables* picks,
                      UnreadableInRedraw& unreadable);

// Whether the options show a grid at all (the second grid draws only with the ten-second one).
bool showsGrid(const MapOptions& o);
// The set-up of a redraw that shows the grid: the south edge of the transform and the north edge of
// the frame (where the grid's lines stop) are rounded to what an angle text holds, a ten-thousandth
// of a second. Everything the redraw places, and what the mouse tools turn back into angles after
// it, follows from that south edge, so it is set before anything is drawn and kept in the transform.
void alignEdgesWithGrid(MapTransform& t, RedrawFrame& frame, UnreadableInRedraw& unreadable);

// Before the objects.
void drawGrid(DrawContext& dc);
void drawScaleBar(DrawContext& dc);
void drawOpenEndpoints(DrawContext& dc);

// First pass.
void drawTrigPointLine(DrawContext& dc, int n, std::string_view line);
void drawMarkerLine(DrawContext& dc, int n, std::string_view line);

// Second pass: one line of any other kind.
void drawObjectLine(DrawContext& dc, int n, std::string_view line);
void drawAreaLine(DrawContext& dc, int n, std::string_view line);

}  // namespace quenda
