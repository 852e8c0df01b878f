// The editor of a placed object: its Macro line's own texts shown in the object's property dialog,
// written back into the line, and the object's endpoint lines moved and retimed to follow it.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "app/program.h"
#include "document/angle_text.h"
#include "document/railway_reader.h"
#include "help/help_pages.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "platform/fixed_field.h"
#include "track/endpoint_table.h"
#include "track/new_ends.h"
#include "track/placed_object_lines.h"
#include "track/placed_objects.h"
#include "track/property_dialogs.h"

namespace quenda {

namespace {

namespace pc = property_controls;
namespace mc = macro_columns;
namespace ec = endpoint_columns;

inline constexpr int DIALOG_EDIT_UNLISTED = 180;   // no record, or a kind without a dialog of its own
inline constexpr int DIALOG_EDIT_HELP = 182;
inline constexpr int BUTTON_HELP = pc::BUTTON_DOCUMENTATION;
inline constexpr int BUTTON_ACTIVATE_ENDPOINTS = 1021;   // dialog 180 only

// The editor shows the folder and name part of the path, and %12, besides the placing controls.
inline constexpr Field NAME_COLUMNS{8, 31};
inline constexpr int P12_CONTROL = 1028;
// The object's path is read again after the change; its "\" must stand in these columns.
inline constexpr int LAST_NAME_SLASH_COLUMN = 29;
inline constexpr std::string_view UNKNOWN_RAIL = "Unknown rail";
inline constexpr std::string_view UNKNOWN_RAIL_GERMAN = "Unbekanntes Gleis";

inline constexpr int TILT_READ_DECIMALS = 3;   // %11, F7.3
inline constexpr int TILT_QUARTERS = 4;

bool has(const Dialog& d, int control) { return d.resource() && d.resource()->control(control); }

// The catalogue record of the object in line `line`, 0 or -1 when there is none.
int recordOf(const Program& p, const SourceLine& line) {
    std::optional<RailName> name = placedObjectName(line);
    return name ? findRailType(p, name->view()) : -1;
}

// The dialog of the object: the placing dialog of its kind, or dialog 180 for an object without a
// record and for the kinds that have no dialog of their own.
int editorDialog(const Program& p, int record, std::string_view name) {
    if (record < 1) return DIALOG_EDIT_UNLISTED;
    const RailType& type = p.catalogue.record(record);
    // Every kind from 1 up has a row of its own, but 10 and a bridge of one or three ends.
    const bool listed = type.kind >= FIRST_RAIL_KIND && type.kind != MOVING_KIND_OFFSET &&
                        (type.kind != KIND_BRIDGE || type.endCount == 2 || type.endCount == 4);
    if (!listed) return DIALOG_EDIT_UNLISTED;
    return choosePropertyDialog(type.kind, type.endCount, record, name, type.endRails[0]);
}

// The dialog shows the line's own texts, every field editable.
void fillEditor(Dialog& d, const SourceLine& line) {
    auto text = [&](Field f) { return std::string(line.columns(f)); };
    const PropertyDialogTexts t = propertyTextsOfMacroLine(line, {}, MacroTailLayout::A);
    fillPropertyDialog(d, t);
    for (int control : {pc::NAME, pc::LAT, pc::LON}) setControlFlag(d, control, true, PART_ENABLED);
    setControlText(d, pc::NAME, text(NAME_COLUMNS));
    if (has(d, P12_CONTROL)) setControlText(d, P12_CONTROL, text(mc::layout_a::p12));
}

// A control's text for its columns: as typed, or without its surrounding blanks when only that
// fits. Nothing when even that is too long.
std::optional<std::string> columnText(std::string_view typed, Field f) {
    if (static_cast<int>(typed.size()) <= f.width()) return std::string(typed);
    std::string trimmed = trimRight(typed);
    trimmed.erase(0, std::min(trimmed.find_first_not_of(' '), trimmed.size()));
    if (static_cast<int>(trimmed.size()) > f.width()) return std::nullopt;
    return trimmed;
}

enum class ReadBack { Done, BadCoordinate, BadNumber };

// The line with the dialog's texts in their columns. The numbers are checked by the placing
// dialogs' own reader; a coordinate must be valid once normalised.
ReadBack changedLine(const Dialog& d, int kind, SourceLine& line, std::string& badText) {
    SourceLine changed = line;
    for (auto [control, field] : {std::pair{pc::LAT, mc::latitude}, std::pair{pc::LON, mc::longitude}}) {
        std::optional<AngleText> angle = readTypedCoordinate(getControlText(d, control));
        if (!angle) {
            badText = getControlText(d, control);
            return ReadBack::BadCoordinate;
        }
        changed.put(field, angle->view());
    }
    PlacementValues values;
    PropertyReadRules rules;
    rules.readTilt = kind == KIND_CURVE + MOVING_KIND_OFFSET;
    if (!readPropertyDialog(d, rules, values)) return ReadBack::BadNumber;
    std::optional<std::string> name = columnText(getControlText(d, pc::NAME), NAME_COLUMNS);
    if (!name) return ReadBack::BadNumber;
    changed.put(NAME_COLUMNS, *name);
    for (const MacroLineControl& c : MACRO_LINE_CONTROLS) {
        if (c.control == pc::LAT || c.control == pc::LON) continue;
        if (!has(d, c.control)) continue;   // a parameter the dialog does not show stays as it stands
        std::optional<std::string> text = columnText(getControlText(d, c.control), c.columns);
        if (!text) return ReadBack::BadNumber;
        changed.put(c.columns, *text);
    }
    line = changed;
    return ReadBack::Done;
}

// ---- the endpoint lines follow the object -------------------------------------------------------

// The record of the object in `line`, a moving curve's end heights changed by its tilt; the
// tilt rounds as at placing: the nearest whole number, halves away from zero.
RailType tiltedRecord(const Program& p, int record, const SourceLine& line) {
    RailType type = p.catalogue.record(record);
    if (type.kind != KIND_CURVE + MOVING_KIND_OFFSET) return type;
    const double dx = type.endEast[1] - type.endEast[0];
    const double a = readFixedField(line, mc::layout_a::p11, TILT_READ_DECIMALS).value_or(0.0);
    const int tilt = static_cast<int>(std::lround(dx * std::sin(a / DEGREES_PER_RADIAN) / TILT_QUARTERS));
    type.endHeight[0] -= 2 * tilt;
    type.endHeight[1] += 2 * tilt;
    return type;
}

// The values of the placing, from the Macro line's parameters, for the placing's own rules.
PlacementValues placedValues(const RailType& type, int record, const MacroParameters& m) {
    PlacementValues v;
    v.name = type.name;
    v.record = record;
    v.kind = type.kind;
    v.parameters = m;
    v.d1 = type.slotDuration[0];
    v.d2 = type.slotDuration[1];
    v.d3 = type.slotDuration[2];
    v.middleAsked = v.d2 == -1;   // the middle duration is read from %8 again
    computeDurationAndOffset(v);
    return v;
}

// The parameters of the Macro line that time and place the object's ends; nothing when one of
// them cannot be read.
std::optional<MacroParameters> placedParameters(const SourceLine& line) {
    std::array<std::optional<long long>, 7> read = {
        readIntField(line, mc::p7),  readIntField(line, mc::p8),  readIntField(line, mc::p9),
        readIntField(line, mc::p13), readIntField(line, mc::p14), readIntField(line, mc::p15),
        readIntField(line, mc::p16)};
    if (std::any_of(read.begin(), read.end(), [](const auto& v) { return !v; })) return std::nullopt;
    MacroParameters placed;
    placed.p7 = *read[0], placed.p8 = *read[1], placed.p9 = *read[2];
    placed.p13 = *read[3], placed.p14 = *read[4], placed.p15 = *read[5], placed.p16 = *read[6];
    return placed;
}

// The endpoint line with its primary and secondary slots and trains exchanged, as "Exchange" in
// the endpoint dialog writes them.
SourceLine withTrainsExchanged(SourceLine line) {
    for (auto [primary, secondary] : {std::pair{ec::primaryStartSlot, ec::secondaryStartSlot},
                                      std::pair{ec::primaryReturnSlot, ec::secondaryReturnSlot},
                                      std::pair{ec::primaryTrain, ec::secondaryTrain}}) {
        const long long primaryValue = readIntField(line, primary).value_or(0);
        putIntField(line, primary, readIntField(line, secondary).value_or(0));
        putIntField(line, secondary, primaryValue);
    }
    return line;
}

// True when the endpoint line carries the slots and trains of `n`.
bool carriesTrainsOf(const SourceLine& line, const NewEndpoint& n) {
    auto holds = [&](Field f, long long value) { return readIntField(line, f) == value; };
    return holds(ec::primaryStartSlot, n.primaryStartSlot) && holds(ec::primaryReturnSlot, n.primaryReturnSlot) &&
           holds(ec::primaryTrain, n.primaryTrain) && holds(ec::secondaryStartSlot, n.secondaryStartSlot) &&
           holds(ec::secondaryReturnSlot, n.secondaryReturnSlot) && holds(ec::secondaryTrain, n.secondaryTrain);
}

// End `e` by the placing's rule, the ends before it taken in order. Laid down freely, an object's
// ends name no parent line (nor do they once the endpoint it was attached at is deleted). The
// objects with one train per end give end 1 no train when they were attached at end 3 and %14 is
// 0; the line tells that only by the train end 1 carries now, whether a parent is named or not.
NewEndpoint placedEnd(NewEndsContext c, const SourceLine& own, int e) {
    c.layDown = readIntField(own, ec::parentEndpointLine).value_or(0) == 0;
    if (e == 1 && isOneTrainPerEndObject(c.values->record) && c.values->parameters.p14 == 0 &&
        readIntField(own, ec::primaryTrain).value_or(-1) == 0) {
        c.layDown = false;
        c.chosenEnd = 3;
    }
    return newEndValuesInOrder(c, e);
}

// Moves, lifts and retimes the object's own endpoint lines above Macro line `macroLine` by its
// new texts (`before`: the line as it stood), as the placing would have written them. The ends
// move only when the object's place, heading or name changed. Stops, leaving the lines it did not
// reach, at the first text it cannot read.
void endpointsFollow(Program& p, int macroLine, const SourceLine& before) {
    const SourceLine line = p.lines.line(macroLine);
    // A path whose folder ends beyond its columns names no object: nothing follows, and nothing
    // is said.
    std::optional<RailName> name = placedObjectName(line, LAST_NAME_SLASH_COLUMN);
    if (!name) return;
    const int record = findRailType(p, name->view());
    if (record < 1) {
        p.platform.writeMessageLine(MESSAGE_WINDOW,
                                    std::string(showsGerman(p.platform) ? UNKNOWN_RAIL_GERMAN : UNKNOWN_RAIL));
        p.platform.activateWindow(MAP_WINDOW);
        return;
    }
    const RailType type = tiltedRecord(p, record, line);
    // The object as it stood: which of its ends had their height from its record.
    const int recordBefore = recordOf(p, before);
    const std::optional<RailType> typeBefore =
        recordBefore >= 1 ? std::optional<RailType>(tiltedRecord(p, recordBefore, before)) : std::nullopt;

    AngleText latText(line.columns(mc::latitude));
    AngleText lonText(line.columns(mc::longitude));
    std::optional<double> lat = readAngleText(latText);
    std::optional<double> lon = readAngleText(lonText);
    std::optional<float> heading = parseRealField(line.columns(mc::heading));
    std::optional<float> height = parseRealField(line.columns(mc::height));
    if (!lat || !lon || !heading || !height) return;

    std::optional<MacroParameters> placed = placedParameters(line);
    if (!placed) return;

    const bool moving = isMovingKind(type.kind);
    PlacementValues values = placedValues(type, record, *placed);
    NewEndsContext context;
    context.type = &type;
    context.values = &values;
    context.moving = moving;
    if (moving) context.slots = newEndSlots(values, p.options.cycleLength);
    // A moving object's end without a height of its own lies where the placing put it; one that
    // loses the height its record gave it lies at the side height a placing gives such an end.
    setEndHeightsOfPlacement(context, p.defaults.northHeight, p.defaults.southHeight);
    // The object as it stood, with its parameters as they stood.
    NewEndsContext contextBefore = context;
    std::optional<PlacementValues> valuesBefore;
    if (typeBefore) {
        contextBefore.type = &*typeBefore;
        if (std::optional<MacroParameters> placedBefore = placedParameters(before)) {
            valuesBefore = placedValues(*typeBefore, recordBefore, *placedBefore);
            contextBefore.values = &*valuesBefore;
            contextBefore.moving = isMovingKind(typeBefore->kind);
            if (contextBefore.moving) contextBefore.slots = newEndSlots(*valuesBefore, p.options.cycleLength);
        }
    }

    auto sameColumns = [&](Field f) { return line.columns(f) == before.columns(f); };
    const bool moved = !sameColumns(mc::latitude) || !sameColumns(mc::longitude) || !sameColumns(mc::heading) ||
                       placedObjectName(before) != placedObjectName(line);
    // In a 3-D railway the ends sit above the object's height.
    const double lift = p.options.is3D ? QUARTER_METRES_PER_METRE_3D * *height : 0.0;
    const double liftBefore =
        p.options.is3D ? QUARTER_METRES_PER_METRE_3D * parseRealField(before.columns(mc::height)).value_or(*height) : 0.0;

    const double h = degreesToRadians(*heading);
    // Only the object's own endpoint lines follow it: those the other commands take as its own.
    const int ownLines = ownEndpointLineCount(p, macroLine);
    for (int k = macroLine - 1; k >= macroLine - ownLines; --k) {
        SourceLine& own = p.lines.line(k);
        const int e = static_cast<int>(readIntField(own, ec::objectEnd).value_or(0));
        // An end the object's record does not have keeps its line.
        if (e < 1 || e > std::min(type.endCount, MAX_RAIL_ENDS)) continue;
        const std::size_t i = static_cast<std::size_t>(e - 1);
        if (moved) {
            const GeoRadians at = endFromReference({*lat, *lon}, type.endEast[i], type.endNorth[i], h);
            own.put(ec::latitude, formatAngleText(at.lat).view());
            own.put(ec::longitude, formatAngleText(at.lon).view());
            putFixedField(own, ec::heading, endHeadingOf(type, e, *heading), ec::HEADING_WRITE_DECIMALS);
        }
        // An end whose trains the endpoint dialog exchanged, after the object was placed as it
        // stood, keeps them exchanged: it is retimed the same way round.
        const SourceLine exchangedOwn = withTrainsExchanged(own);
        const bool exchanged = moving && contextBefore.moving &&
                               !carriesTrainsOf(own, placedEnd(contextBefore, own, e)) &&
                               carriesTrainsOf(exchangedOwn, placedEnd(contextBefore, exchangedOwn, e));
        const NewEndpoint n = placedEnd(context, exchanged ? exchangedOwn : own, e);
        const bool heightFromRecordBefore = typeBefore && e <= typeBefore->endCount &&
                                            placedEnd(contextBefore, own, e).alternativeHeight != 0;
        if (n.alternativeHeight != 0 || !moving || heightFromRecordBefore) {
            putEndpointHeight(own, (n.alternativeHeight != 0 ? n.alternativeHeight : n.height) + lift);
        } else if (std::optional<double> kept = readFixedField(own, ec::heightRead, ec::HEIGHT_DECIMALS)) {
            // A moving object's end where the catalogue gives no height was placed at a height its
            // Macro line does not carry: it keeps that height, lifted with the object.
            putEndpointHeight(own, *kept - liftBefore + lift);
        }
        putIntField(own, ec::rails, type.endRails[i]);
        // Static objects run no trains: their trains are 0, and their slots stay. Those with three
        // ends keep their trains too.
        if (!moving) {
            if (type.endCount != 3) {
                putIntField(own, ec::primaryTrain, 0);
                putIntField(own, ec::secondaryTrain, 0);
            }
            continue;
        }
        putIntField(own, ec::primaryTrain, n.primaryTrain);
        putIntField(own, ec::secondaryTrain, n.secondaryTrain);
        putIntField(own, ec::primaryStartSlot, n.primaryStartSlot);
        putIntField(own, ec::primaryReturnSlot, n.primaryReturnSlot);
        putIntField(own, ec::secondaryStartSlot, n.secondaryStartSlot);
        putIntField(own, ec::secondaryReturnSlot, n.secondaryReturnSlot);
        if (exchanged) own = withTrainsExchanged(own);
    }
}

// A Macro line edited so that it no longer closes gets " )" after its last character, where the
// line has room for it.
void closeMacroLine(SourceLine& line) {
    if (!isMacroLine(line)) return;
    int last = LINE_WIDTH;
    while (last > 0 && line.column(last) == ' ') --last;
    if (last == 0 || line.column(last) == ')') return;
    const int width = static_cast<int>(mc::CLOSE_TEXT.size());
    if (last + width <= LINE_WIDTH) line.put({last + 1, last + width}, mc::CLOSE_TEXT);
}

// Help of the editor, then the page of the object's kind (or of its name).
void showEditorHelp(Program& p, int record, const SourceLine& line) {
    runNoticeDialog(p, DIALOG_EDIT_HELP);
    std::optional<RailName> lineName = placedObjectName(line);
    const RailName name = record >= 1 ? p.catalogue.record(record).name : lineName.value_or(RailName());
    const int kind = record >= 1 ? p.catalogue.record(record).kind : 0;
    // A page name made from the object's name must be a plain name; the pages of the kinds are.
    const std::string trimmed = trimRight(name.view());
    const std::string page = propertyHelpPage(kind, name.view());
    if (page == trimmed + ".htm" && (!isSafeObjectName(trimmed) || trimmed.find('.') != std::string::npos)) {
        refuseUnsafeName(p, trimmed);
        return;
    }
    openHelpPage(p, page);
}

}  // namespace

void editPlacedObject(Program& p, int line) {
    if (!p.lines.holds(line) || !isMacroLine(p.lines.line(line))) return;
    for (;;) {
        const SourceLine& current = p.lines.line(line);
        std::optional<RailName> name = placedObjectName(current);
        const int record = recordOf(p, current);
        const int kind = record >= 1 ? p.catalogue.record(record).kind : 0;
        const int dialogId = editorDialog(p, record, name ? name->view() : std::string_view());
        Dialog d = p.platform.loadDialog(dialogId);
        fillEditor(d, current);
        for (;;) {
            const int button = p.platform.runDialog(d);
            if (button == BUTTON_HELP) break;
            if (button == BUTTON_ACTIVATE_ENDPOINTS && dialogId == DIALOG_EDIT_UNLISTED) {
                reactivateEndpointsAbove(p, line);
                return;
            }
            if (button != BUTTON_OK) return;
            SourceLine changed = current;
            std::string badText;
            const ReadBack result = changedLine(d, kind, changed, badText);
            if (result == ReadBack::BadCoordinate) {
                // Never stored as 0 degrees: the user mends the text in the dialog shown again.
                reportUnreadableCoordinate(p, badText);
                continue;
            }
            if (result == ReadBack::BadNumber) {
                reportUnreadableNumber(p);
                continue;
            }
            const SourceLine before = p.lines.line(line);
            p.lines.line(line) = changed;
            if (p.switches.endpointsFollowRailEdits) endpointsFollow(p, line, before);
            closeMacroLine(p.lines.line(line));
            runTempRailwayPass(p);
            refreshMap(p);
            return;
        }
        showEditorHelp(p, record, p.lines.line(line));
    }
}

}  // namespace quenda
