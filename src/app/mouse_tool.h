#pragma once

namespace quenda {

struct MouseToolState {
};

}  // namespace quenda
