#pragma once
// Who owns the map window's mouse: the map mouse handler, or a mouse tool that waits for mouse
// events itself (put a mark, select an endpoint, zoom to the mouse, roads, polygons ...). The
// tools' bracket stands in map/mouse_tools.h.

#include <string>
#include <string_view>

#include "platform/platform.h"

namespace quenda {

// Left press + right press + move.
inline constexpr int MAP_MOUSE_EVENTS = 73;

struct MouseToolState {
    bool mouseToolBusy = false;      // a mouse tool owns the mouse; the key loop drops keys
    bool mouseLoopRunning = false;   // the map mouse handler has taken its first event
    std::string toolHint;            // the status bar's text of what a click does in the waiting tool
    // The frame's map mouse handler, which a tool gives the mouse back to.
    MouseHandler mapMouseHandler;
};

// What a click does in a mouse tool and how the tool ends, as the status bar says it while the
// tool waits (Latin-1 texts).
struct ToolHint {
    std::string_view english;
    std::string_view german;
};

}  // namespace quenda
