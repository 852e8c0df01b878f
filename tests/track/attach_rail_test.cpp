// Attaching a rail object at an open endpoint: the end choice, where the object and its ends land,
// the endpoint lines and the Macro line, the repeat, and the refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/map_mouse.h"
#include "track/attach_end.h"
#include "track/attach_rail.h"
#include "track/endpoint_table.h"
#include "track/new_ends.h"
#include "track/placed_objects.h"
#include "track/property_dialogs.h"
#include "track_fixture.h"

namespace quenda::track_test {
namespace {

constexpr double ARC_SECONDS_PER_RADIAN = 206264.806;

double radiansOf(std::string_view text) {
    AngleText t(text);
    std::optional<double> r = readAngleText(t);
    EXPECT_TRUE(r.has_value()) << text;
    return r.value_or(0.0);
}

double columns(const std::string& line, Field f) {
    return readFixed(line.substr(static_cast<std::size_t>(f.first - 1), static_cast<std::size_t>(f.width())), f.width(), 2)
        .value_or(-9999);
}

long long intColumns(const std::string& line, Field f) {
    return readInt(line.substr(static_cast<std::size_t>(f.first - 1), static_cast<std::size_t>(f.width())), f.width())
        .value_or(-9999);
}

class AttachTest : public TrackTest {
protected:
    void SetUp() override {
        TrackTest::SetUp();
        record(10, straight());
        chooser("Str100");
    }
    void chooser(std::string name) {
        p.placement.chooseObject = [this, name](Program&, int rails) {
            askedRails.push_back(rails);
            return name;
        };
    }
    std::vector<int> askedRails;

    // An open end of two rails whose primary train 4 starts in slot 3 and returns in 2, and whose
    // secondary train 2 starts in 5 and returns in 9.
    // Without `secondary` the end carries the primary train only.
    void timedEndpoint(bool secondary = true) {
        NewEndpoint e;
        e.lat = formatAngleText(50 * TWO_PI_APPROX / 360);
        e.lon = formatAngleText(-15 * TWO_PI_APPROX / 360);
        e.rails = 2;
        e.primaryStartSlot = 3, e.primaryReturnSlot = 2, e.primaryTrain = 4;
        if (secondary) e.secondaryStartSlot = 5, e.secondaryReturnSlot = 9, e.secondaryTrain = 2;
        ASSERT_EQ(addEndpoint(p, e), ENDPOINT_ADDED);
    }

    // A moving switch with three ends that takes one train at each end (record 925), to be attached
    // in a cycle of 20 slots.
    void symmetricSwitch() {
        p.options.cycleLength = 20;
        RailType sw = railType("MSym", KIND_SWITCH + MOVING_KIND_OFFSET, 3, {0, -40, 40}, {200, -200, -200},
                               {0, 190, 170}, {2, 2, 2});
        sw.slotDuration = {2, 2, 2};
        record(925, sw);
        chooser("MSym");
    }

