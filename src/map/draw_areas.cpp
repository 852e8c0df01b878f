// Area blocks (roads, rivers, ground polygons, elevation areas), flatten areas and tab-indented
// object blocks: the second-pass kinds that span several lines or read words instead of columns.

#include "app/program.h"
#include "map/line_fields.h"
#include "map/renderer.h"

namespace quenda {

namespace {

namespace area_text {
// The trailing blank belongs to each of these four prefixes, so startsWith matches only with the
// full spacing. Only the letter after :End tells the kinds apart.
inline constexpr std::string_view REF_ROAD = "RefPoint( 7 :EndR 0.25 ";
inline constexpr std::string_view REF_RIVER = "RefPoint( 7 :EndY 0.25 ";
inline constexpr std::string_view REF_POLYGON = "RefPoint( 7 :EndP 0.25 ";
inline constexpr std::string_view REF_POLYGON_WIDE = "RefPoint( 7 :EndO 0.25 ";
inline constexpr std::string_view ELEVATION = "Elevation(";
inline constexpr std::string_view ELEVATION_END = "End16";
inline constexpr std::string_view POINTS = "Points( 1";
inline constexpr std::string_view POINT_LIST_END = " )";
inline constexpr std::string_view START_SURFACE = "StartSurface";
inline constexpr std::string_view SURFACE_COLOUR = "SurfaceColor(";
inline constexpr std::string_view BITMAP = "Bitmap(";
inline constexpr std::string_view ROAD_MOVE = "RoadMoveTo(";
inline constexpr std::string_view ROAD_LINE = "RoadLineTo(";
inline constexpr std::string_view FLATTEN = directive_text::FLATTEN;
inline constexpr std::string_view TAB_REF = "RefPoint( 7 :L";  // columns 2-15 after the tab
inline constexpr std::string_view TAB_POINTS = "Points(";
inline constexpr std::string_view TAB_RIVER_START = "RiverStart";
inline constexpr std::string_view TAB_RIVER_CONT = "RiverCont";
inline constexpr std::string_view TAB_ROAD_START = "RRStart";
inline constexpr std::string_view TAB_ROAD_CONT = "RoadCont";
inline constexpr std::string_view WATER_COLOUR_LOWER = "0e";
inline constexpr std::string_view WATER_COLOUR_UPPER = "0E";
}  // namespace area_text

constexpr int MARK_HALF_SIDE = 4;  // pixels, the crosses and squares of area marks

std::string_view fieldOf(std::string_view line, Field f) { return columns(line, f.first, f.last); }

// An unreadable field gives an empty result, so a caller can tell it from a real 0.
std::optional<long long> intOf(std::string_view line, Field f) {
    return readInt(fieldOf(line, f), f.width());
}

// ---- area blocks ------------------------------------------------------------------------------

void referenceLine(DrawContext& dc, std::string_view line) {
    // The position is kept as text here; colourLine later turns it into a.ref. Until then a.ref
    // still holds the point of the block before.
    AreaDrawState& a = dc.area;
    a.refLatText.assign(fieldOf(line, area_columns::refLat));
    a.refLonText.assign(fieldOf(line, area_columns::refLon));
    // pointLine tests elevationMode before polygonMode, so a mode left on here would send this
    // block's polygon points to the elevation slots.
    a.elevationMode = false;
    if (startsWith(line, area_text::REF_POLYGON)) {
        a.polygonMode = true;
        a.wideColumns = false;
    } else if (startsWith(line, area_text::REF_POLYGON_WIDE)) {
        a.polygonMode = true;
        a.wideColumns = true;
    } else {
        // A road or river collects no point lines. wideColumns may keep its old value, because it
        // is read only in polygon mode.
        a.polygonMode = false;
    }
}

// Runs at the closing line, whose number n gets the pick position. Puts a small square round the
// first corner and joins the collected corners in order, using slots 1 to pointCount. Both modes
// end here even if nothing is drawn.
void drawElevationArea(DrawContext& dc, int n) {
    AreaDrawState& a = dc.area;
    const int count = a.pointCount;
    a.polygonMode = false;
    a.elevationMode = false;
    if (count < 1) return;  // an empty area has no first point to draw from
    Canvas& c = dc.canvas;
    c.setLineStyle(map_style::SOLID);
    c.setDrawColour(map_colour::CYAN);
    const PixelPoint first =
        dc.toWholePixel({angleOfText(dc.unreadable, a.elevationLat[1]), angleOfText(dc.unreadable, a.elevationLon[1])});
    dc.storePick(n, first.x, first.y);
    // The first corner alone decides whether the area is drawn; the later corners go to the canvas
    // without a test of their own.
    if (!dc.frame.strictlyInside(first.x, first.y)) return;
    const int x = first.x, y = first.y;
    // With the first corner at (100, 60) the square runs through (104, 64), (96, 64), (96, 56) and
    // (104, 56), and back to its start.
    c.moveTo(x + MARK_HALF_SIDE, y + MARK_HALF_SIDE);
    c.lineTo(x - MARK_HALF_SIDE, y + MARK_HALF_SIDE);
    c.lineTo(x - MARK_HALF_SIDE, y - MARK_HALF_SIDE);
    c.lineTo(x + MARK_HALF_SIDE, y - MARK_HALF_SIDE);
    c.lineTo(x + MARK_HALF_SIDE, y + MARK_HALF_SIDE);
    // The square left the pen at its own corner, so the pen must return to the area's first point
    // before the outline starts.
    c.moveTo(x, y);
    for (int k = 2; k <= count; ++k) {
        const PixelPoint q =
            dc.toWholePixel({angleOfText(dc.unreadable, a.elevationLat[k]), angleOfText(dc.unreadable, a.elevationLon[k])});
        c.lineTo(q.x, q.y);
    }
    c.lineTo(x, y);
}

void pointLine(DrawContext& dc, std::string_view line) {
    AreaDrawState& a = dc.area;
    if (a.elevationMode) {
        // Slots end at AREA_POINT_SLOTS; further point lines are not collected.
        if (a.pointCount >= AREA_POINT_SLOTS) return;
        // Counting before storing makes slot 1 the first one used. The test above keeps the
        // highest index at AREA_POINT_SLOTS, so the arrays need that slot too.
        ++a.pointCount;
        a.elevationLat[a.pointCount].assign(fieldOf(line, area_columns::elevationLat));
        a.elevationLon[a.pointCount].assign(fieldOf(line, area_columns::elevationLon));
    } else if (a.polygonMode) {
        if (a.pointCount >= AREA_POINT_SLOTS) return;
        // The easting stands in the same columns in both polygon layouts; only the northing moves
        // in the wide one.
        const std::optional<long long> east = intOf(line, area_columns::polygonEast);
        const std::optional<long long> north = intOf(
            line, a.wideColumns ? area_columns::polygonNorthWide : area_columns::polygonNorth);
        // A point that cannot be read is left out, so it never takes another polygon's values.
        if (!east || !north) return;
        ++a.pointCount;
        a.polygonEast[a.pointCount] = static_cast<int>(*east);
        a.polygonNorth[a.pointCount] = static_cast<int>(*north);
    }
}

// Draws the points collected since the last "Points( 1" line as offsets from a.ref, so colourLine
// must have set that reference first. Only the line style is set here; the colour is whatever the
// canvas already holds.
void drawGroundPolygon(DrawContext& dc, int n) {
    AreaDrawState& a = dc.area;
    const int count = a.pointCount;
    if (count < 1) return;
    Canvas& c = dc.canvas;
    c.setLineStyle(map_style::DOTTED);
    // Offsets count in quarter metres: an easting of 400 places the corner 100 m east of the
    // reference point.
    auto corner = [&](int k) {
        return dc.toWholePixel(offsetByQuarterMetres(a.ref, a.polygonEast[k], a.polygonNorth[k]));
    };
    const PixelPoint first = corner(1);
    dc.storePick(n, first.x, first.y);
    if (!dc.frame.strictlyInside(first.x, first.y)) return;
    c.moveTo(first.x, first.y);
    for (int k = 2; k <= count; ++k) {
        const PixelPoint q = corner(k);
        c.lineTo(q.x, q.y);
    }
    c.lineTo(first.x, first.y);
}

// Colour and line style must be set by the caller.
void drawDiagonals(Canvas& c, const MarkBox& b) {
    c.moveTo(b.left, b.top);
    c.lineTo(b.right, b.bottom);
    c.moveTo(b.left, b.bottom);
    c.lineTo(b.right, b.top);
}

// Handles both SurfaceColor( and Bitmap( lines; surfaceColour is true for the first. Besides
// drawing the cross, it fixes the reference point that later road points and polygon corners are
// measured from.
void colourLine(DrawContext& dc, int n, std::string_view line, bool surfaceColour) {
    AreaDrawState& a = dc.area;
    // This must come before every return below: roads and polygons need the new reference point
    // even when the cross itself is not drawn.
    a.ref = {angleOfText(dc.unreadable, a.refLatText), angleOfText(dc.unreadable, a.refLonText)};
    // Over a background bitmap a texture line only makes its block's reference point current.
    if (dc.frame.overBitmap && !surfaceColour) return;
    const MarkBox b = markAround(dc.toPixel(a.ref), MARK_HALF_SIDE);
    dc.storePick(n, b.cx, b.cy);
    if (!dc.frame.strictlyInside(b.cx, b.cy)) return;
    const std::string_view code = fieldOf(line, area_columns::colourCode);
    Canvas& c = dc.canvas;
    // The comparison is case-sensitive, so both spellings of the water code are tested; other
    // codes give grey.
    c.setDrawColour(code == area_text::WATER_COLOUR_LOWER || code == area_text::WATER_COLOUR_UPPER
                        ? map_colour::WATER
                        : map_colour::GREY);
    // roadPoint sets neither colour nor style, so road points that follow directly are drawn with
    // the ones left here.
    c.setLineStyle(map_style::SOLID);
    drawDiagonals(c, b);
}

// Adds one point to the current road. roadPenHeld says that the canvas position is the last drawn
// point of this road, and only then may a line be drawn from it. A move point always starts
// afresh.
void roadPoint(DrawContext& dc, std::string_view line, Field eastField, Field northField,
               bool move) {
    AreaDrawState& a = dc.area;
    const std::optional<long long> east = intOf(line, eastField);
    const std::optional<long long> north = intOf(line, northField);
    // An unreadable line point leaves the pen held. If A is drawn, B cannot be read and C can, the
    // next stroke runs straight from A to C.
    if (!east || !north) {
        if (move) a.roadPenHeld = false;  // the next point must not join another road
        return;
    }
    const PixelPoint q = dc.toWholePixel(
        offsetByQuarterMetres(a.ref, static_cast<double>(*east), static_cast<double>(*north)));
    // Points outside the window are treated like unreadable ones: a lost move drops the pen, a
    // lost line point is skipped.
    if (!dc.frame.strictlyInside(q.x, q.y)) {
        if (move) a.roadPenHeld = false;
        return;
    }
    // When the move point was lost, the first line point that can be drawn starts the road instead
    // of joining the canvas's old position.
    if (move || !a.roadPenHeld)
        dc.canvas.moveTo(q.x, q.y);
    else
        dc.canvas.lineTo(q.x, q.y);
    a.roadPenHeld = true;
}

// ---- flatten areas ------------------------------------------------------------------------------

void drawFlattenArea(DrawContext& dc, std::string_view line) {
    // The corner fields alternate latitude and longitude, so corner k takes entries 2k and 2k + 1;
    // corner 3 uses 6 and 7. Only corner 0 decides whether the outline is drawn, and no pick
    // position is stored.
    PixelPoint corner[4];
    for (int k = 0; k < 4; ++k) {
        const Field lat = flatten_columns::corners[2 * k];
        const Field lon = flatten_columns::corners[2 * k + 1];
        corner[k] =
            dc.toWholePixel({limitAngle(dc.unreadable, fieldOf(line, lat)), limitAngle(dc.unreadable, fieldOf(line, lon))});
    }
    if (!dc.frame.strictlyInside(corner[0].x, corner[0].y)) return;
    Canvas& c = dc.canvas;
    c.setDrawColour(map_colour::DARK_GREY);
    c.setLineStyle(map_style::FLATTEN);
    c.moveTo(corner[0].x, corner[0].y);
    for (int k = 1; k < 4; ++k) c.lineTo(corner[k].x, corner[k].y);
    c.lineTo(corner[0].x, corner[0].y);
}

// ---- tab-indented objects -----------------------------------------------------------------------

// A polyline whose points are each drawn only when strictly inside the clipping window; a point
// left out never lets the next one join a line from somewhere else.
struct ClippedPath {
    DrawContext& dc;
    // Becomes true with the first point drawn and stays true, so callers can also ask whether
    // anything was drawn.
    bool started = false;

