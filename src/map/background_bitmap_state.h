#pragma once
// The bitmap tool's state that Program keeps for the run.

#include <string>
#include <vector>

#include "document/scenery_header_state.h"

namespace quenda {

// The bitmap tool's state for the whole run.
struct BackgroundBitmapState {
    std::string fileName = "unknown.bmp";   // keeps the last used name for the rest of the run
    LimitText north;
    LimitText south;
    LimitText west;
    LimitText east;
    int width = 0;    // pixels; 0 or less = take it from the file
    int height = 0;
    std::vector<int> bitmapLines;   // the Bitmap lines of the last scan, in line order
    int chosenEntry = 0;            // 1-based entry of bitmapLines, 0 = none
    std::string browsePath;         // the path the open-file dialog last gave
    HeaderLimits savedLimits;       // the scenery limits from before the bitmap mode
};

}  // namespace quenda
