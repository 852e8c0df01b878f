#pragma once

namespace quenda {

struct HeaderLimits {
};

struct CurrentPosition {
};

}  // namespace quenda
