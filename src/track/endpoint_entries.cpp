/*
 * Turns an endpoint line of the buffer into a table entry, and renumbers the entries when a line
 * is deleted. Entries refer to lines by number only, so a deletion that the table does not follow
 * leaves them naming the wrong lines.
 */
#include "track/endpoint_entries.h"

#include <cstdint>
#include <optional>

#include "platform/fixed_field.h"

namespace quenda {

Endpoint endpointFromLine(const SourceLine& line, int lineNumber) {
    namespace c = endpoint_columns;
    Endpoint e;
    e.lat.assign(line.columns(c::latitude));
    e.lon.assign(line.columns(c::longitude));
    e.ownLine = lineNumber;

    // Writes the target only after a successful read, so a failed field keeps its initial value;
    // the returned flag stops the chain below.
    auto real = [&](Field field, int decimals, double& out) {
        std::optional<double> v = readFixedField(line, field, decimals);
        if (v) out = *v;
        return v.has_value();
    };
    auto whole = [&](Field field, std::int32_t& out) {
        std::optional<long long> v = readIntField(line, field);
        if (v) out = static_cast<std::int32_t>(*v);
        return v.has_value();
    };
    // Short-circuiting keeps the order of the fields and stops at the first unreadable one.
    (void)(real(c::heading, c::HEADING_READ_DECIMALS, e.heading) &&
           real(c::heightRead, c::HEIGHT_DECIMALS, e.height) && whole(c::rails, e.rails) &&
           whole(c::primaryStartSlot, e.primaryStartSlot) && whole(c::primaryReturnSlot, e.primaryReturnSlot) &&
           whole(c::parentEndpointLine, e.parentEndpointLine) && whole(c::primaryTrain, e.primaryTrain) &&
           whole(c::secondaryStartSlot, e.secondaryStartSlot) &&
           whole(c::secondaryReturnSlot, e.secondaryReturnSlot) && whole(c::secondaryTrain, e.secondaryTrain) &&
           whole(c::objectEnd, e.objectEnd) && whole(c::attachedObjectLine, e.attachedObjectLine));
    return e;
}

void followDeletedLine(EndpointTable& table, int n) {
    int kept = 0;
    for (int i = 1; i <= table.count; ++i) {
        Endpoint e = table.entry(i);
        if (e.ownLine == n) continue;
        // The else matters: with n = 20, a reference to 21 becomes 20 here and must not then be
        // cleared as the deleted line.
        if (e.attachedObjectLine > n) {
            --e.attachedObjectLine;
        } else if (e.attachedObjectLine == n) {
            e.attachedObjectLine = 0;
        }
        if (e.ownLine > n) {
            --e.ownLine;
            if (e.parentEndpointLine > n) --e.parentEndpointLine;
        }
        table.entry(++kept) = e;
    }
    table.count = kept;
    table.clearUnused();
}


}  // namespace quenda