    // The end dialog and the property dialog, OK with the proposals.
    void answerEnd(int dialog, int end) { t.platform.answer(dialog, {}, 1003 + end - 1); }
    void answerProperties(int dialog = 131, std::vector<std::pair<int, std::string>> texts = {}) {
        t.platform.answer(dialog, texts, BUTTON_OK);
    }
};

TEST_F(AttachTest, TheReferencePointLiesBesideTheEndpointAsTheObjectPoints) {
    // End 1 of the object lies 100 quarter metres north of its middle and points north (end heading 0
    // in the record below is turned to 180 so that it points south, outward from end 1 at the south).
    RailType t = straight("Probe");
    t.endNorth = {100, -100, 0, 0};
    t.endHeading = {180, 0, 0, 0};
    record(11, t);
    chooser("Probe");
    const int s = endpoint(50.0, -15.0, 0.0);
    const double phiE = radiansOf(p.endpoints.entry(s).lat.view());
    const std::string lonE = p.endpoints.entry(s).lon.str();
    answerEnd(239, 1);
    answerProperties();
    attachRailAtEndpoint(p, s);
    const int macro = p.lines.lineCount;
    ASSERT_TRUE(p.lines.line(macro).startsWith("Macro( ..\\Rails\\Probe.api"));
    EXPECT_EQ(line(macro).substr(78, 6), "  0.00");   // theta = 0 + 180 - 180
    EXPECT_EQ(line(macro).substr(32, 15), formatAngleText(phiE - 100.0 / 25480000.0 * 1.0008f).str());
    EXPECT_EQ(line(macro).substr(48, 15), lonE);
    // End 2 lies another 100 quarter metres south; its line, every column.
    const double step = 100.0 / 25480000.0 * 1.0008f;
    EXPECT_EQ(line(macro - 1), padRight(";Velto AddEP" + formatAngleText(phiE - step - step).str() + lonE +
                                            "  0.00    1.00  2  0    0   10    0    0    0    0    2    0",
                                        LINE_WIDTH));

    // With end heading 0 the object turns round and lies north of the endpoint.
    t.endHeading = {0, 180, 0, 0};
    record(11, t);
    const int s2 = endpoint(50.0, -15.0, 0.0);
    answerEnd(239, 1);
    answerProperties();
    attachRailAtEndpoint(p, s2);
    EXPECT_EQ(line(p.lines.lineCount).substr(78, 6), "180.00");
    EXPECT_EQ(line(p.lines.lineCount).substr(32, 15), formatAngleText(phiE + 100.0 / 25480000.0 * 1.0008f).str());
}

TEST_F(AttachTest, TheAttachedEndMeetsTheEndpointAtEveryHeadingAndPlace) {
    struct Place {
        double lat, lon;
    } places[] = {{50.0, -15.0}, {-33.9, 18.4}, {47.5, 8.5}, {-12.0, -77.0}};
    const double headings[] = {0, 45, 90, 135, 180, 270, 359.9};
    for (const Place& place : places) {
        for (double heading : headings) {
            SCOPED_TRACE(testing::Message() << place.lat << " " << place.lon << " heading " << heading);
            p.endpoints.count = 0;
            railway();
            p.limits.south.assign("-090:00:00");
            p.limits.north.assign(" 090:00:00");
            p.limits.west.assign("-180:00:00");
            p.limits.east.assign(" 180:00:00");
            const int s = endpoint(place.lat, place.lon, heading);
            const std::string usedLine = line(p.endpoints.entry(s).ownLine);
            const Endpoint used = p.endpoints.entry(s);
            answerEnd(239, 2);
            answerProperties();
            attachRailAtEndpoint(p, s);
            ASSERT_EQ(p.lines.lineCount, 13);
            // Line 10: the used endpoint, now MidEP with the Macro line's number.
            EXPECT_EQ(line(10), ";Velto MidEP" + usedLine.substr(12, 85) + "   13" + std::string(62, ' '));
            // Line 11: end 1, open; line 12: end 2, the attached end, at once MidEP.
            EXPECT_TRUE(p.lines.line(11).startsWith(";Velto AddEP"));
            EXPECT_TRUE(p.lines.line(12).startsWith(";Velto MidEP"));
            const std::string end2 = line(12);
            EXPECT_LT(std::fabs(radiansOf(end2.substr(12, 15)) - radiansOf(used.lat.view())) * ARC_SECONDS_PER_RADIAN,
                      0.0001);
            EXPECT_LT(std::fabs(radiansOf(end2.substr(27, 15)) - radiansOf(used.lon.view())) * ARC_SECONDS_PER_RADIAN,
                      0.0001);
            // The attached end points back along the endpoint: the new open end continues it.
            double theta = heading + 180.0 - 180.0;
            EXPECT_NEAR(columns(end2, endpoint_columns::heading), theta + 180.0 > 360.0 ? theta - 180.0 : theta + 180.0,
                        0.006);
            EXPECT_NEAR(columns(line(11), endpoint_columns::heading), theta, 0.006);
            EXPECT_EQ(intColumns(line(11), endpoint_columns::rails), 2);
            EXPECT_EQ(intColumns(line(11), endpoint_columns::parentEndpointLine), 10);
            EXPECT_EQ(intColumns(line(11), endpoint_columns::objectEnd), 1);
            EXPECT_EQ(intColumns(line(12), endpoint_columns::objectEnd), 2);
            // End 1 lies 200 quarter metres ahead of the endpoint.
            const double dLat = radiansOf(line(11).substr(12, 15)) - radiansOf(used.lat.view());
            const double dLon = (radiansOf(line(11).substr(27, 15)) - radiansOf(used.lon.view())) *
                                std::cos(radiansOf(used.lat.view()));
            EXPECT_NEAR(std::hypot(dLat, dLon) * 25480000.0, 200.0, 0.5);
            // The table: the used endpoint is gone, end 1 is the one open end.
            EXPECT_EQ(p.endpoints.count, 1);
            EXPECT_EQ(p.endpoints.entry(1).ownLine, 11);
            EXPECT_EQ(p.position.lat.str(), line(13).substr(32, 15));
        }
    }
}

TEST_F(AttachTest, ThreeEndedSwitchAttachedByEnd2) {
    record(12, railType("Sw3", KIND_SWITCH, 3, {0, 0, 40, 0}, {200, -200, 200, 0}, {0, 180, 10, 0}, {2, 2, 2, 0}));
    chooser("Sw3");
    endpoint(50.0, -15.0, 90.0);
    answerEnd(246, 2);
    answerProperties();
    attachRailAtEndpoint(p, 1);
    ASSERT_EQ(p.lines.lineCount, 14);
    EXPECT_TRUE(p.lines.line(10).startsWith(";Velto MidEP"));
    EXPECT_EQ(line(10).substr(97, 5), "   14");
    EXPECT_TRUE(p.lines.line(11).startsWith(";Velto AddEP"));
    EXPECT_TRUE(p.lines.line(12).startsWith(";Velto MidEP"));
    EXPECT_TRUE(p.lines.line(13).startsWith(";Velto AddEP"));
    EXPECT_TRUE(p.lines.line(14).startsWith("Macro( ..\\Rails\\Sw3.api"));
    EXPECT_EQ(p.endpoints.count, 2);
    EXPECT_EQ(askedRails, (std::vector<int>{2}));
}

TEST_F(AttachTest, TheEndDialogOfEachObject) {
    struct Case {
        int record, kind, ends, dialog;
    } cases[] = {
        {20, 1, 1, 238},   {20, 6, 4, 212},   {20, 16, 2, 216}, {293, 16, 2, 216}, {293, 11, 2, 241}, {300, 11, 2, 241},
        {790, 13, 4, 242}, {1430, 11, 4, 242}, {925, 13, 3, 245}, {20, 2, 2, 240},  {20, 12, 2, 240},
        {1057, 1, 2, 287}, {20, 1, 2, 239},   {20, 3, 3, 246},  {82, 4, 3, 243},   {86, 4, 4, 244},
        {82, 4, 4, 243},   {20, 3, 4, 134},
    };
    for (const Case& c : cases) {
        record(c.record, railType("X", c.kind, c.ends, {}, {}, {}, {}));
        EXPECT_EQ(attachEndDialogFor(p, c.record), c.dialog) << c.record << " kind " << c.kind;
    }
}

TEST_F(AttachTest, TheEndHeadingWrapsOnceEachWay) {
    struct Case {
        double endpointHeading;
        int endHeading;
        double heading;
    } cases[] = {{10, 0, 190}, {270, 0, 90}, {10, 200, 350}};
    for (const Case& c : cases) {
        record(13, railType("Turn", KIND_STRAIGHT, 2, {}, {}, {c.endHeading, 0, 0, 0}, {2, 2, 0, 0}));
        p.endpoints.count = 0;
        railway();
        endpoint(50, -15, c.endpointHeading);
        answerEnd(239, 1);
        AttachEnd e = chooseAttachEnd(p, 13, 1);
        EXPECT_EQ(e.end, 1);
        EXPECT_NEAR(e.heading, c.heading, 1e-9);
    }
    // A typed heading replaces the endpoint's; an unreadable one is reported and asked again.
    t.platform.answer(239, {{1002, "12x"}}, 1003);
    t.platform.answer(204, {}, BUTTON_OK);
    t.platform.answer(239, {{1002, "20"}}, 1003);
    EXPECT_NEAR(chooseAttachEnd(p, 13, 1).heading, 0.0, 1e-9);   // 20 + 180 - 200
}

TEST_F(AttachTest, ATypedEndpointHeadingOfAnySizeGivesAHeadingWithinOneTurn) {
    record(13, railType("Turn", KIND_STRAIGHT, 2, {}, {}, {200, 0, 0, 0}, {2, 2, 0, 0}));
    endpoint(50, -15, 0);
    struct Case {
        const char* typed;
        double heading;
    } cases[] = {{"1000", 260}, {"-500", 200}, {"99999", 259}, {"200", 180}, {"-160", 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t.platform.answer(239, {{1002, c.typed}}, 1003);
        const double h = chooseAttachEnd(p, 13, 1).heading;
        EXPECT_NEAR(h, c.heading, 1e-9);
        EXPECT_EQ(formatFixed(h, 6, 2).find('*'), std::string::npos);
    }
}

TEST_F(AttachTest, HeightsEndsAndTheMovingCurvesTilt) {
    // Height mismatch in a flat railway: 157; Cancel ends the choice.
    record(14, railType("High", KIND_STRAIGHT, 2, {}, {100, -100}, {0, 180}, {2, 2}, {8, 8}));
    endpoint(50, -15, 0, 2, 4);
    answerEnd(239, 1);
    t.platform.answer(157, {}, BUTTON_CANCEL);
    EXPECT_EQ(chooseAttachEnd(p, 14, 1).end, 0);
    // In a 3-D railway it is never asked.
    p.options.is3D = true;
    answerEnd(239, 1);
    EXPECT_EQ(chooseAttachEnd(p, 14, 1).end, 1);
    p.options.is3D = false;
    // Object 82 with three ends: "End4" has no end behind it.
    record(82, railType("Cross82", KIND_CROSSING, 3, {}, {}, {}, {2, 2, 2}));
    t.platform.answer(243, {}, 1006);
    t.platform.answer(135, {}, BUTTON_OK);
    EXPECT_EQ(chooseAttachEnd(p, 82, 1).end, 0);

    // A moving curve: the tilt comes from the list; one too steep for the curve is asked again.
    record(15, railType("MCurve", KIND_CURVE + MOVING_KIND_OFFSET, 2, {-20, 20}, {}, {0, 180}, {2, 2}));
    DialogAnswer steep;
    steep.button = 1003;
    steep.selections = {{1100, 10}};   // "  8 m rising right": 32 > 40 quarter metres? no: 4 x 8 = 32
    steep.inspect = [](const Dialog& d) { EXPECT_EQ(d.control(1100)->items.size(), 11u); };
    t.platform.answer(240, steep);
    AttachEnd e = chooseAttachEnd(p, 15, 1);
    EXPECT_EQ(e.tilt, 8);
    EXPECT_NEAR(e.tiltAngle, std::asin(32.0 / 40.0) * 57.2957, 1e-9);
    record(15, railType("MCurve", KIND_CURVE + MOVING_KIND_OFFSET, 2, {-10, 10}, {}, {0, 180}, {2, 2}));
    t.platform.answer(240, steep);
    DialogAnswer down;
    down.button = 1003;
    down.selections = {{1100, 11}};   // " -8 m descending right" is as steep: refused too
    t.platform.answer(240, down);
    DialogAnswer gentle;
    gentle.button = 1003;
    gentle.selections = {{1100, 3}};   // " -1 m descending right"
    t.platform.answer(240, gentle);
    e = chooseAttachEnd(p, 15, 1);
    EXPECT_EQ(e.tilt, -1);
    EXPECT_NEAR(e.tiltAngle, 360.0 + std::asin(-4.0 / 20.0) * 57.2957, 1e-9);
    EXPECT_FALSE(std::isnan(e.tiltAngle));
}

TEST_F(AttachTest, ThreeDHeightsGoIntoTheDialogAndTheEnds) {
    p.options.is3D = true;
    record(16, railType("Ramp", KIND_STRAIGHT, 2, {}, {100, -100}, {0, 180}, {2, 2}, {4, 12}));
    chooser("Ramp");
    endpoint(50, -15, 0, 2, 40);   // 10 m
    answerEnd(239, 2);
    t.platform.answer(131, DialogAnswer{{}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1014), "   7.00");   // (40 - 12) x 0.25
                          EXPECT_EQ(getControlText(d, 1019), "   12");     // 40 - 4 x 7
                      }});
    attachRailAtEndpoint(p, 1);
    EXPECT_DOUBLE_EQ(p.position.height, 7.0);
    // End 1: %7 = 1 and its catalogue height 4 is used, raised by the 7 m placed: 4 + 28.
    EXPECT_EQ(line(11).substr(49, 7), "  32.00");
}

