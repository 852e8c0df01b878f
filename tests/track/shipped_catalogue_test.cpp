// The shipped "Rail.geo" and "Userrail.geo": they load cleanly, every name a chooser offers has a
// sound record, and attached objects meet.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "catalogue_fixture.h"
#include "document/line_edits.h"
#include "track/chooser_object_names.h"
#include "track/placed_object_lines.h"
#include "track/property_dialogs.h"
#include "track/rail_catalogue.h"
#include "track/rail_catalogue_editor.h"

namespace quenda {
namespace {

using namespace catalogue_test;

TEST_F(ShippedCatalogue, TheUserRangeShipsEmpty) {
    for (int n = FIRST_USER_RAIL_TYPE; n <= MAX_RAIL_TYPES; ++n)
        ASSERT_EQ(p.catalogue.record(n), RailType{}) << n;
}

// "Choose first free" in the record editor: the shipped catalogue leaves records free that the
// program singles out; a user's new object goes to the user range, and never to one of those.
TEST_F(ShippedCatalogue, ChooseFirstFreeGoesToTheUserRangeAndNeverToASingledOutRecord) {
    constexpr int FIRST_FREE = 1007, EXIT = 1005;
    struct Case {
        int userRecordsUsed;
        int expected;
    } cases[] = {{0, FIRST_USER_RAIL_TYPE}, {5, FIRST_USER_RAIL_TYPE + 5}, {USER_RAIL_TYPES, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.userRecordsUsed);
        for (int n = FIRST_USER_RAIL_TYPE; n < FIRST_USER_RAIL_TYPE + c.userRecordsUsed; ++n)
            p.catalogue.editRecord(n).name.assign("U" + std::to_string(n));
        EXPECT_TRUE(p.catalogue.record(295).isFree());   // singled out and free as shipped
        // Choose first free, then rename the chosen record to find out which it was.
        t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, FIRST_FREE);
        t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {{1002, "Chosen1"}}, 1003);
        t.platform.answer(DIALOG_RAIL_KIND, {}, 1003);
        t.platform.answer(DIALOG_RAIL_END_COUNT, {}, 1003);
        t.platform.answer(DIALOG_RAIL_FIRST_END, {{1017, "2"}}, BUTTON_OK);
        t.platform.answer(DIALOG_RAIL_RECORD_CHOOSER, {}, EXIT);
        editRailCatalogueRecords(p);
        const int chosen = findRailType(p, "Chosen1");
        if (c.expected) {
            EXPECT_EQ(chosen, c.expected);
        } else {
            // The user range is full: the lowest free shipped record that nothing singles out.
            ASSERT_GT(chosen, 0);
            EXPECT_LT(chosen, FIRST_USER_RAIL_TYPE);
            for (int n = 1; n < chosen; ++n)
                EXPECT_TRUE(!p.catalogue.record(n).isFree() || isSingledOutRecord(n)) << n;
        }
        EXPECT_FALSE(isSingledOutRecord(chosen));
        if (chosen > 0) p.catalogue.editRecord(chosen) = RailType{};
        p.catalogue.rebuildIndex();
    }
}

TEST_F(ShippedCatalogue, EveryNameAChooserOffersHasASoundRecord) {
    std::vector<std::string> names = chooserLookupNames();
    EXPECT_GT(names.size(), 1500u);
    for (const std::string& name : names) {
        int n = findRailType(p, name);
        ASSERT_GT(n, 0) << "'" << name << "'";
        const RailType& r = p.catalogue.record(n);
        EXPECT_TRUE(isKnownRailKind(r.kind)) << name;
        EXPECT_GE(r.endCount, 1) << name;
        EXPECT_LE(r.endCount, MAX_RAIL_ENDS) << name;
        for (int e = 0; e < r.endCount; ++e) {
            EXPECT_GE(r.endHeading[static_cast<std::size_t>(e)], 0) << name;
            EXPECT_LE(r.endHeading[static_cast<std::size_t>(e)], 359) << name;
        }
    }
}

TEST_F(ShippedCatalogue, RoadsAndHighwaysHaveOnlyRoadEnds) {
    for (const ChooserFamily& f : chooserFamilies()) {
        bool roads = f.dialog == 256 || f.dialog == 259 || f.dialog == 270 || f.dialog == 271 || f.dialog == 332 ||
                     f.dialog == 333;
        if (!roads) continue;
        for (std::string name : f.names) {
            if (isPartialRoadName(name)) name += 'a';
            const RailType& r = type(name);
            for (int e = 0; e < r.endCount; ++e) EXPECT_LT(r.endRails[static_cast<std::size_t>(e)], 0) << name;
        }
    }
    EXPECT_EQ(type("M8HW0800").kind, KIND_HIGHWAY);
    EXPECT_EQ(type("M8HW0800").endRails[0], HIGHWAY_END_RAILS);
}

