#pragma once
// Who owns the map window's mouse: the map mouse handler, or a mouse tool that waits for mouse
// events itself (put a mark, select an endpoint, zoom to the mouse, roads, polygons ...).

namespace quenda {

struct Program;

struct MouseToolState {
    bool mouseToolBusy = false;      // a mouse tool owns the mouse; the key loop drops keys
    bool mouseLoopRunning = false;   // the map mouse handler has taken its first event
};

// Takes the mouse from the map mouse handler and sets the reduced menu state.
void beginMouseTool(Program& p);
// Gives the mouse back to the map mouse handler and sets the full menu state.
void endMouseTool(Program& p);
// Only takes the map mouse handler's registration away.
void detachMapMouseHandler(Program& p);
// Registers the map mouse handler again, frees the mouse and sets the full menu state.
void reattachMapMouseHandler(Program& p);

// A mouse tool's bracket: beginMouseTool when made, endMouseTool when it goes out of scope, also
// when a closing frame ends the tool's wait.
class MouseToolGuard {
public:
    explicit MouseToolGuard(Program& p);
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
};

}  // namespace quenda
