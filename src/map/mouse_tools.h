#pragma once
// The bracket of a mouse tool: it takes the map window's mouse from the frame's map mouse handler
// and the full menu state, and gives both back.

#include <string>

#include "app/mouse_tool.h"

namespace quenda {

struct Program;

// Shows the hint in the status bar, in the language the program shows.
void showMouseToolHint(Program& p, const ToolHint& hint);

// Takes the mouse from the map mouse handler and sets the reduced menu state.
void beginMouseTool(Program& p);
// Gives the mouse back to the map mouse handler and sets the full menu state.
void endMouseTool(Program& p);
// Only takes the map mouse handler's registration away.
void detachMapMouseHandler(Program& p);
// Registers the map mouse handler again, frees the mouse and sets the full menu state.
void reattachMapMouseHandler(Program& p);

// A mouse tool's bracket: beginMouseTool when made, endMouseTool when it goes out of scope, also
// when a closing frame ends the tool's wait. Given a hint it shows it; at the end the status bar
// gets back the hint it had before (none, or that of the tool whose wait this one ran in).
class MouseToolGuard {
public:
    explicit MouseToolGuard(Program& p);
    MouseToolGuard(Program& p, const ToolHint& hint);
    ~MouseToolGuard();
    MouseToolGuard(const MouseToolGuard&) = delete;
    MouseToolGuard& operator=(const MouseToolGuard&) = delete;

    // True when New Railway or Read Railway replaced the railway while the tool waited. The tool
    // then writes nothing: its railway is no longer the one in memory, and the menus are left as
    // that command set them.
    bool railwayReplaced() const;

private:
    Program& p_;
    int railwayGenerationAtStart_ = 0;
    std::string hintAtStart_;
};

}  // namespace quenda
