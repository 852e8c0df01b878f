// Placed objects ("Macro(" lines): looked up by name in the rail catalogue and drawn by record.

#include <algorithm>
#include <cmath>

#include "app/program.h"
#include "document/angle_text.h"
#include "map/object_picture.h"
#include "map/renderer.h"
#include "track/rail_catalogue.h"

namespace quenda {

namespace {

constexpr double AREA_FRAME_HALF_SIDE = 28000.0;  // quarter metres (7 km)
// This is 88 m. A cell's side is 200 times the square root of 2, about 283 quarter metres, so
// neighbouring cells stand about 69 quarter metres apart.
constexpr double GRID_CELL_STEP = 352.0;          // quarter metres between cell centres
constexpr double GRID_CELL_CORNER = 200.0;        // quarter metres from a cell centre to a corner
// A grid of n draws (2n - 1) squared cells; a larger %9 in a file would stall every redraw.
constexpr long long GRID_MAX_SIZE = 100;
constexpr int UNCATALOGUED_HALF_SIDE = 4;  // pixels
constexpr int SMALL_SQUARE_HALF_SIDE = 2;

// The heading in radians; an unreadable heading counts as 0 rather than another line's value.
float headingRadians(std::string_view line) {
    // A heading of 90 degrees gives about 1.5708.
    const float degrees =
        realAt(line, macro_columns::heading.first, macro_columns::heading.last).value_or(0.0f);
    return static_cast<float>(degrees * TWO_PI_APPROX / 360.0);
}

// An offset in the object's own frame, turned clockwise by the heading and placed from the
// reference point, in whole pixels.
struct ObjectFrame {
    // Only a reference is held, so the frame must not outlive the draw call it was made for.
    const DrawContext& dc;
    GeoPoint ref;
    // Cosine and sine of the heading, worked out once by the caller and used for each point.
    double cosH;
    double sinH;

