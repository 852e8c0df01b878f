#pragma once
// The fingerprint of the railway's lines as last read, saved or made, against which the lines as
// they are tell whether the railway holds changes that were not saved.

#include <cstdint>

namespace quenda {

struct RailwayChangeMark {
    std::uint64_t unchangedLines = 0;   // the fingerprint of the lines as read, saved or made
};

}  // namespace quenda