TEST_F(ShippedCatalogue, PartialPiecesHandTheNextLaneOn) {
    // Attached by end 2 at the lane's code, a piece leaves the next lane's code at end 1.
    const char* lanes = "abcd";
    for (int lane = 0; lane < 4; ++lane) {
        const RailType& hw = type(std::string("M2HW150") + lanes[lane]);
        EXPECT_EQ(hw.endRails[1], -2 - 10 * lane);
        EXPECT_EQ(hw.endRails[0], -2 - 10 * ((lane + 1) % 4));
        const RailType& road = type(std::string("M2ro200") + lanes[lane]);
        EXPECT_EQ(road.endRails[1], -1 - 10 * lane);
    }
    // The six-to-four adapter meets a six-lane end with end 1, lanes counted backwards.
    EXPECT_EQ(type("M2H6to4c").endRails[0], -13);
    EXPECT_EQ(type("M2H6to4c").endRails[1], -22);
}

// Metres of a three-character length code, worked out here on its own.
double codeMetres(std::string_view code) {
    if (code == "063") return 62.5;
    int hundreds = code[0] == 'A' ? 10 : code[0] - '0';
    return hundreds * 100 + std::stoi(std::string(code.substr(1)));
}

TEST_F(ShippedCatalogue, StraightsHaveTheirEndsTheirLengthApartOnTheirAxis) {
    int seen = 0;
    for (const std::string& name : chooserLookupNames()) {
        if (!name.starts_with("Rail")) continue;
        ++seen;
        const RailType& r = type(name);
        int width = name[4] - '0';
        EXPECT_EQ(r.kind, KIND_STRAIGHT) << name;
        ASSERT_EQ(r.endCount, 2) << name;
        EXPECT_EQ(r.endEast[0], 0) << name;
        EXPECT_EQ(r.endEast[1], 0) << name;
        EXPECT_EQ(r.endNorth[0] - r.endNorth[1], std::lround(codeMetres(name.substr(5, 3)) * 4)) << name;
        EXPECT_EQ(r.endHeading[0], 0) << name;
        EXPECT_EQ(r.endHeading[1], 180) << name;
        EXPECT_EQ(r.endRails[0], width) << name;
        EXPECT_EQ(r.endRails[1], width) << name;
    }
    EXPECT_EQ(seen, 78);
}

TEST_F(ShippedCatalogue, ACurvesSecondEndLiesOnItsArcWithTheTangentHeading) {
    const std::map<std::string, double> radii{{"00", 50},   {"01", 100},  {"02", 200},  {"03", 300},  {"05", 500},
                                              {"07", 750},  {"10", 1000}, {"12", 1250}, {"15", 1500}, {"20", 2000},
                                              {"25", 2500}, {"30", 3000}, {"40", 4000}};
    int seen = 0;
    for (const std::string& name : chooserLookupNames()) {
        bool moving = name.starts_with("MC");
        if (!(name.starts_with("Cu") || moving)) continue;
        ++seen;
        const RailType& r = type(name);
        std::string curvature = name.substr(3, 2);
        double angle = (curvature == "Br" || curvature == "Tr") ? 15 : std::stoi(curvature);
        double radius = radii.at(name.substr(6, 2)) * 4;
        double a = angle * 3.14159265358979 / 180;
        // Travelling in from end 1 the curve bends right through its angle.
        int travel = (r.endHeading[0] + 180) % 360;
        double t = travel * 3.14159265358979 / 180;
        double forward = radius * std::sin(a), right = radius * (1 - std::cos(a));
        double east = forward * std::sin(t) + right * std::cos(t);
        double north = forward * std::cos(t) - right * std::sin(t);
        EXPECT_EQ(r.kind, moving ? 12 : 2) << name;
        ASSERT_EQ(r.endCount, 2) << name;
        EXPECT_NEAR(r.endEast[1] - r.endEast[0], east, 1.5) << name;
        EXPECT_NEAR(r.endNorth[1] - r.endNorth[0], north, 1.5) << name;
        EXPECT_EQ(r.endHeading[1], (travel + static_cast<int>(angle)) % 360) << name;
        EXPECT_EQ(r.endRails[0], name[2] - '0') << name;
        EXPECT_EQ(r.endRails[1], name[2] - '0') << name;
        if (moving) {
            EXPECT_EQ(r.slotDuration[1], -1) << name;   // the user picks the speed
        }
    }
    EXPECT_EQ(seen, 936);
}

