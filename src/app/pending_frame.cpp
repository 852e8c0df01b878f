// Empty definitions of the menus, the map mouse handler and the view commands, until their own
// files land (this file is deleted then).

#include "app/map_mouse.h"
#include "app/menus.h"
#include "map/view_commands.h"

namespace quenda {

void buildMenus(Program&) {}
void enableMenusWithRailway(Program&) {}
void grayMenusWithoutRailway(Program&) {}

void handleMapMouse(Program&, const MouseEvent&) {}

void resetScale(Program&) {}
void panLeft(Program&) {}
void panRight(Program&) {}
void panUp(Program&) {}
void panDown(Program&) {}
void zoomOut(Program&) {}
void zoomInAtCentre(Program&) {}

}  // namespace quenda
