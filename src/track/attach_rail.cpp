/*
 * Attaches a catalogue object to an open endpoint of the railway. attachRailAtEndpoint settles the
 * endpoint, the object name and the record, then loops through the end choice, the slot times of
 * moving objects and the property dialog, where "<<" leads back to the end choice. The answers
 * gather in one PlacementValues, from which attachTexts makes the dialog's proposals and
 * writeAttachedObject the Macro line. The endpoint is consumed and the object written only after
 * the property dialog ended with OK and the room was checked.
 */
#include "track/attach_rail.h"

#include <cmath>
#include <optional>
#include <string>

#include "app/program.h"
#include "document/angle_reports.h"
#include "document/angle_text.h"
#include "document/line_edits.h"
#include "document/scenery_header.h"
#include "help/help_pages.h"
#include "help/message_dialogs.h"
#include "track/attach_end.h"
#include "track/endpoint_chooser.h"
#include "track/endpoint_table.h"
#include "track/new_ends.h"
#include "track/object_chooser.h"
#include "track/property_dialogs.h"
#include "track/rail_catalogue_editor.h"

namespace quenda {

namespace {

inline constexpr int DIALOG_NO_ENDPOINT = 132;
inline constexpr int DIALOG_RAILS_MISMATCH = 136;
inline constexpr int BUTTON_IGNORE_RAILS = 1003;

// Widths of the property dialog's proposals.
using namespace proposal_format;
inline constexpr int I5_WIDTH = 5;
inline constexpr int BRIDGE_EMBANKMENT_LIMIT = 100;
inline constexpr std::string_view BRIDGE_EMBANKMENT = "18";

bool isSixToFour(const RailName& name) { return name.startsWith("M2H6to4") || name.startsWith("M2H6Ex4"); }

// How a partial moving road meets the endpoint's rails code: with the width letter of that code, or
// refused (dialog 331) at a width it does not fit. Any other code has no letter and no refusal: the
// road goes on with its seven-character name.
struct PartialRoadFit {
    bool refused = false;
    std::optional<char> letter;
};

// An M2H road takes the codes -2, -12, -22, -32 as letters a to d, and also the -3 family. It is
// refused at the -1 family and at codes of 0 or more. An M2r road takes the -1 family and is
// refused at the -2 family and at 0 or more. So M2r at -3 is neither refused nor given a letter.
PartialRoadFit partialRoadFit(const RailName& name, int rails) {
    // The letter counts the steps of ten below the base: code -22 with base -2 matches at k = 2
    // and gives 'c'.
    auto letterOf = [](int code, int base) -> std::optional<char> {
        for (int k = 0; k < 4; ++k)
            if (code == base - 10 * k) return static_cast<char>('a' + k);
        return std::nullopt;
    };
    if (name.startsWith("M2H")) {
        if (std::optional<char> l = letterOf(rails, -2)) return {false, l};
        if (std::optional<char> l = letterOf(rails, -3)) {
            // Six-to-four roads count their letters the other way round at the six-lane codes: -3
            // gives 'd', -13 gives 'c' and -33 gives 'a'.
            return {false, isSixToFour(name) ? static_cast<char>('d' - (*l - 'a')) : *l};
        }
        return {rails >= 0 || letterOf(rails, -1).has_value(), std::nullopt};
    }
    // "M2r"
    if (std::optional<char> l = letterOf(rails, -1)) return {false, l};
    return {rails >= 0 || letterOf(rails, -2).has_value(), std::nullopt};
}

std::string chosenObjectName(Program& p, int rails) {
    // A chooser set in the placement memory takes the place of the built-in object dialog.
    if (p.placement.chooseObject) return p.placement.chooseObject(p, rails);
    return chooseObjectType(p, rails);
}

// The static proposal of %7 (`end` 1) or %8 (`end` 2): at the end that meets the endpoint the
// endpoint's height (above the object in a 3-D railway), else the default.
int staticHeightProposal(const Program& p, const Endpoint& e, int chosenEnd, int end, double height3D) {
    // With end 3 or 4 on the endpoint neither proposal comes from it, and both stay at the
    // defaults.
    if (chosenEnd != end) return end == 1 ? p.defaults.northHeight : p.defaults.southHeight;
    double h = e.height;
    if (p.options.is3D) h -= QUARTER_METRES_PER_METRE_3D * height3D;
    // Cuts toward zero, so 7.8 becomes 7 and -2.5 becomes -2.
    return static_cast<int>(std::trunc(h));
}

// Fields 7 and 8 change meaning with the kind: timing texts for moving rails, start slots for
// highways, end heights for fixed objects. The caller's PropertyReadRules must match this when the
// dialog is read back.
PropertyDialogTexts attachTexts(const Program& p, const PlacementValues& v, const Endpoint& e, int chosenEnd,
                                double height3D, const TimingProposal& timing) {
    const MacroDefaults& d = p.defaults;
    const int kind = v.kind;
    const bool moving = kind > MOVING_KIND_OFFSET && kind < KIND_HIGHWAY;
    PropertyDialogTexts t;
    t.name = v.name.str();
    t.lat = v.lat.str();
    t.lon = v.lon.str();
    t.height = formatFixed(p.options.is3D ? height3D : d.height, HEIGHT_WIDTH, HEIGHT_DECIMALS);
    t.scale = formatFixed(d.scale, SCALE_WIDTH, SCALE_DECIMALS);
    t.heading = formatFixed(v.heading, HEADING_WIDTH, HEADING_DECIMALS);
    t.p6 = formatInt(d.pylons, I5_WIDTH);
    if (moving) {
        t.p7 = timing.p7;
        t.p8 = timing.p8;
        t.p13 = timing.p13;
        t.p14 = timing.p14;
        t.p15 = timing.p15;
        t.p16 = timing.p16;
    } else if (kind >= KIND_HIGHWAY) {
        t.p7 = formatInt(e.primaryStartSlot, I5_WIDTH);
        // Only the listed records have a second lane that starts with the same slot as the first;
        // for other highways field 8 is 0.
        const bool secondLane = inRecordRanges(v.record, singled_out::HIGHWAY_SECOND_LANE_AT_END_3);
        t.p8 = formatInt(secondLane ? e.primaryStartSlot : 0, I5_WIDTH);
    }
    if (isMovingKind(kind)) {
        // A moving object (a highway too) placed at height 0 has no embankment.
        const double objectHeight = p.options.is3D ? height3D : p.placement.lastFlatHeight;
        t.p9 = objectHeight == 0.0 ? "    0" : formatInt(d.embankment, I5_WIDTH);
    } else {
        t.p7 = formatInt(staticHeightProposal(p, e, chosenEnd, 1, height3D), I5_WIDTH);
        t.p8 = formatInt(staticHeightProposal(p, e, chosenEnd, 2, height3D), I5_WIDTH);
        t.p9 = formatInt(d.embankment, I5_WIDTH);
    }
    // Comes after the choice of %9 above and overrides it, even the 0 of a moving bridge at height
    // 0. A default of 120 becomes 18 for a bridge, while 99 stays.
    if (d.embankment >= BRIDGE_EMBANKMENT_LIMIT && (kind == KIND_BRIDGE || kind == KIND_BRIDGE + MOVING_KIND_OFFSET))
        t.p9 = BRIDGE_EMBANKMENT;
    t.p10 = formatInt(d.visibility, I5_WIDTH);
    t.tilt = formatFixed(v.parameters.p11, TILT_WIDTH, TILT_DECIMALS);
    return t;
}

// The 3-D height of the object (metres) when end `ec` sits on the endpoint.
double heightAtEnd(const Program& p, const RailType& type, const Endpoint& e, int ec) {
    // For a tilted curve `type` is the caller's changed copy, so the rise or fall at this end is
    // already in its height.
    int f = type.endHeight[static_cast<std::size_t>(ec - 1)];
    if (ec == 1 && (f == 0 || f == -1)) f = p.defaults.southHeight;
    // A catalogue height of 0 at an end after the first counts as 1: an endpoint at height 41 puts
    // the object 40 quarter metres up.
    if (ec > 1 && f == 0) f = 1;
    return (e.height - f) * METRES_PER_QUARTER;
}

// Writes the object: the used endpoint consumed, an endpoint per end (the attached one consumed at
// once), the Macro line and its number in the used endpoint's line. Room was checked before.
void writeAttachedObject(Program& p, const RailType& type, PlacementValues& v, int s, const Endpoint& used,
                         int ec, double height3D, GeoRadians reference) {
    // The entry is given up first, and the rest works from `used`, the caller's copy, which stays
    // valid after the removal. If the removal fails, nothing is written.
    if (!removeEndpoint(p, s)) return;
    NewEndsContext c;
    c.type = &type;
    c.values = &v;
    c.chosenEnd = ec;
    c.moving = isMovingKind(type.kind);
    if (c.moving) c.slots = newEndSlots(v, p.options.cycleLength);
    setEndHeightsOfPlacement(c, staticHeightProposal(p, used, ec, 1, height3D),
                             staticHeightProposal(p, used, ec, 2, height3D));
    if (!addEndsOfObject(p, c, reference, used.ownLine)) return;
    if (!p.lines.holds(used.ownLine) || p.lines.freeLines() < 1) return;
    // Must be taken after the ends are added and directly before the append, because it has to be
    // the number the Macro line gets: with 120 lines in the buffer, 121 goes into the endpoint's
    // line.
    const int m = p.lines.lineCount + 1;
    putIntField(p.lines.line(used.ownLine), endpoint_columns::attachedObjectLine, m);
    appendLine(p, composeMacroLine(v, MacroTailLayout::A));
    // Remembers where the last object was placed, in the same texts and heading its line holds.
    p.position.lat = v.lat;
    p.position.lon = v.lon;
    p.position.heading = v.heading;
}

}  // namespace

// Selector 0 asks for the endpoint, and a number below ATTACH_AGAIN_SELECTOR names it.
// ATTACH_AGAIN_SELECTOR itself takes the last endpoint of the table, and a value 3 above it takes
// endpoint 3, both with the previous object. Before a first attach there is nothing to repeat, so
// the object is asked for, and with ATTACH_AGAIN_SELECTOR itself the endpoint too.
void attachRailAtEndpoint(Program& p, int selector) {
    PlacementMemory& memory = p.placement;
    bool repeat = false;
    int s = selector;
    if (selector == ATTACH_AGAIN_SELECTOR) {
        repeat = memory.attachDone;
        s = repeat ? p.endpoints.count : 0;
    } else if (selector > ATTACH_AGAIN_SELECTOR) {
        repeat = memory.attachDone;
        s = selector - ATTACH_AGAIN_SELECTOR;
    }

    if (p.endpoints.count == 0) {
        runNoticeDialog(p, DIALOG_NO_ENDPOINT);
        return;
    }
    if (s == 0) s = chooseEndpoint(p, 0);
    // Catches a selector that names an unused entry as well as a chooser that returned none.
    if (!p.endpoints.inUse(s)) return;
    // A copy, because writeAttachedObject removes the table entry and still needs its line, rails
    // and height.
    const Endpoint used = p.endpoints.entry(s);

    RailName name = memory.previousName;
    if (!repeat) {
        name.assign(chosenObjectName(p, used.rails));
        // Kept as chosen, before a width letter is put in, so that a repeat at an endpoint of
        // another width gets its own letter.
        memory.previousName = name;
    }
    if (trimRight(name.view()).empty()) return;
    if (!isSafeObjectName(name.view())) {
        refuseUnsafeName(p, name.view());
        return;
    }
    if (isPartialRoad(name)) {
        const PartialRoadFit fit = partialRoadFit(name, used.rails);
        if (fit.refused) {
            runNoticeDialog(p, DIALOG_PARTIAL_ROAD_WIDTH);
            return;
        }
        // Must come before the catalogue search, which looks for the name with its letter.
        if (fit.letter) name.column(PARTIAL_ROAD_LETTER_COLUMN) = *fit.letter;
    }

    const int k = findRailTypeOrAsk(p, name.view());
    if (k <= 0) return;
    const RailType& stored = p.catalogue.record(k);
    const bool moving = isMovingKind(stored.kind);
    const bool movingCurve = stored.kind == KIND_CURVE + MOVING_KIND_OFFSET;

    PlacementValues v;
    v.name = name;
    v.record = k;
    v.kind = stored.kind;
    RailType type = stored;   // the end heights of a tilted curve change for this placement only
    int ec = 0;
    GeoRadians reference;
    double height3D = 0.0;

    for (;;) {   // the end choice; "<<" of the later dialogs comes back here
        // Starts again from the catalogue, or the tilt of an earlier pass would be added to the
        // heights a second time after "<<".
        type = p.catalogue.record(k);
        const AttachEnd end = chooseAttachEnd(p, k, s);
        if (end.end == 0) return;
        ec = end.end;
        v.heading = end.heading;
        v.tilt = end.tilt;
        v.parameters.p11 = 0.0;
        if (movingCurve) {
            v.parameters.p11 = end.tiltAngle;
            // Half the rise goes to either end, in quarter metres: a tilt of 2 m lowers end 1 by 4
            // and raises end 2 by 4, together 8 quarters.
            type.endHeight[0] -= 2 * end.tilt;
            type.endHeight[1] += 2 * end.tilt;
        }
        const std::size_t i = static_cast<std::size_t>(ec - 1);

        // End 1 of a six-to-four road may differ from the endpoint's rails code without a
        // question.
        if (used.rails != type.endRails[i] && !(ec == 1 && isSixToFour(name))) {
            if (runNoticeDialog(p, DIALOG_RAILS_MISMATCH) != BUTTON_IGNORE_RAILS) return;
        }
        const GeoRadians at{parseAngleText(p, used.lat.view()), parseAngleText(p, used.lon.view())};
        // Works back from the endpoint to the object's reference point, using the chosen end's
        // offsets turned by the new heading, so that this end falls on the endpoint.
        reference = referenceFromEnd(at, type.endEast[i], type.endNorth[i], degreesToRadians(v.heading));
        height3D = p.options.is3D ? heightAtEnd(p, type, used, ec) : 0.0;
        v.lat = formatAngleText(reference.lat);
        v.lon = formatAngleText(reference.lon);
        widenHeaderToPoint(p, reference.lat, reference.lon);

        TimingProposal timing;
        if (moving) {
            const SlotDurations durations = takeSlotDurations(p, type, v, repeat);
            if (durations == SlotDurations::Back) continue;
            if (durations != SlotDurations::Taken) return;
            SwitchDirection direction = SwitchDirection::Right;
            if (isOneTrainPerEndObject(k)) {
                // A slot of 1 or more marks a second train at the endpoint. Ends 1 and 3 of these
                // objects refuse it, end 2 asks for the direction, and any other end keeps Right.
                const bool secondary = used.secondaryStartSlot >= 1 || used.secondaryReturnSlot >= 1;
                if ((ec == 1 || ec == 3) && secondary) {
                    showOneTrainPerEnd(p);
                    return;
                }
                if (ec == 2) {
                    direction = askSwitchDirection(p);
                    if (direction == SwitchDirection::Cancelled) return;
                }
            }
            timing = proposeTiming(v, used, ec, direction, p.options.cycleLength);
        }

        const PropertyDialogTexts texts = attachTexts(p, v, used, ec, height3D, timing);
        PropertyReadRules rules;
        rules.readTilt = movingCurve;
        rules.startSlotsFromHeights = type.kind >= KIND_HIGHWAY;
        const int dialogId = choosePropertyDialog(type.kind, type.endCount, k, name.view(), type.endRails[0]);
        const PropertyResult result = runPropertyDialog(p, dialogId, texts, rules, v);
        // Set before the result is looked at: even a cancelled property dialog lets the next
        // repeat reuse the object name.
        memory.attachDone = true;
        if (result == PropertyResult::Back) continue;
        if (result != PropertyResult::Ok) return;
        break;
    }

    if (movingCurve) {
        // The tilt typed as an angle gives the rise over the curve's length, halves away from zero.
        const RailType& original = p.catalogue.record(k);
        const int dx = original.endEast[1] - original.endEast[0];
        // The angle may have been changed in the property dialog, so the whole metres are worked
        // out anew: dx 100 and 4.59 degrees give 100 * 0.08 / 4, rounded to 2. The end heights
        // then start from the catalogue record, as `type` already carries the tilt of the end
        // dialog.
        v.tilt = static_cast<int>(std::lround(dx * std::sin(v.parameters.p11 / DEGREES_PER_RADIAN) / 4.0));
        type.endHeight[0] = original.endHeight[0] - 2 * v.tilt;
        type.endHeight[1] = original.endHeight[1] + 2 * v.tilt;
    }
    // Has to stand before the write, which begins by consuming the endpoint; stopping here leaves
    // that endpoint open.
    if (!roomForObject(p, type.endCount, ec, 0)) return;
    takePlacedHeight(p, v.height);
    writeAttachedObject(p, type, v, s, used, ec, height3D, reference);
}

void repeatLastAttach(Program& p) { attachRailAtEndpoint(p, ATTACH_AGAIN_SELECTOR); }

}  // namespace quenda