TEST_F(AttachTest, AHighwayAtHeightZeroIsProposedWithoutEmbankment) {
    record(17, railType("HWay", KIND_HIGHWAY, 2, {}, {100, -100}, {0, 180}, {2, 2}));
    chooser("HWay");
    endpoint(50, -15, 0);
    p.lines.line(10).put(endpoint_columns::primaryStartSlot, "  7");
    p.endpoints.entry(1).primaryStartSlot = 7;
    struct Case {
        double lastHeight;
        const char* p9;
    } cases[] = {{0.0, "    0"}, {2.5, "  105"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastHeight);
        p.placement.lastFlatHeight = c.lastHeight;
        answerEnd(239, 1);
        t.platform.answer(257, DialogAnswer{{}, BUTTON_CANCEL, {}, {}, [&](const Dialog& d) {
                              EXPECT_EQ(getControlText(d, 1018), "    7");
                              EXPECT_EQ(getControlText(d, 1019), "    0");
                              EXPECT_EQ(getControlText(d, 1020), c.p9);
                          }});
        attachRailAtEndpoint(p, 1);
        EXPECT_EQ(p.lines.lineCount, 10);
    }
}

TEST_F(AttachTest, PartialMovingRoadsTakeTheLetterOfTheEndpointsWidth) {
    struct Case {
        const char* chosen;
        int rails;
        const char* placed;   // "" when refused with 331
    } cases[] = {
        {"M2H6to4", -13, "M2H6to4c"}, {"M2H4to2", -13, "M2H4to2b"}, {"M2H4to2", -22, "M2H4to2c"},
        {"M2H6to4", 2, ""},           {"M2H4to2", -1, ""},          {"M2rLane", -31, "M2rLaned"},
        {"M2rLane", -2, ""},
        // A code the road has no width letter for and does not refuse keeps the seven characters.
        {"M2H4to2", -4, "M2H4to2 "}, {"M2H6to4", -5, "M2H6to4 "}, {"M2rLane", -3, "M2rLane "},
        {"M2rWide", -4, "M2rWide "},
    };
    int number = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen + std::string(" at ") + std::to_string(c.rails));
        p.endpoints.count = 0;
        railway();
        chooser(c.chosen);
        endpoint(50, -15, 0, c.rails);
        if (*c.placed) {
            record(++number, railType(c.placed, KIND_HIGHWAY, 2, {}, {100, -100}, {0, 180}, {c.rails, c.rails}));
            const bool sixToFour = std::string(c.chosen) == "M2H6to4" && c.rails == -13;
            answerEnd(239, sixToFour ? 1 : 2);
            answerProperties(257);
        } else {
            t.platform.answer(331, {}, BUTTON_OK);
        }
        attachRailAtEndpoint(p, 1);
        if (*c.placed) {
            const std::string name = trimRight(c.placed);
            EXPECT_EQ(line(p.lines.lineCount).substr(18, name.size() + 4), name + ".api");
        } else {
            EXPECT_EQ(p.lines.lineCount, 10);
        }
    }
}

