#pragma once

namespace quenda {

struct DemGrid {
};

}  // namespace quenda
