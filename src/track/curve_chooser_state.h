#pragma once
// The curve chooser's memory that Program keeps for the run.

namespace quenda {

// Lives for the run: the "Moving trains" box shows as the user last left it with OK.
struct CurveChooserMemory {
    bool movingTrains = false;
};

}  // namespace quenda
