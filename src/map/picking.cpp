#include "map/picking.h"

#include "app/program.h"
#include "map/click_editors.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/mouse_tools.h"
#include "platform/fixed_field.h"
#include "track/endpoint_commands.h"

namespace quenda {

namespace {

constexpr ToolHint USE_MAP_HINT{
    "Use map: click the endpoint to use; a click far from every endpoint picks none.",
    "Karte benutzen: den Endpunkt anklicken; ein Klick fern von allen Endpunkten w\xe4hlt keinen."};

}  // namespace

std::string pointerStatusText(const AngleText& lon, const AngleText& lat, std::optional<double> height) {
    std::string text = lon.str() + " " + lat.str();
    if (height) text += " " + formatFixed(*height, 7, 1);
    return text + " in ";
}

std::string lineCountStatusText(int lineCount) { return "L:" + formatInt(lineCount, 5); }

int findNearestEndpoint(Program& p, int x, int y) {
    double best = PICK_RADIUS_SQUARED;
    int chosen = 0;
    for (int i = 1; i <= p.endpoints.count && i <= PickTables::ENDPOINT_SLOTS; ++i) {
        // Positions and click are whole pixels: the squares are exact in whole numbers.
        const long long dx = static_cast<long long>(p.picks.endpointX[i]) - x;
        const long long dy = static_cast<long long>(p.picks.endpointY[i]) - y;
        const double d2 = static_cast<double>(dx * dx + dy * dy);
        p.picks.endpointDist2[i] = d2;
        // An endpoint 31 columns and 6 rows away gives 961 + 36 = 997 and is taken; at 7 rows it
        // gives 1010 and is not.
        if (d2 < best) {
            chosen = i;
            best = d2;
        }
    }
    return chosen;
}

int findNearestObjectLine(Program& p, double x, double y) {
    double best = PICK_RADIUS_SQUARED;
    int chosen = 0;
    for (int k = 1; k <= p.lines.lineCount && k <= PickTables::LINE_SLOTS; ++k) {
        const double dx = p.picks.objectX[k] - x;
        const double dy = p.picks.objectY[k] - y;
        const double d2 = dx * dx + dy * dy;
        // Stored before the placement test, so an unplaced line gets a distance too, although it
        // cannot be chosen.
        p.picks.objectDist2[k] = d2;
        // A line the last redraw did not place has no position on the map.
        if (d2 < best && p.picks.isPlaced(k)) {
            chosen = k;
            best = d2;
        }
    }
    return chosen;
}

void showPointerInStatusBar(const Program& p, const MouseEvent& e) {
    if (std::optional<GeoPoint> at = pixelToGeo(p.transform, e.x, e.y)) {
        p.platform.setStatusText(STATUS_SLOT_MOUSE,
                                 pointerStatusText(formatAngleText(at->lon), formatAngleText(at->lat)));
    }
}

MouseEvent waitForMapClick(Program& p) { return waitForMapEvent(p, CLICK_WAIT_EVENTS); }

MouseEvent waitPastMoves(Program& p, int eventSet, const std::function<bool(const MouseEvent&)>& goesOn,
                         const std::function<void(const MouseEvent&)>& onMove) {
    MouseEvent e = p.platform.waitForMouseEvent(eventSet);
    while (isPointerMove(e) && goesOn(e)) {
        showPointerInStatusBar(p, e);
        if (onMove) onMove(e);
        e = p.platform.waitForMouseEvent(eventSet);
    }
    return e;
}

MouseEvent waitForMapEvent(Program& p, int eventSet, MouseEvent* lastMove) {
    // A move is a move whatever is held meanwhile: the hand that clicks moves the pointer by a
    // pixel or two before it lets go, and a click is only where the button went down.
    std::optional<MouseEvent> moved;
    const MouseEvent e = waitPastMoves(p, eventSet, [](const MouseEvent&) { return true; },
                                       [&](const MouseEvent& move) { moved = move; });
    if (lastMove) *lastMove = moved ? *moved : e;
    return e;
}

int pickEndpointOnMap(Program& p) {
    MouseToolGuard tool(p, USE_MAP_HINT);
    const MouseEvent click = waitForMapClick(p);
    if (tool.railwayReplaced()) return 0;
    return findNearestEndpoint(p, click.x, click.y);
}

int pickObjectLineWithMouse(Program& p) {
    MouseToolGuard tool(p);
    const MouseEvent click = waitForMapClick(p);
    if (tool.railwayReplaced()) return 0;
    return findNearestObjectLine(p, click.x, click.y);
}

void selectEndpointWithMouse(Program& p) {
    MouseToolGuard tool(p);
    const MouseEvent click = waitForMapClick(p);
    // The command that replaced the railway has drawn it.
    if (tool.railwayReplaced()) return;
    const int index = findNearestEndpoint(p, click.x, click.y);
    if (index > 0) openEndpointDialog(p, index);
    refreshMap(p);
}

void selectObjectWithMouse(Program& p) {
    MouseToolGuard tool(p);
    const MouseEvent click = waitForMapClick(p);
    if (tool.railwayReplaced()) return;
    const int line = findNearestObjectLine(p, click.x, click.y);
    if (line > 0) editSelectedObjectAtLine(p, line);
    refreshMap(p);
}

}  // namespace quenda
