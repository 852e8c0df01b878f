#pragma once

namespace quenda {

struct MapOptions {
};

}  // namespace quenda
