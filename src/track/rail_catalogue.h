#pragma once

namespace quenda {

struct RailCatalogue {
};

}  // namespace quenda
