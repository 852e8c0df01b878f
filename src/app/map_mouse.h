#pragma once
// The map window's mouse handler.

#include "app/mouse_tool.h"
#include "map/picking.h"
#include "platform/platform.h"

namespace quenda {

struct Program;

// One mouse event of the map window (left press, right press and move are registered). The first
// event only starts the handler; from the next one on, a move without buttons shows the pointer's
// position in the status bar and a press acts by its button and the shift and control keys.
void handleMapMouse(Program& p, const MouseEvent& e);
// Makes handleMapMouse the handler that the mouse tools give the mouse back to; registering it is
// the caller's.
void installMapMouseHandler(Program& p);

}  // namespace quenda