    // With a heading of 90 degrees the cosine is 0 and the sine 1, so an offset of 100 to the
    // north becomes 100 to the east.
    PixelPoint place(double east, double north) const {
        const double e = east * cosH + north * sinH;
        const double n = north * cosH - east * sinH;
        return dc.toWholePixel(offsetByQuarterMetres(ref, e, n));
    }
    // For offsets that already include the heading; passing those to place would turn them twice.
    PixelPoint placeUnturned(double east, double north) const {
        return dc.toWholePixel(offsetByQuarterMetres(ref, east, north));
    }
};

// Stands in for a name that is missing or not in the catalogue: a blue square of 8 pixels a side,
// the same at any zoom and heading.
void drawUncatalogued(DrawContext& dc, int n, GeoPoint ref) {
    const MarkBox b = markAround(dc.toPixel(ref), UNCATALOGUED_HALF_SIDE);
    dc.storePick(n, b.cx, b.cy);
    if (!dc.frame.strictlyInside(b.cx, b.cy)) return;
    Canvas& c = dc.canvas;
    c.setDrawColour(map_colour::BLUE);
    c.setLineStyle(map_style::SOLID);
    c.moveTo(b.left, b.top);
    c.lineTo(b.left, b.bottom);
    c.lineTo(b.right, b.bottom);
    c.lineTo(b.right, b.top);
    c.lineTo(b.left, b.top);
}

// Draws a square of 14 km a side round the reference point, with a small filled square at its
// centre. The heading plays no part, so the sides stay along the compass directions.
void drawAreaFrame(DrawContext& dc, int n, GeoPoint ref) {
    const GeoPoint ne = offsetByQuarterMetres(ref, AREA_FRAME_HALF_SIDE, AREA_FRAME_HALF_SIDE);
    const GeoPoint sw = offsetByQuarterMetres(ref, -AREA_FRAME_HALF_SIDE, -AREA_FRAME_HALF_SIDE);
    const PixelPoint a = dc.toWholePixel(sw);
    const PixelPoint b = dc.toWholePixel(ne);
    const int west = a.x, south = a.y, east = b.x, north = b.y;
    // Adding in long long keeps the sum of two far-off pixel positions from overflowing int.
    const int cx = static_cast<int>((static_cast<long long>(west) + east) / 2);
    const int cy = static_cast<int>((static_cast<long long>(north) + south) / 2);
    dc.storePick(n, cx, cy);
    Canvas& c = dc.canvas;
    c.setDrawColour(map_colour::WHITE);
    const RedrawFrame& f = dc.frame;
    // The centre square and the outline are tested separately, so the centre can show when the
    // large outline does not fit the window.
    if (f.strictlyInside(cx, cy))
        c.drawRectangle(DRAW_FILLED, cx + SMALL_SQUARE_HALF_SIDE, cy + SMALL_SQUARE_HALF_SIDE,
                        cx - SMALL_SQUARE_HALF_SIDE, cy - SMALL_SQUARE_HALF_SIDE);
    // Two opposite corners are enough, because between them they hold all four side positions.
    if (f.strictlyInside(west, north) && f.strictlyInside(east, south))
        c.drawRectangle(DRAW_OUTLINE, west, north, east, south);
}

// For these records the first two ends are opposite corners of a rectangle, not rail ends. Ends
// (-40, -20) and (40, 20) give the corners (-40, -20), (40, -20), (40, 20) and (-40, 20), which
// are then turned by the heading.
void drawRotatedRectangle(DrawContext& dc, int n, const ObjectFrame& of, const RailType& r) {
    const PixelPoint p1 = of.place(r.endEast[0], r.endNorth[0]);
    const PixelPoint p2 = of.place(r.endEast[1], r.endNorth[0]);
    const PixelPoint p3 = of.place(r.endEast[1], r.endNorth[1]);
    const PixelPoint p4 = of.place(r.endEast[0], r.endNorth[1]);
    const RedrawFrame& f = dc.frame;
    // All four corners must fit, the window's edge included. Otherwise nothing is drawn and,
    // unlike for rail objects, no pick position is stored either.
    if (!f.inclusivelyInside(p1.x, p1.y) || !f.inclusivelyInside(p2.x, p2.y) ||
        !f.inclusivelyInside(p3.x, p3.y) || !f.inclusivelyInside(p4.x, p4.y))
        return;
    // p1 and p3 are opposite corners, so their average is the centre.
    dc.storePick(n, (p1.x + p3.x) / 2, (p1.y + p3.y) / 2);
    Canvas& c = dc.canvas;
    c.setDrawColour(map_colour::LIGHT_GREEN);
    c.setLineStyle(map_style::SOLID);
    std::vector<PixelPoint>& corners = dc.polygonScratch;
    corners.assign({p1, p2, p3, p4});
    c.drawPolygon(DRAW_FILLED, corners);
}

// Draws a square field of cells centred on the reference point and turned with the heading. Size 2
// runs j and i from -1 to 1, which makes 3 by 3 cells. A missing or unreadable size, or one below
// 1, draws nothing.
void drawCellGrid(DrawContext& dc, int n, std::string_view line, const ObjectFrame& of,
                  float heading) {
    const Field sizeField = macro_columns::p9;   // the grid size
    const std::optional<long long> size =
        readInt(columns(line, sizeField.first, sizeField.last), sizeField.width());
    if (!size || *size < 1) return;
    // At the limit of 100 there are 199 by 199, or 39601, cells to work out.
    const int cells = static_cast<int>(std::min<long long>(*size, GRID_MAX_SIZE));
    // The corners stand at the compass directions heading + 45, 135, 225 and 315 degrees.
    double cornerEast[4], cornerNorth[4];
    // The corner offsets are the same for every cell, so they are computed once. Directions run
    // clockwise from north, hence cosine for north and sine for east: at heading 0 corner 0 lies
    // about 141.4 both ways.
    for (int k = 0; k < 4; ++k) {
        const double a = heading + (45.0 + 90.0 * k) * TWO_PI_APPROX / 360.0;
        cornerNorth[k] = GRID_CELL_CORNER * std::cos(a);
        cornerEast[k] = GRID_CELL_CORNER * std::sin(a);
    }
    std::vector<PixelPoint>& corners = dc.polygonScratch;
    corners.resize(4);
    Canvas& c = dc.canvas;
    for (int j = 1 - cells; j <= cells - 1; ++j) {
        for (int i = 1 - cells; i <= cells - 1; ++i) {
            const double e0 = j * GRID_CELL_STEP, n0 = i * GRID_CELL_STEP;
            // Turns the cell centre just as ObjectFrame::place does, but keeps the result in
            // quarter metres so that the already turned corner offsets can be added.
            const double e = e0 * of.cosH + n0 * of.sinH;
            const double nn = n0 * of.cosH - e0 * of.sinH;
            bool inside = true;
            for (int k = 0; k < 4; ++k) {
                corners[k] = of.placeUnturned(e + cornerEast[k], nn + cornerNorth[k]);
                // The loop goes on after a corner falls outside, because the pick position below
                // needs corners 0 and 2.
                inside = inside && dc.frame.inclusivelyInside(corners[k].x, corners[k].y);
            }
            // The middle cell gives the object's pick position, stored even if that cell is not
            // drawn. Corners 0 and 2 are opposite, so their average is the centre.
            if (j == 0 && i == 0)
                dc.storePick(n, (static_cast<long long>(corners[0].x) + corners[2].x) / 2,
                             (static_cast<long long>(corners[0].y) + corners[2].y) / 2);
            // A cell outside the clipping window is left out; the cells after it still draw.
            if (!inside) continue;
            c.setDrawColour(map_colour::DARK_BLUE);
            c.setLineStyle(map_style::SOLID);
            c.drawPolygon(DRAW_OUTLINE, corners);
        }
    }
}

// Kinds ten apart share a colour: 2 and 12 are both orange. Kinds from 20 up are yellow, and the
// rest, such as 3 or 13, are red.
std::uint32_t railColour(int kind) {
    switch (kind) {
        case 2:
        case 12: return map_colour::ORANGE;
        case 5:
        case 15: return map_colour::GREEN;
        case 6:
        case 16: return map_colour::BLUE;
        case 7:
        case 17: return map_colour::DARK_RED;
        case 8:
        case 18: return map_colour::LIGHT_BLUE;
        default: return kind >= 20 ? map_colour::YELLOW : map_colour::RED;
    }
}

// The small square at the reference point and the connections between the ends (1-based), in
// the colour already set.
void drawRailShape(Canvas& c, const RailType& r, PixelPoint refPixel, const PixelPoint (&end)[MAX_RAIL_ENDS + 1]) {
    // The connection 1-2 is drawn without looking at the count, so the caller must fill at least
    // those two entries; both callers fill every one.
    const int endCount = r.endCount;
    // The small square gets a solid style of its own, so it never depends on what came before.
    c.setLineStyle(map_style::SOLID);
    c.drawRectangle(DRAW_OUTLINE, refPixel.x + SMALL_SQUARE_HALF_SIDE,
                    refPixel.y + SMALL_SQUARE_HALF_SIDE, refPixel.x - SMALL_SQUARE_HALF_SIDE,
                    refPixel.y - SMALL_SQUARE_HALF_SIDE);
    // The smaller endRails value of the two ends decides: 1 and 2 give a dashed line, 2 and 2 a
    // solid one. Ends count from 1 here, the record's arrays from 0.
    auto style = [&](int a, int b) {
        return std::min(r.endRails[a - 1], r.endRails[b - 1]) == 1 ? map_style::DASHED
                                                                   : map_style::SOLID;
    };
    auto connect = [&](int a, int b) {
        c.moveTo(end[a].x, end[a].y);
        c.lineTo(end[b].x, end[b].y);
    };
    c.setLineStyle(style(1, 2));
    connect(1, 2);
    // Three ends are joined in all three pairs, and a fourth adds three more. 3-1 takes the style
    // set for 3-2, and 2-4 that of 3-4.
    if (endCount >= 3) {
        c.setLineStyle(style(3, 2));
        connect(3, 2);
        connect(3, 1);
    }
    if (endCount >= 4) {
        c.setLineStyle(style(1, 4));
        connect(1, 4);
        c.setLineStyle(style(3, 4));
        connect(3, 4);
        connect(2, 4);
    }
}

void drawRailObject(DrawContext& dc, int n, const ObjectFrame& of, const RailType& r) {
    const PixelPoint refPixel = dc.toWholePixel(of.ref);
    dc.storePick(n, refPixel.x, refPixel.y);
    const int endCount = r.endCount;
    if (endCount <= 0) return;
    PixelPoint end[MAX_RAIL_ENDS + 1];
    // Fills every slot, even beyond endCount, so drawRailShape never reads an unset one. Slot 0 is
    // not used.
    for (int e = 1; e <= MAX_RAIL_ENDS; ++e) end[e] = of.place(r.endEast[e - 1], r.endNorth[e - 1]);
    Canvas& c = dc.canvas;
    c.setDrawColour(railColour(r.kind));
    // Only the reference point is tested; the ends may lie outside the window.
    if (!dc.frame.strictlyInside(refPixel.x, refPixel.y)) return;
    drawRailShape(c, r, refPixel, end);
}

}  // namespace

// Finds the record by name and picks the drawing for it. Records count from 1, so a result below 1
// covers both an unreadable name and one not in the catalogue.
void drawObjectLine(DrawContext& dc, int n, std::string_view line) {
    const Program& p = dc.p;
    const std::optional<RailName> name = macroObjectName(line);
    const int record = name ? findRailType(p, name->view()) : -1;
    const GeoPoint ref{angleAt(dc.unreadable, line, macro_columns::latitude.first),
                       angleAt(dc.unreadable, line, macro_columns::longitude.first)};
    if (record < 1) {
        drawUncatalogued(dc, n, ref);
        return;
    }
    // Handled before the heading is read and before the bitmap test, so this frame is drawn over a
    // bitmap as well.
    if (record == singled_out::AREA_FRAME) {
        drawAreaFrame(dc, n, ref);
        return;
    }
    const float heading = headingRadians(line);
    const ObjectFrame of{dc, ref, std::cos(static_cast<double>(heading)),
                         std::sin(static_cast<double>(heading))};
    const RailType& r = p.catalogue.record(record);
    // Over a background bitmap every other record is drawn as a rail object.
    if (!dc.frame.overBitmap) {
        if (singled_out::RECTANGLES.holds(record)) {
            drawRotatedRectangle(dc, n, of, r);
            return;
        }
        if (singled_out::GRIDS.holds(record)) {
            drawCellGrid(dc, n, line, of, heading);
            return;
        }
    }
    drawRailObject(dc, n, of, r);
}


// Draws a catalogue entry alone, north up and without a heading, using the same shape and colour
// as on the map. An unknown name or a record without ends leaves the canvas untouched.
void drawObjectPicture(const Program& p, Canvas& canvas, std::string_view name, int width, int height) {
    const int record = findRailType(p, name);
    if (record < 1) return;
    const RailType& r = p.catalogue.record(record);
    if (r.endCount <= 0) return;
    // The reference point and the ends fill the picture, less a margin for the square.
    double west = 0.0, east = 0.0, south = 0.0, north = 0.0;
    // The limits start at 0, so the reference point is always within them, even when all ends lie
    // to one side.
    for (int e = 0; e < r.endCount; ++e) {
        west = std::min(west, static_cast<double>(r.endEast[e]));
        east = std::max(east, static_cast<double>(r.endEast[e]));
        south = std::min(south, static_cast<double>(r.endNorth[e]));
        north = std::max(north, static_cast<double>(r.endNorth[e]));
    }
    constexpr int margin = SMALL_SQUARE_HALF_SIDE + 2;
    // The lower limit of 1.0 prevents a division by zero when every end lies on the reference
    // point.
    const double span = std::max({east - west, north - south, 1.0});
    // One scale for both directions keeps the proportions. A 100 by 60 picture with a span of 400
    // gives (60 - 8) / 400 = 0.13 pixels per unit.
    const double scale = (std::min(width, height) - 2 * margin) / span;
    const double midEast = (west + east) / 2.0, midNorth = (south + north) / 2.0;
    auto place = [&](double e, double n) {
        // North is subtracted because pixel rows count downwards.
        return PixelPoint{static_cast<int>(std::lround(width / 2.0 + (e - midEast) * scale)),
                          static_cast<int>(std::lround(height / 2.0 - (n - midNorth) * scale))};
    };
    PixelPoint end[MAX_RAIL_ENDS + 1];
    for (int e = 1; e <= MAX_RAIL_ENDS; ++e) end[e] = place(r.endEast[e - 1], r.endNorth[e - 1]);
    canvas.setDrawColour(railColour(r.kind));
    drawRailShape(canvas, r, place(0.0, 0.0), end);
}

}  // namespace quenda
