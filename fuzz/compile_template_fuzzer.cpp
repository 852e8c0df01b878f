// Any bytes as the compile template "Veltomaker.txt": the batch file is built from it record by
// record, each record of the batch file at its fixed width with the railway's names in place.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "document/railway_save.h"
#include "reader_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenda;
    using namespace quenda::fuzzing;
    static ReaderProgram reader;
    Program& p = reader.p();
    p.paths.railwayPath = "RAILS.SCM";
    reader.put(COMPILE_TEMPLATE_NAME, std::string(reinterpret_cast<const char*>(data), size));
    std::optional<std::vector<std::string>> records = readTextRecords(COMPILE_TEMPLATE_NAME);
    holds(records.has_value(), "the template written can be read");
    if (!writeCompileBatchFile(p, COMPILE_TEMPLATE_NAME, COMPILE_BATCH_NAME)) return 0;
    std::optional<std::vector<std::string>> batch = readTextRecords(COMPILE_BATCH_NAME);
    holds(batch && batch->size() == records->size(), "one batch record for each template record");
    for (std::size_t i = 0; i < batch->size(); ++i) {
        const std::size_t width = std::max((*records)[i].size(), static_cast<std::size_t>(BATCH_RECORD_WIDTH));
        holds((*batch)[i].size() == width, "a batch record keeps its width, never cut");
    }
    return 0;
}
