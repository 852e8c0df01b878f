/*
 * Carries out the commands that change which part of the map is seen and what is drawn on it. The
 * view is the zoom and the two pans in p.transform. A zoom command first makes the zoom usable,
 * then changes zoom and pans together so that one chosen point keeps its place in the window, and
 * sets the menu states. Pans and completed zooms end in redrawView, which bounds the pans before
 * the redraw. Commands that wait for a click give up if the railway was replaced meanwhile.
 */
#include "map/view_commands.h"

#include <algorithm>
#include <cmath>

#include "app/menu_items.h"
#include "app/mouse_tool.h"
#include "app/program.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/mouse_tools.h"
#include "map/picking.h"

namespace quenda {

namespace {

constexpr ToolHint ZOOM_AT_MOUSE_HINT{"Zoom in to mouse: click the point to zoom in to.",
                                      "Vergr\xf6\xdf" "erung zu Maus: den Punkt anklicken, auf den vergr\xf6\xdf" "ert wird."};

// The zoom bounds are compared in single precision, so 0.1 itself counts as the bound.
bool aboveZoomMax(double zoom) { return static_cast<float>(zoom) > ZOOM_MAX; }
bool belowZoomMax(double zoom) { return static_cast<float>(zoom) < ZOOM_MAX; }
bool aboveZoomMin(double zoom) { return static_cast<float>(zoom) > ZOOM_MIN; }
bool belowZoomMin(double zoom) { return static_cast<float>(zoom) < ZOOM_MIN; }

void setZoomIn(const Program& p, int state) {
    p.platform.setMenuItemState(menu::MAP_COMMANDS, map_item::ZOOM_IN, state);
    p.platform.setMenuItemState(menu::MAP_COMMANDS, map_item::ZOOM_IN_TO_MOUSE, state);
    p.platform.setMenuItemState(menu::BUTTON_ZOOM_IN, menu::WHOLE_MENU, state);
}

void setZoomOut(const Program& p, int state) {
    p.platform.setMenuItemState(menu::MAP_COMMANDS, map_item::ZOOM_OUT, state);
    p.platform.setMenuItemState(menu::BUTTON_ZOOM_OUT, menu::WHOLE_MENU, state);
}

// After a zoom in: zoom out works again; zoom in stops above the bound.
void afterZoomIn(const Program& p) {
    setZoomOut(p, MENU_ENABLED);
    if (aboveZoomMax(p.transform.zoom)) setZoomIn(p, MENU_GREY);
}

// Starts every zoom command from a zoom that can be drawn.
MapTransform& zoomable(Program& p) {
    MapTransform& t = p.transform;
    t.zoom = usableZoom(t.zoom);
    return t;
}

// Every view command leaves its pans within what the saved view line can hold.
void boundPans(MapTransform& t) {
    // Pans roughly double with each zoom in, so repeated zooming alone can carry them past the
    // limit.
    t.panX = std::clamp(t.panX, -PAN_LIMIT, PAN_LIMIT);
    t.panY = std::clamp(t.panY, -PAN_LIMIT, PAN_LIMIT);
}

void redrawView(Program& p) {
    boundPans(p.transform);
    refreshMap(p);
}

// The step is not scaled by the zoom: pans are in pixels, so it is the same distance on the screen
// whether zoomed in or out.
void pan(Program& p, double dx, double dy) {
    p.transform.panX += dx;
    p.transform.panY += dy;
    redrawView(p);
}

// The shares name the point that stays fixed, as fractions of the window from its left and bottom
// edges: the north rows have a height share of 1.0 because panY counts upwards.
struct RegionOffsets {
    int button;
    double widthShare;    // new panX = 2 panX + w * widthShare
    double heightShare;   // new panY = 2 panY + h * heightShare
};

// The part of the window named by the button keeps its geographic point.
constexpr RegionOffsets REGIONS[] = {
    {zoom_region::CENTRE, 0.5, 0.5},     {zoom_region::NORTH_WEST, 0.0, 1.0},
    {zoom_region::NORTH_EAST, 1.0, 1.0}, {zoom_region::SOUTH_WEST, 0.0, 0.0},
    {zoom_region::SOUTH_EAST, 1.0, 0.0}, {zoom_region::NORTH, 0.5, 1.0},
    {zoom_region::SOUTH, 0.5, 0.0},      {zoom_region::EAST, 1.0, 0.5},
    {zoom_region::WEST, 0.0, 0.5},
};

// The pointer to a member lets one table serve both directions in editMapOptions, filling the
// dialog and reading it back, so a further check box for an existing option needs only a row in
// OPTION_CHECKS.
struct OptionCheck {
    int control;
    bool MapOptions::*field;
};

constexpr OptionCheck OPTION_CHECKS[] = {
    {map_options_control::DEGREE_GRID, &MapOptions::showDegreeGrid},
    {map_options_control::TEN_MINUTE_GRID, &MapOptions::showTenMinuteGrid},
    {map_options_control::MINUTE_GRID, &MapOptions::showMinuteGrid},
    {map_options_control::TEN_SECOND_GRID, &MapOptions::showTenSecondGrid},
    {map_options_control::SECOND_GRID, &MapOptions::showSecondGrid},
    {map_options_control::ALL_MARKERS, &MapOptions::showAllMarkers},
    {map_options_control::TRIG_POINTS, &MapOptions::showTrigPoints},
};

struct ScaleBarChoice {
    int control;
    int metres;
};

constexpr ScaleBarChoice SCALE_BAR_CHOICES[] = {
    {map_options_control::NO_SCALE_BAR, 0},
    {map_options_control::SCALE_BAR_100_M, 100},
    {map_options_control::SCALE_BAR_1_KM, 1000},
};

}  // namespace

// A zero, negative, infinite or not-a-number zoom becomes 1; the comparison with 0 is already
// false for not-a-number.
double usableZoom(double zoom) { return zoom > 0.0 && std::isfinite(zoom) ? zoom : 1.0; }

void resetScale(Program& p) {
    p.transform.panX = 0.0;
    p.transform.panY = 0.0;
    p.transform.zoom = 1.0;
    // The menu items only: the buttons wait for the next zoom command or the full menu state.
    for (int item : {map_item::ZOOM_IN, map_item::ZOOM_IN_TO_MOUSE, map_item::ZOOM_OUT})
        p.platform.setMenuItemState(menu::MAP_COMMANDS, item, MENU_ENABLED);
    refreshMap(p);
}

void panLeft(Program& p) { pan(p, -PAN_STEP, 0.0); }
void panRight(Program& p) { pan(p, PAN_STEP, 0.0); }
void panUp(Program& p) { pan(p, 0.0, PAN_STEP); }
void panDown(Program& p) { pan(p, 0.0, -PAN_STEP); }
void panUpRight(Program& p) { pan(p, PAN_STEP, PAN_STEP); }
void panUpLeft(Program& p) { pan(p, -PAN_STEP, PAN_STEP); }
void panDownRight(Program& p) { pan(p, PAN_STEP, -PAN_STEP); }
void panDownLeft(Program& p) { pan(p, -PAN_STEP, -PAN_STEP); }

void zoomOut(Program& p) {
    MapTransform& t = zoomable(p);
    // The bound is tested before the halving, so the last step may end below it: from 1.5 times
    // the bound the zoom goes to 0.75 times, is still drawn, and zoom out turns grey.
    if (aboveZoomMin(t.zoom)) {
        t.zoom *= 0.5;
        // The inverse of zoomInAtCentre: in a view 800 wide, a panX of 600 gives (600 - 400) * 0.5
        // = 100, and zooming in from 100 gives 200 + 400 = 600 again.
        t.panX = (t.panX - t.viewMaxX * 0.5) * 0.5;
        t.panY = (t.panY - t.viewMaxY * 0.5) * 0.5;
        setZoomIn(p, MENU_ENABLED);
    }
    if (belowZoomMin(t.zoom)) setZoomOut(p, MENU_GREY);
    redrawView(p);
}

void zoomInAtCentre(Program& p) {
    MapTransform& t = zoomable(p);
    if (aboveZoomMax(t.zoom)) return;
    if (belowZoomMax(t.zoom)) {
        t.zoom *= 2.0;
        // Keeps the middle of the window in place: at panX 100 and width 800 it lies at 100 + 400
        // = 500, doubled 1000, which is the new panX of 600 plus 400.
        t.panX = 2.0 * t.panX + t.viewMaxX * 0.5;
        t.panY = 2.0 * t.panY + t.viewMaxY * 0.5;
    }
    afterZoomIn(p);
    redrawView(p);
}

void zoomInToRegion(Program& p) {
    MapTransform& t = zoomable(p);
    if (aboveZoomMax(t.zoom)) return;
    const int button = runNoticeDialog(p, DIALOG_ZOOM_WINDOW);
    // A button without a row in REGIONS changes neither zoom nor pans, but the menu states and the
    // redraw below still follow.
    for (const RegionOffsets& region : REGIONS) {
        if (region.button != button) continue;
        t.zoom *= 2.0;
        t.panX = 2.0 * t.panX + t.viewMaxX * region.widthShare;
        t.panY = 2.0 * t.panY + t.viewMaxY * region.heightShare;
    }
    afterZoomIn(p);
    redrawView(p);
}

void zoomInAtMouse(Program& p) {
    MouseToolGuard tool(p, ZOOM_AT_MOUSE_HINT);
    const MouseEvent click = waitForMapClick(p);
    // A railway read or made during the wait keeps the view it came with.
    if (tool.railwayReplaced()) return;
    MapTransform& t = zoomable(p);
    if (aboveZoomMax(t.zoom)) return;
    t.zoom *= 2.0;
    // The clicked point stays under the mouse. Pixel rows count downwards and panY upwards, so the
    // click's height is viewMaxY - click.y: in a view 600 high, row 150 lies 450 above the bottom
    // edge.
    t.panX = 2.0 * t.panX + click.x;
    t.panY = 2.0 * t.panY + t.viewMaxY - click.y;
    afterZoomIn(p);
    redrawView(p);
}

void showClickedCoordinates(Program& p) {
    MouseToolGuard tool(p);
    const MouseEvent click = waitForMapClick(p);
    if (tool.railwayReplaced()) return;
    std::optional<GeoPoint> at = pixelToGeo(p.transform, click.x, click.y);
    if (!at) return;
    Dialog dialog = p.platform.loadDialog(DIALOG_COORDINATES);
    setControlText(dialog, coordinates_control::LONGITUDE, formatAngleText(at->lon).view());
    setControlText(dialog, coordinates_control::LATITUDE, formatAngleText(at->lat).view());
    p.platform.runDialog(dialog);
}

void editMapOptions(Program& p) {
    MapOptions& options = p.mapOptions;
    Dialog dialog = p.platform.loadDialog(DIALOG_MAP_OPTIONS);
    for (const OptionCheck& check : OPTION_CHECKS)
        setControlFlag(dialog, check.control, options.*check.field);
    // Colours count from 1 and their controls follow one another from FIRST_MARKER_COLOUR, hence
    // the - 1: colour 3 is at FIRST_MARKER_COLOUR + 2. Index 0 of the array is not touched here.
    for (int colour = 1; colour <= MARKER_COLOURS; ++colour)
        setControlFlag(dialog, map_options_control::FIRST_MARKER_COLOUR + colour - 1,
                       options.showMarkerColour[colour]);
    for (const ScaleBarChoice& choice : SCALE_BAR_CHOICES)
        if (choice.metres == options.scaleBarMetres) setControlFlag(dialog, choice.control, true);

    const int button = p.platform.runDialog(dialog);
    // A dialog that could not be shown was not answered either.
    if (button == BUTTON_CANCEL || button == DIALOG_NOT_SHOWN) return;

    for (const OptionCheck& check : OPTION_CHECKS)
        options.*check.field = getControlFlag(dialog, check.control);
    for (int colour = 1; colour <= MARKER_COLOURS; ++colour)
        options.showMarkerColour[colour] =
            getControlFlag(dialog, map_options_control::FIRST_MARKER_COLOUR + colour - 1);
    if (getControlFlag(dialog, map_options_control::NO_SCALE_BAR))
        options.scaleBarMetres = 0;
    else if (getControlFlag(dialog, map_options_control::SCALE_BAR_100_M))
        options.scaleBarMetres = 100;
    else
        options.scaleBarMetres = 1000;

    // The new options are kept either way; with too few lines for a map there is just no redraw.
    if (p.lines.lineCount > MIN_LINES_FOR_MAP) refreshMap(p);
}

}  // namespace quenda
