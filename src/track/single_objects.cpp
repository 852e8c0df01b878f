/*
 * Places three kinds of single objects, a switch tower, a village and an airport macro, each as
 * one source line appended to the railway. A command gets its position from a map click, from the
 * coordinates passed in or from a chosen endpoint, makes sure there is room for its lines, and
 * then runs its dialog until the input passes or the user leaves. Refused input runs the same
 * dialog object again, and nothing is appended before all checks have passed. The tower may bring
 * the cycle length line with it, and the village keeps its size and road choice in Program.
 */
#include "track/single_objects.h"

#include <optional>
#include <string>

#include "app/program.h"
#include "build/user_include.h"
#include "document/line_edits.h"
#include "document/rail_line_buffer.h"
#include "document/scenery_header.h"
#include "help/message_dialogs.h"
#include "map/area_blocks.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/mouse_tools.h"
#include "map/picking.h"
#include "platform/fixed_field.h"
#include "track/endpoint_chooser.h"
#include "track/property_controls.h"

namespace quenda {

namespace {

constexpr int CYCLE_LENGTH_TEXT_WIDTH = 12;
// The cycle lengths the nslot= line (I4) holds.
constexpr long long MIN_CYCLE_LENGTH = 1;
// The largest number four columns can show; 10000 would need a fifth.
constexpr long long MAX_CYCLE_LENGTH = 9999;

// Taken from the column of the line, so the dialog's proposal, the reading back and the written
// text all share one width.
constexpr int HEADING_WIDTH = macro_columns::heading.width();   // F6.2
constexpr int HEADING_DECIMALS = macro_columns::HEADING_DECIMALS;
constexpr int VILLAGE_SIZE_WIDTH = village_line::size.width();   // I3
constexpr int TOWER_COLOUR_WIDTH = switch_tower_line::colour.width();
constexpr std::string_view FIRST_TOWER_COLOUR = "1";

// The fields of the airport macro dialog: control, columns of the line, and whether the field
// takes a decimal (its decimal comma is written as the point, which is all the compiler reads).
struct AirportField {
    int control;
    Field columns;
    // Left false for the coordinates although they may hold commas too: placeAirportMacro converts
    // those before it goes through the table.
    bool decimal = false;
};
namespace pc = property_controls;
namespace mc = macro_columns;
constexpr int AIRPORT_PATH = pc::NAME;
constexpr int AIRPORT_LATITUDE = pc::LAT;
constexpr int AIRPORT_LONGITUDE = pc::LON;
// Drives the building of the line in placeAirportMacro. A control that is given a first text there
// but has no entry here would be shown and never reach the line.
constexpr AirportField AIRPORT_FIELDS[] = {
    {AIRPORT_PATH, airport_macro_line::macroPath},
    {AIRPORT_LATITUDE, macro_columns::latitude},
    {AIRPORT_LONGITUDE, macro_columns::longitude},
    {pc::HEIGHT, macro_columns::height, true},
    {pc::SCALE, macro_columns::scale, true},
    {pc::HEADING, macro_columns::heading, true},
    {pc::P6, macro_columns::p6},
    {pc::P7, macro_columns::p7},
    {pc::P8, macro_columns::p8},
    {pc::P9, macro_columns::p9},
    {pc::P10, macro_columns::visibility},
    {pc::P11, macro_columns::layout_b::p11},
    {pc::P12, macro_columns::layout_b::p12},
    {pc::P13, macro_columns::p13},
    {pc::P14, macro_columns::p14},
    {pc::P15, macro_columns::p15},
    {pc::P16, macro_columns::p16},
};

// Only tells the user; the callers follow it with a continue, so that their dialog comes again.
void reportInvalidPosition(const Program& p) {
    const bool german = showsGerman(p.platform);
    p.platform.writeMessageLine(MESSAGE_WINDOW,
                                german ? "Die Position ist keine g\xfc" "ltige Koordinate. "
                                         "Bitte geben Sie sie erneut ein."
                                       : "The position is no valid coordinate. Please type it again.");
}

// True when the typed text is a coordinate; the text itself is written as typed, its decimal commas
// turned into points first (typedCoordinateText).
bool isCoordinate(std::string_view typed) {
    // The check works on a copy, so whatever normalising changes is dropped and the caller's text
    // stays as it was.
    AngleText text(typed);
    return normaliseCoordinateText(text);
}

// The position to place at: the given one, or with 0 and 0 an endpoint's with its heading.
struct PlacePosition {
    // Both coordinates are kept as text, the form in which the dialogs show them and the lines
    // take them.
    AngleText lat;
    AngleText lon;
    double heading = 0.0;
};
std::optional<PlacePosition> positionOrEndpoint(Program& p, double longitude, double latitude) {
    // Only both values at exactly 0 ask for an endpoint. Longitude 0.0 with latitude 51.5 is taken
    // as a position of its own.
    if (longitude == 0.0 && latitude == 0.0) {
        const int index = chooseEndpoint(p, 0);
        // The chooser can come back with an entry that is not in use; the callers then return
        // without opening their dialog.
        if (!p.endpoints.inUse(index)) return std::nullopt;
        const Endpoint& e = p.endpoints.entry(index);
        // The endpoint's own coordinate texts are passed on, so no digit changes through a
        // conversion to double and back.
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
    return askCycleLength(p, {.proposal = padRight(formatInt(proposal, CYCLE_LENGTH_DIALOG_WIDTH), CYCLE_LENGTH_TEXT_WIDTH),
                              .readWidth = CYCLE_LENGTH_DIALOG_WIDTH,
                              .min = MIN_CYCLE_LENGTH,
                              .max = MAX_CYCLE_LENGTH,
                              .reportRefused = reportRefusedNumber});
}

// Checks nothing itself: the coordinates must already be normalised and the colour fitted to its
// column by the caller.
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
bool roomForTower(const Program& p, bool asksCycleLength) { return roomForLines(p, asksCycleLength ? 2 : 1); }

}  // namespace

void placeSwitchTower(Program& p) {
    MouseToolGuard tool(p);
    MouseEvent pointer;
    waitForMapEvent(p, CLICK_WAIT_EVENTS, &pointer);
    // If the railway was replaced during the wait, the click belongs to the old one, so this
    // leaves without adding a line or redrawing the map.
    if (tool.railwayReplaced()) return;
    // The position taken is the one last shown, that of the last plain move before the click.
    const std::optional<GeoPoint> at = pixelToGeo(p.transform, pointer.x, pointer.y);
    // Settled before the room check because it decides how many lines are needed: with a cycle
    // length of 0 the railway must have room for two, otherwise for one. Asking later could leave
    // the tower without its nslot= line.
    const bool asksCycleLength = p.options.cycleLength <= 0;
    // A pixel that gives no position skips the dialog but still reaches the redraw at the end.
    if (at && roomForTower(p, asksCycleLength)) {
        Dialog dialog = p.platform.loadDialog(DIALOG_SWITCH_TOWER);
        setControlText(dialog, switch_tower_control::LATITUDE, formatAngleText(at->lat).view());
        setControlText(dialog, switch_tower_control::LONGITUDE, formatAngleText(at->lon).view());
        setControlText(dialog, switch_tower_control::COLOUR, FIRST_TOWER_COLOUR);
        for (;;) {
            if (p.platform.runDialog(dialog) != BUTTON_OK) break;
            AngleText lat(getControlText(dialog, switch_tower_control::LATITUDE));
            AngleText lon(getControlText(dialog, switch_tower_control::LONGITUDE));
            // Both calls run before the test, since each also rewrites its text into the form the
            // line takes; joining them with && would skip the second after a bad latitude.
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
            // Nothing has been appended yet, so giving up here leaves the railway without the
            // tower as well.
            if (!cycle) break;
            // The accepted range of 1 to 9999 fits 32 bits, so the cast loses nothing. With the
            // value stored, the next tower no longer asks and adds one line only.
            p.options.cycleLength = static_cast<std::int32_t>(*cycle);
            SourceLine nslot(directive_text::NSLOT);
            putIntField(nslot, nslot_columns::written, *cycle);
            appendLine(p, tower);
            appendLine(p, nslot);
            break;
        }
    }
    // Reached after a cancelled dialog, a missing position or a lack of room too, not only after a
    // tower was added.
    refreshMap(p);
}

void insertVillage(Program& p, double longitude, double latitude) {
    // Tested first, so that the user is not led through the endpoint chooser and the dialog for a
    // line that has no room.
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
        // A heading can be readable and still too wide: 1000 with two decimals is "1000.00", seven
        // characters for six columns. Unlike an unreadable one, it is reported and asked for
        // again.
        if (!fitsFixed(*heading, HEADING_WIDTH, HEADING_DECIMALS)) {
            reportRefusedNumber(p);
            continue;
        }
        // Commas become points before the check, so the text that is checked is the very text that
        // goes into the line.
        const std::string lon = typedCoordinateText(getControlText(dialog, village_control::LONGITUDE));
        const std::string lat = typedCoordinateText(getControlText(dialog, village_control::LATITUDE));
        if (!isCoordinate(lat) || !isCoordinate(lon)) {
            reportInvalidPosition(p);
            continue;
        }
        // Stored only once every check has passed; a cancelled or refused dialog leaves the
        // answers proposed next time unchanged.
        memory.villageSize = *size;
        memory.villageRoads = getControlFlag(dialog, village_control::ROADS);

        SourceLine line(village_line::PATH);
        line.put(macro_columns::latitude, lat);
        line.put(macro_columns::longitude, lon);
        line.put(village_line::middle, village_line::MIDDLE_TEXT);
        // Written afresh from the number, so the column gets its two decimals however the heading
        // was typed.
        line.put(village_line::heading, formatFixed(*heading, HEADING_WIDTH, HEADING_DECIMALS));
        line.put(village_line::roads,
                 memory.villageRoads ? village_line::WITH_ROADS : village_line::WITHOUT_ROADS);
        // Here the typed text itself goes in; the number read from it serves as the test and as
        // the remembered size.
        line.put(village_line::size, sizeText);
        line.put(village_line::parameters, village_line::PARAMETERS_TEXT);
        // The village closes with the same text and columns as the switch tower, so a change to
        // that constant alters both lines.
        line.put(switch_tower_line::end, switch_tower_line::END_TEXT);
        appendLine(p, line);
        return;
    }
}

// The two zeros are the signal on which positionOrEndpoint opens the endpoint chooser.
void insertVillageAtEndpoint(Program& p) { insertVillage(p, 0.0, 0.0); }

// Only the two coordinates are checked. The other fields go to their columns as text, which lets a
// parameter hold something other than a number, such as the " v2= " proposed for P13.
void placeAirportMacro(Program& p, double longitude, double latitude) {
    if (!roomForLines(p, 1)) return;
    std::optional<PlacePosition> at = positionOrEndpoint(p, longitude, latitude);
    if (!at) return;
    const MacroDefaults& d = p.defaults;
    Dialog dialog = p.platform.loadDialog(DIALOG_AIRPORT_MACRO);
    // The numbers are formatted to the widths of their columns, so a proposal left untouched fills
    // its column exactly. The heading is the endpoint's, or 0 for a position passed in.
    const std::pair<int, std::string> firstTexts[] = {
        {AIRPORT_PATH, "..\\API\\HANGAR10.API"},
        {AIRPORT_LATITUDE, at->lat.str()},
        {AIRPORT_LONGITUDE, at->lon.str()},
        {pc::HEIGHT, formatFixed(10.0, mc::height.width(), mc::HEIGHT_DECIMALS)},
        {pc::SCALE, formatFixed(1.0, mc::scale.width(), mc::SCALE_DECIMALS)},
        {pc::HEADING, formatFixed(at->heading, HEADING_WIDTH, HEADING_DECIMALS)},
        {pc::P6, formatInt(1, mc::p6.width())},
        {pc::P7, formatInt(0, mc::p7.width())},
        {pc::P8, formatInt(0, mc::p8.width())},
        {pc::P9, formatInt(0, mc::p9.width())},
        {pc::P10, formatInt(d.visibility, mc::visibility.width())},
        {pc::P11, formatInt(d.param11, mc::layout_b::p11.width())},
        {pc::P12, formatInt(d.param12, mc::layout_b::p12.width())},
        {pc::P13, " v2= "},
        {pc::P14, formatInt(0, mc::p14.width())},
        {pc::P15, formatInt(0, mc::p15.width())},
        {pc::P16, formatInt(0, mc::p16.width())},
    };
    for (const auto& [control, text] : firstTexts) setControlText(dialog, control, text);
    for (;;) {
        if (p.platform.runDialog(dialog) != BUTTON_OK) return;
        for (int control : {AIRPORT_LATITUDE, AIRPORT_LONGITUDE}) {
            // Written back into the dialog, because the check below and the loop that fills the
            // line both read the controls again. After a refusal the user therefore sees the
            // converted text.
            setControlText(dialog, control, typedCoordinateText(getControlText(dialog, control)));
        }
        if (!isCoordinate(getControlText(dialog, AIRPORT_LATITUDE)) ||
            !isCoordinate(getControlText(dialog, AIRPORT_LONGITUDE))) {
            reportInvalidPosition(p);
            continue;
        }
        // Begun anew on each accepted pass and filled by columns: first the fixed prefix, then the
        // fields of the table, then the closing text.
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