TEST_F(AttachTest, TheRepeatTakesThePreviousObjectOnlyAfterAnAttach) {
    endpoint(50, -15, 0);
    endpoint(50.1, -15, 0);
    // Control+left before any attach: the object is asked, as for a plain press.
    answerEnd(239, 1);
    answerProperties();
    attachRailAtEndpoint(p, ATTACH_AGAIN_SELECTOR + 1);
    EXPECT_EQ(askedRails.size(), 1u);
    EXPECT_TRUE(p.placement.attachDone);
    // Now it is not asked again.
    answerEnd(239, 1);
    answerProperties();
    attachRailAtEndpoint(p, ATTACH_AGAIN_SELECTOR + 1);
    EXPECT_EQ(askedRails.size(), 1u);
    EXPECT_TRUE(p.lines.line(p.lines.lineCount).startsWith("Macro( ..\\Rails\\Str100.api"));
    // The repeat at the last endpoint.
    const int before = p.endpoints.count;
    answerEnd(239, 1);
    answerProperties();
    repeatLastAttach(p);
    EXPECT_EQ(p.endpoints.count, before);
    EXPECT_EQ(askedRails.size(), 1u);
}

TEST_F(AttachTest, WithoutEndpointsOrWithACancelNothingChanges) {
    t.platform.answer(132, {}, BUTTON_OK);
    attachRailAtEndpoint(p, 0);
    EXPECT_EQ(p.lines.lineCount, 9);
    endpoint(50, -15, 0);
    const std::vector<SourceLine> before(p.lines.data(), p.lines.data() + 12);
    const EndpointTable table = p.endpoints;
    struct Case {
        std::vector<int> dialogs;
        std::vector<int> buttons;
    } cases[] = {
        {{133}, {BUTTON_CANCEL}},            // the chooser
        {{133, 239}, {1041, 1007}},          // the end dialog
        {{133, 239, 131}, {1041, 1003, BUTTON_CANCEL}},
        {{133, 239, 131, 239}, {1041, 1003, 1025, 1007}},   // "<<" goes back to the end choice
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < c.dialogs.size(); ++i) t.platform.answer(c.dialogs[i], {}, c.buttons[i]);
        attachRailAtEndpoint(p, 0);
        EXPECT_EQ(p.lines.lineCount, 10);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), p.lines.data()));
        EXPECT_EQ(p.endpoints, table);
    }
    // An index that is no open endpoint is refused.
    attachRailAtEndpoint(p, 7);
    EXPECT_EQ(p.lines.lineCount, 10);
    // A name that cannot become a file name.
    chooser("..\\x");
    attachRailAtEndpoint(p, 1);
    EXPECT_EQ(p.lines.lineCount, 10);
    EXPECT_EQ(t.platform.messageLines().back(), "Name not allowed (only letters, digits, _ - .): ..\\x    ");
}

