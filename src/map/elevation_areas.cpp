/*
 * Lets the user outline an elevation area with the mouse and appends it to the railway as a text
 * block. The outline tool receives writeElevationArea as its callback, which reads the corners
 * from p.clickedPoints. The elevation passes from the dialog to the block through
 * p.areaTools.elevation, and leaving the dialog without OK writes nothing.
 */
#include "map/elevation_areas.h"

#include <optional>
#include <string>

#include "app/program.h"
#include "document/rail_line_buffer.h"
#include "help/message_dialogs.h"
#include "map/area_blocks.h"
#include "map/map_transform.h"

namespace quenda {

namespace {

// The literal is split after \xe4 because the following c would be read as another hex digit.
constexpr ToolHint ELEVATION_AREA_HINT{
    "Elevation area: a left click sets each corner; a right click sets the last one and ends.",
    "H\xf6henfl\xe4" "che: jeder Linksklick setzt eine Ecke; ein Rechtsklick setzt die letzte und beendet."};

constexpr int PROPOSAL_WIDTH = 7;          // F7.2 in a 15-character text
constexpr int ELEVATION_TEXT_WIDTH = 15;
constexpr int ELEVATION_WIDTH = area_columns::elevation.width();   // F8.2
constexpr int ELEVATION_DECIMALS = 2;
// Area16N, Elevation(, the closing bracket and End16: three corners make 7 lines.
constexpr int BLOCK_FRAME_LINES = 4;

// Dialog 307 until the elevation typed can be read: false on Cancel.
bool askElevation(Program& p) {
    std::string text = padRight(formatFixed(p.defaults.height, PROPOSAL_WIDTH, ELEVATION_DECIMALS), ELEVATION_TEXT_WIDTH);
    for (;;) {
        Dialog dialog = p.platform.loadDialog(DIALOG_ELEVATION);
        setControlText(dialog, CONTROL_ELEVATION, text);
        if (p.platform.runDialog(dialog) != BUTTON_OK) return false;
        text = getControlText(dialog, CONTROL_ELEVATION);
        // An elevation that cannot be read is asked again, never replaced by the last one.
        if (std::optional<float> elevation = readTypedElevation(text)) {
            p.areaTools.elevation = *elevation;
            return true;
        }
        adviseDecimalPoint(p, text);
        reportRefusedNumber(p);
    }
}

}  // namespace

std::optional<float> readTypedElevation(std::string_view typed) {
    std::optional<float> value = readTypedReal(typed);
    // Eight characters with two decimals hold -9999.99 to 99999.99.
    if (!value || !fitsFixed(*value, ELEVATION_WIDTH, ELEVATION_DECIMALS)) return std::nullopt;
    return value;
}

void writeElevationArea(Program& p, int n) {
    if (n < 1 || n > MAX_CLICKED_POINTS) return;
    // Checked before the dialog opens, so no elevation is asked for a block that cannot fit.
    if (!roomForLines(p, n + BLOCK_FRAME_LINES)) return;
    if (!askElevation(p)) return;
    ElevationBlock block;
    block.add("Area16N");
    block.add("Elevation( " + formatFixed(p.areaTools.elevation, ELEVATION_WIDTH, ELEVATION_DECIMALS));
    for (int k = 1; k <= n; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // Point lines must start with a blank, since drawAreaLine recognises them by it.
        std::string point = " ";
        putField(point, area_columns::elevationLat, formatAngleText(p.clickedPoints.pointLat[i]).str());
        putField(point, area_columns::elevationLon, formatAngleText(p.clickedPoints.pointLon[i]).str());
        block.add(point);
    }
    block.add(" )");
    block.add("End16");
    appendBlock(p, block);
}

void drawElevationAreaWithMouse(Program& p) {
    drawOutlineWithMouse(p, OutlineKind::ClosedArea, ELEVATION_MARK_COLOUR, writeElevationArea, ELEVATION_AREA_HINT);
}

}  // namespace quenda
