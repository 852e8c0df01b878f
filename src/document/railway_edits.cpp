#include "document/railway_edits.h"

#include <string>

#include "app/program.h"
#include "document/angle_text.h"
#include "document/rail_line_buffer.h"
#include "document/railway_reader.h"
#include "help/message_dialogs.h"
#include "map/click_editors.h"
#include "map/map_redraw.h"
#include "map/renderer.h"
#include "track/rail_catalogue.h"

namespace quenda {

const ShiftedField SHIFTED_FIELDS[4] = {
    {line_text::OBJECT_MACRO, false, macro_columns::longitude, macro_columns::latitude},
    {"", true, endpoint_columns::longitude, endpoint_columns::latitude},
    // the first line of a road, river or polygon block, and the block's reference point
    {"Area( b", false, area_columns::areaLon, area_columns::areaLat},
    {"RefPoint( 7", false, area_columns::refLon, area_columns::refLat},
};

namespace {

// The heights that a lift changes. An object's height is read and written F8.2 over columns 64-71,
// the blank column before its F7.2 included, so a height that has grown past F7.2 still reads back.
namespace lift_columns {
inline constexpr Field objectHeight{64, 71};
inline constexpr int OBJECT_HEIGHT_DECIMALS = 2;
inline constexpr Field endpointHeight = endpoint_columns::heightRead;   // F8.2, quarter metres
inline constexpr int ENDPOINT_HEIGHT_DECIMALS = endpoint_columns::HEIGHT_DECIMALS;
inline constexpr float QUARTER_METRES_PER_METRE = 4.0f;
}  // namespace lift_columns

// Objects that stand on the ground whatever the railway's height: switch towers and villages
// (columns 1-21 of their Macro line).
inline constexpr std::string_view SWITCH_TOWER_LEAD = "Macro( ..\\Moving\\Swit";
inline constexpr std::string_view VILLAGE_LEAD = "Macro( ..\\Details\\Vil";

// The fields of a global change. Every line beginning "Macro" is looked at.
namespace global_change_columns {
inline constexpr std::string_view MACRO_LEAD = "Macro";
inline constexpr Field macroTrains[2] = {macro_columns::p7, macro_columns::p14};
inline constexpr Field endpointTrains[2] = {endpoint_columns::primaryTrain, endpoint_columns::secondaryTrain};
inline constexpr Field visibility{110, 114};   // the last five columns of %10
}  // namespace global_change_columns
// Catalogue kinds whose Macro lines carry train numbers: moving objects and highways.
inline constexpr int FIRST_TRAIN_KIND = MOVING_KIND_OFFSET;

// Button order of the shift dialogs: 10, 1 and 0.1 seconds to the west (north), then 0.1, 1 and 10
// seconds to the east (south).
constexpr double SHIFT_AMOUNTS[shift_dialog::LAST_AMOUNT - shift_dialog::FIRST_AMOUNT + 1] = {
    -SHIFT_TEN_SECONDS, -SHIFT_ONE_SECOND, -SHIFT_TENTH_SECOND,
    SHIFT_TENTH_SECOND, SHIFT_ONE_SECOND,  SHIFT_TEN_SECONDS};

bool isShiftedKind(const ShiftedField& kind, const SourceLine& line) {
    return kind.endpoint ? isEndpointLine(line) : line.startsWith(kind.lead);
}

// Texts inside the program are Latin-1.
struct Message {
    const char* english;
    const char* german;
};

const char* inLanguage(const Program& p, const Message& m) { return showsGerman(p.platform) ? m.german : m.english; }

// The kinds of line that hold places a shift does not move, as the message after a shift names
// them; a kind is named when the railway holds it.
struct UnmovedKind {
    std::string_view lead;
    Message name;
};
constexpr UnmovedKind UNMOVED_KINDS[] = {
    {directive_text::MARKER, {"markers", "Marken"}},
    {directive_text::TRIG_POINT, {"trigonometrical points", "trigonometrische Punkte"}},
    {directive_text::BITMAP, {"background bitmaps", "Hintergrundbilder"}},
    {directive_text::FLATTEN, {"flatten areas", "Einebnungsfl\xe4" "chen"}},
    {click_lead::ELEVATION_START, {"elevation areas", "H\xf6henfl\xe4" "chen"}},
    {line_text::INACTIVE_MACRO_LEAD, {"inactive objects", "inaktive Objekte"}},
    {"\t", {"indented object blocks", "einger\xfc" "ckte Objektbl\xf6" "cke"}},
};
constexpr Message UNMOVED_INTRO{"Not moved by the shift: the scenery limits", "Nicht verschoben: die Szeneriegrenzen"};

void sayWhatStays(const Program& p) {
    bool held[std::size(UNMOVED_KINDS)] = {};
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        const SourceLine& line = p.lines.line(n);
        for (std::size_t k = 0; k < std::size(UNMOVED_KINDS); ++k)
            if (!held[k] && line.startsWith(UNMOVED_KINDS[k].lead)) held[k] = true;
    }
    std::string text = inLanguage(p, UNMOVED_INTRO);
    for (std::size_t k = 0; k < std::size(UNMOVED_KINDS); ++k)
        if (held[k]) text += std::string(", ") + inLanguage(p, UNMOVED_KINDS[k].name);
    p.platform.writeMessageLine(MESSAGE_WINDOW, text + ".");
}

// After a lift: how many objects it brought to height 0.00, which later lifts leave on the ground.
void sayGrounded(const Program& p, int objects) {
    if (objects == 0) return;
    const bool one = objects == 1;
    const std::string count = std::to_string(objects);
    p.platform.writeMessageLine(
        MESSAGE_WINDOW,
        showsGerman(p.platform)
            ? count + (one ? " Objekt steht jetzt auf H\xf6he 0.00; sp\xe4teres Anheben oder Absenken "
                             "l\xe4sst es dort."
                           : " Objekte stehen jetzt auf H\xf6he 0.00; sp\xe4teres Anheben oder Absenken "
                             "l\xe4sst sie dort.")
            : count + (one ? " object now stands at height 0.00; later lifts leave it there."
                           : " objects now stand at height 0.00; later lifts leave them there."));
}

void runPassAndRedraw(Program& p) {
    runTempRailwayPass(p);
    refreshMap(p);
}

void shiftAskingAmount(Program& p, int dialogId, ShiftAxis axis) {
    Dialog dialog = p.platform.loadDialog(dialogId);
    for (int id = shift_dialog::FIRST_AMOUNT; id <= shift_dialog::LAST_AMOUNT; ++id) setControlFlag(dialog, id, false);
    setControlFlag(dialog, shift_dialog::NO_SHIFT, true);
    const int button = p.platform.runDialog(dialog);
    if (button == BUTTON_CANCEL || button == DIALOG_NOT_SHOWN) return;
    double radians = 0.0;
    for (int id = shift_dialog::FIRST_AMOUNT; id <= shift_dialog::LAST_AMOUNT; ++id) {
        if (getControlFlag(dialog, id)) radians = shiftForButton(axis, id);
    }
    if (radians == 0.0) return;
    shiftRailway(p, axis, radians);
}

void replaceField(SourceLine& line, Field field, std::string_view from, std::string_view to) {
    if (line.columns(field) == from) line.put(field, to);
}

// True for a Macro line of an object in the catalogue whose kind carries train numbers. A line
// without a folder backslash names no object and is passed over.
bool carriesTrainNumbers(const Program& p, const SourceLine& line) {
    std::optional<RailName> name = macroObjectName(line);
    if (!name) return false;
    const int record = findRailType(p, name->view());
    return record >= 1 && p.catalogue.record(record).kind >= FIRST_TRAIN_KIND;
}

}  // namespace

