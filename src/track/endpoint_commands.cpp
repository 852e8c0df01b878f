#include "track/endpoint_commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

#include "app/program.h"
#include "document/angle_reports.h"
#include "document/angle_text.h"
#include "document/rail_line_buffer.h"
#include "help/help_pages.h"
#include "help/message_dialogs.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/markers.h"
#include "platform/fixed_field.h"
#include "track/attach_rail.h"
#include "track/endpoint_chooser.h"
#include "track/endpoint_entries.h"
#include "track/endpoint_table.h"

namespace quenda {

namespace {

inline constexpr int DIALOG_END_POINT = 148;
inline constexpr int DIALOG_RAILS_DIFFER = 161;
inline constexpr int DIALOG_HEIGHTS_DIFFER = 162;
inline constexpr int DIALOG_SAME_ENDPOINT = 251;

namespace end_point_controls {
inline constexpr int LAT = 1002;
inline constexpr int LON = 1013;
inline constexpr int HEADING = 1014;
inline constexpr int HEIGHT = 1015;
inline constexpr int RAILS = 1016;
inline constexpr int PRIMARY_SLOTS = 1017;
inline constexpr int PRIMARY_TRAIN = 1018;
inline constexpr int SECONDARY_SLOTS = 1019;
inline constexpr int SECONDARY_TRAIN = 1020;
inline constexpr int EXCHANGE = 1003;
inline constexpr int ATTACH = 1004;
inline constexpr int EXPORT = 1005;
inline constexpr int DELETE = 1006;
inline constexpr int DISTANCE = 1007;
}  // namespace end_point_controls

// The clean-up dialogs: "Keep them" is 1003; only this button removes a doubtful pair.
inline constexpr int BUTTON_REMOVE_ANYWAY = 1004;

// Field layouts of dialog 148: heading F6.2; height F8.2 when modifying, F7.2 when typed for a new
// endpoint; rails I3 when modifying, I5 when typed; slots (as one number) and trains I5.
inline constexpr int HEADING_WIDTH = endpoint_columns::heading.width();
inline constexpr int HEADING_DECIMALS = endpoint_columns::HEADING_WRITE_DECIMALS;
inline constexpr int HEIGHT_WIDTH = endpoint_columns::heightRead.width();
inline constexpr int TYPED_HEIGHT_WIDTH = endpoint_columns::heightWritten.width();
inline constexpr int HEIGHT_DECIMALS = endpoint_columns::HEIGHT_DECIMALS;
inline constexpr int RAILS_WIDTH = endpoint_columns::rails.width();
inline constexpr int TYPED_RAILS_WIDTH = 5;
inline constexpr int NUMBER_WIDTH = endpoint_columns::primaryTrain.width();
// A slot pair is shown as 100 x return slot + start slot; typed for a new endpoint, characters
// 1-2 are the return slot and 3-4 the start slot.
inline constexpr int SLOT_PAIR_FACTOR = 100;
inline constexpr Field TYPED_RETURN_SLOT{1, 2};
inline constexpr Field TYPED_START_SLOT{3, 4};

// What dialog 148 shows for a new endpoint.
inline constexpr std::string_view NEW_LAT = " 050:00:00.0000";
inline constexpr std::string_view NEW_LON = " 050:00:00.0000";
inline constexpr std::string_view NEW_HEADING = "  0.00";
inline constexpr std::string_view NEW_HEIGHT = "  1    ";
inline constexpr std::string_view NEW_RAILS = "  2  ";
inline constexpr std::string_view NEW_SLOTS = "0101";
inline constexpr std::string_view NEW_PRIMARY_TRAIN = "401";
inline constexpr std::string_view NEW_SECONDARY_TRAIN = "340";

// Two endpoints closer than this in both directions lie on top of each other (metres).
inline constexpr double MATCH_DISTANCE = 8.0;
inline constexpr double CLEANUP_EARTH_RADIUS = 6370.0 * 1000.0;
// The distance between endpoints, with the map's corrections of the earth's shape.
inline constexpr double EARTH_RADIUS = 6370000.0;
inline constexpr double NORTH_CORRECTION = 1.0008;
inline constexpr double EAST_CORRECTION = 0.9991;
inline constexpr int DISTANCE_WIDTH = 8;        // I8, whole metres
inline constexpr int DIRECTION_WIDTH = 7;       // F7.2, degrees
inline constexpr int DIRECTION_DECIMALS = 2;

inline constexpr std::string_view STALE_ENDPOINT_ADVICE =
    "The endpoint was not changed; please choose it again";
inline constexpr std::string_view STALE_ENDPOINT_ADVICE_GERMAN =
    "Der Endpunkt wurde nicht ge\xe4" "ndert; bitte w\xe4" "hlen Sie ihn noch einmal";

std::string slotPair(int returnSlot, int startSlot) {
    return formatInt(static_cast<long long>(SLOT_PAIR_FACTOR) * returnSlot + startSlot, NUMBER_WIDTH);
}

// The slot and train fields; exchanged, the primary fields show the stored secondary values and
// the secondary fields the primary ones.
void showSlotsAndTrains(Dialog& d, const Endpoint& e, bool exchanged) {
    namespace c = end_point_controls;
    std::array<int, 3> primary{e.primaryReturnSlot, e.primaryStartSlot, e.primaryTrain};
    std::array<int, 3> secondary{e.secondaryReturnSlot, e.secondaryStartSlot, e.secondaryTrain};
    if (exchanged) std::swap(primary, secondary);
    setControlText(d, c::PRIMARY_SLOTS, slotPair(primary[0], primary[1]));
    setControlText(d, c::PRIMARY_TRAIN, formatInt(primary[2], NUMBER_WIDTH));
    setControlText(d, c::SECONDARY_SLOTS, slotPair(secondary[0], secondary[1]));
    setControlText(d, c::SECONDARY_TRAIN, formatInt(secondary[2], NUMBER_WIDTH));
}

void fillEndPointDialog(Dialog& d, const Endpoint& e) {
    namespace c = end_point_controls;
    setControlText(d, c::LAT, e.lat.view());
    setControlText(d, c::LON, e.lon.view());
    setControlText(d, c::HEADING, formatFixed(e.heading, HEADING_WIDTH, HEADING_DECIMALS));
    setControlText(d, c::HEIGHT, formatFixed(e.height, HEIGHT_WIDTH, HEIGHT_DECIMALS));
    setControlText(d, c::RAILS, formatInt(e.rails, RAILS_WIDTH));
    showSlotsAndTrains(d, e, false);
}

std::optional<long long> typedInt(const Dialog& d, int control, int width) {
    return readTypedInt(getControlText(d, control), width);
}
std::optional<double> typedFixed(const Dialog& d, int control, int width, int decimals) {
    return readTypedFixed(getControlText(d, control), width, decimals);
}

// The decimals of dialog 148 refused for their comma are named with the advice to type the point.
void adviseDecimalPointInEndPointDialog(const Program& p, const Dialog& d) {
    namespace c = end_point_controls;
    for (int decimal : {c::HEADING, c::HEIGHT}) adviseDecimalPoint(p, getControlText(d, decimal));
}

// A typed coordinate must be an angle text that can be read; a decimal comma in its seconds is
// taken as the point (typedCoordinateText).
std::optional<AngleText> typedAngle(const Dialog& d, int control) {
    AngleText text(typedCoordinateText(getControlText(d, control)));
    AngleText probe = text;
    if (!readAngleText(probe)) return std::nullopt;
    return text;
}

// The endpoint line of the values read back from dialog 148 for entry `e`; nothing when a field
// cannot be read or does not fit its columns.
std::optional<SourceLine> modifiedLine(const Dialog& d, const Endpoint& e) {
    namespace c = end_point_controls;
    EndpointLineValues v;
    std::optional<AngleText> lat = typedAngle(d, c::LAT);
    std::optional<AngleText> lon = typedAngle(d, c::LON);
    std::optional<double> heading = typedFixed(d, c::HEADING, HEADING_WIDTH, HEADING_DECIMALS);
    std::optional<double> height = typedFixed(d, c::HEIGHT, HEIGHT_WIDTH, HEIGHT_DECIMALS);
    std::optional<long long> rails = typedInt(d, c::RAILS, RAILS_WIDTH);
    std::optional<long long> primary = typedInt(d, c::PRIMARY_SLOTS, NUMBER_WIDTH);
    std::optional<long long> secondary = typedInt(d, c::SECONDARY_SLOTS, NUMBER_WIDTH);
    std::optional<long long> primaryTrain = typedInt(d, c::PRIMARY_TRAIN, NUMBER_WIDTH);
    std::optional<long long> secondaryTrain = typedInt(d, c::SECONDARY_TRAIN, NUMBER_WIDTH);
    if (!lat || !lon || !heading || !height || !rails || !primary || !secondary || !primaryTrain || !secondaryTrain)
        return std::nullopt;
    v.kind = EndpointKind::Add;
    v.lat = *lat;
    v.lon = *lon;
    v.heading = *heading;
    v.height = *height;
    v.rails = *rails;
    v.primaryReturnSlot = *primary / SLOT_PAIR_FACTOR;
    v.primaryStartSlot = *primary % SLOT_PAIR_FACTOR;
    v.parentEndpointLine = e.parentEndpointLine;
    v.primaryTrain = *primaryTrain;
    v.secondaryReturnSlot = *secondary / SLOT_PAIR_FACTOR;
    v.secondaryStartSlot = *secondary % SLOT_PAIR_FACTOR;
    v.secondaryTrain = *secondaryTrain;
    v.objectEnd = e.objectEnd;
    v.attachedObjectLine = e.attachedObjectLine;
    SourceLine line = formatEndpointLine(v);
    // A value too wide for its columns is written as asterisks, which no reader takes back.
    if (!readEndpointLine(line)) return std::nullopt;
    return line;
}

// A slot pair typed for a new endpoint: return slot in characters 1-2, start slot in 3-4; nothing
// else may follow.
std::optional<std::pair<long long, long long>> typedSlotPair(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(TYPED_START_SLOT.last) &&
        text.find_first_not_of(' ', static_cast<std::size_t>(TYPED_START_SLOT.last)) != std::string_view::npos)
        return std::nullopt;
    std::optional<long long> returnSlot = readIntField(text, TYPED_RETURN_SLOT);
    std::optional<long long> startSlot = readIntField(text, TYPED_START_SLOT);
    if (!returnSlot || !startSlot) return std::nullopt;
    return std::pair{*returnSlot, *startSlot};
}

GeoPoint positionOf(Program& p, const Endpoint& e) {
    return {parseAngleText(p, e.lat.view()), parseAngleText(p, e.lon.view())};
}

}  // namespace

