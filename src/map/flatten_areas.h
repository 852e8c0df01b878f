#pragma once
// Mouse tools that place things by clicking: a flatten area of four corners snapped to whole
// minutes, and the town and airport macros placed at one click.

namespace quenda {

struct Program;

inline constexpr int DIALOG_FLATTEN_HEIGHT = 280;
inline constexpr int CONTROL_FLATTEN_HEIGHT = 1002;
inline constexpr int FLATTEN_CORNERS = 4;
inline constexpr int PROPOSED_FLATTEN_HEIGHT = 1000;

// "Create flatten area": four clicks (any button), the height, then one ";Velto flatten=" line.
void createFlattenArea(Program& p);
// "Town": one click, then the village dialog at the click's exact position.
void placeTownWithMouse(Program& p);
// "Airport Macro": one click, then the airport macro dialog at the click's exact position.
void placeAirportMacroWithMouse(Program& p);

}  // namespace quenda