double shiftForButton(ShiftAxis axis, int button) {
    if (button < shift_dialog::FIRST_AMOUNT || button > shift_dialog::LAST_AMOUNT) return 0.0;
    const double amount = SHIFT_AMOUNTS[button - shift_dialog::FIRST_AMOUNT];
    // The north-south dialog offers north first, where the west-east dialog offers west.
    return axis == ShiftAxis::NorthSouth ? -amount : amount;
}

void shiftRailwayWestEast(Program& p) { shiftAskingAmount(p, DIALOG_SHIFT_WEST_EAST, ShiftAxis::WestEast); }

void shiftRailwayNorthSouth(Program& p) { shiftAskingAmount(p, DIALOG_SHIFT_NORTH_SOUTH, ShiftAxis::NorthSouth); }

void shiftRailway(Program& p, ShiftAxis axis, double radians) {
    // The damaged lines that the shift and its redraw meet are counted in one message line.
    CountUnreadableLines counting(p);
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        SourceLine& line = p.lines.line(n);
        noteReadingLine(p, n);
        for (const ShiftedField& kind : SHIFTED_FIELDS) {
            if (!isShiftedKind(kind, line)) continue;
            const Field field = axis == ShiftAxis::WestEast ? kind.longitude : kind.latitude;
            // Read from a copy: the reader moves a misplaced minus within its text, and a field that
            // cannot be read stays exactly as it is rather than becoming 0 degrees. It is counted
            // as every angle text of a line that cannot be read is.
            AngleText text(line.columns(field));
            std::optional<double> value = readAngleText(text);
            if (value) {
                line.put(field, formatAngleText(*value + radians).view());
            } else {
                reportUnreadableNumber(p);
            }
        }
    }
    runPassAndRedraw(p);
    sayWhatStays(p);
}

