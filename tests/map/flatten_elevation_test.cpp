// Flatten areas with their corners snapped to whole minutes, and elevation areas with their
// elevation and absolute points.

#include <gtest/gtest.h>

#include <string>

#include "document/macro_defaults.h"
#include "map/elevation_areas.h"
#include "map/flatten_areas.h"
#include "map/map_redraw.h"
#include "tools_fixture.h"

namespace quenda {
namespace {

class FlattenTest : public ToolTest {
protected:
    // A pixel row whose latitude text lies in the given minute with at least `seconds` seconds.
    int rowAt(std::string_view minute, double seconds) const {
        for (int y = 0; y < 700; ++y) {
            const std::string lat = latAt(500, y).str();
            if (lat.substr(0, 7) == minute && std::stod(lat.substr(8)) >= seconds) return y;
        }
        ADD_FAILURE() << "no row in " << minute;
        return 0;
    }
    int columnAt(std::string_view minute, double seconds) const {
        for (int x = 0; x < 1000; ++x) {
            const std::string lon = lonAt(x, 300).str();
            if (lon.substr(0, 7) == minute && std::stod(lon.substr(8)) >= seconds) return x;
        }
        ADD_FAILURE() << "no column in " << minute;
        return 0;
    }
    void clickCorners(int x, int y) {
        t.platform.queueMouse(move(x - 3, y));
        t.platform.queueMouse(press(x, y));
        t.platform.queueMouse(press(x, y, KEY_STATE_RIGHT));
        t.platform.queueMouse(move(x + 1, y, KEY_STATE_LEFT));   // the hand moves with the button held
        t.platform.queueMouse(press(x, y, KEY_STATE_SHIFT + KEY_STATE_LEFT));
        t.platform.queueMouse(press(x, y));
    }
};

TEST_F(FlattenTest, CornersAreSnappedTowardZeroToWholeMinutes) {
    p.limits.south.assign(" 047:25:00");
    p.limits.north.assign(" 047:35:00");
    p.limits.west.assign("-008:20:00");
    p.limits.east.assign("-008:10:00");
    refreshMap(p);
    forget();
    const int y = rowAt(" 047:30", 59.0);
    const int x = columnAt("-008:15", 40.0);
    ASSERT_EQ(lonAt(x, y).str().substr(0, 8), "-008:15:");
    t.platform.answer(DIALOG_FLATTEN_HEIGHT, {}, BUTTON_OK);
    clickCorners(x, y);
    createFlattenArea(p);
    const std::string corner = " 047:30:00,-008:15:00";
    EXPECT_EQ(p.lines.line(10).view(),
              padRight(";Velto flatten=1000" + corner + "," + corner + "," + corner + "," + corner, LINE_WIDTH));
    EXPECT_EQ(redraws(), 1);
    EXPECT_FALSE(p.mouse.mouseToolBusy);
}

TEST_F(FlattenTest, ACornerWithinAMinuteWestOfTheMeridianIsSnappedToAZeroWithoutMinus) {
    p.limits.south.assign(" 047:25:00");
    p.limits.north.assign(" 047:35:00");
    p.limits.west.assign("-000:05:00");
    p.limits.east.assign(" 000:05:00");
    refreshMap(p);
    forget();
    const int y = rowAt(" 047:30", 59.0);
    const int x = columnAt("-000:00", 30.0);
    ASSERT_EQ(lonAt(x, y).str().substr(0, 8), "-000:00:");
    t.platform.answer(DIALOG_FLATTEN_HEIGHT, {}, BUTTON_OK);
    clickCorners(x, y);
    createFlattenArea(p);
    const std::string corner = " 047:30:00, 000:00:00";
    EXPECT_EQ(p.lines.line(10).view(),
              padRight(";Velto flatten=1000" + corner + "," + corner + "," + corner + "," + corner, LINE_WIDTH));
}

TEST_F(FlattenTest, TheOutlineIsDrawnAtTheSnappedCornersAndClosed) {
    t.platform.answer(DIALOG_FLATTEN_HEIGHT, {}, BUTTON_CANCEL);
    for (auto [x, y] : {std::pair{200, 200}, {700, 210}, {690, 500}, {210, 520}}) t.platform.queueMouse(press(x, y));
    createFlattenArea(p);
    EXPECT_EQ(p.lines.lineCount, 9) << "Cancel writes no line";
    std::vector<std::string> calls = t.platform.recordingCanvas().calls();
    ASSERT_GE(calls.size(), 11u);
    EXPECT_EQ(calls[0], "colour 0x606060");
    EXPECT_EQ(calls[7], "style 0xCCCC");
    const std::string firstMove = calls[8];
    EXPECT_EQ(calls[8].substr(0, 5), "move ");
    EXPECT_EQ(calls[12], "line " + firstMove.substr(5)) << "the fourth corner joins the first";
    // The snapped corner lies at the pixel of its whole minute, north-west of the click.
    const int cx = std::stoi(firstMove.substr(5)), cy = std::stoi(firstMove.substr(firstMove.rfind(' ') + 1));
    EXPECT_LE(cx, 200);
    EXPECT_GE(cy, 200);
    EXPECT_EQ(redraws(), 1);
}

TEST_F(FlattenTest, TheHeightMustBeAWholeNumberOfFourColumns) {
    for (const char* typed : {"12a", "12345", "1.5"}) t.platform.answer(DIALOG_FLATTEN_HEIGHT, {{CONTROL_FLATTEN_HEIGHT, typed}}, BUTTON_OK);
    DialogAnswer last;
    last.texts = {{CONTROL_FLATTEN_HEIGHT, " 7 "}};
    last.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, CONTROL_FLATTEN_HEIGHT), "1.5"); };
    t.platform.answer(DIALOG_FLATTEN_HEIGHT, last);
    clickCorners(500, 300);
    createFlattenArea(p);
    EXPECT_EQ(fieldText(p.lines.line(10).view(), flatten_columns::height), "   7");
    EXPECT_EQ(t.platform.messageLines().size(), 3u);
}

