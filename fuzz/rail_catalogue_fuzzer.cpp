// Any bytes as the shipped rail catalogue "Rail.geo" (beside an empty "Userrail.geo"): the read
// ends in one of its outcomes, and a catalogue read whole is written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenda;
    using namespace quenda::fuzzing;
    static ReaderProgram reader;
    Program& p = reader.p();
    reader.put("Rail.geo", std::string(reinterpret_cast<const char*>(data), size));
    reader.put("Userrail.geo", "");
    checkCatalogueRead(p, readRailCatalogue(p));
    return 0;
}
