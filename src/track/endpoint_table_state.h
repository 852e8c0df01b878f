#pragma once
// The endpoint table: the open rail ends of the railway, where the next object can be attached.
// Each entry mirrors one ";Velto AddEP" line of the line buffer; the lines are the lasting form,
// the table is rebuilt from them by the railway reader at every read and temporary-file pass.
// Entries are numbered from 1 and stand in the order of their AddEP lines; removing one moves the
// later entries down, so indexes are not stable across a removal while line numbers are.

#include <array>
#include <cstdint>

#include "document/angle_text.h"

namespace quenda {

inline constexpr int MAX_ENDPOINTS = 200;

// One open end. Heights are quarter metres (absolute in a 3-D railway); slots are 6-second time
// slots, 0 = no train; line numbers are 1-based, 0 = none.
struct Endpoint {
    AngleText lat;                   // latitude
    AngleText lon;                   // longitude
    double heading = 0.0;            // degrees
    double height = 0.0;             // quarter metres
    std::int32_t rails = 0;          // 1 to 4, or a negative end code of the catalogue
    std::int32_t ownLine = 0;        // the entry's own AddEP line
    std::int32_t primaryStartSlot = 0;
    std::int32_t primaryReturnSlot = 0;
    std::int32_t parentEndpointLine = 0;   // endpoint line the owning object was attached at
    std::int32_t primaryTrain = 0;
    std::int32_t secondaryStartSlot = 0;
    std::int32_t secondaryReturnSlot = 0;
    std::int32_t secondaryTrain = 0;
    std::int32_t objectEnd = 0;            // end 1 to 4 of the owning object; 0 = typed by hand
    std::int32_t attachedObjectLine = 0;   // Macro line of the object attached here later

    friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

struct EndpointTable {
    std::int32_t count = 0;   // entries 1 to count are in use
    std::array<Endpoint, MAX_ENDPOINTS> entries{};

    // Entry i, 1-based; i must lie in 1..MAX_ENDPOINTS.
    Endpoint& entry(int i) { return entries[static_cast<std::size_t>(i - 1)]; }
    const Endpoint& entry(int i) const { return entries[static_cast<std::size_t>(i - 1)]; }
    // True when i names an entry in use.
    bool inUse(int i) const { return i >= 1 && i <= count; }
    // Blanks every entry (count unchanged).
    void clearEntries() { entries.fill(Endpoint{}); }
    // No entry in use and every entry blank: nothing of an earlier railway can be reached.
    void clear() {
        count = 0;
        clearEntries();
    }
    // Blanks the entries above count.
    void clearUnused() {
        for (int i = count + 1; i <= MAX_ENDPOINTS; ++i) entry(i) = Endpoint{};
    }

    friend bool operator==(const EndpointTable&, const EndpointTable&) = default;
};

// The values of a new open end, in the order the placing operations pass them.
struct NewEndpoint {
    AngleText lat;
    AngleText lon;
    double heading = 0.0;              // degrees
    std::int32_t height = 0;           // quarter metres
    std::int32_t alternativeHeight = 0; // used instead of height when not 0 (typed by hand)
    std::int32_t rails = 0;
    std::int32_t primaryStartSlot = 0;
    std::int32_t primaryReturnSlot = 0;
    std::int32_t parentEndpointLine = 0;
    std::int32_t primaryTrain = 0;
    std::int32_t secondaryStartSlot = 0;
    std::int32_t secondaryReturnSlot = 0;
    std::int32_t secondaryTrain = 0;
    std::int32_t objectEnd = 0;
    std::int32_t attachedObjectLine = 0;
};

}  // namespace quenda
