#pragma once
// The import's choices that Program keeps for the run.

namespace quenda {

// The choices of dialog 322, kept for the rest of the run and offered again at the next import.
struct ImportChoices {
    bool exportedEndpoints = true;
    bool markersOfCurrentColour = false;
    bool allActiveMarkers = false;
    bool switchTowers = false;
    bool bitmaps = false;
    bool trigPoints = false;
};

}  // namespace quenda
