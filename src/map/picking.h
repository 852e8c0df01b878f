#pragma once
// Picking: from a position in the map window to the open endpoint or the drawn line nearest to it,
// by the screen positions the last redraw stored in PickTables; and the click wait of the one-click
// map commands.

#include <functional>
#include <optional>
#include <string>

#include "document/angle_text.h"
#include "platform/platform.h"

namespace quenda {

// Key states of the map's clicks (sums of the key state bits), as the map's mouse handler and the
// click loops take them.
namespace map_click {
inline constexpr int LEFT = KEY_STATE_LEFT;                                  // attach or lay down
inline constexpr int CONTROL_LEFT = KEY_STATE_CONTROL + KEY_STATE_LEFT;      // attach the last again
inline constexpr int SHIFT_LEFT = KEY_STATE_SHIFT + KEY_STATE_LEFT;          // endpoint dialog
inline constexpr int RIGHT = KEY_STATE_RIGHT;                                // object properties
inline constexpr int SHIFT_RIGHT = KEY_STATE_SHIFT + KEY_STATE_RIGHT;        // edit object
inline constexpr int CONTROL_RIGHT = KEY_STATE_CONTROL + KEY_STATE_RIGHT;    // move object
}  // namespace map_click

struct Program;

// A candidate is taken only when its squared pixel distance is strictly below this value, or below
// the best found so far; ties go to the lower endpoint or line number.
inline constexpr double PICK_RADIUS_SQUARED = 999.0;
// What the click wait listens to: left press, right press and move.
inline constexpr int CLICK_WAIT_EVENTS = EVENT_LEFT_PRESS + EVENT_RIGHT_PRESS + EVENT_MOVE;

// The open endpoint nearest to pixel (x, y), 0 when none is within the radius. Writes every
// endpoint's squared distance into PickTables.endpointDist2.
int findNearestEndpoint(Program& p, int x, int y);
// The line whose drawn position is nearest to (x, y), 0 when none is within the radius. Every line
// of the railway takes part; one the last redraw did not draw stands at pixel (0, 0). Writes every
// line's squared distance into PickTables.objectDist2.
int findNearestObjectLine(Program& p, double x, double y);

// The status-bar text of the pointer's position: longitude and latitude texts, the terrain height
// (F7.1) when there is one, and " in ".
std::string pointerStatusText(const AngleText& lon, const AngleText& lat,
                              std::optional<double> height = std::nullopt);
// The line-count text of the status bar: "L:" and the count in five columns.
std::string lineCountStatusText(int lineCount);

// Shows the longitude and latitude of the pointer of `e` in the status bar's mouse slot, as every
// mouse wait does while it waits; nothing while no pixel stands for a place.
void showPointerInStatusBar(const Program& p, const MouseEvent& e);

// True for a move of the pointer, with or without a button or key held.
inline bool isPointerMove(const MouseEvent& e) { return e.event == EVENT_MOVE; }

// Waits for the first press of a button (its key state tells the button and the shift and control
// keys), showing the pointer's position in the status bar on every move before it. Moves, also
// with a button or key held, never end the wait. Run between beginMouseTool and endMouseTool.
MouseEvent waitForMapClick(Program& p);
// The wait of every mouse tool, over the given event set: each move that `goesOn` takes shows the
// pointer's position in the status bar, then goes to `onMove`, and the wait goes on. The first event
// that is no move, or a move that `goesOn` refuses, ends it and is returned.
MouseEvent waitPastMoves(Program& p, int eventSet, const std::function<bool(const MouseEvent&)>& goesOn,
                         const std::function<void(const MouseEvent&)>& onMove = {});
// The same wait over the given event set: the first event of the set that is no move. When
// `lastMove` is given it receives the last move before the event, or the event itself when that
// came first.
MouseEvent waitForMapEvent(Program& p, int eventSet, MouseEvent* lastMove = nullptr);

// One click in the map, then the endpoint rule: the endpoint's index, 0 when none is near (or when
// the railway was replaced during the wait). No redraw.
int pickEndpointOnMap(Program& p);
// One click in the map, then the line rule: the line number, 0 when none is near (or when the
// railway was replaced during the wait). No redraw.
int pickObjectLineWithMouse(Program& p);
// "Select Endpoint": one click; a found endpoint goes to the endpoint dialog; then a redraw.
void selectEndpointWithMouse(Program& p);
// "Select Object": one click; a found line goes to the object editor (a marker's or trig point's
// own editor for theirs); then a redraw.
void selectObjectWithMouse(Program& p);

}  // namespace quenda
