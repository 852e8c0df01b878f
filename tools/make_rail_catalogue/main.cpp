// Makes the shipped rail catalogue: "Rail.geo" with a record for every object name the object
// choosers offer, at the record numbers the placing and drawing commands single out, and an empty
// "Userrail.geo".
//
//   make_rail_catalogue FOLDER           writes both files into FOLDER
//   make_rail_catalogue --check FOLDER   fails when the files in FOLDER differ from what it makes

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "object_geometry.h"
#include "platform/files.h"
#include "track/chooser_object_names.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

using catalogue_rules::objectType;

// Objects at fixed record numbers: the placing commands give these numbers their own end dialogs,
// train and slot rules, and the map draws some of them in their own way.
struct Placement {
    int record;
    const char* name;
};
const Placement PLACEMENTS[] = {
    // crossings with their own end dialogs
    {82, "Cros1150"}, {83, "Cros2150"}, {84, "Cros2250"}, {85, "Crot1150"}, {86, "Crot2150"}, {87, "Crot2250"},
    // small static bridges
    {119, "Bridgen1"}, {120, "Bridgen2"}, {121, "Bridgen3"}, {122, "Bridgen4"},
    {1038, "Brid16nh"}, {1039, "Bridgenh"}, {1051, "Brid16ns"}, {1052, "Bridgens"},
    // no trains leave end 1
    {226, "M1tu1100"},
    // symmetric switches with one train per end
    {264, "M1swi111"}, {265, "M1swi222"}, {925, "M2swi222"}, {1317, "M1sws222"},
    // the switch tower, drawn with its 14 km frame
    {273, "Switower"},
    // double dead ends carrying two trains
    {293, "MKopfb10"}, {300, "MKopfb11"}, {301, "MKopfb12"}, {302, "MKopfb13"},
    // moving crossing fields; from 797 on and at 1430-1435 with two trains
    {785, "M1Pa22x1"}, {786, "M1Pa22x2"}, {787, "M2Pa22x3"},
    {797, "M1Pa2xx1"}, {798, "M1Pa2xx2"}, {799, "M2Pa2xx3"},
    {1430, "M1Pa2xc1"}, {1431, "M1Pa2xd1"}, {1432, "M1Pa2xc2"}, {1433, "M1Pa2xd2"}, {1434, "M2Pa2xc3"},
    {1435, "M2Pa2xd3"},
    // moving stations whose secondary train does not wait the middle duration, and one with offset 2
    {930, "M1st1200"}, {931, "M1st2200"}, {1366, "M1st2500"}, {1367, "M1st220d"}, {1368, "M1st250d"},
    {1374, "M2st2500"}, {1375, "M2st250e"}, {1376, "M2st450d"}, {1300, "M1st2100"},
    // highway and road crossings whose third end takes %8
    {991, "M8HWx"}, {1027, "M8RX0800"},
    // the village, drawn as a grid of its size
    {1598, "Village1"},
    // the airport macro dialog's default object, drawn as its footprint
    {1612, "HANGAR10"},
};

// The moving 3-D ramps of 1 and 2 degrees stand at 1057-1136, width by width.
constexpr int FIRST_RAMP_RECORD = 1057;
constexpr int LAST_RAMP_RECORD = 1136;

// Records kept for their objects: free ones among them stay free.
bool reserved(int n) { return isSingledOutRecord(n); }

RailType specialObject(std::string_view name) {
    RailType t;
    t.name.assign(name);
    t.kind = KIND_STATIC_DETAIL;
    t.endCount = 1;
    if (name == "Switower") t.kind = KIND_OTHER + MOVING_KIND_OFFSET;
    if (name == "HANGAR10") {   // a 60 m by 50 m footprint between the corners of ends 1 and 2
        t.endCount = 2;
        t.endEast = {-120, 120, 0, 0};
        t.endNorth = {-100, 100, 0, 0};
        t.endHeading = {180, 0, 0, 0};
    }
    return t;
}