void modifyEndpoint(Program& p, int index) {
    namespace c = end_point_controls;
    if (index == 0) index = chooseEndpoint(p, 0);
    if (!p.endpoints.inUse(index)) return;
    const Endpoint stored = p.endpoints.entry(index);

    Dialog d = p.platform.loadDialog(DIALOG_END_POINT);
    fillEndPointDialog(d, stored);
    int button = p.platform.runDialog(d);
    while (button == c::EXCHANGE) {
        // Always from the table, so that a second exchange shows the same exchanged values again.
        showSlotsAndTrains(d, stored, true);
        button = p.platform.runDialog(d);
    }
    if (button == BUTTON_CANCEL || button == DIALOG_NOT_SHOWN) return;

    // Entry and line change together or not at all.
    std::optional<SourceLine> line = modifiedLine(d, stored);
    if (!line) {
        adviseDecimalPointInEndPointDialog(p, d);
        reportUnreadableNumber(p);
        return;
    }
    const std::string_view advice = showsGerman(p.platform) ? STALE_ENDPOINT_ADVICE_GERMAN : STALE_ENDPOINT_ADVICE;
    if (!endpointMatchesLine(p, index, false, advice)) return;
    p.lines.line(stored.ownLine) = *line;
    p.endpoints.entry(index) = endpointFromLine(*line, stored.ownLine);

    switch (button) {
        case c::ATTACH: attachRailAtEndpoint(p, index); break;
        case c::EXPORT: exportEndpoint(p, index); break;
        case c::DELETE: removeEndpoint(p, index); break;
        case c::DISTANCE: measureEndpointDistance(p, index); break;
        default: break;
    }
    // The line was written and the ends may have changed: the map and its picks follow them, so
    // that the next click on a drawn end takes the end drawn there.
    refreshMap(p);
}

