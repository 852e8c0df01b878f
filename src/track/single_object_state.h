#pragma once
// The answers of the single-object dialogs that Program keeps for the run.

namespace quenda {

// The village dialog's answers kept for the run.
struct SingleObjectMemory {
    long long villageSize = 2;
    bool villageRoads = true;
};

}  // namespace quenda