TEST_F(AttachTest, AFullRailwayIsRefusedBeforeAnythingChanges) {
    // 49,999 lines: a two-ended object needs three.
    endpoint(50, -15, 0);
    p.lines.lineCount = MAX_LINES - 1;
    const SourceLine used = p.lines.line(10);
    answerEnd(239, 1);
    answerProperties();
    t.platform.answer(130, {}, BUTTON_OK);
    attachRailAtEndpoint(p, 1);
    EXPECT_EQ(p.lines.lineCount, MAX_LINES - 1);
    EXPECT_EQ(p.lines.line(10), used);
    EXPECT_EQ(p.endpoints.count, 1);

    // 49,997 lines: the three lines exactly fill the buffer, and the object is placed.
    p.lines.lineCount = MAX_LINES - 3;
    answerEnd(239, 1);
    answerProperties();
    attachRailAtEndpoint(p, 1);
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
    EXPECT_TRUE(p.lines.line(MAX_LINES).startsWith("Macro("));
    EXPECT_TRUE(p.lines.line(10).startsWith(";Velto MidEP"));

    // 199 endpoints: a four-ended object attached by end 1 would open 201.
    p.lines.lineCount = 9;
    p.endpoints.count = 0;
    for (int i = 0; i < 199; ++i) endpoint(50, -15, 0);
    record(17, railType("Four", KIND_CROSSING, 4, {}, {100, -100, 50, -50}, {0, 180, 90, 270}, {2, 2, 2, 2}));
    chooser("Four");
    const int lines = p.lines.lineCount;
    answerEnd(134, 1);
    answerProperties();
    t.platform.answer(129, {}, BUTTON_OK);
    attachRailAtEndpoint(p, 5);
    EXPECT_EQ(p.lines.lineCount, lines);
    EXPECT_EQ(p.endpoints.count, 199);
    EXPECT_TRUE(p.lines.line(p.endpoints.entry(5).ownLine).startsWith(";Velto AddEP"));
}

TEST_F(AttachTest, AMovingObjectHandsItsTimingToTheNewEnds) {
    p.options.cycleLength = 20;
    RailType m = railType("MStr", KIND_STRAIGHT + MOVING_KIND_OFFSET, 2, {}, {100, -100}, {0, 180}, {2, 2});
    m.slotDuration = {2, 2, 2};
    record(18, m);
    chooser("MStr");
    timedEndpoint(false);
    answerEnd(239, 1);
    t.platform.answer(235, DialogAnswer{{}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1018), "    4");
                          EXPECT_EQ(getControlText(d, 1019), "0316");
                          EXPECT_EQ(getControlText(d, 1056), "0");
                      }});
    attachRailAtEndpoint(p, 1);
    // End 1 (line 11): X1 = 6 + 16 - 20 = 2, return HH = 3, train 4; end 2 (line 12) X2 = 9, LL 16.
    EXPECT_EQ(line(11).substr(59, 18), "  2    3   10    4");
    EXPECT_EQ(line(12).substr(59, 18), "  9   16   10    4");
    EXPECT_EQ(line(13).substr(90, 11), "    4   316");
}

TEST_F(AttachTest, TheEndsOfAMovingObjectSitWhereItWasPlaced) {
    // A moving straight whose catalogue gives its ends no height, attached at a timed open end
    // 10 m high in a 3-D railway: the train (4) and the timing (0316) stay in their columns.
    p.options.is3D = true;
    p.options.cycleLength = 20;
    RailType m = railType("MStr", KIND_STRAIGHT + MOVING_KIND_OFFSET, 2, {}, {100, -100}, {0, 180}, {2, 2});
    m.slotDuration = {2, 2, 2};
    record(18, m);
    auto timedEndAt = [&](int height) {
        p.position.height = 0.0;   // the endpoint's own height, not raised by the last object's
        NewEndpoint e;
        e.lat = formatAngleText(50 * TWO_PI_APPROX / 360);
        e.lon = formatAngleText(-15 * TWO_PI_APPROX / 360);
        e.rails = 2;
        e.height = height;
        e.primaryStartSlot = 3, e.primaryReturnSlot = 2, e.primaryTrain = 4;
        ASSERT_EQ(addEndpoint(p, e), ENDPOINT_ADDED);
    };
    auto proposedHeight = [&](const char* expected) {
        return DialogAnswer{{}, BUTTON_OK, {}, {}, [expected](const Dialog& d) {
                                EXPECT_EQ(getControlText(d, 1014), expected);
                            }};
    };
    // With the side heights of the defaults at 0 the object sits at the endpoint's height.
    p.defaults.northHeight = 0;
    p.defaults.southHeight = 0;
    timedEndAt(40);
    chooser("MStr");
    answerEnd(239, 1);
    t.platform.answer(235, proposedHeight("  10.00"));
    attachRailAtEndpoint(p, 1);
    ASSERT_EQ(p.endpoints.count, 1);
    EXPECT_DOUBLE_EQ(p.endpoints.entry(1).height, 40.0);
    EXPECT_EQ(line(p.endpoints.entry(1).ownLine).substr(59, 18), "  9   16   10    4");
    // The next attach there proposes the same 10 m.
    chooser("Str100");
    answerEnd(239, 1);
    t.platform.answer(131, proposedHeight("  10.00"));
    attachRailAtEndpoint(p, 1);

    // Attached again and again by end 2 with the usual side heights of 1, the open end keeps its
    // height: the train number is no height.
    p.defaults.northHeight = 1;
    p.defaults.southHeight = 1;
    timedEndAt(40);
    chooser("MStr");
    for (int attach = 1; attach <= 3; ++attach) {
        SCOPED_TRACE(attach);
        answerEnd(239, 2);
        t.platform.answer(235, proposedHeight("   9.75"));   // (40 - 1) x 0.25
        attachRailAtEndpoint(p, p.endpoints.count);
        EXPECT_DOUBLE_EQ(p.endpoints.entry(p.endpoints.count).height, 40.0);
    }
}

