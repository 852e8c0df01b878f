/*
 * Turns mouse clicks into the text lines of an area block for a road or river. Both tools capture
 * points, check that the lines and offsets fit, ask for colour, layer priority and width, then
 * build the block and append it in one go. A cancelled dialog or a failed check returns before the
 * append, so no part of a block is left behind. The two tools share the dialog and line-building
 * helpers, but each keeps its own remembered buttons in p.areaTools.
 */
#include "map/roads.h"

#include <optional>
#include <string>

#include "app/program.h"
#include "document/rail_line_buffer.h"
#include "help/message_dialogs.h"
#include "map/area_blocks.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/mouse_tools.h"

namespace quenda {

namespace {

// What the status bar says while the tools wait for their clicks.
constexpr ToolHint ROAD_HINT{"Road or river: a left click sets the start, the next one the end.",
                             "Stra\xdf" "e oder Fluss: ein Linksklick setzt den Anfang, der n\xe4" "chste das Ende."};
constexpr ToolHint POLY_ROAD_HINT{
    "Poly road: a left click sets each point; a right click sets the last one and ends (14 points at most).",
    "Polystra\xdf" "e: jeder Linksklick setzt einen Punkt; ein Rechtsklick setzt den letzten und beendet "
    "(h\xf6" "chstens 14 Punkte)."};

constexpr int ROAD_EVENTS = EVENT_LEFT_PRESS + EVENT_MOVE;                  // a right press is not seen
namespace ac = area_columns;
constexpr int WIDTH_FIELD = ac::roadMoveWidth.width();
// What follows the last field: a straight road's lines end in "  )", a poly road's in " )".
constexpr std::string_view STRAIGHT_ROAD_END = "  )";
constexpr std::string_view POLY_ROAD_END = " )";

constexpr std::string_view NO_COLOUR = "01";
constexpr std::string_view RIVER_COLOUR = "0E";
constexpr int RIVER_PRIORITY = 12;
constexpr int ROAD_PRIORITY = 16;

struct ColourButton {
    int control;
    std::string_view code;
};
constexpr ColourButton COLOUR_BUTTONS[] = {
    {road_colour_control::DARK_GREY, "02"},
    {road_colour_control::LIGHT_GREY, "03"},
    {road_colour_control::BLUE, RIVER_COLOUR},
};
// Quarter metres of the width buttons 4, 8, 12, 16 and 24 m.
constexpr std::string_view WIDTH_TEXTS[] = {"  16", "  32", "  48", "  64", "  96"};

// Gives the lowest checked control from first to last, both included, or 0 when none is checked;
// callers can test the result as a flag because no control number here is 0.
int checkedButton(const Dialog& dialog, int first, int last) {
    for (int control = first; control <= last; ++control)
        if (getControlFlag(dialog, control)) return control;
    return 0;
}

// Dialog 265: the colour code, nothing on Cancel.
std::optional<std::string> askRoadColour(Program& p, RoadToolMemory& memory) {
    Dialog dialog = p.platform.loadDialog(DIALOG_ROAD_COLOUR);
    if (memory.colourButton) setControlFlag(dialog, memory.colourButton, true);
    if (p.platform.runDialog(dialog) != BUTTON_OK) return std::nullopt;
    std::string code(NO_COLOUR);
    for (const ColourButton& button : COLOUR_BUTTONS) {
        if (!getControlFlag(dialog, button.control)) continue;
        memory.colourButton = button.control;
        code = button.code;
    }
    return code;
}

// Dialogs 267 and 268: sets the width text; false on Cancel in either. A width typed for "Other
// width" that is no number of 1 to MAX_USER_WIDTH quarter metres asks again, and so does a
// confirmation without any width to take.
bool askRoadWidth(Program& p, RoadToolMemory& memory, std::string& widthText) {
    // Ends only on a Cancel or a usable width. The button is remembered before the typed width is
    // checked, so a refused number reopens the first dialog with "Other width" checked.
    for (;;) {
        Dialog dialog = p.platform.loadDialog(DIALOG_ROAD_WIDTH);
        if (memory.widthButton) setControlFlag(dialog, memory.widthButton, true);
        if (p.platform.runDialog(dialog) != BUTTON_OK) return false;
        const int button = checkedButton(dialog, road_width_control::FIRST, road_width_control::OTHER);
        if (button) memory.widthButton = button;
        if (button == road_width_control::OTHER) {
            Dialog user = p.platform.loadDialog(DIALOG_USER_WIDTH);
            setControlText(user, road_width_control::USER_WIDTH, widthText);
            if (p.platform.runDialog(user) != BUTTON_OK) return false;
            std::optional<long long> width = readTypedInt(getControlText(user, road_width_control::USER_WIDTH), WIDTH_FIELD);
            // The upper bound stands for 4999 / 4 = 1249.75 m; a text that is no number is refused
            // just like 0 or 5000.
            if (!width || *width < 1 || *width > MAX_USER_WIDTH) {
                reportRefusedNumber(p);
                continue;
            }
            widthText = formatInt(*width, WIDTH_FIELD);
            return true;
        }
        if (button) {
            // OTHER was dealt with above, so the index stays within 0 to 4: button 1086 gives 1086
            // - 1084 = 2, the text for 48 quarter metres, or 12 m.
            widthText = WIDTH_TEXTS[button - road_width_control::FIRST];
            return true;
        }
        if (!trimRight(widthText).empty()) return true;
    }
}

int proposedPriority(std::string_view colour) { return colour == RIVER_COLOUR ? RIVER_PRIORITY : ROAD_PRIORITY; }

// Body lines 6 to 11: the texture for FS2000, the surface colour for the older simulators.
void addRoadSurface(AreaBlock& block, std::string_view colour) {
    // These six lines are part of the room reckoned by both writers, so a line added here must
    // also be added to STRAIGHT_ROAD_LINES and to the 14 in writePolyRoadOrRiver.
    block.add("include( ..\\includes\\00user.inc )");
    block.add("mif( [ $FS2000 >= 1 ] )");
    // Every colour but the river's takes the same road bitmap, so the choice between the greys
    // shows only in the SurfaceColor line of the other branch.
    block.add(colour == RIVER_COLOUR ? "Bitmap( 256b2su1.bmp 0 0 0 0 )" : "Bitmap( VROADMAJ.BMP 0 0 0 0 )");
    block.add("melse");
    block.add("SurfaceColor( " + std::string(colour) + " F0 )");
    block.add("mifend");
}

// The RoadMoveTo line with its width text and first point, x in `east` (a poly road's or a straight
// road's columns).
std::string roadMoveLine(std::string_view widthText, Field east, long long x, long long y, std::string_view end) {
    std::string text(ac::ROAD_MOVE_LEAD);
    putField(text, ac::roadMoveWidth, widthText);
    putField(text, east, formatInt(x, east.width()));
    putField(text, ac::roadMoveHeight, ac::ROAD_HEIGHT_TEXT);
    putField(text, ac::roadMoveNorth, formatInt(y, ac::roadMoveNorth.width()));
    return text.append(end);
}

std::string roadLine(long long x, long long y, std::string_view end) {
    std::string text(ac::ROAD_LINE_LEAD);
    putField(text, ac::roadLineEast, formatInt(x, ac::roadLineEast.width()));
    putField(text, ac::roadLineHeight, ac::ROAD_HEIGHT_TEXT);
    putField(text, ac::roadLineNorth, formatInt(y, ac::roadLineNorth.width()));
    return text.append(end);
}

}  // namespace

// Takes the midpoint as the block's reference point and writes both ends as offsets from it. Room
// and size are checked before the first dialog, so no questions are asked for a block that cannot
// be written.
void writeRoadOrRiver(Program& p, double startLon, double startLat, double endLon, double endLat) {
    if (!roomForLines(p, STRAIGHT_ROAD_LINES)) return;
    const double centreLon = (startLon + endLon) / 2;
    const double centreLat = (startLat + endLat) / 2;
    // Half the difference is the start as seen from the midpoint: longitudes 0.2 and 0.1 have
    // their middle at 0.15, and (0.2 - 0.1) / 2 = 0.05 leads from there back to the start.
    const GroundOffset start = groundOffset((startLon - endLon) / 2, (startLat - endLat) / 2, centreLat);
    // Both signs are tested because the two points go into different fields and a minus sign takes
    // a column of its own.
    if (!fitsInt(start.x, ac::straightRoadMoveEast.width()) || !fitsInt(start.y, ac::roadMoveNorth.width()) ||
        !fitsInt(-start.x, ac::roadLineEast.width()) || !fitsInt(-start.y, ac::roadLineNorth.width())) {
        reportAreaTooLarge(p);
        return;
    }
    RoadToolMemory& memory = p.areaTools.road;
    std::optional<std::string> colour = askRoadColour(p, memory);
    if (!colour) return;
    // The remembered text itself is passed, not a copy, so a width accepted here is where the next
    // straight road starts from.
    if (!askRoadWidth(p, memory, memory.widthText)) return;
    std::optional<std::string> priority = askLayerPriority(p, proposedPriority(*colour));
    if (!priority) return;

    AreaBlock block;
    addAreaHead(block, STRAIGHT_ROAD_FRAME, formatAngleText(centreLat), formatAngleText(centreLon), *priority);
    addRoadSurface(block, *colour);
    // The end point is the exact negative of the start point.
    block.add(roadMoveLine(memory.widthText, ac::straightRoadMoveEast, start.x, start.y, STRAIGHT_ROAD_END));
    block.add(roadLine(-start.x, -start.y, STRAIGHT_ROAD_END));
    addAreaTail(block, STRAIGHT_ROAD_FRAME);
    appendBlock(p, block);
}

void writePolyRoadOrRiver(Program& p, int n) {
    if (n < 1 || n > MAX_POLY_ROAD_POINTS) return;
    // Fourteen lines are needed whatever the points, and each point adds one: two points would
    // give 16, the same as STRAIGHT_ROAD_LINES.
    if (!roomForOutline(p, n, 14 + n)) return;
    const GeoCentre centre = meanOfPoints(p.clickedPoints, n);
    std::optional<std::vector<GroundOffset>> found = offsetsFromCentre(
        p, n, centre, ac::roadMoveEast.width(), ac::roadLineEast.width(), ac::roadLineNorth.width());
    if (!found) return;
    const std::vector<GroundOffset>& offsets = *found;
    RoadToolMemory& memory = p.areaTools.polyRoad;
    std::optional<std::string> colour = askRoadColour(p, memory);
    if (!colour) return;
    std::optional<std::string> priority = askLayerPriority(p, proposedPriority(*colour));
    if (!priority) return;
    // This tool's width starts from the priority of its block.
    std::string widthText = *priority;
    if (!askRoadWidth(p, memory, widthText)) return;

    AreaBlock block;
    addAreaHead(block, POLY_ROAD_FRAME, formatAngleText(centre.lat), formatAngleText(centre.lon), *priority);
    addRoadSurface(block, *colour);
    block.add(roadMoveLine(widthText, ac::roadMoveEast, offsets[0].x, offsets[0].y, POLY_ROAD_END));
    // Starts at 1 because point 0 is in the RoadMoveTo line: three points give one move line and
    // two road lines.
    for (std::size_t k = 1; k < offsets.size(); ++k) block.add(roadLine(offsets[k].x, offsets[k].y, POLY_ROAD_END));
    addAreaTail(block, POLY_ROAD_FRAME);
    appendBlock(p, block);
}

// A railway replaced during either wait ends the tool at once, without a redraw from here, because
// points captured on the old map do not belong to the new one.
void drawRoadOrRiverWithMouse(Program& p) {
    MouseToolGuard tool(p, ROAD_HINT);
    std::optional<CapturedPoint> start = capturePoint(p, ROAD_EVENTS);
    if (tool.railwayReplaced()) return;
    if (start) {
        drawFirstPointCross(p, CAPTURE_MARK_COLOUR, start->x, start->y);
        p.platform.waitForMouseEvent(EVENT_MOVE);
        std::optional<CapturedPoint> end = capturePoint(p, ROAD_EVENTS);
        if (tool.railwayReplaced()) return;
        if (end) {
            p.platform.canvas().lineTo(end->x, end->y);
            writeRoadOrRiver(p, start->lon, start->lat, end->lon, end->lat);
        }
    }
    // Reached also when a click gave no point or no block was written, so that the cross and the
    // line drawn on the canvas do not stay.
    refreshMap(p);
}

void drawPolyRoadWithMouse(Program& p) {
    drawOutlineWithMouse(p, OutlineKind::PolyRoad, CAPTURE_MARK_COLOUR, writePolyRoadOrRiver, POLY_ROAD_HINT);
}

}  // namespace quenda
