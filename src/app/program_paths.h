#pragma once

namespace quenda {

struct EditingSwitches {
};

struct ProgramPaths {
};

}  // namespace quenda
