#pragma once

namespace quenda {

struct EndpointTable {
};

}  // namespace quenda
