#include "map/mouse_tools.h"

#include "app/menu_states.h"
#include "app/mouse_tool.h"
#include "app/program.h"

namespace quenda {

namespace {

void giveMouseBack(Program& p, bool restoreMenus) {
    // The handler takes one event at a time, so it needs its registration back after every tool.
    p.platform.setMouseHandler(MAP_WINDOW, MAP_MOUSE_EVENTS, p.mouse.mapMouseHandler);
    p.mouse.mouseToolBusy = false;
    if (restoreMenus) enableMenusWithRailway(p);
}

void setToolHintText(Program& p, const std::string& text) {
    p.mouse.toolHint = text;
    p.platform.setStatusText(STATUS_SLOT_TOOL, text);
}

}  // namespace

void beginMouseTool(Program& p) {
    detachMapMouseHandler(p);
    p.mouse.mouseToolBusy = true;
    grayMenusWithoutRailway(p);
}

void endMouseTool(Program& p) { giveMouseBack(p, true); }

void detachMapMouseHandler(Program& p) { p.platform.clearMouseHandler(MAP_WINDOW, MAP_MOUSE_EVENTS); }

void reattachMapMouseHandler(Program& p) { giveMouseBack(p, true); }

void showMouseToolHint(Program& p, const ToolHint& hint) {
    setToolHintText(p, std::string(showsGerman(p.platform) ? hint.german : hint.english));
}

MouseToolGuard::MouseToolGuard(Program& p) : p_(p) {
    beginMouseTool(p_);
    railwayGenerationAtStart_ = p_.railwayGeneration;
    hintAtStart_ = p_.mouse.toolHint;
}

MouseToolGuard::MouseToolGuard(Program& p, const ToolHint& hint) : MouseToolGuard(p) { showMouseToolHint(p_, hint); }

MouseToolGuard::~MouseToolGuard() {
    if (p_.mouse.toolHint != hintAtStart_) setToolHintText(p_, hintAtStart_);
    // After New, Read or Close the menus stay as that command left them.
    giveMouseBack(p_, !railwayReplaced());
}

bool MouseToolGuard::railwayReplaced() const { return p_.railwayGeneration != railwayGenerationAtStart_; }

}  // namespace quenda
