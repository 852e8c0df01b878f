#pragma once

namespace quenda {

struct MacroDefaults {
};

}  // namespace quenda
