/*
 * Captures outlines clicked on the map and supplies the pieces from which area blocks are written.
 * An outline tool holds a mouse guard while captureOutline stores radians in p.clickedPoints from
 * index 1, and the point count then goes to the writer passed in. From those points meanOfPoints
 * gives a centre and offsetsFromCentre the distances to it, or nothing when one does not fit. Head
 * and tail lines are gathered in a block that reaches the line buffer through appendBlock after a
 * test for room.
 */
#include "map/area_blocks.h"

#include <cmath>

#include "app/program.h"
#include "document/line_edits.h"
#include "document/rail_line_buffer.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/mouse_tools.h"
#include "map/picking.h"

namespace quenda {

namespace {

constexpr int DIALOG_LAYER_PRIORITY = 279;
constexpr int CONTROL_PRIORITY = 1002;
// Taken from the layer call's own column field, so the number accepted in the dialog and the text
// put into the line have the same width.
constexpr int PRIORITY_WIDTH = area_columns::layerPriority.width();
constexpr int CROSS_ARM = 3;   // pixels

// The factors of the offset rule in the single precision it is computed in.
constexpr float QUARTER_METRES = static_cast<float>(QUARTER_METRES_PER_RADIAN);
constexpr float EAST_FACTOR = static_cast<float>(EAST_OFFSET_FACTOR);
constexpr float NORTH_FACTOR = static_cast<float>(NORTH_OFFSET_FACTOR);

}  // namespace

std::optional<CapturedPoint> capturePoint(Program& p, int eventSet) {
    const MouseEvent e = waitForMapEvent(p, eventSet);
    // The pixel is kept beside the angles because the marks are drawn in pixels while centre and
    // offsets are computed in radians.
    std::optional<GeoPoint> at = pixelToGeo(p.transform, e.x, e.y);
    if (!at) return std::nullopt;
    return CapturedPoint{at->lon, at->lat, e.x, e.y, e.keyState};
}

void drawFirstPointCross(const Program& p, std::uint32_t colour, int x, int y) {
    Canvas& c = p.platform.canvas();
    c.setDrawColour(colour);
    c.setLineStyle(LINE_SOLID);
    c.moveTo(x - CROSS_ARM, y + CROSS_ARM);
    c.lineTo(x + CROSS_ARM, y - CROSS_ARM);
    c.moveTo(x - CROSS_ARM, y - CROSS_ARM);
    c.lineTo(x + CROSS_ARM, y + CROSS_ARM);
    // Ends the cross at its middle, so that the first lineTo of the outline starts at the clicked
    // point and not at the end of an arm.
    c.moveTo(x, y);
}

int captureOutline(Program& p, const MouseToolGuard& tool, OutlineKind kind, std::uint32_t colour) {
    const int limit = kind == OutlineKind::PolyRoad ? MAX_POLY_ROAD_POINTS : MAX_CLICKED_POINTS;
    std::optional<CapturedPoint> first = capturePoint(p, OUTLINE_EVENTS);
    // A replaced railway makes the points meaningless, so it is tested after each wait and before
    // anything is drawn or stored.
    if (tool.railwayReplaced() || !first) return 0;
    Canvas& c = p.platform.canvas();
    drawFirstPointCross(p, colour, first->x, first->y);
    ClickedPointList& points = p.clickedPoints;
    points.pointLon[1] = first->lon;
    points.pointLat[1] = first->lat;
    // Must follow drawFirstPointCross, which sets the solid style for its two strokes.
    c.setLineStyle(OUTLINE_LINE_STYLE);
    int n = 1;
    for (;;) {
        std::optional<CapturedPoint> next = capturePoint(p, OUTLINE_EVENTS);
        if (tool.railwayReplaced() || !next) return 0;
        c.lineTo(next->x, next->y);
        // n is raised and tested before the store, so the highest index written is the limit
        // itself. With MAX_CLICKED_POINTS at 200 the arrays have 201 elements: point 200 goes to
        // index 200, and a 201st click returns here without touching them.
        if (++n > limit) {
            // Only a closed area can pass its limit: the poly road ends at it.
            const bool german = showsGerman(p.platform);
            p.platform.writeMessageLine(MESSAGE_WINDOW, german ? "Zu viele Punkte" : "Too many Points");
            p.platform.activateWindow(MAP_WINDOW);
            return 0;
        }
        points.pointLon[static_cast<std::size_t>(n)] = next->lon;
        points.pointLat[static_cast<std::size_t>(n)] = next->lat;
        // The test follows the store, so the press that ends the outline is also its last point:
        // two left clicks and a right click give n = 3.
        if (next->keyState != KEY_STATE_LEFT) break;
        if (kind == OutlineKind::PolyRoad && n == limit) break;
    }
    // The canvas position is still at the last point, so one stroke closes the figure. The first
    // point is not stored a second time and n does not count it.
    if (kind == OutlineKind::ClosedArea) c.lineTo(first->x, first->y);
    return n;
}

void drawOutlineWithMouse(Program& p, OutlineKind kind, std::uint32_t colour, void (*write)(Program&, int n),
                          const ToolHint& hint) {
    MouseToolGuard tool(p, hint);
    const int n = captureOutline(p, tool, kind, colour);
    // The command that replaced the railway has drawn it.
    if (tool.railwayReplaced()) return;
    // Zero points skip the writer, but the redraw below still runs, also after an abandoned
    // outline whose marks are on the map.
    if (n > 0) write(p, n);
    refreshMap(p);
}

GroundOffset groundOffset(double lonDifference, double latDifference, double centreLat) {
    const float east = static_cast<float>(lonDifference) * QUARTER_METRES *
                       static_cast<float>(std::cos(centreLat)) / EAST_FACTOR;
    const float north = static_cast<float>(latDifference) * QUARTER_METRES / NORTH_FACTOR;
    return {static_cast<long long>(std::trunc(east)), static_cast<long long>(std::trunc(north))};
}

void reportAreaTooLarge(const Program& p) {
    const bool german = showsGerman(p.platform);
    // The literals are split after some hex escapes because an escape takes in every hex digit
    // that follows: without the break, the "c" of "che" would become part of \xe4.
    p.platform.writeMessageLine(MESSAGE_WINDOW,
                                german ? "Die Fl\xe4" "che ist zu gro\xdf" " f\xfc" "r ihre Vers\xe4" "tze; "
                                         "nichts wurde geschrieben."
                                       : "The area is too large for its offsets; nothing was written.");
}

bool isColourCode(std::string_view text) {
    auto hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    // The length is tested first, so both indexes exist: "0E" passes, "E" and "0E1" do not.
    return text.size() == 2 && hex(text[0]) && hex(text[1]);
}

void reportLongTextureName(const Program& p) {
    p.platform.writeMessageLine(MESSAGE_WINDOW,
                                showsGerman(p.platform)
                                    ? "Der Name der Textur hat mehr als 12 Zeichen; bitte w\xe4" "hlen oder geben Sie einen k\xfc" "rzeren ein."
                                    : "The texture name is longer than 12 characters; please choose or type a shorter one.");
}

bool roomForLines(const Program& p, int count) {
    if (p.lines.freeLines() >= count) return true;
    showBufferFull(p);
    return false;
}

bool roomForOutline(const Program& p, int n, int count) {
    // The ceiling falls by two lines for each point: an outline of 4 points needs lineCount at
    // 49982 or less, one of 200 points at 49590 or less. Only then is the block's own line count
    // tested.
    if (p.lines.lineCount <= OUTLINE_LINES_IN_USE - 2 * n) return roomForLines(p, count);
    showBufferFull(p);
    return false;
}

bool appendBlock(Program& p, const LineBlock& block) {
    // Room for the whole block is tested before the first line goes in, so the loop does not stop
    // halfway and leave an area without its closing lines.
    if (!roomForLines(p, block.size())) return false;
    for (const SourceLine& line : block.lines) appendLine(p, line);
    return true;
}

// The same centre texts go into the area line and the reference point, so the two agree to the
// last character. The layer call names frame.label, which is also added as a line of its own, and
// the reference point names frame.endLabel, which addAreaTail adds later; both calls therefore
// need the same frame.
void addAreaHead(AreaBlock& block, const AreaFrame& frame, const AngleText& lat, const AngleText& lon,
                 std::string_view priority) {
    std::string area(area_columns::AREA_LEAD);
    putField(area, area_columns::areaLat, lat.str());
    putField(area, area_columns::areaLon, lon.str());
    block.add(area + " 10 )");
    std::string layerCall = "LayerCall( " + std::string(frame.label) + " ";
    putField(layerCall, area_columns::layerPriority, priority);
    block.add(layerCall + " )");
    block.add("jump( : )");
    block.add(frame.label);
    std::string reference = "RefPoint( 7 " + std::string(frame.endLabel) + " 0.25 ";
    putField(reference, area_columns::refLat, lat.str());
    putField(reference, area_columns::refLon, lon.str());
    block.add(reference + " )");
}

void addAreaTail(AreaBlock& block, const AreaFrame& frame) {
    block.add(frame.endLabel);
    block.add("return");
    block.add("EndA");
}

// A plain average of the angles, reading from index 1: longitudes 0.10, 0.12 and 0.14 give 0.12.
// With n = 0 nothing is divided and the centre stays at 0, 0.
GeoCentre meanOfPoints(const ClickedPointList& points, int n) {
    GeoCentre centre;
    for (int k = 1; k <= n; ++k) {
        centre.lon += points.pointLon[static_cast<std::size_t>(k)];
        centre.lat += points.pointLat[static_cast<std::size_t>(k)];
    }
    if (n > 0) {
        centre.lon /= n;
        centre.lat /= n;
    }
    return centre;
}

std::optional<std::vector<GroundOffset>> offsetsFromCentre(const Program& p, int n, const GeoCentre& centre,
                                                            int firstEastWidth, int eastWidth, int northWidth) {
    const ClickedPointList& points = p.clickedPoints;
    std::vector<GroundOffset> offsets;
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        const GroundOffset o =
            groundOffset(points.pointLon[i] - centre.lon, points.pointLat[i] - centre.lat, centre.lat);
        // The first point may have its own column width for x, while y has one width for all
        // points. The first offset that does not fit ends the work with a message, so a caller
        // never receives a partial list.
        if (!fitsInt(o.x, k == 1 ? firstEastWidth : eastWidth) || !fitsInt(o.y, northWidth)) {
            reportAreaTooLarge(p);
            return std::nullopt;
        }
        offsets.push_back(o);
    }
    return offsets;
}

std::optional<std::string> askLayerPriority(Program& p, int proposal) {
    // Declared outside the loop, so after a refused entry the dialog comes up again with the text
    // that was typed and not with the proposal.
    std::string text = formatInt(proposal, PRIORITY_WIDTH);
    for (;;) {
        Dialog dialog = p.platform.loadDialog(DIALOG_LAYER_PRIORITY);
        setControlText(dialog, CONTROL_PRIORITY, text);
        if (p.platform.runDialog(dialog) == DIALOG_NOT_SHOWN) return std::nullopt;
        text = getControlText(dialog, CONTROL_PRIORITY);
        // The layer call needs a number: a text that is none, or longer than its four columns,
        // would make the block unreadable.
        if (std::optional<long long> priority = readTypedInt(text, PRIORITY_WIDTH))
            return formatInt(*priority, PRIORITY_WIDTH);
        reportRefusedNumber(p);
    }
}

}  // namespace quenda
