#include "track/single_objects.h"

#include <optional>
#include <string>

#include "app/program.h"
#include "build/user_include.h"
#include "document/scenery_header.h"
#include "help/message_dialogs.h"
#include "map/area_blocks.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/mouse_tools.h"
#include "map/picking.h"
#include "platform/fixed_field.h"
#include "track/endpoint_chooser.h"

namespace quenda {

namespace {

constexpr int CYCLE_LENGTH_WIDTH = 5;         // I5 in a 12-character text
constexpr int CYCLE_LENGTH_TEXT_WIDTH = 12;
// The cycle lengths the nslot= line (I4) holds.
constexpr long long MIN_CYCLE_LENGTH = 1;
constexpr long long MAX_CYCLE_LENGTH = 9999;

constexpr int HEADING_WIDTH = 6;              // F6.2
constexpr int HEADING_DECIMALS = 2;
constexpr int VILLAGE_SIZE_WIDTH = 3;                 // I3
constexpr int TOWER_COLOUR_WIDTH = 3;
constexpr std::string_view FIRST_TOWER_COLOUR = "1";

namespace village_columns {
inline constexpr Field middle{64, 78};
inline constexpr std::string_view MIDDLE_TEXT = "    0.00 0.250 ";
inline constexpr Field heading{79, 84};
inline constexpr Field roads{85, 104};
inline constexpr std::string_view WITH_ROADS = "    0     0     1   ";
inline constexpr std::string_view WITHOUT_ROADS = "    0     0     0   ";
inline constexpr Field size{105, 107};
inline constexpr Field parameters{108, 138};
inline constexpr std::string_view PARAMETERS_TEXT = "   7000     0     0     0     0";
}  // namespace village_columns

// The fields of the airport macro dialog: control, columns of the line, and whether the field
// takes a decimal (its decimal comma is written as the point, which is all the compiler reads).
struct AirportField {
    int control;
    Field columns;
    bool decimal = false;
};
constexpr int AIRPORT_PATH = 1029;
constexpr int AIRPORT_LATITUDE = 1002;
constexpr int AIRPORT_LONGITUDE = 1013;
constexpr AirportField AIRPORT_FIELDS[] = {
    {AIRPORT_PATH, airport_macro_line::macroPath},
    {AIRPORT_LATITUDE, macro_columns::latitude},
    {AIRPORT_LONGITUDE, macro_columns::longitude},
    {1014, macro_columns::height, true},
    {1015, macro_columns::scale, true},
    {1016, macro_columns::heading, true},
    {1017, macro_columns::p6},
    {1018, macro_columns::p7},
    {1019, macro_columns::p8},
    {1020, macro_columns::p9},
    {1003, macro_columns::visibility},
    {1027, macro_columns::layout_b::p11},
    {1028, macro_columns::layout_b::p12},
    {1056, macro_columns::p13},
    {1057, macro_columns::p14},
    {1042, macro_columns::p15},
    {1058, macro_columns::p16},
};

void reportInvalidPosition(Program& p) {
    const bool german = showsGerman(p.platform);
    p.platform.writeMessageLine(MESSAGE_WINDOW,
                                german ? "Die Position ist keine g\xfc" "ltige Koordinate. "
                                         "Bitte geben Sie sie erneut ein."
                                       : "The position is no valid coordinate. Please type it again.");
}

// True when the typed text is a coordinate; the text itself is written as typed, its decimal commas
// turned into points first (typedCoordinateText).
bool isCoordinate(std::string_view typed) {
    AngleText text(typed);
    return normaliseCoordinateText(text);
}

// The position to place at: the given one, or with 0 and 0 an endpoint's with its heading.
struct PlacePosition {
    AngleText lat;
    AngleText lon;
    double heading = 0.0;
};
std::optional<PlacePosition> positionOrEndpoint(Program& p, double longitude, double latitude) {
    if (longitude == 0.0 && latitude == 0.0) {
        const int index = chooseEndpoint(p, 0);
        if (!p.endpoints.inUse(index)) return std::nullopt;
        const Endpoint& e = p.endpoints.entry(index);
        return PlacePosition{e.lat, e.lon, e.heading};
    }
    return PlacePosition{formatAngleText(latitude), formatAngleText(longitude), 0.0};
}

// Dialog 150 until a cycle length the nslot= line can hold is typed; nothing when the dialog could
// not be shown.
std::optional<long long> askTowerCycleLength(Program& p) {
    // The include file's "$slots" is only the proposal: the railway takes a cycle length with the
    // line that holds it.
    const long long proposal = readSlotCountFromInclude(p).value_or(p.options.cycleLength);
    // A text that is no number is refused like one out of range: the question comes again.
    return askCycleLength(p, {.proposal = padRight(formatInt(proposal, CYCLE_LENGTH_WIDTH), CYCLE_LENGTH_TEXT_WIDTH),
                              .readWidth = CYCLE_LENGTH_WIDTH,
                              .min = MIN_CYCLE_LENGTH,
                              .max = MAX_CYCLE_LENGTH,
                              .reportRefused = reportRefusedNumber});
}

SourceLine switchTowerLine(const AngleText& lat, const AngleText& lon, std::string_view colour) {
    SourceLine line(switch_tower_line::PATH);
    line.put(macro_columns::latitude, lat);
    line.put(macro_columns::longitude, lon);
    line.put(switch_tower_line::middle, switch_tower_line::MIDDLE_TEXT);
    line.put(switch_tower_line::colour, colour);
    line.put(switch_tower_line::parameters, switch_tower_line::PARAMETERS_TEXT);
    line.put(switch_tower_line::end, switch_tower_line::END_TEXT);
    return line;
}

// The tower's line, and the nslot= line when the railway has no cycle length yet.
bool roomForTower(Program& p, bool asksCycleLength) { return roomForLines(p, asksCycleLength ? 2 : 1); }

}  // namespace

void placeSwitchTower(Program& p) {
    MouseToolGuard tool(p);
    MouseEvent pointer;
    waitForMapEvent(p, CLICK_WAIT_EVENTS, &pointer);
    if (tool.railwayReplaced()) return;
    // The position taken is the one last shown, that of the last plain move before the click.
    const std::optional<GeoPoint> at = pixelToGeo(p.transform, pointer.x, pointer.y);
    const bool asksCycleLength = p.options.cycleLength <= 0;
    if (at && roomForTower(p, asksCycleLength)) {
        Dialog dialog = p.platform.loadDialog(DIALOG_SWITCH_TOWER);
        setControlText(dialog, switch_tower_control::LATITUDE, formatAngleText(at->lat).view());
        setControlText(dialog, switch_tower_control::LONGITUDE, formatAngleText(at->lon).view());
        setControlText(dialog, switch_tower_control::COLOUR, FIRST_TOWER_COLOUR);
        for (;;) {
            if (p.platform.runDialog(dialog) != BUTTON_OK) break;
            AngleText lat(getControlText(dialog, switch_tower_control::LATITUDE));
            AngleText lon(getControlText(dialog, switch_tower_control::LONGITUDE));
            const bool latValid = normaliseTypedCoordinate(lat);
            const bool lonValid = normaliseTypedCoordinate(lon);
            // An invalid text would be written as 000:00:00.0000: a tower at the equator.
            if (!latValid || !lonValid) {
                reportInvalidPosition(p);
                continue;
            }
            const std::string colour = getControlText(dialog, switch_tower_control::COLOUR);
            const SourceLine tower = switchTowerLine(lat, lon, formatText(colour, TOWER_COLOUR_WIDTH));
            if (!asksCycleLength) {
                appendLine(p, tower);
                break;
            }
            // The tower and the cycle length it drives go in together, or neither.
            std::optional<long long> cycle = askTowerCycleLength(p);
            if (!cycle) break;
            p.options.cycleLength = static_cast<std::int32_t>(*cycle);
            SourceLine nslot(directive_text::NSLOT);
            putIntField(nslot, nslot_columns::written, *cycle);
            appendLine(p, tower);
            appendLine(p, nslot);
            break;
        }
    }
    refreshMap(p);
}

void insertVillage(Program& p, double longitude, double latitude) {
    if (!roomForLines(p, 1)) return;
    std::optional<PlacePosition> at = positionOrEndpoint(p, longitude, latitude);
    if (!at) return;
    SingleObjectMemory& memory = p.singleObjects;
    Dialog dialog = p.platform.loadDialog(DIALOG_VILLAGE);
    setControlText(dialog, village_control::HEADING, formatFixed(at->heading, HEADING_WIDTH, HEADING_DECIMALS));
    setControlText(dialog, village_control::SIZE, formatInt(memory.villageSize, VILLAGE_SIZE_WIDTH));
    setControlText(dialog, village_control::LONGITUDE, at->lon.view());
    setControlText(dialog, village_control::LATITUDE, at->lat.view());
    setControlFlag(dialog, village_control::ROADS, memory.villageRoads);
    for (;;) {
        if (p.platform.runDialog(dialog) != BUTTON_OK) return;
        const std::string sizeText = getControlText(dialog, village_control::SIZE);
        const std::string headingText = getControlText(dialog, village_control::HEADING);
        std::optional<double> heading = readTypedFixed(headingText, HEADING_WIDTH, HEADING_DECIMALS);
        std::optional<long long> size = readTypedInt(sizeText, VILLAGE_SIZE_WIDTH);
        // A heading or size that cannot be read adds nothing, and says nothing.
        if (!heading || !size) return;
        if (!fitsFixed(*heading, HEADING_WIDTH, HEADING_DECIMALS)) {
            reportRefusedNumber(p);
            continue;
        }
        const std::string lon = typedCoordinateText(getControlText(dialog, village_control::LONGITUDE));
        const std::string lat = typedCoordinateText(getControlText(dialog, village_control::LATITUDE));
        if (!isCoordinate(lat) || !isCoordinate(lon)) {
            reportInvalidPosition(p);
            continue;
        }
        memory.villageSize = *size;
        memory.villageRoads = getControlFlag(dialog, village_control::ROADS);

        SourceLine line(village_line::PATH);
        line.put(macro_columns::latitude, lat);
        line.put(macro_columns::longitude, lon);
        line.put(village_columns::middle, village_columns::MIDDLE_TEXT);
        line.put(village_columns::heading, formatFixed(*heading, HEADING_WIDTH, HEADING_DECIMALS));
        line.put(village_columns::roads,
                 memory.villageRoads ? village_columns::WITH_ROADS : village_columns::WITHOUT_ROADS);
        line.put(village_columns::size, sizeText);
        line.put(village_columns::parameters, village_columns::PARAMETERS_TEXT);
        line.put(switch_tower_line::end, switch_tower_line::END_TEXT);
        appendLine(p, line);
        return;
    }
}

void insertVillageAtEndpoint(Program& p) { insertVillage(p, 0.0, 0.0); }

void placeAirportMacro(Program& p, double longitude, double latitude) {
    if (!roomForLines(p, 1)) return;
    std::optional<PlacePosition> at = positionOrEndpoint(p, longitude, latitude);
    if (!at) return;
    const MacroDefaults& d = p.defaults;
    Dialog dialog = p.platform.loadDialog(DIALOG_AIRPORT_MACRO);
    const std::pair<int, std::string> firstTexts[] = {
        {AIRPORT_PATH, "..\\API\\HANGAR10.API"},
        {AIRPORT_LATITUDE, at->lat.str()},
        {AIRPORT_LONGITUDE, at->lon.str()},
        {1014, formatFixed(10.0, 7, 2)},
        {1015, formatFixed(1.0, 5, 3)},
        {1016, formatFixed(at->heading, HEADING_WIDTH, HEADING_DECIMALS)},
        {1017, formatInt(1, 4)},
        {1018, formatInt(0, 5)},
        {1019, formatInt(0, 5)},
        {1020, formatInt(0, 5)},
        {1003, formatInt(d.visibility, 6)},
        {1027, formatInt(d.param11, 5)},
        {1028, formatInt(d.param12, 5)},
        {1056, " v2= "},
        {1057, formatInt(0, 5)},
        {1042, formatInt(0, 5)},
        {1058, formatInt(0, 5)},
    };
    for (const auto& [control, text] : firstTexts) setControlText(dialog, control, text);
    for (;;) {
        if (p.platform.runDialog(dialog) != BUTTON_OK) return;
        for (int control : {AIRPORT_LATITUDE, AIRPORT_LONGITUDE}) {
            setControlText(dialog, control, typedCoordinateText(getControlText(dialog, control)));
        }
        if (!isCoordinate(getControlText(dialog, AIRPORT_LATITUDE)) ||
            !isCoordinate(getControlText(dialog, AIRPORT_LONGITUDE))) {
            reportInvalidPosition(p);
            continue;
        }
        SourceLine line;
        line.put(airport_macro_line::prefix, airport_macro_line::PREFIX_TEXT);
        for (const AirportField& field : AIRPORT_FIELDS) {
            const std::string typed = getControlText(dialog, field.control);
            line.put(field.columns, field.decimal ? typedDecimalPoint(typed) : typed);
        }
        line.put(macro_columns::close, macro_columns::CLOSE_TEXT);
        appendLine(p, line);
        return;
    }
}

}  // namespace quenda
