#pragma once
// Commands that change the map's view.

namespace quenda {

struct Program;

void resetScale(Program& p);
void panLeft(Program& p);
void panRight(Program& p);
void panUp(Program& p);
void panDown(Program& p);
void zoomOut(Program& p);
void zoomInAtCentre(Program& p);

}  // namespace quenda