void openEndpointDialog(Program& p, int index) { modifyEndpoint(p, index); }

int createEndpointByHand(Program& p) {
    namespace c = end_point_controls;
    if (p.endpoints.count >= MAX_ENDPOINTS) {
        runNoticeDialog(p, DIALOG_ENDPOINTS_EXCEEDED);
        return ENDPOINT_REFUSED;
    }
    Dialog d = p.platform.loadDialog(DIALOG_END_POINT);
    setControlText(d, c::LAT, NEW_LAT);
    setControlText(d, c::LON, NEW_LON);
    setControlText(d, c::HEADING, NEW_HEADING);
    setControlText(d, c::HEIGHT, NEW_HEIGHT);
    setControlText(d, c::RAILS, NEW_RAILS);
    setControlText(d, c::PRIMARY_SLOTS, NEW_SLOTS);
    setControlText(d, c::SECONDARY_SLOTS, NEW_SLOTS);
    setControlText(d, c::PRIMARY_TRAIN, NEW_PRIMARY_TRAIN);
    setControlText(d, c::SECONDARY_TRAIN, NEW_SECONDARY_TRAIN);
    if (p.platform.runDialog(d) != BUTTON_OK) return ENDPOINT_REFUSED;

    std::optional<AngleText> lat = typedAngle(d, c::LAT);
    std::optional<AngleText> lon = typedAngle(d, c::LON);
    std::optional<double> heading = typedFixed(d, c::HEADING, HEADING_WIDTH, HEADING_DECIMALS);
    std::optional<double> height = typedFixed(d, c::HEIGHT, TYPED_HEIGHT_WIDTH, HEIGHT_DECIMALS);
    std::optional<long long> rails = typedInt(d, c::RAILS, TYPED_RAILS_WIDTH);
    auto primary = typedSlotPair(getControlText(d, c::PRIMARY_SLOTS));
    auto secondary = typedSlotPair(getControlText(d, c::SECONDARY_SLOTS));
    std::optional<long long> primaryTrain = typedInt(d, c::PRIMARY_TRAIN, NUMBER_WIDTH);
    std::optional<long long> secondaryTrain = typedInt(d, c::SECONDARY_TRAIN, NUMBER_WIDTH);
    // The rails are typed in five characters but written in three: more would be asterisks.
    const bool railsFit = rails && fitsInt(*rails, RAILS_WIDTH);
    if (!lat || !lon || !heading || !height || !railsFit || !primary || !secondary || !primaryTrain ||
        !secondaryTrain) {
        adviseDecimalPointInEndPointDialog(p, d);
        reportUnreadableNumber(p);
        return ENDPOINT_REFUSED;
    }

    NewEndpoint e;
    e.lat = *lat;
    e.lon = *lon;
    e.heading = *heading;
    e.height = 0;
    // Endpoint heights are whole quarter metres: a typed fraction goes to the nearest one.
    e.alternativeHeight = static_cast<std::int32_t>(std::lround(*height));
    e.rails = static_cast<std::int32_t>(*rails);
    e.primaryReturnSlot = static_cast<std::int32_t>(primary->first);
    e.primaryStartSlot = static_cast<std::int32_t>(primary->second);
    e.primaryTrain = static_cast<std::int32_t>(*primaryTrain);
    e.secondaryReturnSlot = static_cast<std::int32_t>(secondary->first);
    e.secondaryStartSlot = static_cast<std::int32_t>(secondary->second);
    e.secondaryTrain = static_cast<std::int32_t>(*secondaryTrain);
    return addEndpoint(p, e);
}

