#pragma once
// What must hold after reading the rail catalogue from any files: the read ends in one of its
// outcomes, and a catalogue read whole finds every name it holds and is written and read again
// unchanged.

#include "reader_program.h"
#include "track/rail_catalogue.h"

namespace quenda::fuzzing {

inline void checkCatalogueRead(Program& p, CatalogueRead read) {
    holds(read == CatalogueRead::Complete || read == CatalogueRead::Changed || read == CatalogueRead::Damaged ||
              read == CatalogueRead::FileError,
          "the read ends in one of its outcomes");
    if (read != CatalogueRead::Complete) return;
    for (int n = 1; n <= MAX_RAIL_TYPES; ++n) {
        const RailType& type = p.catalogue.record(n);
        if (type.isFree()) continue;
        const int found = findRailType(p, type.name.view());
        holds(found >= 1 && found <= n && p.catalogue.record(found).name == type.name,
              "every name read is found again, at its first record");
    }
    const RailCatalogue before = p.catalogue;
    if (!writeRailCatalogue(p)) return;
    holds(readRailCatalogue(p) == CatalogueRead::Complete, "a catalogue the program wrote reads whole");
    for (int n = 1; n <= MAX_RAIL_TYPES; ++n)
        holds(p.catalogue.record(n) == before.record(n), "written and read again, every record is the same");
}

}  // namespace quenda::fuzzing
