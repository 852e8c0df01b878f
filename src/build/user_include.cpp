#include "build/user_include.h"

#include <string>
#include <vector>

#include "app/program.h"
#include "platform/files.h"

namespace quenda {

std::optional<int> readSlotCountFromInclude(Program& p) {
    std::string start = trimRight(p.paths.startDirectory);
    if (!start.empty()) changeDirectory(start);
    std::optional<std::vector<std::string>> records = readTextRecords(USER_INCLUDE_FILE);
    if (!records) {
        p.platform.showFileError("The include file " + std::string(USER_INCLUDE_FILE) +
                                 " could not be read.");
        return std::nullopt;
    }
    namespace c = user_include_columns;
    std::optional<int> slots;
    for (const std::string& record : *records) {
        if (!std::string_view(record).starts_with(c::SLOTS_KEY)) continue;
        std::optional<long long> value = readIntField(record, c::slots);
        if (!value) break;
        slots = static_cast<int>(*value);
    }
    return slots;
}

}  // namespace quenda
