#pragma once
// The curve chooser: a width, a curvature and a radius, a normal curve, a curved bridge or a
// curved trestle, with or without moving trains, make the 8-character name of a curve.

#include <string>

#include "track/curve_chooser_state.h"

namespace quenda {

struct Program;

inline constexpr int CURVE_CHOSEN = 0;
inline constexpr int CURVE_CANCELLED = -1;

struct CurveChoice {
    std::string name;             // 8 characters; blank after Cancel
    int status = CURVE_CANCELLED;
};

// `presetButton` 1003 to 1006 fixes the width to 1 to 4 rails (an endpoint's rails + 1002); any
// other value leaves it to the user.
CurveChoice chooseMovingCurve(Program& p, int presetButton);

}  // namespace quenda