void cleanupEndpoints(Program& p) {
    const int count = p.endpoints.count;
    std::array<GeoPoint, MAX_ENDPOINTS + 1> at{};
    for (int i = 1; i <= count; ++i) at[static_cast<std::size_t>(i)] = positionOf(p, p.endpoints.entry(i));
    for (int i = 1; i < count; ++i) {
        const GeoPoint a = at[static_cast<std::size_t>(i)];
        for (int j = i + 1; j <= count; ++j) {
            const GeoPoint b = at[static_cast<std::size_t>(j)];
            const double north = std::abs(a.lat - b.lat) * CLEANUP_EARTH_RADIUS;
            const double east = std::abs(a.lon - b.lon) * CLEANUP_EARTH_RADIUS * std::cos(a.lat);
            if (!(north < MATCH_DISTANCE && east < MATCH_DISTANCE)) continue;
            const Endpoint& ei = p.endpoints.entry(i);
            const Endpoint& ej = p.endpoints.entry(j);
            // The close box keeps them too: only the explicit answer removes a doubtful pair.
            auto keep = [&](int dialog) { return runNoticeDialog(p, dialog) != BUTTON_REMOVE_ANYWAY; };
            if (ei.rails != ej.rails && keep(DIALOG_RAILS_DIFFER)) continue;
            if (ei.height != ej.height && keep(DIALOG_HEIGHTS_DIFFER)) continue;
            // The later index first, so that i still names its entry; a failed removal ends the
            // clean-up, as the table was rebuilt.
            if (removeEndpoint(p, j)) removeEndpoint(p, i);
            refreshMap(p);
            return;
        }
    }
    refreshMap(p);
}

