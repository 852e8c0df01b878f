/*
 * Sets the frame's menu items to one of two base states by sending one state per item to the
 * platform. Nothing is remembered here: an item that a function does not name keeps the state it
 * had, so the result depends on the order of calls. The full state also looks at the zoom and at
 * whether the railway is 3-D, and the state of an opened railway is the full one with a few items
 * changed on top.
 */
#include "app/menu_states.h"

#include "app/menu_items.h"
#include "app/program.h"
#include "map/view_commands.h"

namespace quenda {

namespace {

constexpr int E = MENU_ENABLED;
constexpr int G = MENU_GREY;

void setState(const Program& p, int menuNumber, int item, int state) {
    p.platform.setMenuItemState(menuNumber, item, state);
}

// Both ends are included.
void setItems(const Program& p, int menuNumber, int first, int last, int state) {
    for (int item = first; item <= last; ++item) setState(p, menuNumber, item, state);
}

// Serves two situations, which is why Save Railway is greyed only when the lines are too few:
// while a mouse tool runs on a railway, that item is left alone. The Railway and Windows menus are
// greyed as a whole through item 0, which sends nothing for their single items.
void setReducedState(const Program& p) {
    if (p.lines.lineCount < MIN_LINES_FOR_MAP) setState(p, menu::FILE, file_item::SAVE_RAILWAY, G);
    setState(p, menu::FILE, file_item::CLOSE, G);
    setState(p, menu::FILE, file_item::IMPORT, G);
    setState(p, menu::RAILWAY, menu::WHOLE_MENU, G);
    setItems(p, menu::ENDPOINTS, 1, ENDPOINT_ITEMS, G);
    setState(p, menu::DIALOGS, dialogs_item::EDIT_RAILWAY, G);
    setState(p, menu::DIALOGS, dialogs_item::CHANGE_HEADER, G);
    setState(p, menu::DIALOGS, dialogs_item::GLOBAL_CHANGES_ENGLISH, G);
    setItems(p, menu::MAP_COMMANDS, 1, map_item::LAST, G);
    setState(p, menu::WINDOWS, menu::WHOLE_MENU, G);
    for (int button = menu::FIRST_BUTTON; button <= menu::LAST_BUTTON; ++button)
        setState(p, button, menu::WHOLE_MENU, G);
}

void setFullState(const Program& p) {
    const float zoom = static_cast<float>(usableZoom(p.transform.zoom));
    const bool canZoomIn = zoom < ZOOM_MAX;
    const bool canZoomOut = zoom > ZOOM_MIN;

    setState(p, menu::FILE, file_item::SAVE_RAILWAY, E);
    setState(p, menu::FILE, file_item::SAVE_AND_COMPILE, E);
    setState(p, menu::FILE, file_item::CLOSE, E);
    setState(p, menu::FILE, file_item::IMPORT, E);
    setState(p, menu::DIALOGS, dialogs_item::CHANGE_HEADER, E);

    setState(p, menu::RAILWAY, menu::WHOLE_MENU, E);
    // The one place where the full state greys something: in a railway that is not 3-D these items
    // go grey although their menu has just been enabled.
    const int threeD = p.options.is3D ? E : G;
    for (int item : {railway_item::LIFT_UP, railway_item::LIFT_DOWN, railway_item::ALTITUDE_VALUE,
                     railway_item::TRIG_POINT, railway_item::CREATE_DEM})
        setState(p, menu::RAILWAY, item, threeD);

    setItems(p, menu::ENDPOINTS, 1, ENDPOINT_ITEMS, E);
    setState(p, menu::DIALOGS, dialogs_item::EDIT_RAILWAY, E);
    setState(p, menu::DIALOGS, dialogs_item::GLOBAL_CHANGES_ENGLISH, E);

    setItems(p, menu::MAP_COMMANDS, 1, map_item::SCALE_ONE, E);
    // At the largest zoom these items are not touched and so keep the grey of an earlier reduced
    // state. Zooming out is handled the same way at the smallest zoom.
    if (canZoomIn) {
        setState(p, menu::MAP_COMMANDS, map_item::ZOOM_IN, E);
        setState(p, menu::MAP_COMMANDS, map_item::ZOOM_IN_TO_MOUSE, E);
    }
    if (canZoomOut) setState(p, menu::MAP_COMMANDS, map_item::ZOOM_OUT, E);
    // Starts right after the zoom items, at 8, so that it cannot enable one that was held back
    // above.
    setItems(p, menu::MAP_COMMANDS, map_item::ZOOM_OUT + 1, map_item::LAST, E);

    setState(p, menu::WINDOWS, menu::WHOLE_MENU, E);
    // Stops at 12, the last pan button; 13 and 14 depend on the zoom like their menu items, and 15
    // follows by itself.
    for (int button = menu::FIRST_BUTTON; button <= menu::BUTTON_PAN_DOWN; ++button)
        setState(p, button, menu::WHOLE_MENU, E);
    if (canZoomOut) setState(p, menu::BUTTON_ZOOM_OUT, menu::WHOLE_MENU, E);
    if (canZoomIn) setState(p, menu::BUTTON_ZOOM_IN, menu::WHOLE_MENU, E);
    setState(p, menu::BUTTON_COMPILE, menu::WHOLE_MENU, E);
}

}  // namespace

void grayMenusWithoutRailway(const Program& p) { setReducedState(p); }

void enableMenusWithRailway(const Program& p) { setFullState(p); }

void showMenusOfOpenedRailway(const Program& p) {
    enableMenusWithRailway(p);
    // Neither base state names New Railway, Read Railway or Macro settings, so this grey outlasts
    // later calls of the two functions above.
    p.platform.setMenuItemState(menu::FILE, file_item::NEW_RAILWAY, MENU_GREY);
    p.platform.setMenuItemState(menu::FILE, file_item::READ_RAILWAY, MENU_GREY);
    p.platform.setMenuItemState(menu::DIALOGS, dialogs_item::MACRO_SETTINGS, MENU_GREY);
    p.platform.setMenuItemState(menu::DIALOGS, dialogs_item::CHANGE_HEADER, MENU_ENABLED);
}

}  // namespace quenda