    void add(PixelPoint q) {
        if (!dc.frame.strictlyInside(q.x, q.y)) return;
        // The line starts at the canvas's current position, so nothing else may move the pen
        // between two calls. With A inside, B outside and C inside, the path goes straight from A
        // to C.
        if (started)
            dc.canvas.lineTo(q.x, q.y);
        else
            dc.canvas.moveTo(q.x, q.y);
        started = true;
    }
};

// Draws a whole object from its reference line n by reading ahead: line n + 1 shows whether a
// polygon follows, line n + 3 whether a river or road does. All shapes are placed from the same
// reference point.
void drawTabObject(DrawContext& dc, int n, std::string_view line) {
    const Program& p = dc.p;
    const std::optional<float> scale =
        realAt(line, tab_columns::scale.first, tab_columns::scale.last);
    // Without a readable scale the object is dropped altogether, with neither mark nor pick
    // position.
    if (!scale) return;
    AngleText latText, lonText;
    int count = 0;
    splitCoordinateFields(fieldOf(line, tab_columns::coordinates), lonText, latText, count);
    const GeoPoint ref{angleOfText(dc.unreadable, latText), angleOfText(dc.unreadable, lonText)};
    const MarkBox b = markAround(dc.toPixel(ref), MARK_HALF_SIDE);
    dc.storePick(n, b.cx, b.cy);
    if (!dc.frame.strictlyInside(b.cx, b.cy)) return;

    const std::string_view next1 = lineOrBlank(p, n + 1);
    const std::string_view next3 = lineOrBlank(p, n + 3);
    const bool polygon = columnsHold(next1, tab_columns::keyword, area_text::TAB_POINTS);
    const bool river = columnsHold(next3, tab_columns::keyword, area_text::TAB_RIVER_START);
    const bool road = columnsHold(next3, tab_columns::keyword, area_text::TAB_ROAD_START);
    // The later tests win, so a polygon's green overrides the river or road colour. An object of
    // no known kind gets a white mark only.
    std::uint32_t colour = map_colour::WHITE;
    if (river) colour = map_colour::BLUE;
    if (road) colour = map_colour::LIGHT_GREY;
    if (polygon) colour = map_colour::BRIGHT_GREEN;
    Canvas& c = dc.canvas;
    c.setDrawColour(colour);
    c.setLineStyle(map_style::SOLID);
    drawDiagonals(c, b);
    c.moveTo(b.cx, b.top);
    c.lineTo(b.cx, b.bottom);
    c.moveTo(b.left, b.cy);
    c.lineTo(b.right, b.cy);

    // Offsets here are in metres, unlike the quarter metres of the area blocks.
    auto place = [&](double east, double north) {
        return dc.toWholePixel(offsetByMetres(ref, east, north));
    };
    if (polygon) {
        // The point list runs to its closing ")" line, or to the end of the railway.
        ClippedPath path{dc};
        PixelPoint first{};
        bool haveFirst = false;
        for (int k = n + 2; p.lines.holds(k); ++k) {
            const std::string_view pl = lineText(p, k);
            // Column numbers start at 1 and string indexes at 0, hence the - 1.
            if (pl[tab_columns::listEnd - 1] == ')') break;
            const std::array<int, 3> v = readThreeIntegers(fieldOf(pl, tab_columns::point));
            // The first and third numbers are east and north; the second is not used. With a scale
            // of 2.5, an east value of 40 becomes 100 m.
            const PixelPoint q =
                place(v[0] * static_cast<double>(*scale), v[2] * static_cast<double>(*scale));
            if (!haveFirst) {
                first = q;
                haveFirst = true;
            }
            path.add(q);
        }
        // Closes the outline. Without a drawn point the pen would still stand on the mark, and
        // this line would start there.
        if (haveFirst && path.started) c.lineTo(first.x, first.y);
    }
    if (river) {
        ClippedPath path{dc};
        // The start line has one more number in front than the continuation lines, so east and
        // north are items 1 and 3 here but 0 and 2 below. The scale is not applied to rivers or
        // roads.
        const std::array<int, 5> s = readFiveIntegers(fieldOf(next3, tab_columns::riverStart));
        path.add(place(s[1], s[3]));
        // The river ends at the first line that is not a RiverCont line; later ones are not looked
        // for.
        for (int k = n + 4; p.lines.holds(k); ++k) {
            const std::string_view rl = lineText(p, k);
            if (!columnsHold(rl, tab_columns::keyword, area_text::TAB_RIVER_CONT)) break;
            const std::array<int, 5> v = readFiveIntegers(fieldOf(rl, tab_columns::riverCont));
            path.add(place(v[0], v[2]));
        }
    }
    if (road) {
        ClippedPath path{dc};
        const std::array<int, 5> s = readFiveIntegers(fieldOf(next3, tab_columns::roadStart));
        // A road's start line has two numbers before the easting, so the pair is items 2 and 4.
        path.add(place(s[2], s[4]));
        for (int k = n + 4; p.lines.holds(k); ++k) {
            const std::string_view rl = lineText(p, k);
            if (!columnsHold(rl, tab_columns::keyword, area_text::TAB_ROAD_CONT)) break;
            const std::array<int, 5> v = readFiveIntegers(fieldOf(rl, tab_columns::roadCont));
            path.add(place(v[0], v[2]));
        }
    }
}

// Must agree with referenceLine: a prefix accepted here but not tested there is treated as a road
// or river.
bool isAreaReference(std::string_view line) {
    return startsWith(line, area_text::REF_ROAD) || startsWith(line, area_text::REF_RIVER) ||
           startsWith(line, area_text::REF_POLYGON) ||
           startsWith(line, area_text::REF_POLYGON_WIDE);
}

}  // namespace

// Takes one line at a time and keeps its state in dc.area, so the lines of a block must arrive in
// file order. The line must not be empty, since its first character picks the case. Cases that
// draw something else drop roadPenHeld, because the canvas position no longer belongs to the road.
void drawAreaLine(DrawContext& dc, int n, std::string_view line) {
    AreaDrawState& a = dc.area;
    switch (line[0]) {
        case 'R':
            if (isAreaReference(line)) {
                referenceLine(dc, line);
            } else if (startsWith(line, area_text::ROAD_MOVE)) {
                roadPoint(dc, line, area_columns::roadMoveEast, area_columns::roadMoveNorth, true);
                return;
            } else if (startsWith(line, area_text::ROAD_LINE)) {
                roadPoint(dc, line, area_columns::roadLineEast, area_columns::roadLineNorth, false);
                return;
            }
            break;
        case 'E':
            if (startsWith(line, area_text::ELEVATION)) {
                a.polygonMode = false;
                a.elevationMode = true;
                a.pointCount = 0;
            } else if (a.elevationMode && startsWith(line, area_text::ELEVATION_END)) {
                drawElevationArea(dc, n);
                a.roadPenHeld = false;
            }
            break;
        case 'P':
            if (a.polygonMode && startsWith(line, area_text::POINTS)) a.pointCount = 0;
            break;
        case ' ':
            // The closing " )" also starts with a blank and would otherwise be taken for a point,
            // using up a slot in elevation mode.
            if (!startsWith(line, area_text::POINT_LIST_END)) pointLine(dc, line);
            break;
        case 'S':
            if (startsWith(line, area_text::SURFACE_COLOUR)) {
                colourLine(dc, n, line, true);
                a.roadPenHeld = false;
            } else if (a.polygonMode && startsWith(line, area_text::START_SURFACE)) {
                drawGroundPolygon(dc, n);
                a.roadPenHeld = false;
            }
            break;
        case 'B':
            if (startsWith(line, area_text::BITMAP)) {
                colourLine(dc, n, line, false);
                a.roadPenHeld = false;
            }
            break;
        case ';':
            if (startsWith(line, area_text::FLATTEN)) {
                drawFlattenArea(dc, line);
                a.roadPenHeld = false;
            }
            break;
        case '\t':
            // Other tab lines are passed over here, as drawTabObject reads the ones it needs
            // itself.
            if (columnsHold(line, tab_columns::ref, area_text::TAB_REF)) {
                drawTabObject(dc, n, line);
                a.roadPenHeld = false;
            }
            break;
        default: break;
    }
}

}  // namespace quenda
