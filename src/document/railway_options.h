#pragma once

namespace quenda {

struct RailwayOptions {
};

}  // namespace quenda
