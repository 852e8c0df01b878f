// Laying a rail object down freely: its reference point typed (proposed from the current position),
// the object chosen, the trains' start times and the properties asked, and every end made an open
// endpoint.

#include <cmath>
#include <optional>
#include <string>

#include "app/program.h"
#include "build/user_include.h"
#include "document/angle_reports.h"
#include "document/angle_text.h"
#include "document/line_edits.h"
#include "document/macro_defaults.h"
#include "document/scenery_header.h"
#include "help/help_pages.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/renderer.h"
#include "track/attach_rail.h"
#include "track/new_ends.h"
#include "track/object_chooser.h"
#include "track/property_dialogs.h"
#include "track/rail_catalogue_editor.h"

namespace quenda {

namespace {

inline constexpr int DIALOG_CENTRAL_POINT = 124;
inline constexpr int DIALOG_RAIL_UNKNOWN = 147;
inline constexpr int DIALOG_MOVING_OR_STATIC = 156;
inline constexpr int DIALOG_START_TIMES = 151;
inline constexpr int DIALOG_START_TIMES_DOUBLE = 247;

// Dialog 124.
namespace central {
inline constexpr int LAT_DEGREES = 1002, LAT_MINUTES = 1013, LAT_SECONDS = 1014;
inline constexpr int LON_DEGREES = 1003, LON_MINUTES = 1015, LON_SECONDS = 1016;
inline constexpr int HEADING = 1017;
inline constexpr int MOVING = 1012;
// Starts at the sign column, so the minus of a southern or western position is shown, and typed
// back, with the degrees.
inline constexpr Field degrees{angle_columns::SIGN, angle_columns::degrees.last};   // with the sign
inline constexpr Field minutes = angle_columns::minutes;
inline constexpr Field seconds = angle_columns::seconds;
inline constexpr int PLACED_POINT_COLUMN = 11;   // "." when the position came from a placement or click
inline constexpr std::string_view WHOLE_SECONDS = ".0000";
inline constexpr Field secondsDecimals = angle_columns::secondDecimals;
}  // namespace central

// Dialogs 151 and 247.
namespace start_times {
inline constexpr int START_NORTH = 1002, END_SOUTH = 1013, TRAIN = 1014;
inline constexpr int SECONDARY_START = 1015, SECONDARY_END = 1016, SECONDARY_TRAIN = 1017;
inline constexpr int PAIR_START = 1018, PAIR_END = 1019, PAIR_SECONDARY_START = 1020, PAIR_SECONDARY_END = 1027;
inline constexpr int PAIR_PROPOSAL = 5, PAIR_SECONDARY_PROPOSAL = 15;
inline constexpr int BUTTON_HELP = 1003;
}  // namespace start_times

// The slots of a cycle are written as two digits in the timing texts.
inline constexpr int MIN_LAY_DOWN_CYCLE = 1;
inline constexpr int MAX_LAY_DOWN_CYCLE = 99;
inline constexpr int READ_WIDTH = 12;            // I12
inline constexpr int I5_WIDTH = 5;
using namespace proposal_format;
inline constexpr int LAY_DOWN_SCALE_DECIMALS = 2;
inline constexpr double QUARTER_TURN = 90.0;

std::string typedField(const Dialog& d, int control) { return getControlText(d, control); }

// Reads a typed whole number, either a slot or a train number. The limits -9999 and 99999 are the
// widest values five columns can hold, so an accepted value can be written back with I5_WIDTH.
// Nothing is returned for text that is not a number and for values outside the limits.
std::optional<int> readTypedSlot(const Dialog& d, int control) {
    std::optional<long long> v = readTypedInt(typedField(d, control), READ_WIDTH);
    if (!v || *v < -9999 || *v > 99999) return std::nullopt;
    return static_cast<int>(*v);
}

// Dialog 150 until a cycle length of 1 to 99 is given; nothing when it is closed otherwise than by
// OK (its close box) or could not be shown.
std::optional<int> askLayDownCycleLength(Program& p) {
    // Proposes the slot count found in the user's include, or 0 when there is none; 0 lies below
    // the minimum, so it cannot be accepted unchanged.
    std::optional<long long> cycle =
        askCycleLength(p, {.proposal = formatInt(readSlotCountFromInclude(p).value_or(0), CYCLE_LENGTH_DIALOG_WIDTH),
                           .readWidth = READ_WIDTH,
                           .min = MIN_LAY_DOWN_CYCLE,
                           .max = MAX_LAY_DOWN_CYCLE,
                           .onlyOkAnswers = true,
                           .reportRefused = reportUnreadableNumber});
    if (!cycle) return std::nullopt;
    return static_cast<int>(*cycle);
}

// The answers of dialog 124. The angles stay text in the line format; `heading` is in degrees and
// `moving` is the state of the check box.
struct CentralPoint {
    AngleText lat, lon;
    double heading = 0.0;
    bool moving = false;
};

// Dialog 124: the reference point and heading, proposed from the current position.
std::optional<CentralPoint> askCentralPoint(Program& p) {
    namespace c = central;
    // A reference, not a copy: the seconds written below change the program's current position
    // itself, even when the dialog is then cancelled.
    CurrentPosition& pos = p.position;
    double heading = 0.0;
    // A placed or clicked position proposes its heading turned by a quarter: 300 gives 390, which
    // becomes 30. Any other position proposes heading 0.
    if (pos.lat.column(c::PLACED_POINT_COLUMN) == '.') {
        heading = pos.heading + QUARTER_TURN;
        if (heading > 360.0) heading -= 360.0;
    } else {
        // A position taken from the header limits has whole seconds.
        pos.lat.put(c::secondsDecimals, c::WHOLE_SECONDS);
        pos.lon.put(c::secondsDecimals, c::WHOLE_SECONDS);
    }
    // While the railway has a cycle length the box is proposed ticked, whatever was chosen the
    // time before.
    if (p.options.cycleLength >= 1) p.placement.layDownMoving = true;

    // Loaded once, before the loop, so that after an unreadable heading the same dialog runs again
    // instead of one filled with the proposals.
    Dialog d = p.platform.loadDialog(DIALOG_CENTRAL_POINT);
    setControlText(d, c::LAT_DEGREES, pos.lat.columns(c::degrees));
    setControlText(d, c::LAT_MINUTES, pos.lat.columns(c::minutes));
    setControlText(d, c::LAT_SECONDS, pos.lat.columns(c::seconds));
    setControlText(d, c::LON_DEGREES, pos.lon.columns(c::degrees));
    setControlText(d, c::LON_MINUTES, pos.lon.columns(c::minutes));
    setControlText(d, c::LON_SECONDS, pos.lon.columns(c::seconds));
    setControlText(d, c::HEADING, formatFixed(heading, HEADING_WIDTH, HEADING_DECIMALS));
    setControlFlag(d, c::MOVING, p.placement.layDownMoving);
    for (;;) {
        if (p.platform.runDialog(d) != BUTTON_OK) return std::nullopt;
        CentralPoint point;
        point.lat.assign(typedField(d, c::LAT_DEGREES) + ":" + typedField(d, c::LAT_MINUTES) + ":" +
                         typedField(d, c::LAT_SECONDS));
        point.lon.assign(typedField(d, c::LON_DEGREES) + ":" + typedField(d, c::LON_MINUTES) + ":" +
                         typedField(d, c::LON_SECONDS));
        // A coordinate that cannot be normalised ends the command, whereas an unreadable heading
        // below asks again.
        if (!normaliseTypedCoordinate(point.lat) || !normaliseTypedCoordinate(point.lon)) return std::nullopt;
        std::optional<std::string> typed = alignTypedNumber(typedField(d, c::HEADING), HEADING_WIDTH);
        std::optional<float> h = typed ? parseRealField(*typed) : std::nullopt;
        if (!h) {
            adviseDecimalPoint(p, typedField(d, c::HEADING));
            reportUnreadableNumber(p);
            continue;
        }
        // Proposed within one turn: F6.2 holds no heading of 1000 degrees or more.
        point.heading = headingWithinOneTurn(*h);
        point.moving = getControlFlag(d, c::MOVING);
        // Remembered as the next proposal for a railway without a cycle length.
        p.placement.layDownMoving = point.moving;
        return point;
    }
}

// Dialog 151 or 247: when the trains start. False when the user cancelled.
bool askStartTimes(Program& p, bool twoTrains, int cycleLength, int& secondaryTrain) {
    namespace s = start_times;
    // The memory supplies the proposals and takes the answers. It is written after every check has
    // passed, so a refused entry or a cancel leaves the earlier answers in place.
    PlacementMemory& m = p.placement;
    if (m.startNorth < 1) m.startNorth = 1;
    // Integer division makes the first proposal the largest even slot within the cycle: 15 gives
    // 14, 20 gives 20.
    if (m.endSouth < 1) m.endSouth = cycleLength / 2 * 2;
    for (;;) {
        // The dialog is loaded anew in every round, so after the help page or a refused entry it
        // shows the remembered values again, not what was typed last.
        Dialog d = p.platform.loadDialog(twoTrains ? DIALOG_START_TIMES_DOUBLE : DIALOG_START_TIMES);
        setControlText(d, s::START_NORTH, formatInt(m.startNorth, I5_WIDTH));
        setControlText(d, s::END_SOUTH, formatInt(m.endSouth, I5_WIDTH));
        setControlText(d, s::TRAIN, formatInt(p.options.defaultTrain, I5_WIDTH));
        setControlText(d, s::SECONDARY_START, formatInt(0, I5_WIDTH));
        setControlText(d, s::SECONDARY_END, formatInt(0, I5_WIDTH));
        setControlText(d, s::SECONDARY_TRAIN, formatInt(0, I5_WIDTH));
        if (twoTrains) {
            // The second pair is proposed afresh each time; what was typed last is kept for the fill
            // of the property dialog only.
            setControlText(d, s::PAIR_START, formatInt(s::PAIR_PROPOSAL, I5_WIDTH));
            setControlText(d, s::PAIR_END, formatInt(s::PAIR_PROPOSAL, I5_WIDTH));
            setControlText(d, s::PAIR_SECONDARY_START, formatInt(s::PAIR_SECONDARY_PROPOSAL, I5_WIDTH));
            setControlText(d, s::PAIR_SECONDARY_END, formatInt(s::PAIR_SECONDARY_PROPOSAL, I5_WIDTH));
        }
        const int button = p.platform.runDialog(d);
        if (button == s::BUTTON_HELP) {
            openHelpPage(p, PAGE_MOVING_TRAINS);
            continue;
        }
        if (button != BUTTON_OK) return false;
        std::optional<int> start = readTypedSlot(d, s::START_NORTH), end = readTypedSlot(d, s::END_SOUTH);
        std::optional<int> train = readTypedSlot(d, s::TRAIN);
        std::optional<int> secStart = readTypedSlot(d, s::SECONDARY_START);
        std::optional<int> secEnd = readTypedSlot(d, s::SECONDARY_END);
        std::optional<int> secTrain = readTypedSlot(d, s::SECONDARY_TRAIN);
        // Preset to 0 so that the test for unreadable numbers below passes for dialog 151, where
        // these four controls are not read.
        std::optional<int> pairStart = 0, pairEnd = 0, pairSecStart = 0, pairSecEnd = 0;
        if (twoTrains) {
            pairStart = readTypedSlot(d, s::PAIR_START);
            pairEnd = readTypedSlot(d, s::PAIR_END);
            pairSecStart = readTypedSlot(d, s::PAIR_SECONDARY_START);
            pairSecEnd = readTypedSlot(d, s::PAIR_SECONDARY_END);
        }
        if (!start || !end || !train || !secStart || !secEnd || !secTrain || !pairStart || !pairEnd || !pairSecStart ||
            !pairSecEnd) {
            reportUnreadableNumber(p);
            continue;
        }
        // A start or end outside 1 to the cycle length brings the dialog back without a message.
        // The secondary and second-pair slots are not tested here; 0 in them means that no such
        // train runs.
        if (*start < 1 || *start > cycleLength || *end < 1 || *end > cycleLength) continue;
        m.startNorth = *start;
        m.endSouth = *end;
        // The train typed here becomes the default train, and that is how it reaches layDownTexts,
        // which proposes it as p7.
        p.options.defaultTrain = *train;
        m.secondaryStart = *secStart;
        m.secondaryEnd = *secEnd;
        secondaryTrain = *secTrain;
        if (twoTrains) {
            m.secondPairStart = *pairStart;
            m.secondPairEnd = *pairEnd;
            m.secondPairSecondaryStart = *pairSecStart;
            m.secondPairSecondaryEnd = *pairSecEnd;
        }
        return true;
    }
}

// Joins two slots to one timing text of two digits each. The blank that pads a one-digit slot
// becomes 0, so 6 and 1 give "0601"; with a blank left in, the groups could not be read back by
// column.
std::string timingGroups(int first, int second) {
    auto two = [](int v) {
        std::string t = formatInt(v, 2);
        if (t[0] == ' ') t[0] = '0';
        return t;
    };
    return two(first) + two(second);
}

// Builds the texts that the property dialog is filled with. `v` must already hold the object's
// name, position, kind and record, and for a moving object its duration and offset too, since the
// timing groups are calculated from them.
PropertyDialogTexts layDownTexts(const Program& p, const PlacementValues& v, bool moving, int cycleLength,
                                 int secondaryTrain) {
    const MacroDefaults& d = p.defaults;
    const PlacementMemory& m = p.placement;
    // Moving kinds from KIND_HIGHWAY upwards carry no train here, so their p7 and p8 are filled
    // with the default heights like those of a static object.
    const bool trains = moving && v.kind < KIND_HIGHWAY;
    PropertyDialogTexts t;
    t.name = v.name.str();
    t.lat = v.lat.str();
    t.lon = v.lon.str();
    t.height = formatFixed(d.height, HEIGHT_WIDTH, HEIGHT_DECIMALS);
    t.scale = formatFixed(d.scale, SCALE_WIDTH, SCALE_DECIMALS);
    t.heading = v.headingText;
    t.p6 = formatInt(d.pylons, I5_WIDTH);
    t.p7 = formatInt(trains ? p.options.defaultTrain : d.northHeight, I5_WIDTH);
    if (trains) {
        // The user gives the slot in which the southbound train ends, while the text needs the one
        // in which it starts, so the duration is taken off and the result wrapped into the cycle.
        const int p2 = wrapSlot(m.endSouth - v.duration, cycleLength);
        // When the middle duration was asked for, its digit goes in front of the two groups: 3
        // before "0601" gives "30601", which just fills five columns.
        t.p8 = (v.middleAsked ? formatInt(v.d2, 1) : std::string()) + timingGroups(p2, m.startNorth);
    } else {
        t.p8 = formatInt(d.southHeight, I5_WIDTH);
    }
    const bool bridge = v.kind == KIND_BRIDGE || v.kind == KIND_BRIDGE + MOVING_KIND_OFFSET;
    t.p9 = d.embankment >= 100 && bridge ? "18" : formatInt(d.embankment, I5_WIDTH);
    t.p10 = formatInt(d.visibility, I5_WIDTH);
    if (moving) {
        // Here the offset is taken off, not the duration. Without a secondary end the group stays
        // 0; otherwise slot 7 and start 12 are packed as 100 * 7 + 12 = 712.
        const int s2 = m.secondaryEnd > 0 ? wrapSlot(m.secondaryEnd - v.offset, cycleLength) : 0;
        t.p13 = formatInt(100 * s2 + m.secondaryStart, I5_WIDTH);
        t.p14 = formatInt(secondaryTrain, I5_WIDTH);
        // The second pair exists for two-train objects alone. Each value is packed like p13, with
        // 0 standing for a train that does not run.
        if (isTwoTrainObject(v.record)) {
            t.p15 = formatInt(m.secondPairStart > 0
                                  ? 100 * wrapSlot(m.secondPairEnd - v.duration, cycleLength) + m.secondPairStart
                                  : 0,
                              I5_WIDTH);
            t.p16 = formatInt(m.secondPairSecondaryStart > 0 ? 100 * wrapSlot(m.secondPairSecondaryEnd - v.duration,
                                                                              cycleLength) +
                                                                   m.secondPairSecondaryStart
                                                             : 0,
                              I5_WIDTH);
        }
    }
    return t;   // the tilt is neither filled nor read
}

SourceLine nslotLine(int cycleLength) {
    SourceLine line(directive_text::NSLOT);
    putIntField(line, nslot_columns::written, cycleLength);
    return line;
}

// A chooser installed in the placement memory takes precedence over the built-in one. An empty
// name means that nothing was chosen.
std::string chosenObjectName(Program& p) {
    if (p.placement.chooseObject) return p.placement.chooseObject(p, 0);
    return chooseObjectType(p, 0);
}

}  // namespace

// Asks everything first and writes afterwards: the point, the cycle length if needed, then in a
// loop the object, start times, durations and properties. The object's lines are appended once the
// loop is left with OK and the room has been checked, in the order cycle length, ends, Macro line.
void layDownRail(Program& p) {
    PlacementMemory& memory = p.placement;
    // Cancel in the question for the defaults means cancel: nothing is laid down.
    if (p.defaults.scale == 0.0f && !askDefaults(p)) return;

    std::optional<CentralPoint> point = askCentralPoint(p);
    if (!point) return;
    bool movingFlag = point->moving;
    // A cycle length asked here is written with the object, so that a command that ends early
    // leaves no line behind.
    int cycleLength = p.options.cycleLength;
    bool newCycleLength = false;
    if (movingFlag && cycleLength < 1) {
        std::optional<int> asked = askLayDownCycleLength(p);
        if (!asked) return;
        cycleLength = *asked;
        newCycleLength = true;
    }

    // Refers to the placement memory, so the values of the last object laid down outlast this
    // command.
    PlacementValues& v = memory.layDownValues;
    const RailType* type = nullptr;
    int secondaryTrain = 0;
    for (;;) {   // the object choice; Cancel in 156 and "<<" come back here
        // Set afresh in each round, because the round before may have switched it off for a static
        // object. A cycle length asked for earlier keeps it on.
        movingFlag = point->moving || newCycleLength;
        RailName name(chosenObjectName(p));
        if (trimRight(name.view()).empty()) return;
        if (!isSafeObjectName(name.view())) {
            refuseUnsafeName(p, name.view());
            return;
        }
        // The letter must be in place before the catalogue is searched, since the lookup and the
        // Macro line both use the changed name.
        if (isPartialRoad(name)) name.column(PARTIAL_ROAD_LETTER_COLUMN) = 'a';
        const int k = findRailTypeOrAsk(p, name.view());
        if (k <= 0) {
            runNoticeDialog(p, DIALOG_RAIL_UNKNOWN);
            return;
        }
        type = &p.catalogue.record(k);
        // Clears what a round left by "<<" had filled in, so that no duration or parameter of the
        // previous object passes to this one.
        v = PlacementValues{};
        v.name = name;
        v.record = k;
        v.kind = type->kind;

        // Movement was wanted but the object is static: OK lays it down as static, any other
        // button returns to the object choice.
        if (movingFlag && !isMovingKind(type->kind)) {
            if (runNoticeDialog(p, DIALOG_MOVING_OR_STATIC) != BUTTON_OK) continue;
            movingFlag = false;
        } else if (!movingFlag && isMovingKind(type->kind)) {
            // The object moves although the box was not ticked, so a cycle length is required.
            // Setting newCycleLength makes later rounds start as moving and has the length written
            // with the object.
            std::optional<int> asked = askLayDownCycleLength(p);
            if (!asked) return;
            cycleLength = *asked;
            newCycleLength = true;
            movingFlag = true;
            memory.layDownMoving = true;
        }

        secondaryTrain = 0;
        if (movingFlag && type->kind < KIND_HIGHWAY &&
            !askStartTimes(p, isTwoTrainObject(k), cycleLength, secondaryTrain))
            return;

        const GeoRadians reference{parseAngleText(p, point->lat.view()), parseAngleText(p, point->lon.view())};
        widenHeaderToPoint(p, reference.lat, reference.lon);
        v.lat = point->lat;
        v.lon = point->lon;
        v.heading = point->heading;
        v.headingText = formatFixed(point->heading, HEADING_WIDTH, HEADING_DECIMALS);

        if (movingFlag) {
            // Must come before layDownTexts, which needs the duration and offset calculated here.
            // `false` means that a variable middle duration is asked for, not taken from the last
            // placement.
            const SlotDurations durations = takeSlotDurations(p, *type, v, false);
            if (durations == SlotDurations::Back) continue;
            if (durations != SlotDurations::Taken) return;
        }

        PropertyReadRules rules;
        rules.scaleDecimals = LAY_DOWN_SCALE_DECIMALS;
        // Moving highways were not asked for start times above; their start slots are read from
        // the two height fields instead.
        rules.startSlotsFromHeights = movingFlag && type->kind >= KIND_HIGHWAY;
        const PropertyDialogTexts texts = layDownTexts(p, v, movingFlag, cycleLength, secondaryTrain);
        const int dialogId = choosePropertyDialog(type->kind, type->endCount, k, name.view(), type->endRails[0]);
        const PropertyResult result = runPropertyDialog(p, dialogId, texts, rules, v);
        if (result == PropertyResult::Back) continue;
        if (result != PropertyResult::Ok) return;
        break;
    }

    // Checked before the first line is appended, so that a full table or buffer does not leave an
    // object half written. No existing endpoint is used up, hence 0; a new cycle length needs one
    // line more.
    if (!roomForObject(p, type->endCount, 0, newCycleLength ? 1 : 0)) return;
    // Must precede the adding of the ends: in a 3-D railway addEndpoint raises each of them by the
    // height stored here.
    takePlacedHeight(p, v.height);
    if (newCycleLength) {
        p.options.cycleLength = cycleLength;
        appendLine(p, nslotLine(cycleLength));
    }
    // Calculated again from `v`, which has been through the property dialog since the first
    // reference was made.
    const GeoRadians reference{parseAngleText(p, v.lat.view()), parseAngleText(p, v.lon.view())};
    NewEndsContext c;
    c.type = type;
    c.values = &v;
    c.layDown = true;
    c.moving = movingFlag;
    if (movingFlag) c.slots = newEndSlots(v, cycleLength);
    // Without an endpoint the static property dialog proposes the defaults.
    setEndHeightsOfPlacement(c, p.defaults.northHeight, p.defaults.southHeight);
    if (!addEndsOfObject(p, c, reference, 0)) return;
    if (!appendLine(p, composeMacroLine(v, MacroTailLayout::B))) return;
    // The object's reference point becomes the current position, from which the next placement is
    // proposed.
    p.position.lat = v.lat;
    p.position.lon = v.lon;
    p.position.heading = v.heading;
}

// The map is refreshed after a cancelled command as well, since layDownRail does not report how it
// ended.
void layDownRailAndRedraw(Program& p) {
    layDownRail(p);
    refreshMap(p);
}

}  // namespace quenda