void liftRailwayUp(Program& p) { liftRailway(p, LIFT_STEP); }

void liftRailwayDown(Program& p) { liftRailway(p, -LIFT_STEP); }

void liftRailway(Program& p, float step) {
    using namespace lift_columns;
    // A height that cannot be read leaves its line as it is; such lines are counted in one message
    // line.
    CountUnreadableLines counting(p);
    int grounded = 0;
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        SourceLine& line = p.lines.line(n);
        noteReadingLine(p, n);
        if (isEndpointLine(line)) {
            std::optional<double> height = readFixedField(line, endpointHeight, ENDPOINT_HEIGHT_DECIMALS);
            if (height) {
                putFixedField(line, endpointHeight, *height + QUARTER_METRES_PER_METRE * step,
                              ENDPOINT_HEIGHT_DECIMALS);
            } else {
                reportUnreadableNumber(p);
            }
        } else if (isMacroLine(line) && !line.startsWith(SWITCH_TOWER_LEAD) && !line.startsWith(VILLAGE_LEAD)) {
            // An object on the ground (height 0.0) stays there.
            std::optional<double> height = readFixedField(line, objectHeight, OBJECT_HEIGHT_DECIMALS);
            if (!height) {
                reportUnreadableNumber(p);
            } else if (*height != 0.0) {
                putFixedField(line, objectHeight, *height + step, OBJECT_HEIGHT_DECIMALS);
                // Written at two decimals, a height near the ground becomes 0.00 and stays there.
                if (readFixedField(line, objectHeight, OBJECT_HEIGHT_DECIMALS) == 0.0) ++grounded;
            }
        }
    }
    runTempRailwayPass(p);
    sayGrounded(p, grounded);
}

void applyGlobalChange(Program& p) {
    const int button = runNoticeDialog(p, DIALOG_GLOBAL_CHANGE);
    GlobalChangeField field;
    if (button == global_change_dialog::TRAIN_NUMBER) {
        field = GlobalChangeField::TrainNumber;
    } else if (button == global_change_dialog::VISIBILITY) {
        field = GlobalChangeField::Visibility;
    } else {
        return;
    }
    std::optional<ValueChange> change = askOldAndNewValue(p);
    if (!change) return;
    changeEverywhere(p, field, *change);
}

std::optional<ValueChange> askOldAndNewValue(Program& p) {
    using namespace change_values_dialog;
    Dialog dialog = p.platform.loadDialog(DIALOG_CHANGE_VALUES);
    setControlText(dialog, OLD_VALUE, PRESET);
    setControlText(dialog, NEW_VALUE, PRESET);
    // Cancel and the close box change nothing.
    if (p.platform.runDialog(dialog) != BUTTON_OK) return std::nullopt;
    std::optional<long long> oldValue = readTypedInt(getControlText(dialog, OLD_VALUE), VALUE_WIDTH);
    std::optional<long long> newValue = readTypedInt(getControlText(dialog, NEW_VALUE), VALUE_WIDTH);
    if (!oldValue || !newValue) {
        reportUnreadableNumber(p);
        return std::nullopt;
    }
    return ValueChange{*oldValue, *newValue};
}

void changeEverywhere(Program& p, GlobalChangeField field, const ValueChange& change) {
    using namespace global_change_columns;
    const std::string from = formatInt(change.oldValue, change_values_dialog::VALUE_WIDTH);
    const std::string to = formatInt(change.newValue, change_values_dialog::VALUE_WIDTH);
    for (int n = 1; n <= p.lines.lineCount; ++n) {
        SourceLine& line = p.lines.line(n);
        const bool macro = line.startsWith(MACRO_LEAD);
        if (field == GlobalChangeField::Visibility) {
            if (macro) replaceField(line, visibility, from, to);
        } else if (macro) {
            if (carriesTrainNumbers(p, line)) {
                for (Field train : macroTrains) replaceField(line, train, from, to);
            }
        } else if (isEndpointLine(line)) {
            for (Field train : endpointTrains) replaceField(line, train, from, to);
        }
    }
    runPassAndRedraw(p);
}

}  // namespace quenda