TEST_F(AttachTest, AfterAMovingObjectAFlatRailwayAsksNothingAboutHeights) {
    // Flat: a moving straight attached at a timed end of height 1 hands its open end the height
    // the static dialog would propose there (the default 1), not its timing 0316.
    p.options.cycleLength = 20;
    RailType m = railType("MStr", KIND_STRAIGHT + MOVING_KIND_OFFSET, 2, {}, {100, -100}, {0, 180}, {2, 2});
    m.slotDuration = {2, 2, 2};
    record(18, m);
    record(19, railType("High1", KIND_STRAIGHT, 2, {}, {100, -100}, {0, 180}, {2, 2}, {1, 1}));
    timedEndpoint(false);
    p.lines.line(10).put(endpoint_columns::heightWritten, "   1.00");
    p.endpoints.entry(1).height = 1.0;
    chooser("MStr");
    answerEnd(239, 1);
    t.platform.answer(235, {}, BUTTON_OK);
    attachRailAtEndpoint(p, 1);
    ASSERT_EQ(p.endpoints.count, 1);
    EXPECT_DOUBLE_EQ(p.endpoints.entry(1).height, 1.0);
    // A static rail with ends 1 high fits without warning (157) and is proposed that height.
    chooser("High1");
    answerEnd(239, 1);
    t.platform.answer(131, DialogAnswer{{}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1018), "    1");
                      }});
    EXPECT_NO_THROW(attachRailAtEndpoint(p, 1));
    const std::vector<int> dialogs = shown();
    EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), 157), 0);
    EXPECT_EQ(p.lines.line(p.lines.lineCount).columns({1, 21}), "Macro( ..\\Rails\\High1");
}

TEST_F(AttachTest, AChainOfMovingAndStaticObjectsKeepsItsHeights) {
    // Moving, static, moving, static, each attached at the open end the last one left, begun at a
    // timed open end or with a moving straight laid down, 3-D (10 m) and flat (height 1), with the
    // usual side heights of 1. Every object is proposed the same height, every open end keeps its
    // height, and no attach warns of a height mismatch (157).
    RailType m = railType("MStr", KIND_STRAIGHT + MOVING_KIND_OFFSET, 2, {}, {100, -100}, {0, 180}, {2, 2});
    m.slotDuration = {2, 2, 2};
    record(18, m);
    record(19, railType("High1", KIND_STRAIGHT, 2, {}, {100, -100}, {0, 180}, {2, 2}, {1, 1}));
    for (const bool is3D : {true, false}) {
        for (const bool laidDown : {false, true}) {
            SCOPED_TRACE(testing::Message() << (is3D ? "3-D" : "flat") << (laidDown ? ", laid down" : ""));
            p.lines.lineCount = 9;
            p.endpoints.count = 0;
            p.options.is3D = is3D;
            p.options.cycleLength = 20;
            p.defaults.northHeight = 1;
            p.defaults.southHeight = 1;
            p.position.height = 0.0;
            p.placement.lastFlatHeight = 0.0;
            t.platform.clearRecord();
            const double endHeight = is3D ? 40.0 : 1.0;
            const char* objectHeight = is3D ? "   9.75" : "   0.00";   // (40 - 1) x 0.25
            if (laidDown) {
                // Laid down 9.75 m high (3-D) or at 0 (flat): its ends at the side heights above it.
                chooser("MStr");
                t.platform.answer(124, {}, BUTTON_OK);
                t.platform.answer(151, {{1002, "3"}, {1013, "12"}, {1014, "4"}}, BUTTON_OK);
                t.platform.answer(235, {{1014, objectHeight}}, BUTTON_OK);
                layDownRail(p);
            } else {
                timedEndpoint(false);
                p.lines.line(10).put(endpoint_columns::heightWritten, is3D ? "  40.00" : "   1.00");
                p.endpoints.entry(1).height = endHeight;
            }
            ASSERT_GE(p.endpoints.count, 1);
            const std::vector<std::pair<const char*, int>> chain = {
                {"MStr", 1}, {"High1", 2}, {"MStr", 2}, {"High1", 1}, {"MStr", 1}};
            for (const auto& link : chain) {
                const char* name = link.first;
                const int end = link.second;
                SCOPED_TRACE(testing::Message() << name << " by end " << end);
                const bool moving = std::string(name) == "MStr";
                chooser(name);
                answerEnd(239, end);
                t.platform.answer(moving ? 235 : 131, DialogAnswer{{}, BUTTON_OK, {}, {}, [&](const Dialog& d) {
                                      EXPECT_EQ(getControlText(d, 1014), is3D ? objectHeight : "   0.00");
                                      if (!moving) {
                                          EXPECT_EQ(getControlText(d, 1018 + end - 1), "    1");
                                      }
                                  }});
                const int before = p.lines.lineCount;
                attachRailAtEndpoint(p, p.endpoints.count);
                ASSERT_EQ(p.lines.lineCount, before + 3);
                ASSERT_GE(p.endpoints.count, 1);
                EXPECT_DOUBLE_EQ(p.endpoints.entry(p.endpoints.count).height, endHeight);
                EXPECT_EQ(columns(line(before + 1), endpoint_columns::heightRead), endHeight);
                EXPECT_EQ(columns(line(before + 2), endpoint_columns::heightRead), endHeight);
            }
            const std::vector<int> dialogs = shown();
            EXPECT_EQ(std::count(dialogs.begin(), dialogs.end(), 157), 0);
            EXPECT_TRUE(t.platform.unusedAnswers().empty());
        }
    }
}

TEST_F(AttachTest, AMiddleDurationTypedIntoTheTimingReplacesTheOneAsked) {
    p.options.cycleLength = 20;
    RailType m = railType("MVar", KIND_STRAIGHT + MOVING_KIND_OFFSET, 2, {}, {100, -100}, {0, 180}, {2, 2});
    m.slotDuration = {2, -1, 2};
    record(18, m);
    chooser("MVar");
    timedEndpoint(false);
    answerEnd(239, 1);
    t.platform.answer(154, {{1002, "3"}}, BUTTON_OK);
    // D = 2 + 3 + 2: B = 2 - 7 wrapped to 15. The user types 4 slots instead: D = 8.
    t.platform.answer(235, DialogAnswer{{{1019, "40315"}}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1019), "30315");
                      }});
    attachRailAtEndpoint(p, 1);
    ASSERT_EQ(p.lines.lineCount, 13);
    // End 1: X1 = 8 + 15 - 20, return 3; end 2: X2 = 8 + 3, return 15.
    EXPECT_EQ(line(11).substr(59, 18), "  3    3   10    4");
    EXPECT_EQ(line(12).substr(59, 18), " 11   15   10    4");
    EXPECT_EQ(line(13).substr(90, 11), "    4 40315");
}

