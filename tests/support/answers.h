#pragma once
// Dialog answers that also look at the dialog as the program filled it.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/scripted_platform.h"

namespace quenda {

inline DialogAnswer inspected(std::function<void(const Dialog&)> inspect,
                              std::vector<std::pair<int, std::string>> texts = {},
                              int button = BUTTON_OK,
                              std::vector<std::pair<int, bool>> flags = {}) {
    DialogAnswer answer;
    answer.texts = std::move(texts);
    answer.button = button;
    answer.flags = std::move(flags);
    answer.inspect = std::move(inspect);
    return answer;
}

}  // namespace quenda
