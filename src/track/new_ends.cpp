/*
 * Works out the open ends that a newly placed rail object leaves and enters them in the endpoint
 * table. For each end the object's reference point is turned and shifted to the end's position,
 * while height, slots and trains are picked by kind, record and end number. The trains are handed
 * from one end to the next, so ends must be taken in rising order from 1. Callers set the end
 * heights in the context and check the room first, because ends already added stay in the table
 * when a later one is refused.
 */
#include "track/new_ends.h"

#include <algorithm>
#include <cmath>

#include "app/program.h"
#include "help/message_dialogs.h"
#include "map/map_transform.h"
#include "track/endpoint_table.h"
#include "track/property_dialogs.h"

namespace quenda {

namespace {

bool isCrossingField(int record) { return inRecordRanges(record, singled_out::CROSSING_FIELDS); }

bool exchangesSecondPair(int record) { return inRecordRanges(record, singled_out::SECOND_PAIR_EXCHANGED); }

}  // namespace

double degreesToRadians(double degrees) { return degrees * TWO_PI_APPROX / 360.0; }

// The reverse of endFromReference, for an object attached by one of its ends. The longitude is
// scaled by the cosine of the latitude at the end, not at the reference, so there and back agrees
// closely but not to the last digit.
GeoRadians referenceFromEnd(GeoRadians end, int east, int north, double h) {
    const double R = QUARTER_METRES_PER_RADIAN;
    GeoRadians ref;
    ref.lat = end.lat + (east * std::sin(h) - north * std::cos(h)) / R * NORTH_FACTOR;
    ref.lon = end.lon - (east * std::cos(h) + north * std::sin(h)) / (std::cos(end.lat) * R) * EAST_FACTOR;
    return ref;
}

// Turns the end's offset clockwise by `h`, in radians, and adds it to the reference. At heading 0
// an offset of 10 north raises the latitude; at 90 degrees the same offset points east and raises
// the longitude.
GeoRadians endFromReference(GeoRadians ref, int east, int north, double h) {
    const double R = QUARTER_METRES_PER_RADIAN;
    GeoRadians end;
    end.lat = ref.lat + (north * std::cos(h) - east * std::sin(h)) / R * NORTH_FACTOR;
    end.lon = ref.lon + (east * std::cos(h) + north * std::sin(h)) / (std::cos(ref.lat) * R) * EAST_FACTOR;
    return end;
}

// Both headings must lie within one turn, as a single turn is taken off: 270 + 135 = 405 gives 45.
// A sum of exactly 360 stays 360.
double endHeadingOf(const RailType& type, int e, double objectHeading) {
    double heading = type.endHeading[static_cast<std::size_t>(e - 1)] + objectHeading;
    if (heading > 360.0) heading -= 360.0;
    return heading;
}

// Fills in height, slots and trains; position, heading, rails and parent line are left to the
// caller. `trains` goes in and out: it brings the trains left by the ends before and takes those
// of this end, except at end 1. Later cases overwrite earlier ones, so their order matters.
NewEndpoint newEndValues(const NewEndsContext& c, int e, EndTrains& trains) {
    const RailType& type = *c.type;
    const MacroParameters& m = c.values->parameters;
    const NewEndSlots& s = c.slots;
    const int record = c.values->record;
    const int kind = type.kind;
    auto endHeight = [&](int end) { return type.endHeight[static_cast<std::size_t>(end - 1)]; };
    const int p7 = static_cast<int>(m.p7);
    const int p8 = static_cast<int>(m.p8);
    const int p14 = static_cast<int>(m.p14);

    NewEndpoint n;
    n.objectEnd = e;
    const bool odd = e == 1 || e == 3;
    n.height = odd ? c.oddEndsHeight : c.evenEndsHeight;
    n.alternativeHeight = endHeight(e);
    // A catalogue height of -1 at end 1 makes that end take both heights of end 2.
    if (e == 1 && endHeight(1) == -1) {
        n.height = c.evenEndsHeight;
        n.alternativeHeight = endHeight(2);
    }
    if (!c.moving) return n;   // static objects hand on no slots and no trains

    // Highways return early with one start slot per lane, straight from p7 or p8, and leave the
    // trains untouched.
    if (kind >= KIND_HIGHWAY) {
        bool second = e == 4 || (e == 3 && inRecordRanges(record, singled_out::HIGHWAY_SECOND_LANE_AT_END_3));
        if (c.layDown && e == 3) second = kind > KIND_HIGHWAY;
        n.height = second ? c.evenEndsHeight : c.oddEndsHeight;
        n.alternativeHeight = endHeight(e);
        n.primaryStartSlot = second ? p8 : p7;
        return n;
    }

    // A moving curve's ends take the timing groups the other way round.
    const bool lowFirst = kind == KIND_CURVE + MOVING_KIND_OFFSET ? e == 2 : odd;
    if (lowFirst) {
        n.primaryStartSlot = s.x1, n.primaryReturnSlot = s.hh;
        n.secondaryStartSlot = s.y1, n.secondaryReturnSlot = s.hh2;
    } else {
        n.primaryStartSlot = s.x2, n.primaryReturnSlot = s.ll;
        n.secondaryStartSlot = s.y2, n.secondaryReturnSlot = s.ll2;
    }
    EndTrains now = trains;   // the changes made at end 1 hold for end 1 only
    auto clearSecondary = [&] { n.secondaryStartSlot = n.secondaryReturnSlot = 0; };

    // Ends 1 and 3 each carry a single train here. With p7 = 5 and p14 = 8, end 1 gets 5, end 2
    // gets 5 and 8, and end 3 gets 8 as its primary train, using the secondary slots.
    if (isOneTrainPerEndObject(record)) {
        if (e == 1) {
            clearSecondary();
            now.secondary = 0;
            if (!c.layDown && c.chosenEnd == 3 && p14 == 0) now.primary = 0;
        } else if (e == 3) {
            n.primaryStartSlot = s.y1, n.primaryReturnSlot = s.hh2;
            now.primary = trains.secondary;
            clearSecondary();
            now.secondary = 0;
        }
    }
    if (record == singled_out::NO_TRAINS_AT_END_1 && e == 1) {
        n.primaryStartSlot = n.primaryReturnSlot = 0;
        clearSecondary();
        now = EndTrains{};
    }
    if (isTwoTrainObject(record)) {
        if (e == 1) now.secondary = 0;
        if (e == 3) {
            n.primaryStartSlot = s.z1, n.primaryReturnSlot = s.p15High;
            n.secondaryStartSlot = s.z3, n.secondaryReturnSlot = s.p16High;
            now.primary = p14, now.secondary = 0;
        }
    }
    if (type.name.startsWith("MKopfb1")) {
        if (e == 1) {
            n.height = c.evenEndsHeight;
            n.alternativeHeight = endHeight(2);
            n.primaryStartSlot = s.z2, n.primaryReturnSlot = s.p15Low;
            n.secondaryStartSlot = s.z4, n.secondaryReturnSlot = s.p16Low;
            now.primary = p14;
        } else if (e == 2) {
            now.primary = p7, now.secondary = 0;
        }
    }
    if (isCrossingField(record) && e == 2) now.primary = p7, now.secondary = 0;
    // p9 chooses what the even ends carry. With 1 they take the second pair's slots, end 2 with
    // train p14 and end 4 with p7. With 2 they keep their primary slots and take the second pair
    // as secondary. Text in p9, or any other number, changes nothing.
    if (exchangesSecondPair(record) && (e == 2 || e == 4)) {
        if (m.p9 == 1 && !m.p9IsText) {
            n.primaryStartSlot = s.z2, n.primaryReturnSlot = s.p15Low;
            n.secondaryStartSlot = s.z4, n.secondaryReturnSlot = s.p16Low;
            now.primary = e == 2 ? p14 : p7;
            now.secondary = 0;
        } else if (m.p9 == 2 && !m.p9IsText) {
            n.secondaryStartSlot = s.z4, n.secondaryReturnSlot = s.p16Low;
            now.primary = e == 2 ? p7 : p14;
            now.secondary = e == 2 ? p14 : p7;
        }
    }
    if (e != 1) trains = now;
    n.primaryTrain = now.primary;
    n.secondaryTrain = now.secondary;
    return n;
}

// In a moving object p7 and p8 hold trains or slots, not heights, so the caller must supply the
// heights. A static object has them in p7 and p8. To be called before any end is calculated.
void setEndHeightsOfPlacement(NewEndsContext& c, int staticNorth, int staticSouth) {
    const bool moving = isMovingKind(c.type->kind);
    c.oddEndsHeight = moving ? staticNorth : static_cast<int>(c.values->parameters.p7);
    c.evenEndsHeight = moving ? staticSouth : static_cast<int>(c.values->parameters.p8);
}

// Gives the values of one end without adding it. The ends before it are calculated too, as their
// train changes carry over to end `e`.
NewEndpoint newEndValuesInOrder(const NewEndsContext& c, int e) {
    const MacroParameters& m = c.values->parameters;
    EndTrains trains{static_cast<int>(m.p7), static_cast<int>(m.p14)};
    NewEndpoint n;
    for (int end = 1; end <= e; ++end) n = newEndValues(c, end, trains);
    return n;
}

// Stops at the first end the table refuses. The caller has to append the Macro line afterwards.
bool addEndsOfObject(Program& p, const NewEndsContext& c, GeoRadians reference, int parentLine) {
    const RailType& type = *c.type;
    const PlacementValues& v = *c.values;
    EndTrains trains{static_cast<int>(v.parameters.p7), static_cast<int>(v.parameters.p14)};
    const double h = degreesToRadians(v.heading);
    for (int e = 1; e <= type.endCount; ++e) {
        const std::size_t i = static_cast<std::size_t>(e - 1);
        NewEndpoint n = newEndValues(c, e, trains);
        GeoRadians at = endFromReference(reference, type.endEast[i], type.endNorth[i], h);
        n.lat = formatAngleText(at.lat);
        n.lon = formatAngleText(at.lon);
        n.heading = endHeadingOf(type, e, v.heading);
        n.rails = type.endRails[i];
        n.parentEndpointLine = parentLine;
        if (addEndpoint(p, n) != ENDPOINT_ADDED) return false;
        // The chosen end is the one the object is attached by, so it is added and used up at once.
        // A new entry is the last in the table, hence the index `count`.
        if (e == c.chosenEnd) removeEndpoint(p, p.endpoints.count);
    }
    return true;
}

bool isPartialRoad(const RailName& name) {
    return trimRight(name.view()).size() == PARTIAL_ROAD_NAME_LENGTH && (name.startsWith("M2H") || name.startsWith("M2r"));
}

// A middle duration of -1 in the catalogue means that it varies and must be given. With `repeat`
// the last answer is used without asking; a new answer is remembered for that. Back and Cancelled
// return before duration and offset are calculated.
SlotDurations takeSlotDurations(Program& p, const RailType& type, PlacementValues& v, bool repeat) {
    v.d1 = type.slotDuration[0];
    v.d2 = type.slotDuration[1];
    v.d3 = type.slotDuration[2];
    v.middleAsked = v.d2 == -1;
    if (v.middleAsked) {
        if (repeat) {
            v.d2 = p.placement.previousMiddleDuration;
        } else {
            const MiddleDuration middle = askMiddleDuration(p, type.kind, type.endEast[0]);
            if (middle.answer == MiddleDuration::Answer::Back) return SlotDurations::Back;
            if (middle.answer != MiddleDuration::Answer::Slots) return SlotDurations::Cancelled;
            v.d2 = middle.slots;
            p.placement.previousMiddleDuration = middle.slots;
        }
    }
    computeDurationAndOffset(v);
    return SlotDurations::Taken;
}

// Counts one line per end, one for the Macro line and the extra ones: 3 ends with a new cycle
// length need 5.
bool roomForObject(const Program& p, int ends, int chosenEnd, int extraLines) {
    if (p.lines.lineCount + ends + 1 + extraLines > MAX_LINES) {
        showBufferFull(p);
        return false;
    }
    // The most endpoints open at once while the ends are added.
    int open = p.endpoints.count;
    int peak = open + ends;
    if (chosenEnd > 0) {
        open -= 1;   // the used endpoint
        // The chosen end is removed as soon as it is added, so the count may peak there or at the
        // last end. With 198 open, 4 ends and chosen end 2, 197 remain, and the larger of 199 and
        // 200 just fits.
        peak = std::max(open + chosenEnd, open + ends - 1);
    }
    if (peak > MAX_ENDPOINTS) {
        runNoticeDialog(p, DIALOG_ENDPOINTS_EXCEEDED);
        return false;
    }
    return true;
}

// A flat railway keeps the height apart and sets the position's height to 0, so that it is not
// added to later ends.
void takePlacedHeight(Program& p, double height) {
    if (p.options.is3D) {
        p.position.height = height;
    } else {
        p.placement.lastFlatHeight = height;
        p.position.height = 0.0;
    }
}

}  // namespace quenda