TEST_F(FlattenTest, AFullBufferShowsBufferFullBeforeTheHeight) {
    fillTo(MAX_LINES);
    t.platform.answer(130, {}, BUTTON_OK);
    clickCorners(500, 300);
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::FLATTEN_AREA);
    EXPECT_EQ(shown(), std::vector<int>{130});
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
}

class ElevationTest : public ToolTest {
protected:
    void clickOutline(int n) {
        for (int k = 1; k < n; ++k) t.platform.queueMouse(press(300 + k, 300 + k % 7));
        t.platform.queueMouse(press(700, 450, KEY_STATE_RIGHT));
    }
};

TEST_F(ElevationTest, ATwoPointAreaHasSixLinesWithTheElevationAndTheClickedTexts) {
    p.defaults.height = 12.5f;
    DialogAnswer elevation;
    elevation.texts = {{CONTROL_ELEVATION, "345.5"}};
    elevation.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, CONTROL_ELEVATION), "  12.50        "); };
    t.platform.answer(DIALOG_ELEVATION, elevation);
    t.platform.queueMouse(press(500, 300));
    t.platform.queueMouse(press(540, 320, KEY_STATE_RIGHT));
    drawElevationAreaWithMouse(p);
    const std::vector<std::string> expected = {
        "Area16N",
        "Elevation(   345.50",
        " " + latAt(500, 300).str() + "  " + lonAt(500, 300).str(),
        " " + latAt(540, 320).str() + "  " + lonAt(540, 320).str(),
        " )",
        "End16",
    };
    EXPECT_EQ(linesFrom(10), expected);
    EXPECT_EQ(t.platform.recordingCanvas().calls().front(), "colour 0xFFF0F0");
    EXPECT_EQ(redraws(), 1);
}

TEST_F(ElevationTest, AnUnreadableElevationIsAskedAgainAndNeverWrittenAsTheLastOne) {
    p.areaTools.elevation = 99.0f;
    for (const char* typed : {"abc", "12345678.5", "100000.0", "1.2.3"})
        t.platform.answer(DIALOG_ELEVATION, {{CONTROL_ELEVATION, typed}}, BUTTON_OK);
    t.platform.answer(DIALOG_ELEVATION, {{CONTROL_ELEVATION, "  -12"}}, BUTTON_OK);
    clickOutline(3);
    drawElevationAreaWithMouse(p);
    EXPECT_EQ(line(11), "Elevation(   -12.00");
    EXPECT_EQ(t.platform.messageLines().size(), 4u);
    EXPECT_EQ(p.areaTools.elevation, -12.0f);
}

TEST_F(ElevationTest, TwoHundredPointsGive204LinesAndThe201stDropsTheArea) {
    t.platform.answer(DIALOG_ELEVATION, {}, BUTTON_OK);
    clickOutline(MAX_CLICKED_POINTS);
    drawElevationAreaWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, 9 + 204);
    EXPECT_EQ(line(11), "Elevation(     0.00");

    for (int k = 0; k <= MAX_CLICKED_POINTS; ++k) t.platform.queueMouse(press(300 + k, 300));
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::ELEVATION_AREA);
    EXPECT_EQ(p.lines.lineCount, 9 + 204);
    EXPECT_EQ(t.platform.messageLines().back(), "Too many Points");
}

TEST_F(ElevationTest, CancelOrTooLittleRoomWritesNothing) {
    t.platform.answer(DIALOG_ELEVATION, {}, BUTTON_CANCEL);
    clickOutline(2);
    drawElevationAreaWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, 9);

    fillTo(MAX_LINES - 5);
    t.platform.answer(130, {}, BUTTON_OK);
    clickOutline(2);
    drawElevationAreaWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, MAX_LINES - 5);
    EXPECT_EQ(shown().back(), 130);
}

}  // namespace
}  // namespace quenda
