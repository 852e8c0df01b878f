#pragma once
// What saving the railway keeps from one save to the next in a run.

namespace quenda {

// What saveRailway keeps for the whole run.
struct SaveState {
    // The moving-train warning was answered with Save once; it is not shown again in this run.
    bool towerWarningShown = false;
};

}  // namespace quenda
