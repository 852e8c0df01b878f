#pragma once
// The placing commands' memory that Program keeps for the run, with the values of the object
// being placed.

#include <functional>
#include <string>

#include "document/angle_text.h"
#include "document/rail_line_buffer.h"
#include "track/rail_catalogue_state.h"

namespace quenda {

struct Program;

// The values of one object being placed, from the object choice until its Macro line is appended.
struct PlacementValues {
    RailName name;
    int record = 0;          // catalogue record 1..4000
    int kind = 0;
    AngleText lat;           // reference point
    AngleText lon;
    std::string heightText;  // 7 columns, as typed
    double height = 0.0;     // metres
    std::string scaleText;   // 5 columns, as typed
    double heading = 0.0;    // degrees, in [0, 360)
    std::string headingText; // F6.2 of the heading
    MacroParameters parameters;   // %6 to %16; p11 is the tilt angle in degrees
    int tilt = 0;            // kind 12: metres of rise over the curve
    // Time slots of moving trains (6-second slots).
    int d1 = 0, d2 = 0, d3 = 0;
    bool middleAsked = false;   // d2 was chosen in dialog 177 or 154
    int duration = 0;           // D
    int offset = 0;             // O
};

// Run-wide memory of the placing commands.
struct PlacementMemory {
    // Repeat of the previous attach: its object name, and whether an attach has run its property
    // dialog in this run.
    RailName previousName;
    bool attachDone = false;
    int previousMiddleDuration = 0;
    // The height read from the property dialog in a railway that is not 3-D (metres).
    double lastFlatHeight = 0.0;
    // The lay-down's own values, kept between calls.
    bool layDownMoving = false;
    int startNorth = 0, endSouth = 0, secondaryStart = 0, secondaryEnd = 0;
    int secondPairStart = 5, secondPairEnd = 5, secondPairSecondaryStart = 15, secondPairSecondaryEnd = 15;
    PlacementValues layDownValues;
    // When set, the placing commands take the object name from here instead of the object chooser
    // (a seam for scenario tests).
    std::function<std::string(Program&, int rails)> chooseObject;
};

}  // namespace quenda
