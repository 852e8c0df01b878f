// The object editor closed without a change changes nothing: every kind of object the program
// places, laid down or attached at each of its ends, flat and in 3-D, with the shipped catalogue.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "objects_fixture.h"
#include "track/attach_end.h"
#include "track/attach_rail.h"
#include "track/endpoint_commands.h"
#include "track/endpoint_table.h"
#include "track/placed_objects.h"
#include "track/property_dialogs.h"
#include "track/single_objects.h"

namespace quenda::objects_test {
namespace {

constexpr int CENTRAL_POINT = 124, START_TIMES = 151, START_TIMES_TWO_TRAINS = 247, MOVING_OR_STATIC = 156;
constexpr int CURVE_SLOTS = 177, VARIABLE_SLOTS = 154, SWITCH_DIRECTION = 206;
constexpr int P9 = 1020;
constexpr int END_POINT = 148, EXCHANGE = 1003;

std::string shippedFile(const std::string& relative) {
    std::ifstream in(std::string(QUENDA_SOURCE_DIR) + "/" + relative, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class UnchangedEditTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        folder.write("Rail.geo", shippedFile("resources/Program/Rail.geo"));
        folder.write("Userrail.geo", shippedFile("resources/Program/Userrail.geo"));
        ASSERT_EQ(readRailCatalogue(p), CatalogueRead::Complete);
    }

    int recordOf(std::string_view name) {
        const int k = findRailType(p, name);
        EXPECT_GT(k, 0) << name;
        return k;
    }
    int propertyDialog(int k) {
        const RailType& type = p.catalogue.record(k);
        return choosePropertyDialog(type.kind, type.endCount, k, type.name.view(), type.endRails[0]);
    }
    // The questions a moving object with a middle of variable length asks: one slot.
    void answerMiddleDuration(const RailType& type) {
        if (type.slotDuration[1] != -1) return;
        if (type.kind == KIND_CURVE + MOVING_KIND_OFFSET)
            t.platform.answer(CURVE_SLOTS, {}, 1003);
        else
            t.platform.answer(VARIABLE_SLOTS, {}, BUTTON_OK);
    }

    // Lays the object down in the middle of the railway, every proposal taken.
    void layDown(int k, std::vector<std::pair<int, std::string>> typed) {
        const RailType& type = p.catalogue.record(k);
        t.platform.answer(CENTRAL_POINT, {}, BUTTON_OK);
        if (!isMovingKind(type.kind)) t.platform.answer(MOVING_OR_STATIC, {}, BUTTON_OK);
        if (isMovingKind(type.kind) && type.kind < KIND_HIGHWAY)
            t.platform.answer(isTwoTrainObject(k) ? START_TIMES_TWO_TRAINS : START_TIMES, {}, BUTTON_OK);
        if (isMovingKind(type.kind)) answerMiddleDuration(type);
        t.platform.answer(propertyDialog(k), typed, BUTTON_OK);
        layDownRail(p);
    }

    // Attaches the object by end `end` at an open end of the rails that end takes, 10 m high in a
    // 3-D railway; the open end carries a train in each direction (one only where the object
    // takes one train at each end).
    void attach(int k, int end, std::vector<std::pair<int, std::string>> typed) {
        const RailType& type = p.catalogue.record(k);
        const std::size_t i = static_cast<std::size_t>(end - 1);
        NewEndpoint e;
        e.lat = formatAngleText(50.0 * TWO_PI_APPROX / 360.0);
        e.lon = formatAngleText(-15.0 * TWO_PI_APPROX / 360.0);
        e.heading = 30.0;
        e.rails = type.endRails[i];
        // In a flat railway an end of a height of its own meets an endpoint of that height.
        e.height = p.options.is3D ? 40 : std::max(type.endHeight[i], 0);
        e.primaryStartSlot = 3, e.primaryReturnSlot = 2, e.primaryTrain = 4;
        if (!isOneTrainPerEndObject(k)) e.secondaryStartSlot = 5, e.secondaryReturnSlot = 9, e.secondaryTrain = 2;
        ASSERT_EQ(addEndpoint(p, e), ENDPOINT_ADDED);
        t.platform.answer(attachEndDialogFor(p, k), {}, 1003 + end - 1);
        if (isMovingKind(type.kind)) answerMiddleDuration(type);
        if (isOneTrainPerEndObject(k) && end == 2) t.platform.answer(SWITCH_DIRECTION, {}, 1003);
        t.platform.answer(propertyDialog(k), typed, BUTTON_OK);
        attachRailAtEndpoint(p, p.endpoints.count);
    }

    // A railway of 20 time slots, flat or 3-D, as its lines say (the pass reads them again).
    void movingRailway(bool is3D) {
        railway();
        p.endpoints.count = 0;
        if (is3D) p.lines.line(8).assign(";Velto 3D");
        text(";Velto nslot=  20");
        pass();
        ASSERT_EQ(p.options.is3D, is3D);
        ASSERT_EQ(p.options.cycleLength, 20);
    }

    // A fresh railway, nothing placed yet at any height, whose object chooser answers `name`; the
    // object's record.
    int railwayForObject(const std::string& name, bool is3D) {
        movingRailway(is3D);
        p.position.height = 0.0;
        p.placement.lastFlatHeight = 0.0;
        p.placement.chooseObject = [name](Program&, int) { return name; };
        return recordOf(name);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        for (int n = 1; n <= p.lines.lineCount; ++n) all.push_back(line(n));
        return all;
    }

    // After the pass, the editor of object `k` in Macro line `m` closed with OK and no change
    // leaves every line and the endpoint table as they were.
    void expectUnchangedByEdit(int k, int m) {
        pass();
        const std::vector<std::string> placed = lines();
        const EndpointTable table = p.endpoints;
        t.platform.answer(propertyDialog(k), {}, BUTTON_OK);
        editPlacedObject(p, m);
        ASSERT_TRUE(t.platform.unusedAnswers().empty());
        const std::vector<std::string> edited = lines();
        ASSERT_EQ(edited.size(), placed.size());
        for (std::size_t n = 0; n < edited.size(); ++n) EXPECT_EQ(edited[n], placed[n]) << "line " << n + 1;
        EXPECT_EQ(p.endpoints, table);
    }
};

TEST_F(UnchangedEditTest, EveryObjectKeepsItsLinesWhenItsEditorClosesWithoutAChange) {
    struct Case {
        const char* name;
        int end;     // the end attached; 0: laid down
        bool is3D;
        std::vector<std::pair<int, std::string>> typed = {};   // typed into the property dialog
    } cases[] = {
        // Static rails, curves, switches, crossings, stations, bridges, barriers, trains, details.
        {"Rail2100", 0, false}, {"Rail2100", 2, true}, {"Cu110R00", 1, false}, {"Cu110R00", 2, true},
        {"S111l050", 2, false}, {"S111l050", 3, true}, {"Cros1150", 3, false}, {"Cros1150", 4, true},
        {"Stat12c0", 1, false}, {"Stat12c0", 2, true}, {"Stat12c0", 0, false}, {"Kopfbf10", 1, false},
        {"Bridgen1", 1, true}, {"Bridga11", 3, false}, {"Barr1050", 2, false}, {"Train12", 1, true},
        {"Bump1010", 1, false}, {"RoTu1050", 1, false}, {"RoadX15", 4, true}, {"HWExit", 3, false},
        // Moving straights, curves, switches, crossing fields, stations, bridges and barriers.
        {"M1tu1100", 1, false}, {"M1tu1100", 0, true}, {"M1R1Cl02", 2, true}, {"M1R1Cl02", 1, false},
        {"MC110R00", 1, false}, {"MC110R00", 2, true}, {"M1swi111", 1, false}, {"M1swi111", 2, true},
        {"M1swi111", 3, false}, {"M2swi222", 2, false}, {"M1sws222", 3, true}, {"M1Pa22x1", 1, false},
        {"M1Pa22x1", 3, true}, {"M1Pa2xx1", 4, false}, {"M1Pa2xc1", 2, true},
        {"M1Pa2xd2", 2, false, {{P9, "    1"}}}, {"M1Pa2xd2", 4, true, {{P9, "    2"}}},
        {"M2Pa2xd3", 1, false, {{P9, "    2"}}},
        {"MKopfb10", 1, false}, {"MKopfb10", 2, true}, {"MKopfb10", 0, false}, {"MKopfb11", 1, true},
        {"M1st2100", 1, false}, {"M1st2100", 2, true}, {"M1st2100", 0, false},
        {"M6br2900", 1, true}, {"M1Br2110", 3, false}, {"M1ba1100", 2, false},
        // Highways.
        {"M8HW0400", 1, false}, {"M8HW0400", 0, true}, {"M8HWx", 3, false}, {"M8HWx", 0, false},
        {"M8RX0800", 3, true}, {"M8RX0800", 4, false},
        // Partial moving roads (attached by end 2 only), ends of a height of their own.
        {"M2HW100a", 2, false}, {"M2ro20ca", 2, true}, {"M2ro20dc", 2, false}, {"M2ro20dc", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " end " << c.end << (c.is3D ? " 3-D" : " flat"));
        const int k = railwayForObject(c.name, c.is3D);
        if (k < 1) continue;
        if (c.end == 0)
            layDown(k, c.typed);
        else
            attach(k, c.end, c.typed);
        ASSERT_TRUE(t.platform.unusedAnswers().empty());
        const int m = p.lines.lineCount;
        ASSERT_TRUE(isMacroLine(p.lines.line(m)));
        expectUnchangedByEdit(k, m);
    }
}

TEST_F(UnchangedEditTest, AnObjectWhoseParentIsGoneKeepsItsLines) {
    // The endpoint an object was attached at deleted (its own lines then name no parent line), the
    // editor closed without a change still changes nothing.
    struct Case {
        const char* name;
        int end;
        bool is3D;
        std::vector<std::pair<int, std::string>> typed = {};
    } cases[] = {
        {"Rail2100", 2, true}, {"S111l050", 3, false}, {"M1R1Cl02", 2, true}, {"MC110R00", 1, false},
        {"M1swi111", 1, false}, {"M1swi111", 2, true}, {"M1swi111", 3, false}, {"M1sws222", 3, true},
        {"M1Pa2xd2", 2, false, {{P9, "    1"}}}, {"M1Pa2xd2", 4, true, {{P9, "    2"}}},
        {"MKopfb10", 1, false}, {"MKopfb10", 2, true}, {"M1st2100", 2, true},
        {"M8HW0400", 1, false}, {"M8HWx", 3, false}, {"M8RX0800", 3, true}, {"M8RX0800", 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " end " << c.end << (c.is3D ? " 3-D" : " flat"));
        const int k = railwayForObject(c.name, c.is3D);
        if (k < 1) continue;
        attach(k, c.end, c.typed);
        ASSERT_TRUE(t.platform.unusedAnswers().empty());
        const int m = p.lines.lineCount;
        ASSERT_TRUE(isMacroLine(p.lines.line(m)));
        for (int own = m - p.catalogue.record(k).endCount; own < m; ++own)
            putIntField(p.lines.line(own), endpoint_columns::parentEndpointLine, 0);
        expectUnchangedByEdit(k, m);
    }
}

TEST_F(UnchangedEditTest, AnEndWhoseTrainsWereExchangedKeepsThem) {
    // "Exchange" and "OK" in the endpoint dialog at one of the object's open ends, then the
    // editor closed without a change: that end still runs its trains the other way round.
    struct Case {
        const char* name;
        int end;         // the end attached; 0: laid down
        bool is3D;
        int exchanged;   // the open end whose trains are exchanged
        std::vector<std::pair<int, std::string>> typed = {};   // typed into the property dialog
    } cases[] = {
        {"M1S221ls", 0, false, 1}, {"M1S221r1", 0, true, 1}, {"M1Pa2xx2", 0, false, 3},
        {"M2ba2250", 2, false, 1}, {"MC215R30", 1, true, 2}, {"MKopfb11", 0, true, 2},
        // One train at each end: end 1 tells by its primary train whether it runs one.
        {"M1swi111", 2, false, 1}, {"M1swi111", 0, false, 3, {{1056, "  408"}, {1057, "    3"}}},
        {"M8HW0400", 1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " end " << c.exchanged << (c.is3D ? " 3-D" : " flat"));
        int k = 0, m = 0, own = 0;
        auto place = [&] {
            k = railwayForObject(c.name, c.is3D);
            if (k < 1) return;
            if (c.end == 0)
                layDown(k, c.typed);
            else
                attach(k, c.end, c.typed);
            m = p.lines.lineCount;
            ASSERT_TRUE(isMacroLine(p.lines.line(m)));
            pass();
            own = m - p.catalogue.record(k).endCount + c.exchanged - 1;
        };
        auto exchange = [&] {
            int index = 0;
            for (int i = 1; i <= p.endpoints.count; ++i)
                if (p.endpoints.entry(i).ownLine == own) index = i;
            ASSERT_GT(index, 0);
            t.platform.answer(END_POINT, {}, EXCHANGE);
            t.platform.answer(END_POINT, {}, BUTTON_OK);
            modifyEndpoint(p, index);
            ASSERT_TRUE(t.platform.unusedAnswers().empty());
        };
        // New trains %7 and %14 (a highway's %7 is its start slot).
        auto retime = [&] {
            std::vector<std::pair<int, std::string>> typed = {{1018, "    6"}};
            if (p.catalogue.record(k).kind < KIND_HIGHWAY) typed.push_back({1057, "    5"});
            t.platform.answer(propertyDialog(k), typed, BUTTON_OK);
            editPlacedObject(p, m);
            ASSERT_TRUE(t.platform.unusedAnswers().empty());
        };

        place();
        if (k < 1) continue;
        const std::string placed = line(own);
        exchange();
        // The primary columns 60-77 hold what the secondary columns 78-92 held, and back.
        using namespace endpoint_columns;
        const SourceLine placedLine(placed);
        for (auto [primary, secondary] : {std::pair{primaryStartSlot, secondaryStartSlot},
                                          std::pair{primaryReturnSlot, secondaryReturnSlot},
                                          std::pair{primaryTrain, secondaryTrain}}) {
            EXPECT_EQ(field(own, primary), readIntField(placedLine, secondary).value_or(-1));
            EXPECT_EQ(field(own, secondary), readIntField(placedLine, primary).value_or(-1));
        }
        ASSERT_NE(line(own), placed);
        expectUnchangedByEdit(k, m);

        // Retimed, the end takes its new timing the same way round: the slots and trains (columns
        // 57-102) of the same object placed afresh, retimed and then exchanged.
        auto timing = [&] { return line(own).substr(56, 46); };
        retime();
        const std::string exchangedThenRetimed = timing();
        place();
        retime();
        EXPECT_NE(timing(), placed.substr(56, 46));   // the new trains reach this end
        exchange();
        EXPECT_EQ(exchangedThenRetimed, timing());
    }
}

TEST_F(UnchangedEditTest, TheSpecialEndHeightsOfTheCatalogue) {
    // An end 1 of height -1 (a user's record) takes %8, or the height of end 2 where that has one;
    // an end 2 or later without a height of its own lies 1 above the object in a 3-D railway.
    struct Case {
        const char* what;
        std::array<int, 4> heights;
        int ends, end;
        bool is3D;
        int endpointHeight;
        const char* proposedHeight;          // field 1014
        const char* proposed7;               // field 1018
        const char* proposed8;               // field 1019
        std::array<double, 3> endHeights;    // the lines of ends 1, 2 (and 3)
    } cases[] = {
        // 3-D, 10 m: the object 1 below (%8 of the defaults), both ends at end 2's 12 above it.
        {"end 1 of -1, end 2 of 12", {-1, 12, 0, 0}, 2, 1, true, 40, "   9.75", "    1", "    1", {51, 51, 0}},
        // Flat: %7 is the endpoint's height, but end 1 takes %8.
        {"end 1 of -1, end 2 of 0", {-1, 0, 0, 0}, 2, 1, false, 5, "   0.00", "    5", "    1", {1, 1, 0}},
        {"3-D by end 2 of height 0", {0, 0, 0, 0}, 2, 2, true, 40, "   9.75", "    1", "    1", {40, 40, 0}},
        {"3-D by end 3 of height 0", {0, 0, 0, 0}, 3, 3, true, 40, "   9.75", "    1", "    1", {40, 40, 40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        movingRailway(c.is3D);
        p.position.height = 0.0;
        const RailType type = railType("UserHi", KIND_STRAIGHT, c.ends, {0, 0, 40, 0}, {100, -100, -100, 0},
                                       {0, 180, 170, 0}, {2, 2, 2, 0}, c.heights);
        record(3001, type);
        p.placement.chooseObject = [](Program&, int) { return std::string("UserHi"); };
        NewEndpoint e;
        e.lat = formatAngleText(50.0 * TWO_PI_APPROX / 360.0);
        e.lon = formatAngleText(-15.0 * TWO_PI_APPROX / 360.0);
        e.rails = 2;
        e.height = c.endpointHeight;
        ASSERT_EQ(addEndpoint(p, e), ENDPOINT_ADDED);
        t.platform.answer(attachEndDialogFor(p, 3001), {}, 1003 + c.end - 1);
        t.platform.answer(DIALOG_PROPERTIES_STATIC, DialogAnswer{{}, BUTTON_OK, {}, {}, [&](const Dialog& d) {
                              EXPECT_EQ(getControlText(d, 1014), c.proposedHeight);
                              EXPECT_EQ(getControlText(d, 1018), c.proposed7);
                              EXPECT_EQ(getControlText(d, 1019), c.proposed8);
                          }});
        attachRailAtEndpoint(p, p.endpoints.count);
        const int m = p.lines.lineCount;
        ASSERT_TRUE(isMacroLine(p.lines.line(m)));
        for (int end = 1; end <= c.ends; ++end) {
            const int own = m - c.ends + end - 1;
            EXPECT_EQ(field(own, endpoint_columns::objectEnd), end);
            EXPECT_EQ(readFixedField(p.lines.line(own), endpoint_columns::heightRead, 2),
                      c.endHeights[static_cast<std::size_t>(end - 1)])
                << "end " << end;
        }
        // The editor gives the ends the same heights.
        pass();
        const std::vector<std::string> placed = lines();
        t.platform.answer(DIALOG_PROPERTIES_STATIC, {}, BUTTON_OK);
        editPlacedObject(p, m);
        EXPECT_EQ(lines(), placed);
    }
}

TEST_F(UnchangedEditTest, TowersVillagesAndAirportMacrosKeepTheirLines) {
    struct Case {
        const char* what;
        std::function<void()> place;
        int editor;
    } cases[] = {
        // As the tower tool writes it (its colour ends in column 91, beyond %6).
        {"switch tower",
         [&] {
             text("Macro( ..\\Moving\\Switower.api    050:00:00.0000 -015:00:00.0000    0.00 0.250   0.00    12 "
                  "   0     0     0   7000     0     0     0     0     0     0 )");
         },
         propertyDialog(recordOf("Switower"))},
        {"village",
         [&] {
             t.platform.answer(261, {}, BUTTON_OK);
             insertVillage(p, -15.0 * TWO_PI_APPROX / 360.0, 50.0 * TWO_PI_APPROX / 360.0);
         },
         DIALOG_PROPERTIES_DETAILS},
        // The default airport macro: " v2= " as its %13, which dialog 210 does not show.
        {"airport macro",
         [&] {
             t.platform.answer(266, {}, BUTTON_OK);
             placeAirportMacro(p, -15.0 * TWO_PI_APPROX / 360.0, 50.0 * TWO_PI_APPROX / 360.0);
         },
         DIALOG_PROPERTIES_DETAILS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        movingRailway(false);
        c.place();
        const int m = p.lines.lineCount;
        ASSERT_TRUE(isMacroLine(p.lines.line(m)));
        pass();
        const std::vector<std::string> placed = lines();
        t.platform.answer(c.editor, {}, BUTTON_OK);
        editPlacedObject(p, m);
        ASSERT_TRUE(t.platform.unusedAnswers().empty());
        EXPECT_EQ(lines(), placed);
    }
    EXPECT_EQ(line(p.lines.lineCount).substr(127, 5), " v2= ");
}

}  // namespace
}  // namespace quenda::objects_test

namespace quenda::objects_test {
namespace {

using ChangedEditTest = UnchangedEditTest;

// An edit with changes: turned, shifted, raised, retimed and renamed, the object's ends follow as
// the placing would have put them, for a static rail, a curve, a switch, a moving straight and a
// moving switch.
TEST_F(ChangedEditTest, TheEndsFollowATurnAShiftARiseNewParametersAndANewName) {
    constexpr int LAT = 1002, HEIGHT = 1014, HEADING = 1016, P7 = 1018, P8 = 1019, P13 = 1056, P14 = 1057,
                  NAME = 1029;
    constexpr double R = 25480000.0;
    struct Case {
        const char* name;
        int end;
        bool is3D;
        const char* renamed;   // the name field typed for the other object
        const char* other;
    } cases[] = {
        {"Rail2100", 1, true, "..\\Rails\\Rail2200.api", "Rail2200"},
        {"Cu110R00", 2, false, "..\\Rails\\Cu120R00.api", "Cu120R00"},
        {"S111l050", 3, true, "..\\Rails\\S111r050.api", "S111r050"},
        {"M1R1Cl02", 1, true, "..\\Movrail\\M1R1Cl03.api", "M1R1Cl03"},
        {"M1swi111", 1, false, "..\\Movrail\\M1swi222.api", "M1swi222"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << (c.is3D ? " 3-D" : " flat"));
        const int k = railwayForObject(c.name, c.is3D);
        if (k < 1) continue;
        const bool moving = isMovingKind(p.catalogue.record(k).kind);
        attach(k, c.end, {});
        const int m = p.lines.lineCount;
        ASSERT_TRUE(isMacroLine(p.lines.line(m)));
        pass();
        const int ends = p.catalogue.record(k).endCount;
        auto own = [&](int e) { return m - ends + e - 1; };
        auto height = [&](int e) { return readFixedField(p.lines.line(own(e)), endpoint_columns::heightRead, 2); };
        auto edit = [&](std::vector<std::pair<int, std::string>> typed) {
            t.platform.answer(propertyDialog(k), typed, BUTTON_OK);
            editPlacedObject(p, m);
            ASSERT_TRUE(t.platform.unusedAnswers().empty());
        };
        auto angle = [](std::string_view text) {
            AngleText a(text);
            return readAngleText(a).value_or(-999.0);
        };
        // Each end lies and points where the record `r` puts it about the Macro line's point.
        auto endsWhereTheRecordPutsThem = [&](int r, const char* what) {
            SCOPED_TRACE(what);
            const RailType& type = p.catalogue.record(r);
            const SourceLine& macro = p.lines.line(m);
            const double lat = angle(macro.columns(macro_columns::latitude));
            const double lon = angle(macro.columns(macro_columns::longitude));
            const double heading = *parseRealField(macro.columns(macro_columns::heading));
            const double h = heading * 6.28318530718 / 360.0;
            for (int e = 1; e <= ends; ++e) {
                const std::size_t i = static_cast<std::size_t>(e - 1);
                const SourceLine& end = p.lines.line(own(e));
                const double dN = type.endNorth[i] * std::cos(h) - type.endEast[i] * std::sin(h);
                const double dE = type.endEast[i] * std::cos(h) + type.endNorth[i] * std::sin(h);
                EXPECT_NEAR(angle(end.columns(endpoint_columns::latitude)),
                            lat + dN / R * 1.0008, 1e-9)
                    << "end " << e;
                EXPECT_NEAR(angle(end.columns(endpoint_columns::longitude)),
                            lon + dE / (std::cos(lat) * R) * 0.9991, 1e-9)
                    << "end " << e;
                double endHeading = type.endHeading[i] + heading;
                if (endHeading > 360.0) endHeading -= 360.0;
                EXPECT_NEAR(*parseRealField(end.columns(endpoint_columns::heading)), endHeading, 0.006)
                    << "end " << e;
                EXPECT_EQ(field(own(e), endpoint_columns::rails), type.endRails[i]) << "end " << e;
            }
        };
        std::vector<double> heights;
        for (int e = 1; e <= ends; ++e) heights.push_back(height(e).value_or(-999));

        // Turned by 180 degrees, then shifted one minute north.
        const double heading = *parseRealField(p.lines.line(m).columns(macro_columns::heading));
        edit({{HEADING, formatFixed(std::fmod(heading + 180.0, 360.0), 6, 2)}});
        endsWhereTheRecordPutsThem(k, "turned");
        edit({{LAT, " 050:01:00.0000"}});
        endsWhereTheRecordPutsThem(k, "shifted");
        for (int e = 1; e <= ends; ++e) EXPECT_EQ(height(e), heights[static_cast<std::size_t>(e - 1)]) << e;

        // Raised by 2 m: in a 3-D railway every end rises by 8 quarter metres; flat they stay.
        const double z = *parseRealField(p.lines.line(m).columns(macro_columns::height));
        edit({{HEIGHT, formatFixed(z + 2.0, 7, 2)}});
        for (int e = 1; e <= ends; ++e)
            EXPECT_EQ(height(e), heights[static_cast<std::size_t>(e - 1)] + (c.is3D ? 8.0 : 0.0)) << e;
        const double lift = c.is3D ? 4.0 * (z + 2.0) : 0.0;

        if (!moving) {
            // New side heights: ends 1 and 3 take %7, end 2 takes %8.
            edit({{P7, "    7"}, {P8, "    5"}});
            for (int e = 1; e <= ends; ++e) EXPECT_EQ(height(e), (e == 2 ? 5.0 : 7.0) + lift) << e;
        } else {
            // New trains and timings: the slots follow %8 and %13 (cycle 20).
            const RailType& type = p.catalogue.record(k);
            const int d = type.slotDuration[0] + type.slotDuration[1] + type.slotDuration[2];
            auto s = [&](int x) { return x < 1 ? 0 : (d + x > 20 ? d + x - 20 : d + x); };
            edit({{P7, "    6"}, {P8, "  507"}, {P13, "  408"}, {P14, "    3"}});
            using namespace endpoint_columns;
            EXPECT_EQ(field(own(1), primaryTrain), 6);
            EXPECT_EQ(field(own(1), primaryStartSlot), s(7));
            EXPECT_EQ(field(own(1), primaryReturnSlot), 5);
            EXPECT_EQ(field(own(2), primaryTrain), 6);
            EXPECT_EQ(field(own(2), secondaryTrain), 3);
            EXPECT_EQ(field(own(2), primaryStartSlot), s(5));
            EXPECT_EQ(field(own(2), primaryReturnSlot), 7);
            EXPECT_EQ(field(own(2), secondaryStartSlot), s(4));
            EXPECT_EQ(field(own(2), secondaryReturnSlot), 8);
            if (ends == 3) {
                // One train at each end: end 3 runs the secondary train on the secondary timing.
                EXPECT_EQ(field(own(1), secondaryTrain), 0);
                EXPECT_EQ(field(own(3), primaryTrain), 3);
                EXPECT_EQ(field(own(3), primaryStartSlot), s(8));
                EXPECT_EQ(field(own(3), primaryReturnSlot), 4);
            } else {
                EXPECT_EQ(field(own(1), secondaryTrain), 3);
                EXPECT_EQ(field(own(1), secondaryStartSlot), s(8));
                EXPECT_EQ(field(own(1), secondaryReturnSlot), 4);
            }
            // The heights are no trains or timings: they stay.
            for (int e = 1; e <= ends; ++e)
                EXPECT_EQ(height(e), heights[static_cast<std::size_t>(e - 1)] + (c.is3D ? 8.0 : 0.0)) << e;
        }

        // Another object of the same family in its place: its own ends.
        edit({{NAME, c.renamed}});
        endsWhereTheRecordPutsThem(recordOf(c.other), "renamed");
        EXPECT_EQ(p.endpoints, tableOfTheLines());
    }
}

}  // namespace
}  // namespace quenda::objects_test
