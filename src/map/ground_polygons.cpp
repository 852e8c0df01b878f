/*
 * Turns a clicked outline into a ground polygon block and appends it to the railway. The outline
 * tool gets writeGroundPolygon as its writer, which reads the corners from p.clickedPoints,
 * converts them to offsets from their mean point and asks for surface and priority, then for a
 * texture name if one was chosen. The block is built locally and appended as the last step, so
 * leaving at any dialog changes no railway line. The texture dialog keeps its name and paths in
 * p.areaTools between calls.
 */
#include "map/ground_polygons.h"

#include <optional>
#include <string>

#include "app/program.h"
#include "build/macro_settings.h"
#include "document/rail_line_buffer.h"
#include "help/message_dialogs.h"
#include "map/area_blocks.h"
#include "map/map_transform.h"
#include "platform/files.h"

namespace quenda {

namespace {

constexpr ToolHint POLYGON_HINT{
    "Polygon: a left click sets each corner; a right click sets the last one and closes it.",
    "Polygon: jeder Linksklick setzt eine Ecke; ein Rechtsklick setzt die letzte und schlie\xdft das Polygon."};

constexpr std::string_view PROPOSED_COLOUR = "0e";
constexpr int WATER_PRIORITY = 12;
constexpr int GROUND_PRIORITY = 8;
constexpr int POINT_FIELD = area_columns::polygonEast.width();
constexpr std::string_view BROWSE_TITLE = "Browsing for texture";
constexpr std::string_view BROWSE_TITLE_GERMAN = "Textur suchen";

// The fixed draw lines of ten points each, 2-11 to 42-51.
constexpr std::string_view DRAW_GROUPS[] = {
    "DrawToPt(  2  3  4  5  6  7  8  9 10 11 )", "DrawToPt( 12 13 14 15 16 17 18 19 20 21 )",
    "DrawToPt( 22 23 24 25 26 27 28 29 30 31 )", "DrawToPt( 32 33 34 35 36 37 38 39 40 41 )",
    "DrawToPt( 42 43 44 45 46 47 48 49 50 51 )"};
// Must match the points listed in each text above: drawGroups, the loop over the remaining points
// and the 9 in groundPolygonLines all rest on it.
constexpr int GROUP_POINTS = 10;

// The fixed draw lines an outline of n points uses: those whose last point lies below n.
int drawGroups(int n) {
    // The first r groups reach point 1 + 10 r, and the strict comparison leaves at least the last
    // point to a line of its own. So 11 points use no group, 12 use one and 25 use two.
    int r = 0;
    while (r < static_cast<int>(std::size(DRAW_GROUPS)) && n > 1 + GROUP_POINTS * (r + 1)) ++r;
    return r;
}

// A button of the texture dialog and the file name it fills in. The name is not measured when
// chosen, but it passes the width test once the dialog is accepted, so it must fit
// TEXTURE_NAME_WIDTH.
struct TexturePreset {
    int control;
    std::string_view name;
};
constexpr TexturePreset TEXTURE_PRESETS[] = {
    {texture_control::WATER, "Water.r8"},
    {texture_control::RIVER, "256b2su1.bmp"},
    {texture_control::ROAD, "VROADMAJ.BMP"},
    {texture_control::FIELDS, "crops.r8"},
};

// The file name part of a chosen path.
std::string fileNamePart(std::string_view path) {
    // Either kind of slash separates; a path without one is returned whole, and one ending in a
    // slash gives an empty name.
    const std::size_t slash = path.find_last_of("\\/");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Dialog 278 until it is closed: the texture name, or nothing when it could not be shown.
std::optional<std::string> askTextureName(Program& p) {
    AreaToolMemory& m = p.areaTools;
    // The remembered path is seeded once; after that only a successful browse changes it, while a
    // preset sets just texturePathField. The Water button therefore depends on the last browsed
    // file, not on the last preset.
    if (!m.textureDialogOpened) {
        m.rememberedTexturePath = m.texturePathField;
        m.textureDialogOpened = true;
    }
    for (;;) {
        Dialog dialog = p.platform.loadDialog(DIALOG_TEXTURE_NAME);
        setControlText(dialog, texture_control::NAME, m.textureName);
        const std::string remembered = trimRight(m.rememberedTexturePath);
        setControlFlag(dialog, texture_control::WATER, !remembered.empty() && findFile(remembered) > 0, PART_ENABLED);
        const int button = p.platform.runDialog(dialog);
        if (button == DIALOG_NOT_SHOWN) return std::nullopt;
        if (button == texture_control::BROWSE) {
            const std::string_view title = showsGerman(p.platform) ? BROWSE_TITLE_GERMAN : BROWSE_TITLE;
            m.texturePathField = title;
            if (std::optional<std::string> chosen = chooseFileWithDialog(p, title)) {
                m.texturePathField = formatText(*chosen, TEXTURE_PATH_WIDTH);
                m.rememberedTexturePath = m.texturePathField;
                const std::string name = fileNamePart(trimRight(*chosen));
                // A name cut to its 12 columns would name no file.
                if (static_cast<int>(name.size()) > TEXTURE_NAME_WIDTH) reportLongTextureName(p);
                else m.textureName = name;
            }
            continue;
        }
        bool preset = false;
        for (const TexturePreset& t : TEXTURE_PRESETS) {
            if (button != t.control) continue;
            m.textureName = t.name;
            m.texturePathField = t.name;
            preset = true;
        }
        // The dialog opens again with the preset's name in its field, so a preset still has to be
        // accepted.
        if (preset) continue;
        const std::string typed = trimRight(getControlText(dialog, texture_control::NAME));
        // A refused name is not stored, so the reopened dialog shows the previous one. An empty
        // name passes and is returned as an empty text, not as nothing.
        if (static_cast<int>(typed.size()) > TEXTURE_NAME_WIDTH) {
            reportLongTextureName(p);
            continue;
        }
        m.textureName = typed;
        return typed;
    }
}

}  // namespace

// Each point needs its own line and each point after the first a draw line, but a group puts ten
// draw lines into one and so saves nine. For 25 points with two groups that is 15 + 50 - 18 = 47.
// The count must follow any change to the block built below, since the room check relies on it.
int groundPolygonLines(int n) { return 15 + 2 * n - 9 * drawGroups(n); }

void writeGroundPolygon(Program& p, int n) {
    if (n < 1 || n > MAX_CLICKED_POINTS) return;
    if (!roomForOutline(p, n, groundPolygonLines(n))) return;
    const GeoCentre centre = meanOfPoints(p.clickedPoints, n);
    std::optional<std::vector<GroundOffset>> offsets = offsetsFromCentre(p, n, centre, POINT_FIELD, POINT_FIELD, POINT_FIELD);
    if (!offsets) return;

    Dialog colourDialog = p.platform.loadDialog(DIALOG_POLYGON_COLOUR);
    setControlText(colourDialog, polygon_colour_control::COLOUR, PROPOSED_COLOUR);
    int surface = p.platform.runDialog(colourDialog);
    // A colour written into the surface line must be one: anything else is asked again.
    while (surface == BUTTON_OK &&
           !isColourCode(trimRight(getControlText(colourDialog, polygon_colour_control::COLOUR)))) {
        // The same dialog object runs again, and the texture button ends the loop without a colour
        // check.
        reportUnreadableNumber(p);
        surface = p.platform.runDialog(colourDialog);
    }
    if (surface != BUTTON_OK && surface != polygon_colour_control::TEXTURE) return;
    const std::string colour = formatText(getControlText(colourDialog, polygon_colour_control::COLOUR), 2);
    // The colour field decides the proposed priority even when a texture was chosen: left at 0e it
    // proposes 12, with any other colour 8.
    std::optional<std::string> priority = askLayerPriority(p, colour == PROPOSED_COLOUR ? WATER_PRIORITY : GROUND_PRIORITY);
    if (!priority) return;

    AreaBlock block;
    addAreaHead(block, GROUND_POLYGON_FRAME, formatAngleText(centre.lat), formatAngleText(centre.lon), *priority);
    block.add("Points( 1 ");
    for (const GroundOffset& o : *offsets) {
        std::string point;
        putField(point, area_columns::polygonEast, formatInt(o.x, area_columns::polygonEast.width()));
        putField(point, area_columns::polygonHeight, area_columns::POLYGON_HEIGHT_TEXT);
        putField(point, area_columns::polygonNorth, formatInt(o.y, area_columns::polygonNorth.width()));
        block.add(point);
    }
    block.add(" )");
    if (surface == BUTTON_OK) {
        block.add("SurfaceColor( " + colour + " F0 )");
    } else {
        std::optional<std::string> texture = askTextureName(p);
        if (!texture) return;
        block.add("Bitmap( " + formatText(*texture, TEXTURE_NAME_WIDTH) + " 0 0 0 0 )");
    }
    block.add("ConcavePoly");
    block.add("StartSurface");
    block.add("MoveToPt( 1 )");
    const int groups = drawGroups(n);
    for (int r = 0; r < groups; ++r) block.add(DRAW_GROUPS[r]);
    // Continues right after the last group: 25 points have two groups reaching point 21, so points
    // 22 to 25 get single lines.
    for (int k = 2 + GROUP_POINTS * groups; k <= n; ++k) {
        block.add(std::string(area_columns::DRAW_TO_LEAD) + formatInt(k, area_columns::drawToPoint.width()) + " )");
    }
    block.add("DrawToPt( 1 )");
    block.add("EndSurface");
    addAreaTail(block, GROUND_POLYGON_FRAME);
    appendBlock(p, block);
}

void drawPolygonWithMouse(Program& p) {
    drawOutlineWithMouse(p, OutlineKind::ClosedArea, CAPTURE_MARK_COLOUR, writeGroundPolygon, POLYGON_HINT);
}

}  // namespace quenda
