#include "object_geometry.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "track/chooser_object_names.h"

namespace quenda::catalogue_rules {

namespace {

constexpr double PI = 3.14159265358979323846;

struct End {
    int east = 0;
    int north = 0;
    int heading = 0;
    int height = 0;
    int rails = 0;
};
using Ends = std::vector<End>;
using Slots = std::array<int, SLOT_SEQUENCES>;

constexpr Slots STATIC{0, 0, 0};
Slots run(int slots) { return {slots, 0, 0}; }
Slots variableMiddle(int outer) { return {outer, -1, outer}; }

int qm(double metres) { return static_cast<int>(std::lround(metres * QUARTER_METRES_PER_METRE)); }
double radians(double degrees) { return degrees * PI / 180.0; }
int wrapDegrees(int d) { return ((d % 360) + 360) % 360; }

int base36(char c) {
    if (std::isdigit(static_cast<unsigned char>(c))) return c - '0';
    if (std::isalpha(static_cast<unsigned char>(c))) return std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
    return -1;
}
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }
bool allDigits(std::string_view s) {
    for (char c : s)
        if (!isDigit(c)) return false;
    return !s.empty();
}
int digit(char c) { return c - '0'; }

RailType make(std::string_view name, int kind, const Ends& ends, Slots slots = STATIC) {
    RailType t;
    t.name.assign(name);
    t.kind = kind;
    t.endCount = static_cast<int>(ends.size());
    for (std::size_t e = 0; e < ends.size(); ++e) {
        t.endEast[e] = ends[e].east;
        t.endNorth[e] = ends[e].north;
        t.endHeading[e] = ends[e].heading;
        t.endHeight[e] = ends[e].height;
        t.endRails[e] = ends[e].rails;
    }
    t.slotDuration = slots;
    return t;
}

// Climbing track raises the northern ends, descending track the southern ones, by `rise`.
enum class Slope { Flat, Climbing, Descending };
Slope slopeOf(char letter, char flat) {
    if (letter == 'c') return Slope::Climbing;
    if (letter == 'd' && flat != 'd') return Slope::Descending;
    return Slope::Flat;
}
Ends sloped(Ends ends, Slope slope, int rise) {
    for (End& e : ends) {
        if (slope == Slope::Climbing && e.north > 0) e.height = rise;
        if (slope == Slope::Descending && e.north < 0) e.height = rise;
    }
    return ends;
}
// The rise of sloped stations, train macros and crossing fields: 1 in 100 of their length.
int slopeRise(double lengthMetres) { return qm(lengthMetres / 100.0); }

// Two ends on the object's north axis, `length` apart: end 1 north, end 2 south.
Ends straight(double lengthMetres, int rails1, int rails2) {
    int l = qm(lengthMetres);
    int north = l / 2;
    return {{0, north, 0, 0, rails1}, {0, north - l, 180, 0, rails2}};
}
Ends straight(double lengthMetres, int rails) { return straight(lengthMetres, rails, rails); }

// A 3-D ramp: end 1, the northern, lies `rise` metres above end 2.
Ends ramp(double lengthMetres, double riseMetres, int rails) {
    Ends ends = straight(lengthMetres, rails);
    ends[0].height = qm(riseMetres);
    return ends;
}

// A curve of `angle` degrees: end 1 heads west along the east axis, `arc / 2` west of the reference
// point; travelling in from end 1 the track bends right, so end 2 lies on the arc `angle` degrees
// on, heading out along its tangent.
Ends curve(double radiusMetres, int angle, int rails) {
    double r = radiusMetres * QUARTER_METRES_PER_METRE;
    double a = radians(angle);
    int east1 = -static_cast<int>(std::lround(r * a / 2.0));
    int east2 = east1 + static_cast<int>(std::lround(r * std::sin(a)));
    int north2 = -static_cast<int>(std::lround(r * (1.0 - std::cos(a))));
    return {{east1, 0, 270, 0, rails}, {east2, north2, 90 + angle, 0, rails}};
}

// A branch leaving end 2 of a straight of `length`, turning by `angle` degrees towards the east
// (right) or west on an arc that reaches the northern end's line; the caller sets its north.
End branch(double lengthMetres, int angle, bool right, int rails) {
    double a = radians(angle);
    double r = lengthMetres * QUARTER_METRES_PER_METRE / std::sin(a);
    int east = static_cast<int>(std::lround(r * (1.0 - std::cos(a))));
    return {right ? east : -east, 0, right ? angle : 360 - angle, 0, rails};
}

// Asymmetric switch: ends 1 and 2 on the straight track, end 3 the branch.
Ends asymmetricSwitch(double lengthMetres, int angle, bool right, int rails1, int rails2, int rails3) {
    Ends ends = straight(lengthMetres, rails1, rails2);
    End b = branch(lengthMetres, angle, right, rails3);
    b.north = ends[0].north;
    ends.push_back(b);
    return ends;
}

// Symmetric switch: end 2 the trunk in the south, end 1 the right branch, end 3 the left one.
Ends symmetricSwitch(double lengthMetres, int angle, int rails) {
    Ends ends = straight(lengthMetres, rails);
    End right = branch(lengthMetres, angle, true, rails);
    End left = branch(lengthMetres, angle, false, rails);
    right.north = left.north = ends[0].north;
    return {right, ends[1], left};
}

// A third end on a track parallel to the straight one, `offset` east (or west) of it.
Ends parallelEntry(double lengthMetres, double offsetMetres, bool right, int rails) {
    Ends ends = straight(lengthMetres, rails);
    ends.push_back({right ? qm(offsetMetres) : -qm(offsetMetres), ends[0].north, 0, 0, rails});
    return ends;
}

// Two tracks crossing at their middles: ends 1 and 2 along the heading, ends 3 and 4 at `angle`.
Ends crossing(double lengthMetres, double crossingLengthMetres, int angle, int rails1, int rails2) {
    Ends ends = straight(lengthMetres, rails1);
    double half = crossingLengthMetres * QUARTER_METRES_PER_METRE / 2.0;
    double a = radians(angle);
    int east = static_cast<int>(std::lround(half * std::sin(a)));
    int north = static_cast<int>(std::lround(half * std::cos(a)));
    ends.push_back({east, north, angle, 0, rails2});
    ends.push_back({-east, -north, wrapDegrees(angle + 180), 0, rails2});
    return ends;
}

// Two parallel tracks side by side (crossing fields): ends 1 and 2 on the west track, 3 and 4 on
// the east one.
Ends parallelPair(double lengthMetres, int rails) {
    Ends ends = straight(lengthMetres, rails);
    int offset = qm(DUAL_TRACK_SPACING_METRES);
    ends.push_back({offset, ends[0].north, 0, 0, rails});
    ends.push_back({offset, ends[1].north, 180, 0, rails});
    return ends;
}

// A track that changes its width: end 1 keeps to the right (or left) of the wider end 2.
Ends widthAdapter(double lengthMetres, int rails1, int rails2, char side) {
    Ends ends = straight(lengthMetres, rails1, rails2);
    int shift = qm((rails2 - rails1) * TRACK_SPACING_METRES / 2.0);
    if (side == 'r') ends[0].east = shift;
    if (side == 'l') ends[0].east = -shift;
    return ends;
}

// Lane codes of the partial road and highway pieces, lane a to d.
int laneRails(int familyRails, int lane) { return familyRails - 10 * lane; }

int curveRadiusMetres(std::string_view code) {
    static const std::pair<std::string_view, int> radii[] = {
        {"00", 50},   {"01", 100},  {"02", 200},  {"03", 300},  {"05", 500},  {"07", 750},  {"10", 1000},
        {"12", 1250}, {"15", 1500}, {"20", 2000}, {"25", 2500}, {"30", 3000}, {"40", 4000}};
    for (auto [c, r] : radii)
        if (c == code) return r;
    return 0;
}

// Road and highway length codes of four characters: four digits are decimetres ("0800" is 80 m),
// a letter and three digits too ("x800"), three digits and a letter are metres ("200c").
std::optional<double> roadLengthMetres(std::string_view code) {
    if (code.size() != 4) return std::nullopt;
    if (allDigits(code)) return std::stoi(std::string(code)) / 10.0;
    if (allDigits(code.substr(1))) return std::stoi(std::string(code.substr(1))) / 10.0;
    if (allDigits(code.substr(0, 3))) return std::stoi(std::string(code.substr(0, 3)));
    return std::nullopt;
}

constexpr double ROAD_RAMP_RISE_METRES = 4.0;
constexpr double ROAD_CURVE_RADIUS_METRES = 500.0;
constexpr double ROAD_CROSSING_METRES = 80.0;
constexpr int MOVING_ROAD_SLOTS = 8;
constexpr int PARTIAL_ROAD_SLOTS = 2;

std::optional<RailType> movingRoad(std::string_view n, int rails) {
    std::string_view family = n.substr(0, 4);   // "M8HW", "M8Ro", "M8H6", ...
    std::string_view rest = n.substr(4);
    Slots slots = run(MOVING_ROAD_SLOTS);
    if (n == "M8HWx" || n == "M8RX0800")
        return make(n, KIND_HIGHWAY, crossing(ROAD_CROSSING_METRES, ROAD_CROSSING_METRES, 90, rails, rails), slots);
    if (family == "M8HC" || family == "M8RC") {
        if (!allDigits(rest)) return std::nullopt;
        return make(n, KIND_HIGHWAY, curve(ROAD_CURVE_RADIUS_METRES, std::stoi(std::string(rest)), rails), slots);
    }
    bool isRamp = family == "M8HR" || family == "M8Hc" || family == "M8RR" || family == "M8Rc" ||
                  (family == "M8H6" && rest.size() == 4 && !isDigit(rest[3]));
    if (family == "M8H6" && isRamp) rest = "0800";   // "M8H6080z": 80 m, the letter names the ramp
    std::optional<double> length = roadLengthMetres(rest);
    if (!length) return std::nullopt;
    if (isRamp) return make(n, KIND_HIGHWAY, ramp(*length, ROAD_RAMP_RISE_METRES, rails), slots);
    return make(n, KIND_HIGHWAY, straight(*length, rails), slots);
}

// A partial moving road or highway piece with its lane letter: it is attached by end 2, which takes
// the lane's code; end 1 hands on the next lane's code, and lane d hands back the family's own.
std::optional<RailType> partialRoad(std::string_view n) {
    int lane = static_cast<int>(PARTIAL_ROAD_LANES.find(n[7]));
    if (lane < 0) return std::nullopt;
    std::string_view piece = n.substr(0, 7);
    Slots slots = run(PARTIAL_ROAD_SLOTS);
    if (piece == "M2H6to4" || piece == "M2H6Ex4") {
        // From six lanes (end 1, lanes in reverse order) to four (end 2).
        Ends ends = straight(100.0, laneRails(SIX_LANE_END_RAILS, 3 - lane), laneRails(HIGHWAY_END_RAILS, lane));
        return make(n, KIND_HIGHWAY, ends, slots);
    }
    int rails;
    std::string_view code;
    if (piece.starts_with("M2HB6")) {
        rails = SIX_LANE_END_RAILS;
        code = "200";
    } else if (piece.starts_with("M2H6")) {
        rails = SIX_LANE_END_RAILS;
        code = piece.substr(4);
    } else if (piece.starts_with("M2HW") || piece.starts_with("M2HB")) {
        rails = HIGHWAY_END_RAILS;
        code = piece.substr(4);
    } else if (piece.starts_with("M2ro") || piece.starts_with("M2rb")) {
        rails = ROAD_END_RAILS;
        code = piece.substr(4);
    } else {
        return std::nullopt;
    }
    int here = laneRails(rails, lane);
    int next = laneRails(rails, (lane + 1) % 4);
    Ends ends;
    if (code == "20c" || code == "20d") {   // 3-D ramps of 2 m over 100 m
        ends = straight(100.0, next, here);
        (code[2] == 'c' ? ends[0] : ends[1]).height = qm(2.0);
    } else if (allDigits(code)) {
        ends = straight(std::stoi(std::string(code)), next, here);
    } else {
        return std::nullopt;
    }
    return make(n, KIND_HIGHWAY, ends, slots);
}

int roadFamilyRails(char letter) {
    if (letter == 'h') return HIGHWAY_END_RAILS;
    if (letter == 's') return ROAD_END_RAILS;
    if (letter == '6') return SIX_LANE_END_RAILS;
    return 0;
}

std::optional<RailType> staticObject(std::string_view n) {
    auto starts = [&](std::string_view p) { return n.starts_with(p); };
    std::size_t size = n.size();

    if (starts("Rail") && size == 8) {
        std::optional<double> l = lengthCodeMetres(n.substr(5));
        if (!l) return std::nullopt;
        return make(n, KIND_STRAIGHT, straight(*l, digit(n[4])));
    }
    if (starts("Station")) return make(n, KIND_STATION, straight(200.0, 2));
    if (starts("Stat") && size == 8) {   // width, hundreds of metres, slope letter, variant
        double l = digit(n[5]) * 100.0;
        return make(n, KIND_STATION, sloped(straight(l, digit(n[4])), slopeOf(n[6], '0'), slopeRise(l)));
    }
    if (starts("carg") && size == 8)
        return make(n, KIND_STATION, sloped(straight(200.0, 1), slopeOf(n[4], 'o'), slopeRise(200.0)));
    if (starts("Kopfbf")) return make(n, KIND_STATION, {{0, qm(100.0), 0, 0, 2}});
    if (starts("Trai")) {   // "Train22", "Traic45o": slope letter, width, hundreds of metres
        double l = digit(n[6]) * 100.0;
        return make(n, KIND_OTHER, sloped(straight(l, digit(n[5])), slopeOf(n[4], 'n'), slopeRise(l)));
    }
    if ((starts("Pal") || starts("Par")) && n.substr(3) == "222st")
        return make(n, KIND_SWITCH, parallelEntry(100.0, DUAL_TRACK_SPACING_METRES, n[2] == 'r', 2));
    if ((starts("Par") || starts("Pal") || starts("Pay")) && size == 8) {
        std::optional<double> l = lengthCodeMetres(n.substr(5));
        if (!l) return std::nullopt;
        return make(n, KIND_SWITCH, widthAdapter(*l, digit(n[3]), digit(n[4]), n[2]));
    }
    if ((starts("Pa22x") || starts("Pa2xx")) && size == 8) {
        std::optional<double> l = lengthCodeMetres(n.substr(5));
        if (!l) return std::nullopt;
        return make(n, KIND_CROSSING, parallelPair(*l, 2));
    }
    if (n[0] == 'S' && size == 8 && allDigits(n.substr(1, 3))) {
        std::optional<double> l = lengthCodeMetres(n.substr(5));
        if (!l) return std::nullopt;
        int angle = *l <= 50.0 ? 6 : 4;
        return make(n, KIND_SWITCH,
                    asymmetricSwitch(*l, angle, n[4] == 'r', digit(n[1]), digit(n[2]), digit(n[3])));
    }
    if (starts("Cros") || starts("Crot"))
        return make(n, KIND_CROSSING, crossing(50.0, 50.0, starts("Cros") ? 90 : 45, digit(n[4]), digit(n[5])));
    if (starts("Bump")) return make(n, KIND_STATIC_DETAIL, {{0, qm(5.0), 0, 0, digit(n[4])}});
    if (starts("End") && size == 7) return make(n, KIND_STATIC_DETAIL, {{0, qm(5.0), 0, 0, digit(n[3])}});
    if (starts("Bridgen") && size == 8) {
        int rails = isDigit(n[7]) && n[7] <= '4' ? digit(n[7]) : roadFamilyRails(n[7]);
        return make(n, KIND_BRIDGE, straight(50.0, rails));
    }
    if (starts("Brid16n")) return make(n, KIND_BRIDGE, straight(160.0, roadFamilyRails(n[7])));
    if (n == "Brih500" || n == "Bris500") return make(n, KIND_BRIDGE, straight(500.0, roadFamilyRails(n[3])));
    if (n == "Br6h500") return make(n, KIND_BRIDGE, straight(500.0, SIX_LANE_END_RAILS));
    if (starts("Bridg") && size == 8 && n[5] >= 'a' && n[5] <= 'i' && allDigits(n.substr(6))) {
        // Crossing another rail: the upper rail on ends 1 and 2, the lower one at the angle.
        int angle = 30 + 15 * (n[5] - 'a');
        return make(n, KIND_BRIDGE, crossing(50.0, 50.0, angle, digit(n[6]), digit(n[7])));
    }
    if (starts("Brid") && size == 8 && allDigits(n.substr(4)))
        return make(n, KIND_BRIDGE, straight(digit(n[5]) * 100.0, digit(n[4])));
    if (starts("Bri") && size == 7 && allDigits(n.substr(3)))
        return make(n, KIND_BRIDGE, straight(digit(n[4]) * 100.0, digit(n[3])));
    if (starts("Barr") && size == 8) {
        std::optional<double> l = lengthCodeMetres(n.substr(5));
        if (!l) return std::nullopt;
        return make(n, KIND_BARRIER, straight(*l, digit(n[4])));
    }
    if (starts("RoTu")) return make(n, KIND_STATIC_DETAIL, straight(50.0, ROAD_END_RAILS));
    if (starts("HwTu")) return make(n, KIND_STATIC_DETAIL, straight(50.0, HIGHWAY_END_RAILS));
    if (n == "HWExit")
        return make(n, KIND_STATIC_DETAIL,
                    asymmetricSwitch(200.0, 6, true, HIGHWAY_END_RAILS, HIGHWAY_END_RAILS, ROAD_END_RAILS));
    if (n == "HW2R100") return make(n, KIND_STATIC_DETAIL, straight(100.0, HIGHWAY_END_RAILS, ROAD_END_RAILS));
    if (n == "H624100") return make(n, KIND_STATIC_DETAIL, straight(100.0, SIX_LANE_END_RAILS, HIGHWAY_END_RAILS));
    if (n == "RoadT15") {
        Ends ends = straight(15.0, ROAD_END_RAILS);
        ends.push_back({qm(7.5), 0, 90, 0, ROAD_END_RAILS});
        return make(n, KIND_STATIC_DETAIL, ends);
    }
    if (n == "RoadX15") return make(n, KIND_STATIC_DETAIL, crossing(15.0, 15.0, 90, ROAD_END_RAILS, ROAD_END_RAILS));
    if (size == 5 && starts("HW") && allDigits(n.substr(2)))
        return make(n, KIND_STATIC_DETAIL, straight(std::stoi(std::string(n.substr(2))), HIGHWAY_END_RAILS));
    if (size == 5 && starts("H6") && allDigits(n.substr(2)))
        return make(n, KIND_STATIC_DETAIL, straight(std::stoi(std::string(n.substr(2))), SIX_LANE_END_RAILS));
    if (size == 7 && starts("Road") && allDigits(n.substr(4)))
        return make(n, KIND_STATIC_DETAIL, straight(std::stoi(std::string(n.substr(4))), ROAD_END_RAILS));
    return std::nullopt;
}

std::optional<RailType> movingObject(std::string_view n) {
    auto starts = [&](std::string_view p) { return n.starts_with(p); };
    std::size_t size = n.size();
    if (size < 5 || n[0] != 'M') return std::nullopt;
    int slots = isDigit(n[1]) ? digit(n[1]) : 0;
    std::string_view family = n.substr(2, 2);

    if (size == 8 && (n[2] == 'R' && isDigit(n[3]) && n[4] == 'C')) {
        // 3-D ramps "MtRnCsmm": climb of 1 ("l"), 2 ("x") or 0.5 ("h") degrees over mm metres.
        double climb = n[5] == 'l' ? 1.0 : n[5] == 'x' ? 2.0 : n[5] == 'h' ? 0.5 : 0.0;
        if (climb == 0.0 || !allDigits(n.substr(6))) return std::nullopt;
        double rise = std::stoi(std::string(n.substr(6)));
        return make(n, KIND_STRAIGHT + MOVING_KIND_OFFSET, ramp(rise / std::tan(radians(climb)), rise, digit(n[3])),
                    run(slots));
    }
    if (size == 8 && (family == "Ra" || family == "ba" || family == "bi" || family == "br")) {
        std::optional<double> l = lengthCodeMetres(n.substr(5));
        if (!l) return std::nullopt;
        int kind = family == "Ra"   ? KIND_STRAIGHT + MOVING_KIND_OFFSET
                   : family == "ba" ? KIND_BARRIER + MOVING_KIND_OFFSET
                                    : KIND_BRIDGE + MOVING_KIND_OFFSET;
        return make(n, kind, straight(*l, digit(n[4])), run(slots));
    }
    if (starts("M1adap"))
        return make(n, KIND_STRAIGHT + MOVING_KIND_OFFSET, widthAdapter(50.0, digit(n[6]), digit(n[7]), 'y'),
                    run(slots));
    if (starts("M1swi") || starts("M2swi") || starts("M1sws"))
        return make(n, KIND_SWITCH + MOVING_KIND_OFFSET, symmetricSwitch(100.0, n[4] == 's' ? 4 : 2, digit(n[5])),
                    run(slots));
    if (starts("M1tu")) return make(n, KIND_STRAIGHT + MOVING_KIND_OFFSET, straight(100.0, digit(n[4])), run(slots));
    if (family == "st" && size == 8) {   // width, hundreds of metres, slope letter, variant
        double l = digit(n[5]) * 100.0;
        return make(n, KIND_STATION + MOVING_KIND_OFFSET,
                    sloped(straight(l, digit(n[4])), slopeOf(n[6], '0'), slopeRise(l)), variableMiddle(slots));
    }
    if (starts("MKopfb")) {
        // Two tracks ending side by side: "right" end 1 and "left" end 2, both open to the south.
        int half = qm(TRACK_SPACING_METRES / 2.0);
        return make(n, KIND_STATION + MOVING_KIND_OFFSET, {{half, -qm(100.0), 180, 0, 1}, {-half, -qm(100.0), 180, 0, 1}},
                    variableMiddle(1));
    }
    if (starts("MPr222") || starts("MPl222"))
        return make(n, KIND_SWITCH + MOVING_KIND_OFFSET,
                    sloped(parallelEntry(100.0, DUAL_TRACK_SPACING_METRES, n[2] == 'r', 2), slopeOf(n[6], 's'),
                           slopeRise(100.0)),
                    run(1));
    if (family == "Pa" && size == 8) {   // crossing fields, hundreds of metres in the last character
        double l = digit(n[7]) * 100.0;
        return make(n, KIND_CROSSING + MOVING_KIND_OFFSET, sloped(parallelPair(l, 2), slopeOf(n[6], 'x'), slopeRise(l)),
                    run(slots));
    }
    if (starts("M1Br2") && size == 8) {
        // Static rail above a moving dual rail: the moving rail on ends 1 and 2, the upper one across.
        double l = std::stoi(std::string(n.substr(6))) * 10.0;
        return make(n, KIND_BRIDGE + MOVING_KIND_OFFSET, crossing(l, 20.0, 90, 2, digit(n[5])), run(slots));
    }
    if (n[2] == 'S' && size == 8 && allDigits(n.substr(3, 3))) {
        // Static rail at moving rails: 100 m ("1"), 62.5 m ("s") or 125 m ("l").
        double l = n[7] == 's' ? 62.5 : n[7] == 'l' ? 125.0 : 100.0;
        return make(n, KIND_SWITCH + MOVING_KIND_OFFSET,
                    asymmetricSwitch(l, 4, n[6] == 'r', digit(n[3]), digit(n[4]), digit(n[5])), run(slots));
    }
    if (size == 8 && isPartialRoadName(n.substr(0, 7))) return partialRoad(n);
    if (starts("M8H6")) return movingRoad(n, SIX_LANE_END_RAILS);
    if (starts("M8H")) return movingRoad(n, HIGHWAY_END_RAILS);
    if (starts("M8R")) return movingRoad(n, ROAD_END_RAILS);
    return std::nullopt;
}

// Curves "CuwccRrr" and "MCwccRrr": width, curvature in degrees ("Br" and "Tr" are 15 degrees),
// radius code.
std::optional<RailType> curveObject(std::string_view n) {
    if (n.size() != 8 || n[5] != 'R' || !(n.starts_with("Cu") || n.starts_with("MC"))) return std::nullopt;
    std::string_view c = n.substr(3, 2);
    int angle = allDigits(c) ? std::stoi(std::string(c)) : (c == "Br" || c == "Tr") ? 15 : 0;
    int radius = curveRadiusMetres(n.substr(6, 2));
    if (angle == 0 || radius == 0 || !isDigit(n[2])) return std::nullopt;
    bool moving = n.starts_with("MC");
    return make(n, moving ? KIND_CURVE + MOVING_KIND_OFFSET : KIND_CURVE, curve(radius, angle, digit(n[2])),
                moving ? Slots{0, -1, 0} : STATIC);
}

}  // namespace

std::optional<double> lengthCodeMetres(std::string_view code) {
    if (code.size() != 3 || !allDigits(code.substr(1))) return std::nullopt;
    if (code == "063") return 62.5;
    int hundreds = base36(code[0]);
    if (hundreds < 0) return std::nullopt;
    return hundreds * 100.0 + std::stoi(std::string(code.substr(1)));
}

std::optional<RailType> objectType(std::string_view name) {
    std::string n = trimRight(name);
    if (n.empty()) return std::nullopt;
    if (std::optional<RailType> t = curveObject(n)) return t;
    if (n[0] == 'M' && n.size() >= 5 && (isDigit(n[1]) || n[1] == 'K' || n[1] == 'P'))
        return movingObject(n);
    return staticObject(n);
}

}  // namespace quenda::catalogue_rules
