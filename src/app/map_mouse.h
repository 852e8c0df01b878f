#pragma once
// The map window's mouse handler.

#include "app/mouse_tool.h"
#include "platform/platform.h"

namespace quenda {

struct Program;

// One mouse event of the map window (left press, right press and move are registered).
void handleMapMouse(Program& p, const MouseEvent& e);

}  // namespace quenda
