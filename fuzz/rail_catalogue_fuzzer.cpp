// Any bytes as the shipped rail catalogue "Rail.geo" (beside an empty "Userrail.geo"): the read
// ends in one of its outcomes, and a catalogue read whole is written and read again unchanged.

#include <cstddef>
#include <cstdint>
#include <string>

#include "reader_program.h"
#include "track/rail_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quenda;
    using namespace quenda::fuzzing;
    static ReaderProgram reader;
    Program& p = reader.p();
    reader.put("Rail.geo", std::string(reinterpret_cast<const char*>(data), size));
    reader.put("Userrail.geo", "");
    const CatalogueRead read = readRailCatalogue(p);
    holds(read == CatalogueRead::Complete || read == CatalogueRead::Changed || read == CatalogueRead::Damaged ||
              read == CatalogueRead::FileError,
          "the read ends in one of its outcomes");
    if (read != CatalogueRead::Complete) return 0;
    for (int n = 1; n <= MAX_RAIL_TYPES; ++n) {
        const RailType& type = p.catalogue.record(n);
        if (type.isFree()) continue;
        const int found = findRailType(p, type.name.view());
        holds(found >= 1 && p.catalogue.record(found).name == type.name, "every name read is found again");
    }
    const RailCatalogue before = p.catalogue;
    if (!writeRailCatalogue(p)) return 0;
    holds(readRailCatalogue(p) == CatalogueRead::Complete, "a catalogue the program wrote reads whole");
    for (int n = 1; n <= MAX_RAIL_TYPES; ++n)
        holds(p.catalogue.record(n) == before.record(n), "written and read again, every record is the same");
    return 0;
}
