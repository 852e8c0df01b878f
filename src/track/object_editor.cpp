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
inline constexpr const char* INVALID_COORDINATE_ENGLISH = "The coordinate cannot be read: ";
inline constexpr const char* INVALID_COORDINATE_GERMAN = "Die Koordinate kann nicht gelesen werden: ";

inline constexpr int TILT_READ_DECIMALS = 3;   // %11, F7.3
inline constexpr int TILT_QUARTERS = 4;
// The objects whose ends carry one train each at end 2 of a two-ended object.
bool isEndTrainObject(int k) { return k == 293 || k == 295 || (k >= 300 && k <= 305); }
bool isCrossoverObject(int k) { return k == 801 || k == 802 || (k >= 1433 && k <= 1435); }
bool isMovingTrainKind(int kind) { return kind > MOVING_KIND_OFFSET && kind < KIND_HIGHWAY; }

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
        AngleText angle(getControlText(d, control));
        if (!normaliseCoordinateText(angle)) {
            badText = getControlText(d, control);
            return ReadBack::BadCoordinate;
        }
        changed.put(field, angle.view());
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
        if (!has(d, c.control)) {
            changed.put(c.absentColumns, c.absentText);
            continue;
        }
        std::optional<std::string> text = columnText(getControlText(d, c.control), c.columns);
        if (!text) return ReadBack::BadNumber;
        changed.put(c.columns, *text);
    }
    line = changed;
    return ReadBack::Done;
}

// ---- the endpoint lines follow the object -------------------------------------------------------

struct Slot {
    int start = 0;
    int ret = 0;
};

// What the end's endpoint line receives beyond its place: trains, and the slot pairs when given.
struct EndTiming {
    int primaryTrain = 0;
    int secondaryTrain = 0;
    std::optional<Slot> primary;
    std::optional<Slot> secondary;
    bool trainsStay = false;   // the line keeps its trains and slots
};

struct ObjectTiming {
    int tp = 0, ts = 0;                 // primary and secondary train
    int hh = 0, ll = 0, hh2 = 0, ll2 = 0, h15 = 0, l15 = 0, h16 = 0, l16 = 0;
    int duration = 0;                   // D
    int cycleLength = 0;
    int s(int x) const { return slotAfter(duration, x, cycleLength); }
};

EndTiming timingOfEnd(const ObjectTiming& o, int record, int ends, int kind, int e, long long p9) {
    EndTiming t;
    auto pair = [](int start, int ret) { return Slot{start, ret}; };
    if (ends <= 2) {
        if (isEndTrainObject(record)) {
            t.primaryTrain = e == 1 ? o.tp : o.ts;
            t.primary = e == 1 ? pair(o.s(o.ll), o.hh) : pair(o.s(o.l15), o.h15);
            t.secondary = e == 1 ? pair(o.s(o.ll2), o.hh2) : pair(o.s(o.l16), o.h16);
        } else {
            t.primaryTrain = o.tp;
            t.secondaryTrain = o.ts;
            t.primary = e == 1 ? pair(o.s(o.ll), o.hh) : pair(o.s(o.hh), o.ll);
            t.secondary = e == 1 ? pair(o.s(o.ll2), o.hh2) : pair(o.s(o.hh2), o.ll2);
        }
    } else if (ends == 3) {
        if (kind < MOVING_KIND_OFFSET) {
            t.trainsStay = true;
        } else if (e == 1) {
            t.primaryTrain = o.tp;
            t.primary = pair(o.s(o.ll), o.hh);
        } else if (e == 2) {
            t.primaryTrain = o.tp;
            t.secondaryTrain = o.ts;
            t.primary = pair(o.s(o.l15), o.h15);
            t.secondary = pair(o.s(o.l16), o.h16);
        } else {
            t.primaryTrain = o.ts;
            t.primary = pair(o.s(o.ll2), o.hh2);
        }
    } else if (kind < MOVING_KIND_OFFSET) {
        // Four static ends: no trains, the slots stay.
    } else if (isCrossoverObject(record) && (p9 == 1 || p9 == 2) && (e == 2 || e == 4)) {
        if (e == 2 && p9 == 1) {
            t.primaryTrain = o.ts;
            t.primary = pair(o.s(o.h15), o.l15);
            t.secondary = pair(o.s(o.h16), o.l16);
        } else if (e == 2) {
            t.primaryTrain = o.s(o.hh) + o.ll < 1 ? 0 : o.tp;
            t.secondaryTrain = o.s(o.h16) + o.l16 < 1 ? 0 : o.ts;
            t.primary = pair(o.s(o.hh), o.ll);
            t.secondary = pair(o.s(o.h16), o.l16);
        } else if (p9 == 1) {
            t.primaryTrain = o.tp;
            t.primary = pair(o.s(o.hh), o.ll);
            t.secondary = pair(o.s(o.hh2), o.ll2);
        } else {
            t.primaryTrain = o.s(o.h15) + o.l15 < 1 ? 0 : o.ts;
            t.secondaryTrain = o.s(o.hh2) + o.ll2 < 1 ? 0 : o.tp;
            t.primary = pair(o.s(o.h15), o.l15);
            t.secondary = pair(o.s(o.hh2), o.ll2);
        }
    } else {
        t.primaryTrain = e <= 2 ? o.tp : o.ts;
        const Slot primaries[] = {pair(o.s(o.ll), o.hh), pair(o.s(o.hh), o.ll), pair(o.s(o.l15), o.h15),
                                  pair(o.s(o.h15), o.l15)};
        const Slot secondaries[] = {pair(o.s(o.ll2), o.hh2), pair(o.s(o.hh2), o.ll2), pair(o.s(o.l16), o.h16),
                                    pair(o.s(o.h16), o.l16)};
        t.primary = primaries[e - 1];
        t.secondary = secondaries[e - 1];
    }
    // Only moving trains have slots.
    if (!isMovingTrainKind(kind)) {
        t.primary.reset();
        t.secondary.reset();
    }
    return t;
}

