#pragma once
// The options of the railway in memory that its lines also hold: the 3-D and exclusion flags of
// the scenery header, the cycle length of the moving trains and the default train. The railway
// reader rebuilds them from the lines at every read and every temporary-file pass.

#include <cstdint>

namespace quenda {

struct RailwayOptions {
    // 3-D scenery: endpoint heights are absolute and the 3-D menu items are usable (";Velto 3D").
    bool is3D = false;
    // The scenery header carries the "GenExcl" line that hides the simulator's own objects.
    bool excludeMsObjects = false;
    // Length of the moving-train cycle in 6-second time slots; 0 = not set (";Velto nslot=").
    std::int32_t cycleLength = 0;
    // Train number given to new moving objects (";Velto deftrain").
    std::int32_t defaultTrain = 0;

    friend bool operator==(const RailwayOptions&, const RailwayOptions&) = default;
};

}  // namespace quenda
