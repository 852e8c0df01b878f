#pragma once

namespace quenda {

struct RailLineBuffer {
};

}  // namespace quenda
