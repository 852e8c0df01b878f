// Any bytes as the user's rail catalogue "Userrail.geo" beside the shipped "Rail.geo": the read ends
// in one of its outcomes, and a catalogue read whole finds every name and is written and read again
// unchanged. When the first byte is odd, the lines after it are followed by free records up to the
// file's 1,000, so that inputs of a few lines reach the whole read too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "catalogue_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenda;
    using namespace quenda::fuzzing;
    static ReaderProgram reader;
    static const std::string shipped =
        readBinaryFile(std::string(QUENDA_SOURCE_DIR) + "/resources/Program/Rail.geo").value_or("");
    holds(!shipped.empty(), "the shipped catalogue is at hand");
    if (size == 0) return 0;
    Program& p = reader.p();
    std::string user(reinterpret_cast<const char*>(data) + 1, size - 1);
    if ((data[0] & 1) != 0) {
        int lines = 0;
        for (char c : user) lines += c == '\n' ? 1 : 0;
        if (!user.empty() && user.back() != '\n') {
            user += "\r\n";
            ++lines;
        }
        for (int n = FIRST_USER_RAIL_TYPE + lines; n <= MAX_RAIL_TYPES; ++n)
            user += formatRailCatalogueRecord(RailType{}, n) + "\r\n";
    }
    reader.put(SHIPPED_CATALOGUE_FILE, shipped);
    reader.put(USER_CATALOGUE_FILE, user);
    checkCatalogueRead(p, readRailCatalogue(p));
    return 0;
}
