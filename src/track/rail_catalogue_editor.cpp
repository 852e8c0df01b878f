#include "track/rail_catalogue_editor.h"

#include <array>
#include <optional>
#include <string>

#include "app/program.h"
#include "help/message_dialogs.h"
#include "track/rail_catalogue.h"

namespace quenda {

namespace {

// Controls of the record chooser.
constexpr int CHOOSER_NAME = 1002;
constexpr int CHOOSER_MODIFY = 1003;
constexpr int CHOOSER_NEXT = 1004;
constexpr int CHOOSER_EXIT = 1005;
constexpr int CHOOSER_PREVIOUS = 1006;
constexpr int CHOOSER_FIRST_FREE = 1007;
constexpr int CHOOSER_HELP = 1008;
constexpr int CHOOSER_CANCEL = 1009;
constexpr int CHOOSER_USER_RANGE = 1010;

// Controls shared by the record dialogs.
constexpr int RECORD_NAME = 1002;
constexpr int KIND_MOVING = 1012;
constexpr int KIND_HIGHWAY_BUTTON = 1021;
constexpr int FIRST_END_COUNT_BUTTON = 1003;
constexpr std::array<int, 5> END_FIELDS{1013, 1014, 1015, 1016, 1017};   // east, north, angle, height, rails
constexpr std::array<int, SLOT_SEQUENCES> SLOT_FIELDS{1002, 1013, 1014};

constexpr std::array<int, MAX_RAIL_ENDS> END_DIALOGS{DIALOG_RAIL_FIRST_END, DIALOG_RAIL_SECOND_END,
                                                     DIALOG_RAIL_THIRD_END, DIALOG_RAIL_FOURTH_END};

// The kind buttons of dialog 109 and their static codes.
struct KindButton {
    int control;
    int kind;
};
constexpr std::array<KindButton, 9> KIND_BUTTONS{{{1003, KIND_STRAIGHT},
                                                  {1004, KIND_CURVE},
                                                  {1005, KIND_SWITCH},
                                                  {1006, KIND_CROSSING},
                                                  {1007, KIND_STATION},
                                                  {1008, KIND_BRIDGE},
                                                  {1009, KIND_BARRIER},
                                                  {1010, KIND_OTHER},
                                                  {KIND_HIGHWAY_BUTTON, KIND_HIGHWAY}}};

// An end passes when its angle or its rail count is one of these.
constexpr int LAST_END_HEADING = 359;
constexpr int MIN_END_RAILS = 1;
constexpr int MAX_END_RAILS = 4;

// Number fields show I6 followed by 10 blanks and are read back over all 16 characters.
constexpr int NUMBER_SHOWN_WIDTH = 6;
constexpr int NUMBER_FIELD_WIDTH = 16;
constexpr int NAME_FIELD_WIDTH = 16;

std::string numberText(int value) {
    return padRight(formatInt(value, NUMBER_SHOWN_WIDTH), NUMBER_FIELD_WIDTH);
}

enum class Step { Done, Abandoned, Unreadable };

// One number field read back: the value, or why it cannot be stored.
struct TypedNumber {
    std::optional<long long> value;   // nothing: unreadable
    bool fits() const { return value && fitsRailValue(*value); }
};

TypedNumber readNumber(const Dialog& d, int control) {
    return {readTypedInt(getControlText(d, control), NUMBER_FIELD_WIDTH)};
}

void showInvalidParameter(const Program& p) {
    runNoticeDialog(p, DIALOG_RAIL_PARAMETER_INVALID);
}

Dialog recordDialog(const Program& p, int id, const RailType& type) {
    Dialog d = p.platform.loadDialog(id);
    setControlText(d, RECORD_NAME, type.name.view());
    setControlFlag(d, RECORD_NAME, false, PART_ENABLED);
    return d;
}

// Dialog 109: the kind, and whether moving trains are supported (a highway never counts as moving).
struct KindChoice {
    int kind;
    bool moving;
};
std::optional<KindChoice> askKind(Program& p, const RailType& type) {
    Dialog d = recordDialog(p, DIALOG_RAIL_KIND, type);
    setControlFlag(d, KIND_MOVING, false);
    int button = p.platform.runDialog(d);
    bool moving = getControlFlag(d, KIND_MOVING);
    for (const KindButton& b : KIND_BUTTONS) {
        if (b.control != button) continue;
        if (b.kind == KIND_HIGHWAY) return KindChoice{KIND_HIGHWAY, false};
        return KindChoice{moving ? b.kind + MOVING_KIND_OFFSET : b.kind, moving};
    }
    return std::nullopt;
}

// Dialog 110: the number of ends.
std::optional<int> askEndCount(Program& p, const RailType& type) {
    Dialog d = recordDialog(p, DIALOG_RAIL_END_COUNT, type);
    int button = p.platform.runDialog(d);
    int count = button - FIRST_END_COUNT_BUTTON + 1;
    if (count < 1 || count > MAX_RAIL_ENDS) return std::nullopt;
    return count;
}

// One end dialog, again until the end passes: its angle lies in 0 to 359 or its rail count in 1
// to 4, and every value fits its field.
Step editEnd(Program& p, RailType& type, std::size_t end) {
    std::array<std::optional<std::string>, END_FIELDS.size()> retyped;   // shown again as typed
    if (type.kind == KIND_HIGHWAY) type.endRails[end] = HIGHWAY_END_RAILS;
    for (;;) {
        std::array<int*, END_FIELDS.size()> values{&type.endEast[end], &type.endNorth[end], &type.endHeading[end],
                                                   &type.endHeight[end], &type.endRails[end]};
        Dialog d = recordDialog(p, END_DIALOGS[end], type);
        for (std::size_t f = 0; f < END_FIELDS.size(); ++f)
            setControlText(d, END_FIELDS[f], retyped[f] ? *retyped[f] : numberText(*values[f]));
        if (p.platform.runDialog(d) != BUTTON_OK) return Step::Abandoned;

        bool allFit = true;
        for (std::size_t f = 0; f < END_FIELDS.size(); ++f) {
            TypedNumber typed = readNumber(d, END_FIELDS[f]);
            if (!typed.value) return Step::Unreadable;
            retyped[f].reset();
            if (typed.fits()) {
                *values[f] = static_cast<int>(*typed.value);
            } else {
                retyped[f] = getControlText(d, END_FIELDS[f]);
                allFit = false;
            }
        }
        bool angleValid = type.endHeading[end] >= 0 && type.endHeading[end] <= LAST_END_HEADING;
        bool railsValid = type.endRails[end] >= MIN_END_RAILS && type.endRails[end] <= MAX_END_RAILS;
        if (allFit && (angleValid || railsValid)) return Step::Done;
        showInvalidParameter(p);
    }
}

// Dialog 116: the three time-slot durations; no range beyond their fields.
Step editSlots(Program& p, RailType& type) {
    std::array<std::optional<std::string>, SLOT_SEQUENCES> retyped;
    for (;;) {
        Dialog d = p.platform.loadDialog(DIALOG_RAIL_TIME_SLOTS);
        for (std::size_t s = 0; s < SLOT_SEQUENCES; ++s)
            setControlText(d, SLOT_FIELDS[s], retyped[s] ? *retyped[s] : numberText(type.slotDuration[s]));
        if (p.platform.runDialog(d) != BUTTON_OK) return Step::Abandoned;
        bool allFit = true;
        for (std::size_t s = 0; s < SLOT_SEQUENCES; ++s) {
            TypedNumber typed = readNumber(d, SLOT_FIELDS[s]);
            if (!typed.value) return Step::Unreadable;
            retyped[s].reset();
            if (typed.fits()) {
                type.slotDuration[s] = static_cast<int>(*typed.value);
            } else {
                retyped[s] = getControlText(d, SLOT_FIELDS[s]);
                allFit = false;
            }
        }
        if (allFit) return Step::Done;
        showInvalidParameter(p);
    }
}

// The record dialogs after "Modify this", on a copy of the record: the catalogue gets the copy only
// when every dialog came through, so a number that cannot be read, or a dialog closed without one
// of its buttons, leaves the whole record as it was.
Step modifyRecord(Program& p, int number, const RailName& name) {
    RailType type = p.catalogue.record(number);
    type.name = name;
    std::optional<KindChoice> kind = askKind(p, type);
    if (!kind) return Step::Abandoned;
    type.kind = kind->kind;
    std::optional<int> ends = askEndCount(p, type);
    if (!ends) return Step::Abandoned;
    type.endCount = *ends;
    for (std::size_t end = 0; end < static_cast<std::size_t>(type.endCount); ++end)
        if (Step s = editEnd(p, type, end); s != Step::Done) return s;
    if (kind->moving)
        if (Step s = editSlots(p, type); s != Step::Done) return s;
    p.catalogue.editRecord(number) = type;
    return Step::Done;
}

// The first free record for a new object: the user range first, so that the object is saved in
// "Userrail.geo" and shipped updates of "Rail.geo" keep reaching the shipped records; then the
// shipped range, never at a record the program singles out; the last record when none is free.
int firstFreeRecord(const RailCatalogue& c) {
    for (int n = FIRST_USER_RAIL_TYPE; n <= MAX_RAIL_TYPES; ++n)
        if (c.record(n).isFree()) return n;
    for (int n = 1; n <= SHIPPED_RAIL_TYPES; ++n)
        if (c.record(n).isFree() && !isSingledOutRecord(n)) return n;
    return MAX_RAIL_TYPES;
}

}  // namespace

void editRailCatalogueRecords(Program& p) {
    int current = 1;
    for (bool editing = true; editing;) {
        Dialog d = p.platform.loadDialog(DIALOG_RAIL_RECORD_CHOOSER);
        setControlText(d, CHOOSER_NAME, padRight(p.catalogue.record(current).name.view(), NAME_FIELD_WIDTH));
        switch (p.platform.runDialog(d)) {
        case CHOOSER_MODIFY:
            if (modifyRecord(p, current, RailName(getControlText(d, CHOOSER_NAME))) == Step::Unreadable) {
                reportUnreadableNumber(p);
                editing = false;
            }
            break;
        case CHOOSER_NEXT:
            if (current < MAX_RAIL_TYPES) ++current;
            break;
        case CHOOSER_PREVIOUS:
            if (current > 1) --current;
            break;
        case CHOOSER_FIRST_FREE:
            current = firstFreeRecord(p.catalogue);
            break;
        case CHOOSER_USER_RANGE:
            current = FIRST_USER_RAIL_TYPE;
            break;
        case CHOOSER_HELP: {
            runNoticeDialog(p, DIALOG_RAIL_EDITOR_HELP);
            break;
        }
        case CHOOSER_EXIT:
        case CHOOSER_CANCEL:
        default:   // the close box and Escape end the editor like "Exit"
            editing = false;
            break;
        }
    }
    p.catalogue.rebuildIndex();
}

void editRailCatalogue(Program& p) {
    // After a read that stopped early or found renumbered lines, memory does not hold what the
    // files hold, and writing it back would wipe records that were never read.
    if (readRailCatalogue(p) != CatalogueRead::Complete) return;
    editRailCatalogueRecords(p);
    writeRailCatalogue(p);
}

int findRailTypeOrAsk(Program& p, std::string_view name8) {
    RailName name(name8);
    for (;;) {
        int found = findRailType(p, name.view());
        if (found != -1) return found;
        Dialog d = p.platform.loadDialog(DIALOG_UNKNOWN_RAIL);
        setControlText(d, UNKNOWN_RAIL_NAME_FIELD, name.view());
        if (p.platform.runDialog(d) != UNKNOWN_RAIL_ENTER_NOW) return -1;
        editRailCatalogueRecords(p);
        writeRailCatalogue(p);
    }
}

}  // namespace quenda