TEST_F(AttachTest, ACrossingFieldWithTwoTrainsTakesTheEndpointsTimingIntoItsSecondPair) {
    p.options.cycleLength = 20;
    RailType field = railType("MXField", KIND_SWITCH + MOVING_KIND_OFFSET, 4, {0, 0, 40, 40}, {200, -200, 200, -200},
                              {0, 180, 0, 180}, {2, 2, 2, 2});
    field.slotDuration = {2, 2, 2};
    record(797, field);
    chooser("MXField");
    timedEndpoint();
    answerEnd(242, 3);
    t.platform.answer(211, DialogAnswer{{}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1018), "    0");   // the primary train moves on
                          EXPECT_EQ(getControlText(d, 1057), "    4");
                          EXPECT_EQ(getControlText(d, 1019), "0");
                          EXPECT_EQ(getControlText(d, 1042), "  316");   // Ps 3, Pr - D wrapped 16
                          EXPECT_EQ(getControlText(d, 1058), "  503");   // Ss 5, Sr - D 3
                      }});
    attachRailAtEndpoint(p, 1);
    ASSERT_EQ(p.lines.lineCount, 15);
    // End 3 (line 13), the attached one: primary start Z1 = 6 + 16 - 20, return 3, train %14; secondary
    // start Z3 = 6 + 3, return 5.
    EXPECT_TRUE(p.lines.line(13).startsWith(";Velto MidEP"));
    EXPECT_EQ(line(13).substr(59, 33), "  2    3   10    4    9    5    0");
    // End 1 and end 2 hand on no train.
    EXPECT_EQ(line(11).substr(59, 33), "  0    0   10    0    0    0    0");
    // %9 is 0 for a moving object at height 0.
    EXPECT_EQ(line(15).substr(85, 67), "   3     0     0     0   7000   0.000   0     0     4   316   503 )");
}

TEST_F(AttachTest, ATiltedMovingCurveRaisesOneEndAndLowersTheOther) {
    p.options.cycleLength = 20;
    RailType curve = railType("MCur", KIND_CURVE + MOVING_KIND_OFFSET, 2, {-20, 20}, {100, -100}, {0, 180}, {2, 2});
    curve.slotDuration = {2, 2, 2};
    record(19, curve);
    chooser("MCur");
    endpoint(50, -15, 0);
    DialogAnswer end;
    end.button = 1003;
    end.selections = {{1100, 4}};   // "  2 m rising right"
    t.platform.answer(240, end);
    t.platform.answer(235, DialogAnswer{{}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1027), " 11.537");   // asin(8 / 40)
                      }});
    attachRailAtEndpoint(p, 1);
    ASSERT_EQ(p.lines.lineCount, 13);
    EXPECT_EQ(line(13).substr(114, 8), "  11.537");
    // The tilt read back is 2 m: end 1 lies 4 quarter metres lower, end 2 as much higher.
    EXPECT_EQ(line(11).substr(49, 7), "  -4.00");
    EXPECT_EQ(line(12).substr(49, 7), "   4.00");
    // The catalogue keeps its heights.
    EXPECT_EQ(p.catalogue.record(19).endHeight[0], 0);
    EXPECT_EQ(p.catalogue.record(19).endHeight[1], 0);
}

TEST_F(AttachTest, ASymmetricSwitchTakesOneTrainAtEachEnd) {
    symmetricSwitch();
    timedEndpoint();
    // At end 1 an endpoint with a secondary train is refused.
    t.platform.answer(245, {}, 1003);
    t.platform.answer(205, {}, BUTTON_OK);
    attachRailAtEndpoint(p, 1);
    EXPECT_EQ(p.lines.lineCount, 10);
    // At end 2 the direction is asked; Cancel ends, "Left (to end 3)" swaps the trains.
    t.platform.answer(245, {}, 1004);
    t.platform.answer(206, {}, BUTTON_CANCEL);
    attachRailAtEndpoint(p, 1);
    EXPECT_EQ(p.lines.lineCount, 10);
    t.platform.answer(245, {}, 1004);
    t.platform.answer(206, {}, 1004);
    t.platform.answer(235, DialogAnswer{{}, BUTTON_OK, {}, {}, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1018), "    2");
                          EXPECT_EQ(getControlText(d, 1057), "    4");
                      }});
    attachRailAtEndpoint(p, 1);
    EXPECT_EQ(p.lines.lineCount, 14);
    // End 1 carries only the primary train; end 3 hands the secondary timing on as its primary.
    EXPECT_EQ(line(11).substr(72, 20), "    2    0    0    0");
    EXPECT_EQ(line(13).substr(72, 20), "    4    0    0    0");
}

// A moving curve and a moving three-ended switch attached at a timed endpoint (ends in lines 11 to
// 10 + ends, the Macro line after them), then edited: the editor opened and closed with "Change".
class PlacedAndEditedTest : public AttachTest, public ::testing::WithParamInterface<int> {
protected:
    struct Object {
        const char* label;
        int record;
        RailType type;
        int endDialog;
    };
    static std::vector<Object> objects() {
        RailType curve = railType("MCur", KIND_CURVE + MOVING_KIND_OFFSET, 2, {-20, 20}, {100, -100}, {0, 180}, {2, 2});
        RailType sw = railType("MSw3", KIND_SWITCH + MOVING_KIND_OFFSET, 3, {0, -40, 40}, {200, -200, -200},
                               {0, 190, 170}, {2, 2, 2});
        curve.slotDuration = sw.slotDuration = {2, 2, 2};
        return {{"moving curve", 19, curve, 240}, {"three-ended switch", 20, sw, 246}};
    }
    // Attached by end 1 with the proposals and %13 typed as 0412; the Macro line's number.
    int attach(const Object& o) {
        p.options.cycleLength = 20;
        record(o.record, o.type);
        chooser(std::string(trimRight(o.type.name.view())));
        timedEndpoint();
        answerEnd(o.endDialog, 1);
        answerProperties(MOVING, {{1056, "0412"}});
        attachRailAtEndpoint(p, 1);
        EXPECT_EQ(p.lines.lineCount, 11 + o.type.endCount) << o.label;
        return p.lines.lineCount;
    }
    // The train and slot columns 60-92 of the object's endpoint lines.
    std::vector<std::string> timing(const Object& o) const {
        std::vector<std::string> out;
        for (int n = 11; n < 11 + o.type.endCount; ++n) out.push_back(line(n).substr(59, 33));
        return out;
    }
    void editWith(int macroLine, std::vector<std::pair<int, std::string>> texts) {
        t.platform.answer(MOVING, texts, BUTTON_OK);
        editPlacedObject(p, macroLine);
    }
    static constexpr int MOVING = 235;
    Object object() const { return objects()[static_cast<std::size_t>(GetParam())]; }
};

