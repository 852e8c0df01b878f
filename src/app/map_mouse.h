#pragma once
// The map window's mouse handler.

#include "app/mouse_tool.h"
#include "platform/platform.h"

namespace quenda {

struct Program;

// Key states the handler acts on (sums of the key state bits).
namespace map_click {
inline constexpr int LEFT = KEY_STATE_LEFT;                                  // attach or lay down
inline constexpr int CONTROL_LEFT = KEY_STATE_CONTROL + KEY_STATE_LEFT;      // attach the last again
inline constexpr int SHIFT_LEFT = KEY_STATE_SHIFT + KEY_STATE_LEFT;          // endpoint dialog
inline constexpr int RIGHT = KEY_STATE_RIGHT;                                // object properties
inline constexpr int SHIFT_RIGHT = KEY_STATE_SHIFT + KEY_STATE_RIGHT;        // edit object
inline constexpr int CONTROL_RIGHT = KEY_STATE_CONTROL + KEY_STATE_RIGHT;    // move object
}  // namespace map_click

// One mouse event of the map window (left press, right press and move are registered). The first
// event only starts the handler; from the next one on, a move without buttons shows the pointer's
// position in the status bar and a press acts by its button and the shift and control keys.
void handleMapMouse(Program& p, const MouseEvent& e);

}  // namespace quenda
