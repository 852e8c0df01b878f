#include "app/map_mouse.h"

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/click_editors.h"
#include "map/mouse_tools.h"
#include "map/picking.h"
#include "terrain/dem_grid.h"
#include "track/attach_rail.h"
#include "track/endpoint_commands.h"

namespace quenda {

namespace {

bool isPress(const MouseEvent& e) { return e.event == EVENT_LEFT_PRESS || e.event == EVENT_RIGHT_PRESS; }

void showPointerPosition(const Program& p, const GeoPoint& at) {
    // With a terrain grid loaded the text also carries the terrain height there.
    std::optional<double> height;
    if (p.dem.gridSize >= MIN_DEM_GRID_SIZE) height = sampleDemHeight(p.dem, at.lon, at.lat);
    p.platform.setStatusText(STATUS_SLOT_MOUSE,
                             pointerStatusText(formatAngleText(at.lon), formatAngleText(at.lat), height));
    p.platform.setStatusText(STATUS_SLOT_RUNNING, lineCountStatusText(p.lines.lineCount));
}

void leftClick(Program& p, const MouseEvent& e, const GeoPoint& at) {
    const int index = findNearestEndpoint(p, e.x, e.y);
    if (index > 0) {
        const int selector = e.keyState == map_click::CONTROL_LEFT ? ATTACH_AGAIN_SELECTOR + index : index;
        attachRailAtEndpoint(p, selector);
    } else {
        // Away from every endpoint the rail goes down at the click; heading and height stay.
        p.position.lat = formatAngleText(at.lat);
        p.position.lon = formatAngleText(at.lon);
        layDownRail(p);
    }
    refreshMap(p);
}

void rightClick(Program& p, const MouseEvent& e, void (*action)(Program&, int)) {
    const int line = findNearestObjectLine(p, e.x, e.y);
    if (line == 0) return;
    action(p, line);
    refreshMap(p);
}

}  // namespace

void handleMapMouse(Program& p, const MouseEvent& e) {
    // The first event in the map only starts the handler.
    if (!p.mouse.mouseLoopRunning) {
        p.mouse.mouseLoopRunning = true;
        return;
    }
    if (p.lines.lineCount < MIN_LINES_FOR_MAP) return;
    std::optional<GeoPoint> at = pixelToGeo(p.transform, e.x, e.y);
    if (!at) return;   // nothing drawn yet: no pixel stands for a place

    if (e.keyState == 0) {
        showPointerPosition(p, *at);
        return;
    }
    // A move with a button held is no new click: it would attach or open an editor again at every
    // position the pointer passes.
    if (!isPress(e)) return;

    switch (e.keyState) {
        case map_click::LEFT:
        case map_click::CONTROL_LEFT: leftClick(p, e, *at); return;
        case map_click::SHIFT_LEFT: {
            // With no endpoint near, index 0 lets the endpoint dialog ask for one.
            const int index = findNearestEndpoint(p, e.x, e.y);
            openEndpointDialog(p, index);
            refreshMap(p);
            return;
        }
        case map_click::RIGHT: rightClick(p, e, editObjectPropertiesAtLine); return;
        case map_click::SHIFT_RIGHT: rightClick(p, e, editObjectAtLine); return;
        case map_click::CONTROL_RIGHT: rightClick(p, e, moveObjectAtLine); return;
        default: return;   // modifier keys alone, both buttons, control + shift + a button
    }
}

void installMapMouseHandler(Program& p) {
    p.mouse.mapMouseHandler = [&p](const MouseEvent& e) { handleMapMouse(p, e); };
}

}  // namespace quenda
