/*
 * Turns mouse clicks into railway content: four corners and a typed height become one directive
 * line, while a single click is handed on to the village or airport routine. Each tool holds a
 * MouseToolGuard, asks it after each capture whether the railway was replaced, and in that case
 * leaves at once without a redraw. On the other paths it ends with refreshMap. Corners stay in a
 * local array until the fourth is set, room is found and the height confirmed.
 */
#include "map/flatten_areas.h"

#include <array>
#include <optional>

#include "app/program.h"
#include "document/angle_reports.h"
#include "document/line_edits.h"
#include "document/rail_line_buffer.h"
#include "help/message_dialogs.h"
#include "map/area_blocks.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/mouse_tools.h"
#include "track/single_objects.h"

namespace quenda {

namespace {

constexpr ToolHint FLATTEN_AREA_HINT{"Flatten area: click its four corners; they snap to whole minutes.",
                                     "Einebnungsfl\xe4" "che: die vier Ecken anklicken; sie rasten auf ganze Minuten ein."};

constexpr std::uint32_t FLATTEN_MARK_COLOUR = 0x606060;
constexpr std::uint16_t FLATTEN_LINE_STYLE = 0xCCCC;
constexpr Field SNAPPED_COLUMNS{8, 15};
constexpr std::string_view WHOLE_MINUTE = ":00     ";
constexpr int HEIGHT_WIDTH = flatten_columns::height.width();

// The angle text with its seconds dropped (never carried to the next minute): toward zero.
AngleText snappedToMinute(double radians) {
    // The eight columns from the colon before the seconds onward are overwritten, so 12:34:59
    // becomes 12:34:00. An angle like -0:00:40 is zero only after that, so its sign is dropped
    // last.
    AngleText text = formatAngleText(radians);
    text.put(SNAPPED_COLUMNS, WHOLE_MINUTE);
    dropSignOfZero(text);
    return text;
}

struct Corner {
    AngleText lat;
    AngleText lon;
};

// Dialog 280 until the height typed is a whole number of four columns: the height as I4, nothing
// when the dialog was not confirmed.
std::optional<std::string> askFlattenHeight(Program& p) {
    std::string text = formatInt(PROPOSED_FLATTEN_HEIGHT, HEIGHT_WIDTH);
    for (;;) {
        Dialog dialog = p.platform.loadDialog(DIALOG_FLATTEN_HEIGHT);
        setControlText(dialog, CONTROL_FLATTEN_HEIGHT, text);
        if (p.platform.runDialog(dialog) != BUTTON_OK) return std::nullopt;
        // The typed text replaces the proposal, so after a refusal the next dialog shows the entry
        // again for correction.
        text = getControlText(dialog, CONTROL_FLATTEN_HEIGHT);
        // The export copies these four columns into its own fields: anything but a number would
        // shift them.
        if (std::optional<long long> height = readTypedInt(text, HEIGHT_WIDTH)) return formatInt(*height, HEIGHT_WIDTH);
        reportRefusedNumber(p);
    }
}

SourceLine flattenLine(std::string_view height, const std::array<Corner, FLATTEN_CORNERS>& corners) {
    SourceLine line(directive_text::FLATTEN);
    line.put(flatten_columns::height, height);
    for (int k = 0; k < FLATTEN_CORNERS; ++k) {
        // Latitude takes the even field and longitude the odd one after it: corner 0 fills fields
        // 0 and 1, corner 3 fills 6 and 7.
        line.put(flatten_columns::corners[2 * k], corners[static_cast<std::size_t>(k)].lat.columns({1, LIMIT_TEXT_WIDTH}));
        line.put(flatten_columns::corners[2 * k + 1], corners[static_cast<std::size_t>(k)].lon.columns({1, LIMIT_TEXT_WIDTH}));
    }
    for (int column : flatten_columns::commaColumns) line.column(column) = ',';
    return line;
}

}  // namespace

void createFlattenArea(Program& p) {
    MouseToolGuard tool(p, FLATTEN_AREA_HINT);
    Canvas& c = p.platform.canvas();
    std::array<Corner, FLATTEN_CORNERS> corners;
    MapPoint first;
    for (int k = 0; k < FLATTEN_CORNERS; ++k) {
        std::optional<CapturedPoint> at = capturePoint(p, OUTLINE_EVENTS);
        if (tool.railwayReplaced()) return;
        if (!at) break;
        Corner& corner = corners[static_cast<std::size_t>(k)];
        corner.lat = snappedToMinute(at->lat);
        corner.lon = snappedToMinute(at->lon);
        // Reading the snapped texts back draws the outline where the line will place the corners,
        // which can be almost a minute away from the click.
        const MapPoint snapped = geoToPixel(p.transform, parseAngleText(p, corner.lat), parseAngleText(p, corner.lon));
        const int x = wholePixel(snapped.x), y = wholePixel(snapped.y);
        if (k == 0) {
            first = snapped;
            drawFirstPointCross(p, FLATTEN_MARK_COLOUR, x, y);
            c.setLineStyle(FLATTEN_LINE_STYLE);
            c.moveTo(x, y);
            continue;
        }
        c.lineTo(x, y);
        if (k < FLATTEN_CORNERS - 1) continue;
        c.lineTo(wholePixel(first.x), wholePixel(first.y));
        // Room is tested before the dialog, so no height is asked for a line that could not be
        // appended.
        if (!roomForLines(p, 1)) break;
        if (std::optional<std::string> height = askFlattenHeight(p)) appendLine(p, flattenLine(*height, corners));
    }
    refreshMap(p);
}

void placeTownWithMouse(Program& p) {
    MouseToolGuard tool(p);
    std::optional<CapturedPoint> at = capturePoint(p, OUTLINE_EVENTS);
    if (tool.railwayReplaced()) return;
    // Longitude is passed before latitude, the reverse of the corner order above.
    if (at) insertVillage(p, at->lon, at->lat);
    refreshMap(p);
}

void placeAirportMacroWithMouse(Program& p) {
    MouseToolGuard tool(p);
    std::optional<CapturedPoint> at = capturePoint(p, OUTLINE_EVENTS);
    if (tool.railwayReplaced()) return;
    if (at) placeAirportMacro(p, at->lon, at->lat);
    refreshMap(p);
}

}  // namespace quenda