// Moving objects with three ends and moving curves: the attach times their ends by its own rule
// (a three-ended switch gives end 3 the primary timing and trains like end 1; a moving curve turns
// the primary timing round), so the editor times them by that same rule. An unedited object keeps
// its ends as they were placed, and an edited %7, %8, %13 or %14 moves them as it would at placing.
bool timedAsAttached(const RailType& type) {
    return isMovingTrainKind(type.kind) && (type.endCount == 3 || type.kind == KIND_CURVE + MOVING_KIND_OFFSET);
}

// The values of the placing for the attach's rule, from the Macro line's parameters.
PlacementValues placedTiming(const RailType& type, int record, const MacroParameters& m) {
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

// End `e` by the attach's rule. The objects with one train per end give end 1 no train when they
// were attached at end 3 and %14 is 0; the line tells that only by the train end 1 carries now.
EndTiming attachedTimingOfEnd(NewEndsContext c, const SourceLine& own, int e) {
    if (e == 1 && isOneTrainPerEndObject(c.values->record) && c.values->parameters.p14 == 0 &&
        readIntField(own, ec::primaryTrain).value_or(-1) == 0)
        c.chosenEnd = 3;
    const NewEndpoint n = newEndValuesInOrder(c, e);
    EndTiming t;
    t.primaryTrain = n.primaryTrain;
    t.secondaryTrain = n.secondaryTrain;
    t.primary = Slot{n.primaryStartSlot, n.primaryReturnSlot};
    t.secondary = Slot{n.secondaryStartSlot, n.secondaryReturnSlot};
    return t;
}

// The end height value of end `e` before the 3-D offset.
int endHeightValue(const std::array<int, MAX_RAIL_ENDS>& hgt, int e, int t7, int p8) {
    const int h1 = hgt[0];
    if (e == 1) return h1 == -1 ? p8 : h1 == 0 ? t7 : h1;
    if (e == 2) return hgt[1] == 0 ? p8 : hgt[1];
    const int he = hgt[static_cast<std::size_t>(e - 1)];
    return he != 0 ? he : h1 == 0 ? t7 : p8;
}

// Moves and retimes the object's own endpoint lines above Macro line `macroLine` by its new
// texts. Stops, leaving the lines it did not reach, at the first text it cannot read.
void endpointsFollow(Program& p, int macroLine) {
    const SourceLine line = p.lines.line(macroLine);
    // A path whose folder ends beyond its columns names no object: nothing follows, and nothing
    // is said.
    std::optional<RailName> name = placedObjectName(line, LAST_NAME_SLASH_COLUMN);
    if (!name) return;
    const int record = findRailType(p, name->view());
    if (record < 1) {
        p.platform.writeMessageLine(MESSAGE_WINDOW, std::string(UNKNOWN_RAIL));
        p.platform.activateWindow(MAP_WINDOW);
        return;
    }
    const RailType& type = p.catalogue.record(record);

    std::array<int, MAX_RAIL_ENDS> hgt = type.endHeight;
    if (type.kind == KIND_CURVE + MOVING_KIND_OFFSET) {
        // The tilt rounds as at placing: the nearest whole number, halves away from zero.
        const double dx = type.endEast[1] - type.endEast[0];
        const double a = readFixedField(line, mc::layout_a::p11, TILT_READ_DECIMALS).value_or(0.0);
        const int tilt = static_cast<int>(std::lround(dx * std::sin(a / DEGREES_PER_RADIAN) / TILT_QUARTERS));
        hgt[0] -= 2 * tilt;
        hgt[1] += 2 * tilt;
    }

    AngleText latText(line.columns(mc::latitude));
    AngleText lonText(line.columns(mc::longitude));
    std::optional<double> lat = readAngleText(latText);
    std::optional<double> lon = readAngleText(lonText);
    std::optional<float> heading = parseRealField(line.columns(mc::heading));
    std::optional<float> height = parseRealField(line.columns(mc::height));
    if (!lat || !lon || !heading || !height) return;

    std::array<std::optional<long long>, 7> read = {
        readIntField(line, mc::p7),  readIntField(line, mc::p8),  readIntField(line, mc::p9),
        readIntField(line, mc::p13), readIntField(line, mc::p14), readIntField(line, mc::p15),
        readIntField(line, mc::p16)};
    if (std::any_of(read.begin(), read.end(), [](const auto& v) { return !v; })) return;
    const int t7 = static_cast<int>(*read[0]);
    int p8 = static_cast<int>(*read[1]);
    const long long p9 = *read[2];
    const int p13 = static_cast<int>(*read[3]), t14 = static_cast<int>(*read[4]);
    const int p15 = static_cast<int>(*read[5]), p16 = static_cast<int>(*read[6]);

    ObjectTiming o;
    o.tp = t7;
    o.ts = t14;
    if (type.kind <= MOVING_KIND_OFFSET && hgt[0] == 0) o.tp = o.ts = 0;
    if (isMovingTrainKind(type.kind)) {
        const int middle = p8 / 10000;
        p8 %= 10000;
        o.hh = p8 / 100;
        o.ll = p8 % 100;
        o.hh2 = p13 / 100;
        o.ll2 = p13 % 100;
        o.h15 = p15 / 100;
        o.l15 = p15 % 100;
        o.h16 = p16 / 100;
        o.l16 = p16 % 100;
        const int d2 = type.slotDuration[1] == -1 ? middle : type.slotDuration[1];
        o.duration = d2 + type.slotDuration[0] + type.slotDuration[2];
        o.cycleLength = p.options.cycleLength;
    }

    MacroParameters placed;
    placed.p7 = t7, placed.p8 = *read[1], placed.p9 = p9;
    placed.p13 = p13, placed.p14 = t14, placed.p15 = p15, placed.p16 = p16;
    PlacementValues values = placedTiming(type, record, placed);
    NewEndsContext attached;
    attached.type = &type;
    attached.values = &values;
    attached.moving = true;
    attached.slots = newEndSlots(values, p.options.cycleLength);
    const bool asAttached = timedAsAttached(type);

    const double h = degreesToRadians(*heading);
    // Only the object's own endpoint lines follow it: those the other commands take as its own.
    const int ownLines = ownEndpointLineCount(p, macroLine);
    for (int k = macroLine - 1; k >= macroLine - ownLines; --k) {
        SourceLine& own = p.lines.line(k);
        const int e = static_cast<int>(readIntField(own, ec::objectEnd).value_or(0));
        // An end the object's record does not have keeps its line.
        if (e < 1 || e > std::min(type.endCount, MAX_RAIL_ENDS)) continue;
        const std::size_t i = static_cast<std::size_t>(e - 1);
        const GeoRadians at = endFromReference({*lat, *lon}, type.endEast[i], type.endNorth[i], h);
        own.put(ec::latitude, formatAngleText(at.lat).view());
        own.put(ec::longitude, formatAngleText(at.lon).view());
        putFixedField(own, ec::heading, endHeadingOf(type, e, *heading), ec::HEADING_WRITE_DECIMALS);
        double g = endHeightValue(hgt, e, t7, p8);
        if (p.options.is3D) g += QUARTER_METRES_PER_METRE_3D * *height;
        putEndpointHeight(own, g);
        putIntField(own, ec::rails, type.endRails[i]);
        const EndTiming t = asAttached ? attachedTimingOfEnd(attached, own, e)
                                       : timingOfEnd(o, record, type.endCount, type.kind, e, p9);
        if (t.trainsStay) continue;
        putIntField(own, ec::primaryTrain, t.primaryTrain);
        putIntField(own, ec::secondaryTrain, t.secondaryTrain);
        if (t.primary) {
            putIntField(own, ec::primaryStartSlot, t.primary->start);
            putIntField(own, ec::primaryReturnSlot, t.primary->ret);
        }
        if (t.secondary) {
            putIntField(own, ec::secondaryStartSlot, t.secondary->start);
            putIntField(own, ec::secondaryReturnSlot, t.secondary->ret);
        }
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
                p.platform.writeMessageLine(MESSAGE_WINDOW, std::string(showsGerman(p.platform)
                                                                            ? INVALID_COORDINATE_GERMAN
                                                                            : INVALID_COORDINATE_ENGLISH) +
                                                                badText);
                continue;
            }
            if (result == ReadBack::BadNumber) {
                reportUnreadableNumber(p);
                continue;
            }
            p.lines.line(line) = changed;
            if (p.switches.endpointsFollowRailEdits) endpointsFollow(p, line);
            closeMacroLine(p.lines.line(line));
            writeTempRailwayFile(p);
            reloadTempRailwayFile(p);
            refreshMap(p);
            return;
        }
        showEditorHelp(p, record, p.lines.line(line));
    }
}

}  // namespace quenda
