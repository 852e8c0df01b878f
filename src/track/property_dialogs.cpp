/*
 * Carries one object's Macro line values through a property dialog and works out the time slots of
 * trains that pass over it. A dialog is chosen by kind, filled with texts, and read back into
 * PlacementValues, from which the Macro line is composed. For moving trains, proposeTiming derives
 * the timing texts from the endpoint the object joins, and newEndSlots later splits the accepted
 * numbers into the slots of the new ends. The code keeps no state of its own between calls. The
 * duration and offset must be computed before a timing is proposed, because both are subtracted
 * from the endpoint's return slots.
 */
#include "track/property_dialogs.h"

#include <cmath>
#include <utility>

#include "app/program.h"
#include "document/rail_line_buffer.h"
#include "help/help_pages.h"
#include "help/message_dialogs.h"
#include "platform/fixed_field.h"

namespace quenda {

namespace {

namespace pc = property_controls;
namespace mc = macro_columns;

// Field widths of the property dialog.
inline constexpr int NAME_WIDTH = RAIL_NAME_WIDTH;
using namespace proposal_format;
// Typed integers are read this wide so that a number too long for its column is seen whole and
// refused by the fit check, not cut short.
inline constexpr int PARAMETER_READ_WIDTH = 12; // I12
inline constexpr double FULL_CIRCLE = 360.0;

// Dialog 177: the speed table of a curve and its eight slot buttons.
inline constexpr int CURVE_SLOT_FIELDS[8] = {1002, 1013, 1014, 1015, 1016, 1017, 1018, 1019};
// The eight ids run without a gap: 1003 stands for 1 slot and 1010 for 8. Both the range check and
// the subtraction of the base rely on that.
inline constexpr int FIRST_SLOT_BUTTON = 1003;
inline constexpr int LAST_SLOT_BUTTON = 1010;
inline constexpr int SLOT_BUTTON_BASE = 1002;   // button id - 1002 = slots
inline constexpr int BUTTON_SLOTS_BACK = 1021;
inline constexpr int CURVE_SPEED_WIDTH = 6;      // F6.0
inline constexpr int VARIABLE_SLOTS_FIELD = 1002;
inline constexpr int VARIABLE_SLOTS_WIDTH = 2;
inline constexpr int MAX_VARIABLE_SLOTS = 9;     // one digit of the timing text
// Only the value the field starts with; askMiddleDuration accepts 0 as well.
inline constexpr int FIRST_VARIABLE_SLOTS = 1;
// Half the curve's reach, in metres per slot: |east of end 1 x 0.5| x 0.6 gives km/h for one slot.
inline constexpr double CURVE_HALF = 0.5;
// A slot lasts 6 seconds, so 1 metre per slot is 600 metres per hour, or 0.6 km/h.
inline constexpr double CURVE_SPEED_FACTOR = 0.6;

inline constexpr int BUTTON_SWITCH_RIGHT = 1003;
inline constexpr int BUTTON_SWITCH_LEFT = 1004;


// The property dialogs differ in their controls, so optional ones are asked for first. A dialog
// without a resource counts as having none.
bool has(const Dialog& d, int control) { return d.resource() && d.resource()->control(control); }

void setIfPresent(Dialog& d, int control, std::string_view text) {
    if (has(d, control)) setControlText(d, control, text);
}

// An integer field read with I12; nothing when unreadable or too wide for its column in the line.
std::optional<long long> readParameter(const Dialog& d, int control, Field column) {
    // A control the dialog lacks reads as 0 and not as a failure; otherwise a dialog without, say,
    // %15 could never be accepted.
    if (!has(d, control)) return 0;
    std::optional<long long> value = readTypedInt(getControlText(d, control), PARAMETER_READ_WIDTH);
    if (!value || !fitsInt(*value, column.width())) return std::nullopt;
    return value;
}

// Two digits of a timing text: I2 with a blank first column written as "0".
std::string twoDigits(int value) {
    // The zero keeps each half two digits wide inside a joined text: 12 and 7 must give "1207",
    // not "12 7".
    std::string text = formatInt(value, 2);
    if (text[0] == ' ') text[0] = '0';
    return text;
}

// Packs two slots into four digits, which newEndSlots takes apart again with / 100 and % 100. Both
// values have to fit in two digits.
std::string slotText(int first, int second) { return twoDigits(first) + twoDigits(second); }

}  // namespace

// Besides the dialog, this decides whether newEndSlots also derives slots from %15 and %16.
bool isTwoTrainObject(int record) {
    return inRecordRanges(record, singled_out::TWO_TRAINS);
}

// These records have their own rules in proposeTiming for ends 2 and 3, and get no proposal for
// %15 and %16.
bool isOneTrainPerEndObject(int record) {
    return inRecordRanges(record, singled_out::ONE_TRAIN_PER_END);
}

// The static kinds and the moving barrier are settled in the switch, the other moving kinds and
// the highways after it. The end count matters only for static bridges, the name only for static
// details, and the rails of end 1 only for moving straights and curves.
int choosePropertyDialog(int kind, int endCount, int record, std::string_view name, int endRailsOfEnd1) {
    auto begins = [&](std::string_view lead) { return name.substr(0, lead.size()) == lead; };
    switch (kind) {
        case KIND_STRAIGHT:
        case KIND_CURVE:
        case KIND_SWITCH:
        case KIND_CROSSING:
            return DIALOG_PROPERTIES_STATIC;
        case KIND_STATION:
            return DIALOG_PROPERTIES_STATION;
        case KIND_OTHER:
            return DIALOG_PROPERTIES_STATIC_TRAINS;
        case KIND_BRIDGE:
            if (endCount == 4) return DIALOG_PROPERTIES_BRIDGE_TWO_RAILS;
            if (endCount == 2) {
                bool small = inRecordRanges(record, singled_out::SMALL_BRIDGES);
                return small ? DIALOG_PROPERTIES_SMALL_BRIDGE : DIALOG_PROPERTIES_BIG_BRIDGE;
            }
            // A bridge with neither two nor four ends is treated like plain static rails.
            return DIALOG_PROPERTIES_STATIC;
        case KIND_BARRIER:
            return DIALOG_PROPERTIES_BARRIER;
        case KIND_STATIC_DETAIL:
            // The comparison of the leading two letters is case-sensitive.
            return begins("HW") || begins("Ro") ? DIALOG_PROPERTIES_ROADS : DIALOG_PROPERTIES_DETAILS;
        // Has to be caught here, since the range test for moving kinds below would give it another
        // dialog.
        case KIND_BARRIER + MOVING_KIND_OFFSET:
            return DIALOG_PROPERTIES_MOVING_BARRIER;
        default:
            break;
    }
    if (kind > MOVING_KIND_OFFSET && kind < KIND_HIGHWAY) {
        // Comes before the station and single-rail tests, so a record with two trains gets its own
        // dialog whatever its moving kind.
        if (isTwoTrainObject(record)) return DIALOG_PROPERTIES_TWO_TRAINS;
        if (kind == KIND_STATION + MOVING_KIND_OFFSET) return DIALOG_PROPERTIES_MOVING_STATION;
        const bool straightOrCurve = kind == KIND_STRAIGHT + MOVING_KIND_OFFSET || kind == KIND_CURVE + MOVING_KIND_OFFSET;
        if (straightOrCurve && endRailsOfEnd1 == 1) return DIALOG_PROPERTIES_MOVING_SINGLE;
        return DIALOG_PROPERTIES_MOVING;
    }
    if (kind >= KIND_HIGHWAY) return DIALOG_PROPERTIES_HIGHWAY;
    return DIALOG_PROPERTIES_STATIC;
}

std::string propertyHelpPage(int kind, std::string_view name) {
    switch (kind) {
        case 1: return "rails.htm";
        case 2: return "curves.htm";
        case 3: return "switches.htm";
        case 4: return "crossings.htm";
        case 5: return "stations.htm";
        case 6: return "Bridges.htm";
        case 7: return "Barriers.htm";
        case 8: return "Trains.htm";
        case 9: return "Details.htm";
        case 11: return "Movrails.htm";
        case 12: return "Movcurves.htm";
        case 13:
        case 14: return "Movsw.htm";
        case 15: return "Movstat.htm";
        case 16: return "Movbridge.htm";
        case 17: return "Movbarr.htm";
        case 20: return "Streets.htm";
        // Any other kind has its page under the object's own name, with the blank padding removed.
        // This is why runPropertyDialog checks the characters of the page name before opening it.
        default: return trimRight(name) + ".htm";
    }
}

// The tests go from the highest kinds down and depend on that order: the one for 16 and above
// would also take the highways if it stood first. Kinds that no test matches end up in "Rails".
std::string_view macroFolderForKind(int kind) {
    if (kind >= KIND_HIGHWAY) return "Movroad";
    if (kind >= 16) return "Moving";
    if (kind == 15) return "Movstat";
    if (kind >= 11 && kind <= 14) return "Movrail";
    if (kind >= 7 && kind <= 9) return "Details";
    if (kind == KIND_BRIDGE) return "Bridges";
    if (kind == KIND_STATION) return "Stations";
    return "Rails";
}

// Only writes the message; the caller itself must leave the page unopened. The umlaut is the
// single byte E4, and the escape ends there only because the next letter, "s", is no hexadecimal
// digit.
void refuseUnsafeName(const Program& p, std::string_view name) {
    const std::string_view lead = showsGerman(p.platform)
                                      ? "Unzul\xe4ssiger Name (nur Buchstaben, Ziffern, _ - .): "
                                      : "Name not allowed (only letters, digits, _ - .): ";
    p.platform.writeMessageLine(MESSAGE_WINDOW, std::string(lead) + std::string(name));
}

// Trailing blanks are ignored because names are blank padded, but a blank inside, a slash, a
// backslash or an umlaut is refused, as is an empty or all-blank name. The dot has to be allowed
// since page names such as "rails.htm" are tested here too.
bool isSafeObjectName(std::string_view name) {
    std::string trimmed = trimRight(name);
    if (trimmed.empty()) return false;
    for (char c : trimmed) {
        bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-' && c != '.') return false;
    }
    return true;
}

// The columns are copied as text without being parsed, so the dialog shows what stands in the line
// even where it is no number.
PropertyDialogTexts propertyTextsOfMacroLine(const SourceLine& line, std::string_view name, MacroTailLayout layout) {
    auto text = [&](Field f) { return std::string(line.columns(f)); };
    PropertyDialogTexts t;
    t.name = std::string(name);
    t.lat = text(mc::latitude);
    t.lon = text(mc::longitude);
    t.height = text(mc::height);
    t.scale = text(mc::scale);
    t.heading = text(mc::heading);
    t.p6 = text(mc::p6);
    t.p7 = text(mc::p7);
    t.p8 = text(mc::p8);
    t.p9 = text(mc::p9);
    t.p10 = text(mc::visibility);
    // In the other layout the tilt stays unset, and fillPropertyDialog then leaves that control as
    // the dialog was loaded.
    if (layout == MacroTailLayout::A) t.tilt = text(mc::layout_a::p11);
    t.p13 = text(mc::p13);
    t.p14 = text(mc::p14);
    t.p15 = text(mc::p15);
    t.p16 = text(mc::p16);
    return t;
}

// Brings any heading into 0 up to but not including 360: 450 becomes 90, and -90 becomes 270.
double headingWithinOneTurn(double degrees) {
    double h = std::fmod(degrees, FULL_CIRCLE);
    if (h < 0.0) h += FULL_CIRCLE;
    // A value such as 359.996 is below 360 but would be written as 360.00 with two decimals, so it
    // becomes 0.
    if (std::round(h * 100.0) / 100.0 >= FULL_CIRCLE) h = 0.0;
    return h;
}

void fillPropertyDialog(Dialog& d, const PropertyDialogTexts& t) {
    // Name and position are for display only; readPropertyDialog does not read them back.
    for (int control : {pc::NAME, pc::LAT, pc::LON}) setControlFlag(d, control, false, PART_ENABLED);
    setControlText(d, pc::NAME, formatText(t.name, NAME_WIDTH));
    setControlText(d, pc::LAT, t.lat);
    setControlText(d, pc::LON, t.lon);
    setControlText(d, pc::HEIGHT, t.height);
    setControlText(d, pc::SCALE, t.scale);
    setControlText(d, pc::HEADING, t.heading);
    setControlText(d, pc::P6, t.p6);
    setControlText(d, pc::P7, t.p7);
    setControlText(d, pc::P8, t.p8);
    setControlText(d, pc::P9, t.p9);
    setControlText(d, pc::P10, t.p10);
    // From here on the controls vary between dialogs, so each is set only where it exists. The
    // ones above are set unconditionally.
    if (t.tilt) setIfPresent(d, pc::TILT, *t.tilt);
    setIfPresent(d, pc::P13, t.p13);
    setIfPresent(d, pc::P14, t.p14);
    setIfPresent(d, pc::P15, t.p15);
    setIfPresent(d, pc::P16, t.p16);
}

// All values are read into a copy, and `v` is replaced only after the last check. A false result
// therefore leaves the caller's values as they were, with no half-read mixture.
bool readPropertyDialog(const Dialog& d, const PropertyReadRules& rules, PlacementValues& v) {
    PlacementValues read = v;

    std::optional<std::string> height = alignTypedNumber(getControlText(d, pc::HEIGHT), HEIGHT_WIDTH);
    if (!height) return false;
    std::optional<float> heightValue = parseRealField(*height);
    if (!heightValue) return false;
    // The aligned text goes into the Macro line, while the number beside it is for calculation;
    // both must come from the same input.
    read.heightText = *height;
    read.height = *heightValue;

    std::optional<std::string> scale = alignTypedNumber(getControlText(d, pc::SCALE), SCALE_WIDTH);
    // The scale is parsed only to prove it readable with the decimals of the rules; just its text
    // is kept.
    if (!scale || !readFixed(*scale, SCALE_WIDTH, rules.scaleDecimals)) return false;
    read.scaleText = *scale;

    std::optional<std::string> heading = alignTypedNumber(getControlText(d, pc::HEADING), HEADING_WIDTH);
    if (!heading) return false;
    std::optional<float> headingValue = parseRealField(*heading);
    if (!headingValue) return false;
    // The heading is kept within a full circle; the ends are placed with the heading as its text.
    const double h = headingWithinOneTurn(*headingValue);
    // Number and text both come from the reduced value, so a typed 450 is stored as 90 and written
    // as 90.00.
    read.heading = h;
    read.headingText = formatFixed(h, HEADING_WIDTH, HEADING_DECIMALS);

    MacroParameters& m = read.parameters;
    std::optional<long long> p6 = readParameter(d, pc::P6, mc::p6);
    std::optional<long long> p7 = readParameter(d, pc::P7, mc::p7);
    std::optional<long long> p8 = readParameter(d, pc::P8, mc::p8);
    std::optional<long long> p10 = readParameter(d, pc::P10, mc::visibility);
    if (!p6 || !p7 || !p8 || !p10) return false;
    const int slotWidth = endpoint_columns::primaryStartSlot.width();
    // Under this rule %7 and %8 must also fit the start slot columns of an endpoint line, in
    // addition to their own columns.
    if (rules.startSlotsFromHeights && (!fitsInt(*p7, slotWidth) || !fitsInt(*p8, slotWidth))) return false;
    m.p6 = *p6;
    m.p7 = *p7;
    m.p8 = *p8;
    m.visibility = *p10;

    // %9 that is no number goes into the line as its first five characters.
    const std::string p9Typed = getControlText(d, pc::P9);
    std::optional<long long> p9 = readTypedInt(p9Typed, PARAMETER_READ_WIDTH);
    if (p9) {
        // A number too wide for the column is refused; it does not fall back to being kept as
        // text.
        if (!fitsInt(*p9, mc::p9.width())) return false;
        m.p9 = *p9;
        m.p9IsText = false;
        m.p9Text.clear();
    } else {
        // Number, flag and text are set together in both branches, so nothing of an earlier
        // reading survives.
        m.p9 = 0;
        m.p9IsText = true;
        m.p9Text = formatText(p9Typed, mc::P9_TEXT_WIDTH);
    }

    // Without this rule %11 keeps the value it had in `v`. With it, a dialog that has no tilt
    // control gives 0.
    if (rules.readTilt) {
        std::optional<double> tilt = has(d, pc::TILT)
                                         ? readTypedFixed(getControlText(d, pc::TILT), TILT_WIDTH, TILT_DECIMALS)
                                         : std::optional<double>(0.0);
        // The second test makes sure the tilt can also be written back in its field width.
        if (!tilt || !fitsFixed(*tilt, TILT_WIDTH, TILT_DECIMALS)) return false;
        m.p11 = *tilt;
    }

    std::optional<long long> p13 = readParameter(d, pc::P13, mc::p13);
    std::optional<long long> p14 = readParameter(d, pc::P14, mc::p14);
    std::optional<long long> p15 = readParameter(d, pc::P15, mc::p15);
    std::optional<long long> p16 = readParameter(d, pc::P16, mc::p16);
    if (!p13 || !p14 || !p15 || !p16) return false;
    m.p13 = *p13;
    m.p14 = *p14;
    m.p15 = *p15;
    m.p16 = *p16;
    m.p12 = 0;

    // The only place where the caller's values change.
    v = std::move(read);
    return true;
}

// The outer loop loads and fills the dialog, the inner one runs it. A failed reading stays in the
// inner loop with the same dialog, while a visit to the documentation goes round the outer one, so
// the fields show `texts` again. `v` changes only when the result is Ok.
PropertyResult runPropertyDialog(Program& p, int dialogId, const PropertyDialogTexts& texts,
                                 const PropertyReadRules& rules, PlacementValues& v) {
    for (;;) {
        Dialog d = p.platform.loadDialog(dialogId);
        fillPropertyDialog(d, texts);
        bool refill = false;
        while (!refill) {
            const int button = p.platform.runDialog(d);
            if (button == pc::BUTTON_DOCUMENTATION || button == pc::BUTTON_TRAIN_DOCUMENTATION) {
                const std::string page = button == pc::BUTTON_TRAIN_DOCUMENTATION
                                             ? std::string(PAGE_TRAINS_DOCUMENTATION)
                                             : propertyHelpPage(v.kind, v.name.view());
                // The page name may contain the object's name, so it is checked before it is
                // opened.
                if (isSafeObjectName(page)) {
                    openHelpPage(p, page);
                } else {
                    refuseUnsafeName(p, page);
                }
                refill = true;
            } else if (button == pc::BUTTON_BACK) {
                return PropertyResult::Back;
            } else if (button == BUTTON_OK) {
                if (readPropertyDialog(d, rules, v)) return PropertyResult::Ok;
                // Shown again as typed, so the user can mend the field.
                for (int decimal : {pc::HEIGHT, pc::SCALE, pc::HEADING, pc::TILT})
                    if (has(d, decimal)) adviseDecimalPoint(p, getControlText(d, decimal));
                reportUnreadableNumber(p);
            } else {
                return PropertyResult::Cancelled;
            }
        }
    }
}

// A moving curve offers 1 to 8 slots as buttons beside their speeds; other kinds have a number
// typed. A button that is neither a choice nor "back" returns `result` as it was constructed.
MiddleDuration askMiddleDuration(Program& p, int kind, int endEastOfEnd1) {
    MiddleDuration result;
    if (kind == KIND_CURVE + MOVING_KIND_OFFSET) {
        Dialog d = p.platform.loadDialog(DIALOG_CURVE_TIME_SLOTS);
        // With the end 500 m east of end 1 this gives 500 x 0.5 x 0.6 = 150 km/h for one slot, and
        // the loop shows 75 for two. The absolute value covers ends that lie to the west.
        const double speed = std::fabs(endEastOfEnd1 * CURVE_HALF) * CURVE_SPEED_FACTOR;
        for (int k = 1; k <= 8; ++k)
            setControlText(d, CURVE_SLOT_FIELDS[k - 1], formatFixed(speed / k, CURVE_SPEED_WIDTH, 0));
        const int button = p.platform.runDialog(d);
        if (button >= FIRST_SLOT_BUTTON && button <= LAST_SLOT_BUTTON) {
            result.answer = MiddleDuration::Answer::Slots;
            result.slots = button - SLOT_BUTTON_BASE;
        } else if (button == BUTTON_SLOTS_BACK) {
            result.answer = MiddleDuration::Answer::Back;
        }
        return result;
    }
    Dialog d = p.platform.loadDialog(DIALOG_VARIABLE_TIME_SLOTS);
    setControlText(d, VARIABLE_SLOTS_FIELD, formatInt(FIRST_VARIABLE_SLOTS, VARIABLE_SLOTS_WIDTH));
    for (;;) {
        const int button = p.platform.runDialog(d);
        if (button == BUTTON_SLOTS_BACK) {
            result.answer = MiddleDuration::Answer::Back;
            return result;
        }
        if (button != BUTTON_OK) return result;
        std::optional<long long> slots = readTypedInt(getControlText(d, VARIABLE_SLOTS_FIELD), PARAMETER_READ_WIDTH);
        // More than one digit would not do: proposeTiming puts this number in front of the four
        // slot digits of %8.
        if (slots && *slots >= 0 && *slots <= MAX_VARIABLE_SLOTS) {
            result.answer = MiddleDuration::Answer::Slots;
            result.slots = static_cast<int>(*slots);
            return result;
        }
        // The dialog is not loaded again, so the loop runs it once more with the same field.
        reportUnreadableNumber(p);
    }
}

SwitchDirection askSwitchDirection(Program& p) {
    const int button = runNoticeDialog(p, DIALOG_SWITCH_DIRECTION);
    if (button == BUTTON_SWITCH_RIGHT) return SwitchDirection::Right;
    if (button == BUTTON_SWITCH_LEFT) return SwitchDirection::Left;
    return SwitchDirection::Cancelled;
}

// Brings a slot that fell to 0 or below back into the cycle: with 20 slots, -1 becomes 19 and 0
// becomes 20. Only one cycle is added, and since 0 turns into the last slot, callers must handle
// "no slot" themselves.
int wrapSlot(int slot, int cycleLength) { return slot >= 1 ? slot : slot + cycleLength; }

// Moves slot `v` on by `base` within the cycle: 4 after slot 19 of 20 is 23, thus 3. A `v` below 1
// means no slot and stays 0. One cycle at most is taken off, so the sum must not exceed two
// cycles.
int slotAfter(int base, long long v, int cycleLength) {
    if (v < 1) return 0;
    long long slot = base + v;
    if (slot > cycleLength) slot -= cycleLength;
    return static_cast<int>(slot);
}

// With parts of 2, 3 and 1 slots the duration is 6. The offset is then 3 for records that count
// only the first and last part, 2 for the one record with a fixed offset, and otherwise 6 as well.
void computeDurationAndOffset(PlacementValues& v) {
    v.duration = v.d1 + v.d2 + v.d3;
    const int r = v.record;
    if (inRecordRanges(r, singled_out::OFFSET_FIRST_AND_LAST)) {
        v.offset = v.d1 + v.d3;
    } else if (r == singled_out::OFFSET_TWO) {
        v.offset = 2;
    } else {
        v.offset = v.duration;
    }
}

// Start slots are handed on as they are, while return slots are moved back by the time spent in
// the new object: the duration for the primary timing, the offset for the secondary. Record groups
// then move these pairs to other parameters depending on the chosen end.
TimingProposal proposeTiming(const PlacementValues& v, const Endpoint& e, int chosenEnd,
                             SwitchDirection direction, int cycleLength) {
    const int cl = cycleLength;
    const int D = v.duration;
    const int O = v.offset;
    const int r = v.record;
    auto wrap = [cl](int slot) { return wrapSlot(slot, cl); };

    // With start 5, return 3, duration 4 and 20 slots, `a` is 5 and `b` is -1, wrapped to 19.
    int a = wrap(e.primaryStartSlot), b = wrap(e.primaryReturnSlot - D);
    // An endpoint without primary slots must be reset here, because wrapping 0 would have given
    // the last slot of the cycle.
    if (e.primaryStartSlot == 0 && e.primaryReturnSlot == 0) a = b = 0;
    int cs = wrap(e.secondaryStartSlot), ds = wrap(e.secondaryReturnSlot - O);
    if (e.secondaryStartSlot <= 0 && e.secondaryReturnSlot <= 0) cs = ds = 0;
    int t1 = e.primaryTrain, t2 = e.secondaryTrain;
    int q1 = 0, q2 = 0, q3 = 0, q4 = 0;
    const bool oddEnd = chosenEnd == 1 || chosenEnd == 3;
    // The secondary timing is proposed only from an endpoint that has secondary slots, unless a
    // switch hands its primary train on as the secondary.
    bool secondaryTiming = e.secondaryStartSlot >= 1 || e.secondaryReturnSlot >= 1;

    if (isOneTrainPerEndObject(r)) {
        if (chosenEnd == 2 && direction == SwitchDirection::Left) {
            // Going left from end 2, the two timings change places: the primary slots become the
            // secondary pair and so are reduced by the offset, not the duration.
            cs = wrap(e.primaryStartSlot);
            ds = wrap(e.primaryReturnSlot - O);
            bool secondary = e.secondaryStartSlot > 0 || e.secondaryReturnSlot > 0;
            a = secondary ? wrap(e.secondaryStartSlot) : 0;
            b = secondary ? wrap(e.secondaryReturnSlot - D) : 0;
            // Without a secondary train the numbers are not exchanged, so %7 still names the
            // primary train.
            if (e.secondaryTrain != 0) std::swap(t1, t2);
            secondaryTiming = cs >= 1 || ds >= 1;
        } else if (chosenEnd == 3) {
            // At end 3 the primary slots go into the secondary pair and the primary pair is
            // emptied. The start slot is not wrapped, so 0 stays 0.
            cs = e.primaryStartSlot;
            ds = wrap(e.primaryReturnSlot - O);
            a = b = 0;
            t2 = 0;
            secondaryTiming = cs >= 1 || ds >= 1;
        }
    } else if (inRecordRanges(r, singled_out::DOUBLE_DEAD_ENDS)) {
        if (chosenEnd == 1) {
            // The pairs must be saved for %15 and %16 before they are cleared. With `t1` at 0 no
            // %8 is proposed, and the train is named in %14 instead.
            q1 = a, q2 = b, q3 = cs, q4 = ds;
            a = b = cs = ds = 0;
            t1 = 0;
            t2 = e.primaryTrain;
        }
    } else if (inRecordRanges(r, singled_out::CROSSING_FIELDS)) {
        if (chosenEnd == 3 || chosenEnd == 4) {
            t1 = 0;
            t2 = e.primaryTrain;
            a = b = cs = ds = 0;
            // Here `q2` takes the start and `q1` the return, the reverse of the dead ends above;
            // this decides which pair of digits leads in %15. The secondary slots follow the same
            // order in `q4` and `q3`.
            q2 = e.primaryStartSlot;
            q1 = wrap(e.primaryReturnSlot - D);
            q4 = e.secondaryStartSlot;
            q3 = e.secondaryReturnSlot < 2 ? 0 : wrap(e.secondaryReturnSlot - D);
        } else {
            t2 = 0;
            a = e.primaryStartSlot;
            b = wrap(e.primaryReturnSlot - D);
            cs = e.secondaryStartSlot;
            ds = wrap(e.secondaryReturnSlot - O);
        }
    }

    TimingProposal t;
    // Stays 0 when the endpoint has no primary train, even if the exchange above put the secondary
    // number into `t1`.
    t.p7 = formatInt(e.primaryTrain == 0 ? 0 : t1, mc::p7.width());
    t.p14 = formatInt(t2, mc::p14.width());
    const bool swapForCurve = v.middleAsked && v.kind == KIND_CURVE + MOVING_KIND_OFFSET;
    auto groups = [&](int first, int second) {
        // The two conditions cancel each other. With 5 and 19, an odd end gives "0519" and an even
        // end "1905"; for a curve whose middle duration was asked it is the other way round.
        bool inOrder = oddEnd != swapForCurve;
        return inOrder ? slotText(first, second) : slotText(second, first);
    };
    // A middle duration of 3 in front of "0519" gives 30519, which newEndSlots separates again.
    if (t1 != 0) t.p8 = (v.middleAsked ? formatInt(v.d2, 1) : std::string()) + groups(a, b);
    if (secondaryTiming) t.p13 = groups(cs, ds);
    if (!isOneTrainPerEndObject(r)) {
        // For a crossing field with start 5 and reduced return 19, end 3 gives 519 and end 4 gives
        // 1905.
        if (q1 >= 1 || q2 >= 1) t.p15 = formatInt(oddEnd ? 100 * q2 + q1 : 100 * q1 + q2, mc::p15.width());
        if (q3 >= 1 || q4 >= 1) t.p16 = formatInt(oddEnd ? 100 * q4 + q3 : 100 * q3 + q4, mc::p16.width());
    }
    return t;
}

// Works from the parameters as accepted in the dialog, not from the proposal, since the user may
// have changed them. It also updates the durations in `v` when %8 carries a middle part.
NewEndSlots newEndSlots(PlacementValues& v, int cycleLength) {
    const MacroParameters& m = v.parameters;
    long long timing = m.p8;
    if (v.middleAsked) {
        // 30519 splits into a middle duration of 3 and the timing 519, from which come 5 and 19
        // below. The totals must be computed anew before the slots that follow, because they
        // depend on this digit.
        v.d2 = static_cast<int>(timing / 10000);
        timing %= 10000;
        computeDurationAndOffset(v);
    }
    NewEndSlots s;
    s.hh = static_cast<int>(timing / 100);
    s.ll = static_cast<int>(timing % 100);
    s.hh2 = static_cast<int>(m.p13 / 100);
    s.ll2 = static_cast<int>(m.p13 % 100);
    // The low pair feeds the first slot and the high pair the second. With duration 4 and 20
    // slots, 19 gives 3, the very return slot that proposeTiming had reduced, and 5 gives 9.
    s.x1 = slotAfter(v.duration, s.ll, cycleLength);
    s.x2 = slotAfter(v.duration, s.hh, cycleLength);
    s.y1 = slotAfter(v.offset, s.ll2, cycleLength);
    s.y2 = slotAfter(v.offset, s.hh2, cycleLength);
    s.p15High = static_cast<int>(m.p15 / 100);
    s.p15Low = static_cast<int>(m.p15 % 100);
    s.p16High = static_cast<int>(m.p16 / 100);
    s.p16Low = static_cast<int>(m.p16 % 100);
    // For other records these four slots keep the values they were constructed with.
    if (isTwoTrainObject(v.record)) {
        s.z1 = slotAfter(v.duration, s.p15Low, cycleLength);
        s.z2 = slotAfter(v.duration, s.p15High, cycleLength);
        s.z3 = slotAfter(v.duration, s.p16Low, cycleLength);
        s.z4 = slotAfter(v.duration, s.p16High, cycleLength);
    }
    return s;
}

SourceLine composeMacroLine(const PlacementValues& v, MacroTailLayout layout) {
    // The file name is the name up to its first blank from column 6 on; a name whose fifth
    // character is blank keeps four.
    const std::string_view name = v.name.view();
    std::size_t length = RAIL_NAME_WIDTH;
    // The name is blank padded to its full width, so this character exists even for short names.
    // "Rail12  " gives a length of 6, and a name without a blank from here on keeps all its
    // characters.
    if (name[4] == ' ') {
        length = 4;
    } else {
        for (std::size_t c = 5; c < RAIL_NAME_WIDTH; ++c) {
            if (name[c] == ' ') {
                length = c;
                break;
            }
        }
    }
    SourceLine line;
    line.put(mc::path, formatMacroPath(macroFolderForKind(v.kind), name.substr(0, length)));
    line.put(mc::latitude, v.lat.view());
    line.put(mc::longitude, v.lon.view());
    line.put(mc::height, v.heightText);
    line.put(mc::scale, v.scaleText);
    line.put(mc::heading, v.headingText);
    // A copy, so the parameters cleared for the line stay unchanged in the caller's values.
    MacroParameters m = v.parameters;
    // Keeps a tilt still held in the values out of a line whose layout does not take it.
    if (layout == MacroTailLayout::B) m.p11 = 0.0;
    m.p12 = 0;
    putMacroTail(line, m, layout);
    return line;
}

}  // namespace quenda
