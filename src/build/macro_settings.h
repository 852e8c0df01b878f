#pragma once

namespace quenda {

struct MacroSettings {
};

}  // namespace quenda
