#pragma once
// Who owns the map window's mouse: the map mouse handler, or a mouse tool that waits for mouse
// events itself (put a mark, select an endpoint, zoom to the mouse, roads, polygons ...).

#include <string>
#include <string_view>

namespace quenda {

struct Program;

struct MouseToolState {
    bool mouseToolBusy = false;      // a mouse tool owns the mouse; the key loop drops keys
    bool mouseLoopRunning = false;   // the map mouse handler has taken its first event
    std::string toolHint;            // the status bar's text of what a click does in the waiting tool
};

// What a click does in a mouse tool and how the tool ends, as the status bar says it while the
// tool waits (Latin-1 texts).
struct ToolHint {
    std::string_view english;
    std::string_view german;
};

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
