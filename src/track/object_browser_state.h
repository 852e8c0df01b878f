#pragma once
// The object browser's memory that Program keeps for the run.

#include <string>

namespace quenda {

inline constexpr int LAST_COMMENT_WIDTH = 140;

// Run-wide memory of the object browser.
struct ObjectBrowserMemory {
    // The text of the last comment line the browser walked over (140 columns); it is kept from one
    // browse to the next.
    std::string lastComment = std::string(LAST_COMMENT_WIDTH, ' ');
};

}  // namespace quenda