void measureEndpointDistance(Program& p, int first) {
    if (first == 0) first = chooseEndpoint(p, 0);
    if (!p.endpoints.inUse(first)) return;
    const int second = chooseEndpoint(p, CHOOSE_SECOND_OF_TWO);
    if (!p.endpoints.inUse(second)) return;
    if (second == first) {
        runNoticeDialog(p, DIALOG_SAME_ENDPOINT);
        return;
    }
    const GeoPoint a = positionOf(p, p.endpoints.entry(first));
    const GeoPoint b = positionOf(p, p.endpoints.entry(second));
    const double dy = (b.lat - a.lat) * EARTH_RADIUS / NORTH_CORRECTION;
    const double dx = (b.lon - a.lon) * EARTH_RADIUS * std::cos((a.lat + b.lat) * 0.5) / EAST_CORRECTION;
    const double d = std::sqrt(dx * dx + dy * dy);
    double direction = 0.0;
    if (d > 0.0) {
        // Rounding can put the ratio a hair outside [-1, 1], where acos has no value.
        const double c = std::acos(std::clamp(dy / d, -1.0, 1.0));
        direction = dx >= 0.0 ? c : TWO_PI_APPROX - c;
    }
    const long long distance = static_cast<long long>(d);
    const double degrees = direction * 360.0 / TWO_PI_APPROX;
    if (!fitsInt(distance, DISTANCE_WIDTH) || !fitsFixed(degrees, DIRECTION_WIDTH, DIRECTION_DECIMALS)) {
        reportUnreadableNumber(p);
        return;
    }
    Dialog dialog = p.platform.loadDialog(DIALOG_DISTANCE);
    setControlText(dialog, distance_control::DISTANCE, formatInt(distance, DISTANCE_WIDTH));
    setControlText(dialog, distance_control::DIRECTION, formatFixed(degrees, DIRECTION_WIDTH, DIRECTION_DECIMALS));
    p.platform.runDialog(dialog);
}

}  // namespace quenda