std::optional<std::vector<RailType>> makeCatalogue() {
    std::vector<RailType> records(MAX_RAIL_TYPES + 1);   // 1-based
    std::set<std::string> placed;
    bool sound = true;
    auto put = [&](int n, std::string_view name) {
        std::optional<RailType> t = objectType(name);
        if (!t) t = specialObject(name);
        if (!isUsableRailType(*t) || !records[static_cast<std::size_t>(n)].isFree()) {
            std::fprintf(stderr, "no sound record %d for %.*s\n", n, static_cast<int>(name.size()), name.data());
            sound = false;
        }
        records[static_cast<std::size_t>(n)] = *t;
        placed.insert(padRight(name, RAIL_NAME_WIDTH));
    };

    for (const Placement& pl : PLACEMENTS) put(pl.record, pl.name);
    int ramp = FIRST_RAMP_RECORD;
    for (const ChooserFamily& f : chooserFamilies()) {
        if (f.dialog < 283 || f.dialog > 286) continue;
        for (const std::string& n : f.names) {
            bool steep = n[5] == 'l' || n[5] == 'x';
            if (!steep || n.substr(6) == "01") continue;   // the 0.5 degree and the switch ramps elsewhere
            put(ramp++, n);
        }
    }
    if (ramp != LAST_RAMP_RECORD + 1) {
        std::fprintf(stderr, "the ramps fill records %d to %d\n", FIRST_RAMP_RECORD, ramp - 1);
        sound = false;
    }

    int next = 1;
    for (const std::string& name : chooserLookupNames()) {
        if (placed.contains(name)) continue;
        std::optional<RailType> t = objectType(name);
        if (!t) {
            std::fprintf(stderr, "no rule for %s\n", name.c_str());
            sound = false;
            continue;
        }
        while (next <= SHIPPED_RAIL_TYPES && reserved(next)) ++next;
        if (next > SHIPPED_RAIL_TYPES) {
            std::fprintf(stderr, "the shipped range is full\n");
            return std::nullopt;
        }
        put(next++, name);
    }
    records[CATALOGUE_MARKER_RECORD].endRails[CATALOGUE_MARKER_END - 1] = CATALOGUE_MARKER_VALUE;
    if (!sound) return std::nullopt;
    std::printf("%zu names, last generic record %d\n", placed.size(), next - 1);
    return records;
}

std::vector<std::string> fileLines(const std::vector<RailType>& records, int first, int count) {
    std::vector<std::string> lines;
    for (int n = first; n < first + count; ++n)
        lines.push_back(formatRailCatalogueRecord(records[static_cast<std::size_t>(n)], n));
    return lines;
}

int run(bool check, const std::string& folder) {
    std::optional<std::vector<RailType>> records = makeCatalogue();
    if (!records) return 1;
    const std::pair<std::string, std::vector<std::string>> files[] = {
        {folder + "/" + std::string(SHIPPED_CATALOGUE_FILE), fileLines(*records, 1, SHIPPED_RAIL_TYPES)},
        {folder + "/" + std::string(USER_CATALOGUE_FILE), fileLines(*records, FIRST_USER_RAIL_TYPE, USER_RAIL_TYPES)}};
    for (const auto& [path, lines] : files) {
        if (check) {
            std::string expected;
            for (const std::string& l : lines) expected += l + "\r\n";
            if (readBinaryFile(path) != expected) {
                std::fprintf(stderr, "%s is not what the rules make; run make_rail_catalogue again\n", path.c_str());
                return 1;
            }
        } else if (!writeTextRecords(path, lines, LineEnd::CrLf)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

}  // namespace
}  // namespace quenda

int main(int argc, char** argv) {
    bool check = argc == 3 && std::string(argv[1]) == "--check";
    if (argc != 2 && !check) {
        std::fprintf(stderr, "usage: make_rail_catalogue [--check] FOLDER\n");
        return 2;
    }
    return quenda::run(check, argv[argc - 1]);
}
