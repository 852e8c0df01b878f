#pragma once

namespace quenda {

struct MapTransform {
};

struct PickTables {
};

}  // namespace quenda
