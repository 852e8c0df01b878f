// Editing a placed object: its own texts in its property dialog, written back, and its endpoint
// lines following the change.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "document/line_edits.h"
#include "objects_fixture.h"
#include "track/attach_rail.h"
#include "track/placed_objects.h"

namespace quenda::objects_test {
namespace {

constexpr int STATIC = 131, MOVING = 235, UNLISTED = 180, EDIT_HELP = 182;
constexpr int HEADING = 1016, LAT = 1002, HEIGHT = 1014, P8 = 1019, P9 = 1020, NAME = 1029, TILT = 1027;

double radians(double degrees) { return degrees * TWO_PI_APPROX / 360.0; }

class ObjectEditorTest : public ObjectsTest {
protected:
    // A Macro line at 50 N 15 W, its endpoint lines above it with the given object ends.
    int placed(std::string_view name, std::string_view folderName, std::vector<int> ends, double heightMetres = 0.0,
               long long p8 = 1, long long p13 = 0) {
        for (int e : ends) ep(e == 1 ? EndpointKind::Mid : EndpointKind::Add, 0.0, 0.0, 0, e);
        MacroLineValues v;
        v.path = formatMacroPath(folderName, name);
        v.lat.assign(" 050:00:00.0000");
        v.lon.assign("-015:00:00.0000");
        v.height = heightMetres;
        v.scale = 0.25;
        v.parameters.p7 = 401;
        v.parameters.p8 = p8;
        v.parameters.p13 = p13;
        v.parameters.visibility = 7000;
        EXPECT_TRUE(appendLine(p, formatMacroLine(v, MacroTailLayout::A)));
        return p.lines.lineCount;
    }
    std::string columns(int n, Field f) const { return std::string(p.lines.line(n).columns(f)); }
};

TEST_F(ObjectEditorTest, TheDialogShowsTheLinesOwnTextsAndAStaticRailTurnsWithItsEnds) {
    const int m = placed("Str100", "Rails", {1, 2});
    const std::string before = line(m);
    t.platform.answer(STATIC, press(BUTTON_OK, [&](const Dialog& d) {
        EXPECT_EQ(getControlText(d, NAME), before.substr(7, 24));
        EXPECT_TRUE(isControlEnabled(d, NAME));
        EXPECT_TRUE(isControlEnabled(d, LAT));
        EXPECT_EQ(getControlText(d, HEADING), before.substr(78, 6));
        EXPECT_EQ(getControlText(d, P8), before.substr(96, 5));
    }));
    t.platform.answer(STATIC, {{HEADING, " 90.00"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(line(m), before) << "Change with nothing typed keeps the line";
    editPlacedObject(p, m);
    EXPECT_EQ(columns(m, macro_columns::heading), " 90.00");
    // End 1 lies 100 quarter metres north of the middle; turned by 90 degrees it lies east of it.
    const double lat = radians(50.0), lon = radians(-15.0);
    const double east = 100.0 / (std::cos(lat) * 25480000.0) * 0.9991;
    EXPECT_EQ(columns(m - 2, endpoint_columns::longitude), formatAngleText(lon + east).str());
    EXPECT_EQ(columns(m - 2, endpoint_columns::latitude), formatAngleText(lat).str());
    EXPECT_EQ(columns(m - 1, endpoint_columns::longitude), formatAngleText(lon - east).str());
    EXPECT_EQ(columns(m - 2, endpoint_columns::heading), " 90.00");
    EXPECT_EQ(columns(m - 1, endpoint_columns::heading), "270.00");
    EXPECT_EQ(p.endpoints, tableOfTheLines());

    // A sum above 360 loses a full circle; 360 itself stays.
    t.platform.answer(STATIC, {{HEADING, "270.00"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(columns(m - 1, endpoint_columns::heading), " 90.00");
    t.platform.answer(STATIC, {{HEADING, "180.00"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(columns(m - 1, endpoint_columns::heading), "360.00");
}

TEST_F(ObjectEditorTest, AMovingRailGetsItsSlotsFromTheTiming) {
    RailType moving = straight("MStr100");
    moving.kind = KIND_STRAIGHT + MOVING_KIND_OFFSET;
    moving.slotDuration = {2, -1, 2};
    record(11, moving);
    p.options.cycleLength = 12;
    const int m = placed("MStr100", "Movrail", {1, 2});
    t.platform.answer(MOVING, {{P8, "20310"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(field(m - 2, endpoint_columns::primaryStartSlot), 4);    // 6 + 10 - 12
    EXPECT_EQ(field(m - 2, endpoint_columns::primaryReturnSlot), 3);
    EXPECT_EQ(field(m - 1, endpoint_columns::primaryStartSlot), 9);    // 6 + 3
    EXPECT_EQ(field(m - 1, endpoint_columns::primaryReturnSlot), 10);
    EXPECT_EQ(field(m - 2, endpoint_columns::primaryTrain), 401);
}

TEST_F(ObjectEditorTest, AMovingObjectsEndsKeepTheirHeightsAndRiseWithIt) {
    // 3-D: a moving rail 10 m high whose ends were placed 1 and 3 quarter metres above it. Its %7
    // is a train (401) and its %8 a timing: neither is a height.
    RailType moving = straight("MStr100");
    moving.kind = KIND_STRAIGHT + MOVING_KIND_OFFSET;
    moving.slotDuration = {2, 2, 2};
    record(11, moving);
    p.lines.line(8).assign(";Velto 3D");
    text(";Velto nslot=  12");
    ep(EndpointKind::Mid, 0.0, 0.0, 0, 1, 0, 2, 41.0);
    ep(EndpointKind::Add, 0.0, 180.0, 0, 2, 0, 2, 43.0);
    const int m = placed("MStr100", "Movrail", {}, 10.0, 203);
    pass();
    ASSERT_TRUE(p.options.is3D);
    // Raised by 2 m, the ends rise by 8 quarter metres; the trains and slots follow %7 and %8.
    t.platform.answer(MOVING, {{HEIGHT, "  12.00"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(columns(m - 2, endpoint_columns::heightRead), "   49.00");
    EXPECT_EQ(columns(m - 1, endpoint_columns::heightRead), "   51.00");
    EXPECT_EQ(field(m - 2, endpoint_columns::primaryTrain), 401);
    EXPECT_EQ(field(m - 1, endpoint_columns::primaryStartSlot), 8);   // 6 + 2
    const std::vector<std::string> raised = {line(m - 2), line(m - 1), line(m)};
    t.platform.answer(MOVING, {}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ((std::vector<std::string>{line(m - 2), line(m - 1), line(m)}), raised);
}

TEST_F(ObjectEditorTest, ACurveTwoMetresDownIsUnchangedByAChangeWithoutEdits) {
    record(5, railType("Cur200", KIND_CURVE, 2, {0, 40, 0, 0}, {100, -100, 0, 0}, {0, 190, 0, 0}, {2, 2, 0, 0},
                       {0, 4, 0, 0}));
    const int m = placed("Cur200", "Rails", {1, 2}, -2.0);
    const std::string placedLine = line(m);
    t.platform.answer(STATIC, {}, BUTTON_OK);
    editPlacedObject(p, m);
    const std::vector<std::string> once = {line(m - 2), line(m - 1), line(m)};
    EXPECT_EQ(once[2], placedLine);
    t.platform.answer(STATIC, {}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ((std::vector<std::string>{line(m - 2), line(m - 1), line(m)}), once);
    EXPECT_EQ(columns(m, macro_columns::height), "  -2.00");
    // End 1 has no height of its own and takes %7; end 2 its catalogue height. In a 3-D railway
    // the object's height (metres, in quarter metres) is added.
    EXPECT_EQ(columns(m - 2, endpoint_columns::heightRead), "  401.00");
    EXPECT_EQ(columns(m - 1, endpoint_columns::heightRead), "    4.00");
    p.options.is3D = true;
    t.platform.answer(STATIC, {}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(columns(m - 2, endpoint_columns::heightRead), "  393.00");
    EXPECT_EQ(columns(m - 1, endpoint_columns::heightRead), "   -4.00");
}

TEST_F(ObjectEditorTest, AnEndLoweredFromEightColumnsToSevenKeepsNoStaleDigit) {
    // 3-D, a rail 2600 m high: its ends at %7 + 4 x 2600 = 10401 quarter metres need the eighth
    // column of the height. Lowered to 10 m they take seven, and the eighth is blank again.
    p.lines.line(8).assign(";Velto 3D");   // the pass after each change reads it again
    const int m = placed("Str100", "Rails", {1, 2}, 2600.0);
    pass();
    ASSERT_TRUE(p.options.is3D);
    t.platform.answer(STATIC, {{HEIGHT, "2600.00"}, {1018, "    1"}, {P8, "    1"}}, BUTTON_OK);
    editPlacedObject(p, m);
    ASSERT_EQ(columns(m - 2, endpoint_columns::heightRead), "10401.00");
    t.platform.answer(STATIC, {{HEIGHT, "  10.00"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(columns(m - 2, endpoint_columns::heightRead), "   41.00");
    EXPECT_EQ(columns(m - 1, endpoint_columns::heightRead), "   41.00");
    EXPECT_DOUBLE_EQ(p.endpoints.entry(1).height, 41.0);
}

TEST_F(ObjectEditorTest, AnInvalidCoordinateOrNumberIsRefusedAndTheDialogShownAgain) {
    const int m = placed("Str100", "Rails", {1, 2});
    const std::vector<std::string> before = {line(m - 2), line(m - 1), line(m)};
    t.platform.answer(STATIC, {{LAT, "north pole"}}, BUTTON_OK);
    t.platform.answer(STATIC, {{LAT, "N50"}, {HEIGHT, "12x"}}, BUTTON_OK);
    t.platform.answer(204, {}, BUTTON_OK);
    t.platform.answer(STATIC, press(BUTTON_CANCEL, [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, HEIGHT), "12x");   // shown again as typed
    }));
    editPlacedObject(p, m);
    EXPECT_EQ((std::vector<std::string>{line(m - 2), line(m - 1), line(m)}), before);
    ASSERT_EQ(t.platform.messageLines().size(), 1u);
    EXPECT_EQ(t.platform.messageLines()[0], "The coordinate cannot be read: north pole");
}

TEST_F(ObjectEditorTest, ACoordinateTypedWithADecimalCommaKeepsItsFraction) {
    const int m = placed("Str100", "Rails", {1, 2});
    t.platform.answer(STATIC, {{LAT, " 050:00:00,5"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(columns(m, macro_columns::latitude), " 050:00:00.5000");
}

TEST_F(ObjectEditorTest, EndpointLinesTheObjectDoesNotOwnOrCannotTimeStay) {
    const int handMade = ep(EndpointKind::Mid, 5.0, 33.0, 0, 0);
    const int m = placed("Str100", "Rails", {1});
    const std::string handMadeBefore = line(handMade);
    const std::string endBefore = line(m - 1);
    // A %9 that is a naming text stops the endpoints from following.
    t.platform.answer(STATIC, {{P9, "abc"}, {HEADING, " 45.00"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(columns(m, macro_columns::p9), "abc  ");
    EXPECT_EQ(line(m - 1), endBefore);
    // Following, the hand-made endpoint directly above keeps its line.
    t.platform.answer(STATIC, {{P9, "  105"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_NE(line(m - 1), endBefore);
    EXPECT_EQ(line(handMade), handMadeBefore);
    // Switched off, only the Macro line changes.
    p.switches.endpointsFollowRailEdits = false;
    const std::string followed = line(m - 1);
    t.platform.answer(STATIC, {{HEADING, "  0.00"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(columns(m, macro_columns::heading), "  0.00");
    EXPECT_EQ(line(m - 1), followed);
}

TEST_F(ObjectEditorTest, OnlyTheObjectsOwnEndpointLinesFollowIt) {
    // Two open ends imported from another railway (ends 1 and 2 of an object that is not here),
    // a rail attached at the second one by its end 1.
    ep(EndpointKind::Add, 0.0, 0.0, 0, 1);
    const int imported2 = ep(EndpointKind::Add, 1.0, 180.0, 0, 2);
    pass();
    ASSERT_EQ(p.endpoints.count, 2);
    p.placement.chooseObject = [](Program&, int) { return std::string("Str100"); };
    t.platform.answer(239, {}, 1003);
    t.platform.answer(STATIC, {}, BUTTON_OK);
    attachRailAtEndpoint(p, 2);
    const int m = p.lines.lineCount;
    ASSERT_EQ(m, imported2 + 3);
    ASSERT_EQ(field(imported2, endpoint_columns::attachedObjectLine), m);
    pass();
    std::vector<std::string> before;
    for (int n = 1; n <= m; ++n) before.push_back(line(n));

    // Changed without an edit and turned round: only the rail's own two endpoint lines follow; the
    // other imported end and the parent line stay as they are.
    t.platform.answer(STATIC, {}, BUTTON_OK);
    t.platform.answer(STATIC, {{HEADING, " 90.00"}}, BUTTON_OK);
    for (int edit = 1; edit <= 2; ++edit) {
        editPlacedObject(p, m);
        for (int n = 1; n <= imported2; ++n)
            EXPECT_EQ(line(n), before[static_cast<std::size_t>(n - 1)]) << "edit " << edit << ", line " << n;
    }
    EXPECT_EQ(columns(m - 2, endpoint_columns::heading), " 90.00");
    EXPECT_EQ(columns(m - 1, endpoint_columns::heading), "270.00");
    EXPECT_EQ(p.endpoints, tableOfTheLines());
}

TEST_F(ObjectEditorTest, APathWhoseNameStandsTooFarRightMovesNoEndpointSilently) {
    const int m = placed("Str100", "Rails", {1, 2});
    const std::string end1 = line(m - 2), end2 = line(m - 1);
    // The folder's backslash stands in column 31, beyond column 29: the endpoints cannot follow,
    // and no object is named that could be unknown.
    t.platform.answer(STATIC, {{NAME, "..\\ABCDEFGHIJKLMNOPQRST\\"}, {HEADING, " 90.00"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(columns(m, {1, 31}), "Macro( ..\\ABCDEFGHIJKLMNOPQRST\\");
    EXPECT_EQ(columns(m, macro_columns::heading), " 90.00");
    EXPECT_EQ(line(m - 2), end1);
    EXPECT_EQ(line(m - 1), end2);
    EXPECT_TRUE(t.platform.messageLines().empty());
}

TEST_F(ObjectEditorTest, AMacroLineThatNoLongerClosesGetsItsBracket) {
    const int m = placed("Str100", "Rails", {});
    t.platform.answer(STATIC, {{1003, "  7000"}}, BUTTON_OK);
    p.lines.line(m).put(macro_columns::close, "");
    editPlacedObject(p, m);
    EXPECT_EQ(columns(m, {150, 153}), "0 ) ");
    // At the end of the line there is no room for it: nothing is written past the last column.
    p.lines.line(m).put({86, LINE_WIDTH}, std::string(79, '1'));
    t.platform.answer(STATIC, {}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(p.lines.line(m).column(LINE_WIDTH), '1');
}

TEST_F(ObjectEditorTest, AMovingCurvesTiltRoundsAsAtPlacing) {
    RailType curve = railType("MCur400", KIND_CURVE + MOVING_KIND_OFFSET, 2, {0, 400, 0, 0}, {100, -100, 0, 0},
                              {0, 190, 0, 0}, {2, 2, 0, 0}, {10, 10, 0, 0});
    curve.slotDuration = {2, 2, 2};
    record(12, curve);
    struct Case {
        std::string tilt;
        int end1, end2;
    } cases[] = {{"  2.000", 4, 16}, {" -2.000", 16, 4}, {"  0.000", 10, 10}};
    for (const Case& c : cases) {
        railway();
        const int m = placed("MCur400", "Movrail", {1, 2});
        t.platform.answer(MOVING, {{TILT, c.tilt}}, BUTTON_OK);
        editPlacedObject(p, m);
        EXPECT_EQ(columns(m - 2, endpoint_columns::heightWritten), formatFixed(c.end1, 7, 2)) << c.tilt;
        EXPECT_EQ(columns(m - 1, endpoint_columns::heightWritten), formatFixed(c.end2, 7, 2)) << c.tilt;
    }
    EXPECT_EQ(p.catalogue.record(12).endHeight[0], 10);   // the catalogue keeps its values
}

TEST_F(ObjectEditorTest, AMovingCurveTiltedAndSetBackLiesAtTheSideHeightsAgain) {
    // A moving curve whose record gives its ends no height, 10 m high in a 3-D railway and at 0
    // in a flat one, its ends placed at the side heights of 1 above it. Tilted by 2 degrees its
    // ends take the tilt's heights (3 x 2 quarter metres down and up); set back to 0 they lie at
    // the side heights again, not at the tilt's.
    RailType curve = railType("MCur0", KIND_CURVE + MOVING_KIND_OFFSET, 2, {0, 400, 0, 0}, {100, -100, 0, 0},
                              {0, 190, 0, 0}, {2, 2, 0, 0});
    curve.slotDuration = {2, 2, 2};
    record(12, curve);
    // A moving straight whose ends have heights of their own, renamed to one whose ends have none.
    RailType high = straight("MHigh8");
    high.kind = KIND_STRAIGHT + MOVING_KIND_OFFSET;
    high.endHeight = {8, 8, 0, 0};
    record(13, high);
    RailType plain = straight("MPlain");
    plain.kind = KIND_STRAIGHT + MOVING_KIND_OFFSET;
    record(14, plain);
    p.defaults.northHeight = 1;
    p.defaults.southHeight = 1;
    for (const bool is3D : {true, false}) {
        SCOPED_TRACE(is3D ? "3-D" : "flat");
        railway();
        if (is3D) p.lines.line(8).assign(";Velto 3D");
        text(";Velto nslot=  12");
        const double z = is3D ? 40.0 : 0.0;
        ep(EndpointKind::Mid, 0.0, 0.0, 0, 1, 0, 2, 1.0 + z);
        ep(EndpointKind::Add, 0.0, 180.0, 0, 2, 0, 2, 1.0 + z);
        const int m = placed("MCur0", "Movrail", {}, z / 4.0);
        pass();
        ASSERT_EQ(p.options.is3D, is3D);
        t.platform.answer(MOVING, {{TILT, "  2.000"}}, BUTTON_OK);
        editPlacedObject(p, m);
        EXPECT_EQ(columns(m - 2, endpoint_columns::heightWritten), formatFixed(-6.0 + z, 7, 2));
        EXPECT_EQ(columns(m - 1, endpoint_columns::heightWritten), formatFixed(6.0 + z, 7, 2));
        t.platform.answer(MOVING, {{TILT, "  0.000"}}, BUTTON_OK);
        editPlacedObject(p, m);
        EXPECT_EQ(columns(m - 2, endpoint_columns::heightWritten), formatFixed(1.0 + z, 7, 2));
        EXPECT_EQ(columns(m - 1, endpoint_columns::heightWritten), formatFixed(1.0 + z, 7, 2));

        const int straightLine = placed("MHigh8", "Movrail", {1, 2}, z / 4.0);
        pass();
        t.platform.answer(MOVING, {}, BUTTON_OK);
        editPlacedObject(p, straightLine);
        ASSERT_EQ(columns(straightLine - 1, endpoint_columns::heightWritten), formatFixed(8.0 + z, 7, 2));
        t.platform.answer(MOVING, {{NAME, "..\\Movrail\\MPlain.api"}}, BUTTON_OK);
        editPlacedObject(p, straightLine);
        EXPECT_EQ(columns(straightLine - 2, endpoint_columns::heightWritten), formatFixed(1.0 + z, 7, 2));
        EXPECT_EQ(columns(straightLine - 1, endpoint_columns::heightWritten), formatFixed(1.0 + z, 7, 2));
    }
}

TEST_F(ObjectEditorTest, AnObjectWithoutARecordIsEditedAsTextInItsOwnDialog) {
    folder.write("../Documentation/Nowhere.htm", "<html></html>");
    const int m = placed("Nowhere", "Details", {});
    t.platform.answer(UNLISTED, press(1004, [](const Dialog& d) { EXPECT_TRUE(isControlEnabled(d, NAME)); }));
    t.platform.answer(EDIT_HELP, {}, 1003);
    t.platform.answer(UNLISTED, {{NAME, "..\\Details\\Village1.api"}, {1028, "  7"}}, BUTTON_OK);
    editPlacedObject(p, m);
    ASSERT_EQ(t.platform.pagesOpened().size(), 1u);
    EXPECT_NE(t.platform.pagesOpened()[0].find("Nowhere.htm"), std::string::npos);
    EXPECT_EQ(columns(m, {1, 31}), "Macro( ..\\Details\\Village1.api ");
    EXPECT_EQ(columns(m, macro_columns::layout_a::p12), "  7");
    EXPECT_EQ(t.platform.messageLines(), std::vector<std::string>{"Unknown rail"});

    // "Activate endpoints" opens the used ends above and ends the edit.
    const int used = ep(EndpointKind::Mid, 0.0, 0.0, 0, 1);
    const int again = placed("Nowhere", "Details", {});
    ASSERT_EQ(again, used + 1);
    t.platform.answer(UNLISTED, {}, 1021);
    editPlacedObject(p, again);
    EXPECT_EQ(tag(used), ";Velto AddEP");
}

// The switch tower has no catalogue record: its editor's help opens the page of its name, which the
// program ships in both languages.
TEST_F(ObjectEditorTest, TheSwitchTowersHelpOpensAShippedPageInBothLanguages) {
    for (const char* help : {"Documentation", "Dokumentation"})
        std::filesystem::copy(std::filesystem::path(QUENDA_SOURCE_DIR) / "resources" / help, folder.root() / help);
    for (int language : {0x409, LANGUAGE_ID_GERMAN}) {
        t.platform.setLanguage(language);
        t.platform.clearRecord();
        const int m = placed("Switower", "Moving", {});
        t.platform.answer(UNLISTED, {}, 1004);
        t.platform.answer(EDIT_HELP, {}, 1003);
        t.platform.answer(UNLISTED, {}, BUTTON_CANCEL);
        editPlacedObject(p, m);
        ASSERT_EQ(t.platform.pagesOpened().size(), 1u) << language;
        const char* help = language == LANGUAGE_ID_GERMAN ? "Dokumentation" : "Documentation";
        EXPECT_EQ(std::filesystem::path(t.platform.pagesOpened()[0]), folder.root() / help / "Switower.htm");
        EXPECT_EQ(t.platform.shownDialogIds(), (std::vector<int>{UNLISTED, EDIT_HELP, UNLISTED})) << language;
    }
}

TEST_F(ObjectEditorTest, AnUnknownNameIsReportedInGermanOnAGermanSystem) {
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    folder.write("../Dokumentation/Nowhere.htm", "<html></html>");
    const int m = placed("Nowhere", "Details", {});
    t.platform.answer(UNLISTED, {{NAME, "..\\Details\\Village1.api"}}, BUTTON_OK);
    editPlacedObject(p, m);
    EXPECT_EQ(t.platform.messageLines(), std::vector<std::string>{"Unbekanntes Gleis"});
}

TEST_F(ObjectEditorTest, KindsWithoutADialogOfTheirOwnAreEditedInDialog180) {
    struct Case {
        int kind, ends, dialog;
    } cases[] = {{KIND_BRIDGE, 3, UNLISTED}, {KIND_BRIDGE, 1, UNLISTED}, {MOVING_KIND_OFFSET, 2, UNLISTED},
                 {KIND_BRIDGE, 4, 213}, {KIND_HIGHWAY, 2, 257}, {KIND_HIGHWAY + 2, 2, 257}, {KIND_STATION, 2, 209}};
    for (const Case& c : cases) {
        railway();
        RailType type = straight("Obj1");
        type.kind = c.kind;
        type.endCount = c.ends;
        record(20, type);
        const int m = placed("Obj1", "Details", {});
        t.platform.answer(c.dialog, {}, BUTTON_CANCEL);
        editPlacedObject(p, m);
        EXPECT_EQ(t.platform.shownDialogIds().back(), c.dialog) << c.kind << " " << c.ends;
    }
}

TEST_F(ObjectEditorTest, AHelpPageIsMadeOnlyFromAPlainName) {
    const int m = placed("Bad/nam", "Details", {});
    t.platform.answer(UNLISTED, {}, 1004);
    t.platform.answer(EDIT_HELP, {}, BUTTON_OK);
    t.platform.answer(UNLISTED, {}, BUTTON_CANCEL);
    editPlacedObject(p, m);
    EXPECT_TRUE(t.platform.pagesOpened().empty());
    EXPECT_EQ(t.platform.messageLines().size(), 1u);

    // A kind with a page of its own opens that page, whatever the object is called.
    folder.write("../Documentation/rails.htm", "<html></html>");
    record(21, straight("Str+1"));
    const int odd = placed("Str+1", "Rails", {});
    t.platform.answer(STATIC, {}, 1004);
    t.platform.answer(EDIT_HELP, {}, BUTTON_OK);
    t.platform.answer(STATIC, {}, BUTTON_CANCEL);
    editPlacedObject(p, odd);
    ASSERT_EQ(t.platform.pagesOpened().size(), 1u);
    EXPECT_NE(t.platform.pagesOpened()[0].find("rails.htm"), std::string::npos);
    EXPECT_EQ(t.platform.messageLines().size(), 1u);
}

}  // namespace
}  // namespace quenda::objects_test