TEST_P(PlacedAndEditedTest, ChangeWithoutEditsKeepsTheTrainsAndSlotsTheAttachGaveTheEnds) {
    const Object o = object();
    const int macro = attach(o);
    const std::vector<std::string> placed = timing(o);
    // The attach gave the ends trains and slots: the check below is not one of blank columns.
    EXPECT_EQ(intColumns(line(11), endpoint_columns::primaryTrain), 4);
    editWith(macro, {});
    EXPECT_EQ(timing(o), placed);
}

TEST_P(PlacedAndEditedTest, AnEditedPrimaryTimingMovesTheEndsSlotsAsAtPlacing) {
    // %8 becomes 507 (HH 5, LL 7) and %7 train 6; D = 6 and the cycle 20 slots. The moving curve
    // gives end 1 S(HH) / LL and end 2 S(LL) / HH; the switch gives ends 1 and 3 S(LL) / HH and end 2
    // S(HH) / LL, the secondary timing 0412 (HH2 4, LL2 12) alike. Every end carries both trains.
    const std::string low = " 13    5   10    6   18    4    2", high = " 11    7   10    6   10   12    2";
    const std::vector<std::vector<std::string>> expected = {{high, low}, {low, high, low}};
    const Object o = object();
    const int macro = attach(o);
    editWith(macro, {{1018, "    6"}, {1019, "  507"}});
    EXPECT_EQ(line(macro).substr(90, 11), "    6   507");
    EXPECT_EQ(timing(o), expected[static_cast<std::size_t>(GetParam())]);
}

TEST_F(AttachTest, ASymmetricSwitchAttachedByEnd3KeepsEnd1WithoutTrainThroughChange) {
    // Attached at end 3 with %14 0, end 1 carries no train, and the editor's Change keeps it so.
    symmetricSwitch();
    timedEndpoint(false);
    t.platform.answer(245, {}, 1005);
    answerProperties(235, {{1018, "    7"}, {1057, "    0"}});
    attachRailAtEndpoint(p, 1);
    ASSERT_EQ(p.lines.lineCount, 14);
    EXPECT_EQ(intColumns(line(11), endpoint_columns::primaryTrain), 0);
    EXPECT_EQ(intColumns(line(12), endpoint_columns::primaryTrain), 7);
    std::vector<std::string> placed;
    for (int n = 11; n <= 13; ++n) placed.push_back(line(n).substr(59, 33));
    t.platform.answer(235, {}, BUTTON_OK);
    editPlacedObject(p, 14);
    for (int n = 11; n <= 13; ++n) EXPECT_EQ(line(n).substr(59, 33), placed[static_cast<std::size_t>(n - 11)]) << n;
}

INSTANTIATE_TEST_SUITE_P(Objects, PlacedAndEditedTest, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 0 ? "MovingCurve" : "ThreeEndedSwitch");
                         });

// The slot durations attach and lay-down take alike: the record's, with an open middle one asked
// (or at a repeat the one asked last), back and cancel as the dialog says.
TEST_F(AttachTest, TheSlotDurationsComeFromTheRecordAndAnOpenMiddleOneIsAskedOrRepeated) {
    struct Case {
        const char* name;
        int middle;                 // the record's middle duration
        bool repeat;
        int button;                 // of dialog 154; 0: no dialog expected
        SlotDurations result;
        int d2;
    };
    const Case cases[] = {
        {"fixed", 4, false, 0, SlotDurations::Taken, 4},
        {"asked", -1, false, BUTTON_OK, SlotDurations::Taken, 3},
        {"repeated", -1, true, 0, SlotDurations::Taken, 6},
        {"back", -1, false, 1021, SlotDurations::Back, -1},
        {"cancelled", -1, false, BUTTON_CANCEL, SlotDurations::Cancelled, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.platform.forgetScript();
        p.placement.previousMiddleDuration = 6;
        RailType m = railType("MVar", KIND_STRAIGHT + MOVING_KIND_OFFSET, 2, {}, {100, -100}, {0, 180}, {2, 2});
        m.slotDuration = {2, c.middle, 5};
        if (c.button) t.platform.answer(154, {{1002, "3"}}, c.button);
        PlacementValues v;
        const std::size_t before = shown().size();
        EXPECT_EQ(takeSlotDurations(p, m, v, c.repeat), c.result);
        EXPECT_EQ(v.d1, 2);
        EXPECT_EQ(v.d2, c.d2);
        EXPECT_EQ(v.d3, 5);
        EXPECT_EQ(v.middleAsked, c.middle == -1);
        if (c.result == SlotDurations::Taken) {
            EXPECT_EQ(v.duration, 2 + c.d2 + 5);
        }
        EXPECT_EQ(p.placement.previousMiddleDuration, c.button == BUTTON_OK ? 3 : 6);
        EXPECT_EQ(shown().size() - before, c.button ? 1u : 0u);
    }
}

}  // namespace
}  // namespace quenda::track_test
