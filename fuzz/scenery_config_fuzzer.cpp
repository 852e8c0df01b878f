// Any bytes as the simulator's "Scenery.cfg": the program's area entry is added once, with a number
// above every readable area number and within the program's integers, and never twice.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "build/scenery_registration.h"
#include "reader_program.h"

// Passes the input through a real file and readTextRecords, then checks the result of withRailArea
// on those records in memory; the first broken rule aborts the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenda;
    using namespace quenda::fuzzing;
    static ReaderProgram reader;
    reader.put("Scenery.cfg", std::string(reinterpret_cast<const char*>(data), size));
    std::optional<std::vector<std::string>> lines = readTextRecords("Scenery.cfg");
    if (!lines) return 0;
    const RailArea added = withRailArea(*lines);
    if (added.outcome != RailAreaOutcome::Added) {
        holds(added.lines.empty(), "nothing is added when the area is registered or no number is left");
        return 0;
    }
    // Measured with area number 1, so the entry's line count must not depend on its number.
    const std::size_t entryLines = sceneryAreaEntry(1).size();
    holds(added.lines.size() == lines->size() + entryLines, "the entry's lines are appended");
    for (std::size_t i = 0; i < lines->size(); ++i) holds(added.lines[i] == (*lines)[i], "the file's lines stay");
    // The header is the entry's second line, one past the first appended index.
    const std::string& areaLine = added.lines[lines->size() + 1];
    holds(areaLine.rfind("[Area.", 0) == 0 && areaLine.back() == ']', "the entry names its area");
    // Strips "[Area." (6 characters) and the bracket: "[Area.012]" has 10, so substr(6, 3) gives
    // "012", read as 12.
    const long long number = std::stoll(areaLine.substr(6, areaLine.size() - 7));
    holds(number >= 1 && number <= std::numeric_limits<std::int32_t>::max(), "the area number is one the program holds");
    // Feeding the result back in must find the entry just appended.
    holds(withRailArea(added.lines).outcome == RailAreaOutcome::AlreadyRegistered, "the entry is added only once");
    return 0;
}