TEST_F(ShippedCatalogue, TheRecordsThatCommandsSingleOutHoldTheirObjects) {
    const RailCatalogue& c = p.catalogue;
    auto ends = [&](int n) { return c.record(n).endCount; };
    auto kind = [&](int n) { return c.record(n).kind; };
    for (int n = 82; n <= 87; ++n) {   // crossings with their own end dialogs
        EXPECT_EQ(kind(n), KIND_CROSSING) << n;
        EXPECT_EQ(ends(n), 4) << n;
    }
    for (int n : {119, 120, 121, 122, 1038, 1039, 1051, 1052}) {   // small static bridges
        EXPECT_EQ(kind(n), KIND_BRIDGE) << n;
        EXPECT_EQ(ends(n), 2) << n;
    }
    for (int n : {264, 265, 925, 1317}) {   // symmetric switches, trunk at end 2
        EXPECT_EQ(kind(n), 13) << n;
        EXPECT_EQ(ends(n), 3) << n;
        EXPECT_EQ(c.record(n).endHeading[1], 180) << n;
    }
    for (int n : {293, 300, 301, 302}) {   // double dead ends: two ends side by side
        EXPECT_GT(kind(n), 10) << n;
        EXPECT_EQ(ends(n), 2) << n;
        EXPECT_EQ(c.record(n).endNorth[0], c.record(n).endNorth[1]) << n;
    }
    for (int n : {295, 303, 304, 305}) {   // edited by the train rules of the double dead ends
        EXPECT_TRUE(c.record(n).isFree()) << n;
    }
    for (int n = 784; n <= 802; ++n) {
        if (!c.record(n).isFree()) {
            EXPECT_EQ(kind(n), 14) << n;
        }
    }
    for (int n = 1430; n <= 1435; ++n) EXPECT_EQ(kind(n), 14) << n;
    for (int n = 1057; n <= 1136; ++n) {   // 3-D ramps: the northern end is the upper one
        EXPECT_EQ(ends(n), 2) << n;
        EXPECT_GT(c.record(n).endHeight[0], c.record(n).endHeight[1]) << n;
        EXPECT_EQ(c.record(n).name.view().substr(2, 1), "R") << n;
    }
    for (int n : {930, 931, 1300, 1366, 1367, 1368, 1374, 1375, 1376}) EXPECT_EQ(kind(n), 15) << n;
    for (int n : {991, 1027}) {
        EXPECT_GE(kind(n), KIND_HIGHWAY) << n;
        EXPECT_GE(ends(n), 3) << n;
    }
    EXPECT_EQ(findRailType(p, "Switower"), 273);
    EXPECT_EQ(findRailType(p, "Village1"), 1598);
    EXPECT_EQ(findRailType(p, "HANGAR10"), 1612);
    EXPECT_EQ(c.record(226).kind, 11);
}

// Every object a chooser places writes its Macro line with the path of its record's kind, and so
// owns the endpoint lines written directly above it, one per end.
TEST_F(ShippedCatalogue, EveryObjectTheChoosersPlaceOwnsItsEndpointLines) {
    for (int n = 1; n <= 9; ++n) p.lines.line(n).assign("; header");
    for (const std::string& name : chooserLookupNames()) {
        const int record = findRailType(p, name);
        if (record <= 0) continue;
        const RailType& type = p.catalogue.record(record);
        p.lines.lineCount = 9;
        for (int e = 1; e <= std::min(type.endCount, MAX_RAIL_ENDS); ++e) {
            EndpointLineValues end;
            end.kind = EndpointKind::Add;
            end.lat.assign(" 050:00:00.0000");
            end.lon.assign("-015:00:00.0000");
            end.objectEnd = e;
            ASSERT_TRUE(appendLine(p, formatEndpointLine(end)));
        }
        PlacementValues v;
        v.name.assign(name);
        v.record = record;
        v.kind = type.kind;
        ASSERT_TRUE(appendLine(p, composeMacroLine(v, MacroTailLayout::A)));
        EXPECT_EQ(ownEndpointLineCount(p, p.lines.lineCount), std::min(type.endCount, MAX_RAIL_ENDS)) << name;
    }
}

}  // namespace
}  // namespace quenda
