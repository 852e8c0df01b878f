// Which endpoint lines belong to a placed object: the consecutive endpoint lines directly above its
// Macro line that the object wrote itself. Objects that write none (the switch tower, the village,
// an airport macro) own none, whatever stands above them.

#include <gtest/gtest.h>

#include <string>

#include "document/remove_last_object.h"
#include "objects_fixture.h"
#include "track/placed_object_lines.h"
#include "track/placed_objects.h"

namespace quenda::objects_test {
namespace {

constexpr std::string_view LAT = " 050:00:00.0000";
constexpr std::string_view LON = "-015:00:00.0000";

// The lines the switch tower, the village and the airport macro write (their fixed texts).
std::string switchTowerLine() {
    return std::string(switch_tower_line::PATH) + std::string(LAT) + " " + std::string(LON) +
           std::string(switch_tower_line::MIDDLE_TEXT) + "1  " + std::string(switch_tower_line::PARAMETERS_TEXT) +
           std::string(switch_tower_line::END_TEXT);
}
std::string villageLine() {
    return std::string(village_line::PATH) + std::string(LAT) + " " + std::string(LON) +
           "    0.00 0.250   0.00    0     0     1   2     7000     0     0     0     0     0     0 )";
}
std::string airportLine() {
    return "Macro( ..\\API\\HANGAR10.API      " + std::string(LAT) + " " + std::string(LON) +
           "   10.00 1.000   0.00    1     0     0     0   7000     0     0  v2=      0     0     0 )";
}

class OwnEndpointLinesTest : public ObjectsTest {
protected:
    void SetUp() override {
        ObjectsTest::SetUp();
        // The shipped catalogue gives these objects ends, for drawing them.
        record(5, railType("Switower", KIND_OTHER + MOVING_KIND_OFFSET, 1, {}, {}, {}, {2, 0, 0, 0}));
        record(6, railType("Village1", KIND_STATIC_DETAIL, 1, {}, {}, {}, {2, 0, 0, 0}));
        record(7, railType("HANGAR10", KIND_STATIC_DETAIL, 2, {-120, 120, 0, 0}, {-100, 100, 0, 0},
                           {180, 0, 0, 0}, {2, 2, 0, 0}));
    }
    // Two open ends imported from another railway (ends 1 and 2 of an object not in this one).
    void importedEnds() {
        ep(EndpointKind::Add, 0.0, 0.0, 0, 1);
        ep(EndpointKind::Add, 1.0, 180.0, 0, 2);
    }
};

struct NoEndpointObject {
    const char* what;
    std::string (*line)();
};
const NoEndpointObject NO_ENDPOINT_OBJECTS[] = {
    {"switch tower", switchTowerLine},
    {"village", villageLine},
    {"airport macro", airportLine},
};

TEST_F(OwnEndpointLinesTest, ObjectsThatWriteNoEndpointLinesOwnNone) {
    for (const NoEndpointObject& o : NO_ENDPOINT_OBJECTS) {
        SCOPED_TRACE(o.what);
        railway();
        importedEnds();
        const int m = text(o.line());
        EXPECT_EQ(ownEndpointLineCount(p, m), 0);
    }
    // An object placed from the catalogue keeps its own lines.
    railway();
    importedEnds();
    EXPECT_EQ(ownEndpointLineCount(p, macro("Str100")), 2);
}

TEST_F(OwnEndpointLinesTest, RemoveLastTakesOnlyTheObjectThatWroteNoEndpointLines) {
    for (const NoEndpointObject& o : NO_ENDPOINT_OBJECTS) {
        SCOPED_TRACE(o.what);
        railway();
        importedEnds();
        const int m = text(o.line());
        pass();
        removeLastObject(p);
        EXPECT_EQ(p.lines.lineCount, m - 1);
        EXPECT_EQ(p.endpoints.count, 2);
    }
}

TEST_F(OwnEndpointLinesTest, MakeInactiveAndDeleteLeaveTheEndsAboveAlone) {
    for (const NoEndpointObject& o : NO_ENDPOINT_OBJECTS) {
        SCOPED_TRACE(o.what);
        railway();
        importedEnds();
        const int m = text(o.line());
        makeObjectInactive(p, m);
        EXPECT_EQ(tag(m - 2), ";Velto AddEP");
        EXPECT_EQ(tag(m - 1), ";Velto AddEP");
        EXPECT_EQ(p.lines.line(m).column(1), ';');

        railway();
        importedEnds();
        const int again = text(o.line());
        deleteObjectWithEndpoints(p, again);
        EXPECT_EQ(p.lines.lineCount, again - 1);
        EXPECT_EQ(tag(again - 1), ";Velto AddEP");
    }
}

TEST_F(OwnEndpointLinesTest, AHandMadeEndpointAboveAOneEndedObjectIsNotItsOwn) {
    const int handMade = ep(EndpointKind::Add, 0.0, 0.0, 0, 0);
    const int m = macro("Bump1");
    EXPECT_EQ(ownEndpointLineCount(p, m), 0);
    pass();
    removeLastObject(p);
    EXPECT_EQ(p.lines.lineCount, handMade);
    ASSERT_EQ(p.endpoints.count, 1);
    EXPECT_EQ(p.endpoints.entry(1).ownLine, handMade);
}

}  // namespace
}  // namespace quenda::objects_test
