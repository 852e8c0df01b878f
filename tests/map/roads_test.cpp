// Roads and rivers drawn with the mouse: the straight and the polyline block, their dialogs and
// remembered answers, the offsets in quarter metres, and the room the blocks need.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "map/area_blocks.h"
#include "map/roads.h"
#include "tools_fixture.h"

namespace quenda {
namespace {

// These two numbers pick a dialog and the button checked in the width dialog. The width written to
// the block is in quarter metres: 1084 gives 16, 1085 gives 32, 1086 gives 48 (12 m) and 1088
// gives 96, because the RefPoint line carries the scale 0.25.
constexpr int PRIORITY_DIALOG = 279;
constexpr int TWELVE_METRES = 1086;
// One line more than a poly road of 14 points may find in use: 49,990 - 2 x 14.
constexpr int POLY_ROAD_REFUSED_AT = 49990 - 2 * MAX_POLY_ROAD_POINTS + 1;

class RoadsTest : public ToolTest {
protected:
    // The answers of one straight road: colour button (0 = none), width button, priority text.
    void answerRoad(int colourButton, int widthButton, std::string priority = "") {
        // Without a colour button the answer carries no flags, so the dialog is confirmed just as
        // the tool shows it.
        DialogAnswer colour;
        if (colourButton) colour.flags = {{colourButton, true}};
        t.platform.answer(DIALOG_ROAD_COLOUR, colour);
        t.platform.answer(DIALOG_ROAD_WIDTH, checking(widthButton));
        // An empty priority leaves the shown text alone, so the block gets the tool's own
        // proposal: 16 for a road, 12 for a river.
        if (priority.empty()) t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
        else t.platform.answer(PRIORITY_DIALOG, {{1002, priority}}, BUTTON_OK);
    }
    // Queues one whole straight road: a move before the start, the first press, two moves and the
    // second press. Both points may be the same pixel, and the moves still differ from it by one
    // pixel.
    void clickRoad(int x1, int y1, int x2, int y2) {
        t.platform.queueMouse(move(x1 - 5, y1));
        t.platform.queueMouse(press(x1, y1));
        t.platform.queueMouse(move(x1 + 1, y1));   // the move the tool waits for
        t.platform.queueMouse(move(x2 - 1, y2));
        t.platform.queueMouse(press(x2, y2));
    }
    // The centre's two angle texts between two pixels, as the block writes them.
    std::string centre(int x1, int y1, int x2, int y2) const {
        // Averages the angles, not the pixels, since the block is centred on the mean latitude and
        // longitude. It reads p.transform when called, so the result matches the block only while
        // the view is the one the clicks were made in.
        GeoPoint a = *pixelToGeo(p.transform, x1, y1), b = *pixelToGeo(p.transform, x2, y2);
        return formatAngleText((a.lat + b.lat) / 2).str() + " " + formatAngleText((a.lon + b.lon) / 2).str();
    }
};

// With both clicks on one pixel the half differences are zero, so every line can be compared as
// fixed text. The sixteen lines take numbers 10 to 25; other tests rely on this layout: LayerCall
// at 11, Bitmap at 17, SurfaceColor at 19, RoadMoveTo at 21 and RoadLineTo at 22.
TEST_F(RoadsTest, AStraightRoadOnOnePixelHasSixteenLinesWithZeroOffsets) {
    answerRoad(0, TWELVE_METRES);
    clickRoad(500, 300, 500, 300);
    drawRoadOrRiverWithMouse(p);
    const std::string c = centre(500, 300, 500, 300);
    const std::vector<std::string> expected = {
        "Area( b " + c + " 10 )",
        "LayerCall( :R1   16 )",
        "jump( : )",
        ":R1",
        "RefPoint( 7 :EndR 0.25 " + c + " )",
        "include( ..\\includes\\00user.inc )",
        "mif( [ $FS2000 >= 1 ] )",
        "Bitmap( VROADMAJ.BMP 0 0 0 0 )",
        "melse",
        "SurfaceColor( 01 F0 )",
        "mifend",
        "RoadMoveTo(   48      0 0      0  )",
        "RoadLineTo(      0 0      0  )",
        ":EndR",
        "return",
        "EndA",
    };
    EXPECT_EQ(linesFrom(10), expected);
    EXPECT_EQ(redraws(), 1);
    EXPECT_FALSE(p.mouse.mouseToolBusy);
    // The first seven calls mark the start with a cross reaching three pixels each way, from 497
    // to 503 and 297 to 303, then put the pen back on 500 300 for the line that follows.
    const std::vector<std::string> calls = t.platform.recordingCanvas().calls();
    const std::vector<std::string> marks(calls.begin(), calls.begin() + 7);
    EXPECT_EQ(marks, (std::vector<std::string>{"colour 0xFF1080", "style 0xFFFF", "move 497 303", "line 503 297",
                                               "move 497 297", "line 503 303", "move 500 300"}));
}

// The reference point is the middle of the road, so the start lies half the difference from it and
// the end lies the same distance on the other side. The first click is left of and above the
// second, that is west and north, hence a negative x and a positive y.
TEST_F(RoadsTest, TheEndOfAStraightRoadIsTheNegativeOfItsStart) {
    answerRoad(road_colour_control::DARK_GREY, 1084);
    clickRoad(400, 250, 613, 377);
    drawRoadOrRiverWithMouse(p);
    ASSERT_EQ(p.lines.lineCount, 9 + STRAIGHT_ROAD_LINES);
    const SourceLine& moveLine = p.lines.line(21);
    const SourceLine& lineLine = p.lines.line(22);
    // Columns count from one and include both ends. RoadMoveTo has the width in columns 13 to 16
    // before its offsets; RoadLineTo has no width, so its x and y sit five columns further left,
    // at 13 and 22 instead of 18 and 27.
    const long long x = *readIntField(moveLine, {18, 23}), y = *readIntField(moveLine, {27, 32});
    EXPECT_LT(x, 0);
    EXPECT_GT(y, 0);
    EXPECT_EQ(*readIntField(lineLine, {13, 18}), -x);
    EXPECT_EQ(*readIntField(lineLine, {22, 27}), -y);
    EXPECT_EQ(fieldText(moveLine.view(), {13, 16}), "  16");
    EXPECT_EQ(line(19), "SurfaceColor( 02 F0 )");
    // x and y follow the offset rule from the half differences.
    GeoPoint a = *pixelToGeo(p.transform, 400, 250), b = *pixelToGeo(p.transform, 613, 377);
    // The arguments are the longitude difference, the latitude difference and the latitude of the
    // centre, which is needed because a degree of longitude shortens away from the equator.
    const GroundOffset o = groundOffset((a.lon - b.lon) / 2, (a.lat - b.lat) / 2, (a.lat + b.lat) / 2);
    EXPECT_EQ(x, o.x);
    EXPECT_EQ(y, o.y);
}

TEST_F(RoadsTest, OffsetsAreTruncatedTowardZero) {
    const double lat = 45.0 * TWO_PI_APPROX / 360.0;
    // Multiplying by 1.0008 here cancels the same factor in the latitude conversion, so c.north is
    // the number of quarter metres before truncation.
    const double quarter = 1.0008 / QUARTER_METRES_PER_RADIAN;   // one quarter metre north
    struct Case {
        double north;
        long long y;
    } cases[] = {{12.9, 12}, {-12.9, -12}, {0.0, 0}, {3.2, 3}};
    for (const Case& c : cases) EXPECT_EQ(groundOffset(0.0, c.north * quarter, lat).y, c.y) << c.north;
    // East offsets have their own factor, 0.9991, and the cosine of the latitude. At 45 degrees
    // one quarter metre east takes about 1.41 times the angle it would take at the equator.
    const double eastQuarter = 0.9991 / QUARTER_METRES_PER_RADIAN / std::cos(lat);
    EXPECT_EQ(groundOffset(12.9 * eastQuarter, 0.0, lat).x, 12);
    EXPECT_EQ(groundOffset(-12.9 * eastQuarter, 0.0, lat).x, -12);
}

// The blue button changes three things at once: the texture, the surface colour and the proposed
// priority. The priority is checked inside the dialog, before it is confirmed, and again in the
// LayerCall line.
TEST_F(RoadsTest, ARiverHasItsTextureAndPriorityTwelve) {
    DialogAnswer blue = checking(road_colour_control::BLUE);
    t.platform.answer(DIALOG_ROAD_COLOUR, blue);
    t.platform.answer(DIALOG_ROAD_WIDTH, checking(1088));
    DialogAnswer priority;
    priority.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, 1002), "  12"); };
    t.platform.answer(PRIORITY_DIALOG, priority);
    clickRoad(500, 300, 520, 300);
    drawRoadOrRiverWithMouse(p);
    EXPECT_EQ(line(11), "LayerCall( :R1   12 )");
    EXPECT_EQ(line(17), "Bitmap( 256b2su1.bmp 0 0 0 0 )");
    EXPECT_EQ(line(19), "SurfaceColor( 0E F0 )");
    EXPECT_EQ(fieldText(p.lines.line(21).view(), {13, 16}), "  96");

    // The next road shows the remembered buttons.
    DialogAnswer colourAgain, widthAgain;
    // These answers check no button themselves, so the second block can only get its texture and
    // width from the remembered choice. Its lines lie sixteen further on: 17 becomes 33 and 21
    // becomes 37.
    colourAgain.inspect = [](const Dialog& d) { EXPECT_TRUE(getControlFlag(d, road_colour_control::BLUE)); };
    widthAgain.inspect = [](const Dialog& d) { EXPECT_TRUE(getControlFlag(d, 1088)); };
    t.platform.answer(DIALOG_ROAD_COLOUR, colourAgain);
    t.platform.answer(DIALOG_ROAD_WIDTH, widthAgain);
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    clickRoad(500, 300, 520, 300);
    drawRoadOrRiverWithMouse(p);
    EXPECT_EQ(line(33), "Bitmap( 256b2su1.bmp 0 0 0 0 )");
    EXPECT_EQ(fieldText(p.lines.line(37).view(), {13, 16}), "  96");
}

// Each refused text adds one message line and leads back to the width dialog, not to the typed
// width, so every round needs a fresh pair of answers. Five bad texts give five messages; the
// sixth, 4999 with a trailing blank, is accepted and written unchanged as quarter metres.
TEST_F(RoadsTest, AnOtherWidthOutsideOneTo4999OrNoNumberShowsTheWidthDialogAgain) {
    t.platform.answer(DIALOG_ROAD_COLOUR, {}, BUTTON_OK);
    for (const char* typed : {"5000", "0", "-4", "ab", "12345"}) {
        t.platform.answer(DIALOG_ROAD_WIDTH, checking(road_width_control::OTHER));
        t.platform.answer(DIALOG_USER_WIDTH, {{road_width_control::USER_WIDTH, typed}}, BUTTON_OK);
    }
    t.platform.answer(DIALOG_ROAD_WIDTH, checking(road_width_control::OTHER));
    t.platform.answer(DIALOG_USER_WIDTH, {{road_width_control::USER_WIDTH, "4999 "}}, BUTTON_OK);
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    clickRoad(500, 300, 520, 300);
    drawRoadOrRiverWithMouse(p);
    EXPECT_EQ(fieldText(p.lines.line(21).view(), {13, 16}), "4999");
    EXPECT_EQ(t.platform.messageLines().size(), 5u);

    // The typed width is kept and shown again.
    t.platform.answer(DIALOG_ROAD_COLOUR, {}, BUTTON_OK);
    DialogAnswer other = checking(road_width_control::OTHER);
    t.platform.answer(DIALOG_ROAD_WIDTH, other);
    DialogAnswer shownWidth;
    shownWidth.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, road_width_control::USER_WIDTH), "4999"); };
    t.platform.answer(DIALOG_USER_WIDTH, shownWidth);
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    clickRoad(500, 300, 520, 300);
    drawRoadOrRiverWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, 9 + 2 * STRAIGHT_ROAD_LINES);
}

// Before the first road no width is remembered, so an empty confirmation cannot be used and the
// dialog returns. Confirming no colour is accepted. A poly road differs: it falls back on the
// priority's text.
TEST_F(RoadsTest, ConfirmingNoWidthAtTheFirstRoadAsksAgain) {
    t.platform.answer(DIALOG_ROAD_COLOUR, {}, BUTTON_OK);
    t.platform.answer(DIALOG_ROAD_WIDTH, {}, BUTTON_OK);
    t.platform.answer(DIALOG_ROAD_WIDTH, checking(1085));
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    clickRoad(500, 300, 520, 300);
    drawRoadOrRiverWithMouse(p);
    EXPECT_EQ(fieldText(p.lines.line(21).view(), {13, 16}), "  32");
}

// The first text is not a number and the second has five digits, while the LayerCall line gives
// the priority four columns. Each adds a message line, and the 8 that follows is padded to those
// four columns.
TEST_F(RoadsTest, AnUnreadablePriorityShowsItsDialogAgain) {
    t.platform.answer(DIALOG_ROAD_COLOUR, {}, BUTTON_OK);
    t.platform.answer(DIALOG_ROAD_WIDTH, checking(1084));
    t.platform.answer(PRIORITY_DIALOG, {{1002, "1x"}}, BUTTON_OK);
    t.platform.answer(PRIORITY_DIALOG, {{1002, "12345"}}, BUTTON_OK);
    t.platform.answer(PRIORITY_DIALOG, {{1002, "8"}}, BUTTON_OK);
    clickRoad(500, 300, 520, 300);
    drawRoadOrRiverWithMouse(p);
    EXPECT_EQ(line(11), "LayerCall( :R1    8 )");
    EXPECT_EQ(t.platform.messageLines().size(), 2u);
}

// Answers are queued only as far as the cancelled dialog, and the width answer checks OTHER
// because that choice leads on to the typed width. The map is redrawn once in every case although
// no line was added.
TEST_F(RoadsTest, CancelInAnyDialogWritesNothingAndTheToolEnds) {
    struct Case {
        int cancelled;   // the dialog answered with Cancel
    } cases[] = {{DIALOG_ROAD_COLOUR}, {DIALOG_ROAD_WIDTH}, {DIALOG_USER_WIDTH}};
    for (const Case& c : cases) {
        forget();
        t.platform.answer(DIALOG_ROAD_COLOUR, {}, c.cancelled == DIALOG_ROAD_COLOUR ? BUTTON_CANCEL : BUTTON_OK);
        if (c.cancelled != DIALOG_ROAD_COLOUR)
            t.platform.answer(DIALOG_ROAD_WIDTH, checking(road_width_control::OTHER,
                                                          c.cancelled == DIALOG_ROAD_WIDTH ? BUTTON_CANCEL : BUTTON_OK));
        if (c.cancelled == DIALOG_USER_WIDTH) t.platform.answer(DIALOG_USER_WIDTH, {}, BUTTON_CANCEL);
        clickRoad(500, 300, 520, 300);
        drawRoadOrRiverWithMouse(p);
        EXPECT_EQ(p.lines.lineCount, 9);
        EXPECT_EQ(redraws(), 1);
        EXPECT_FALSE(p.mouse.mouseToolBusy);
    }
}

// With fifteen lines free the tool shows only dialog 130 and leaves the text as it was. With
// exactly sixteen free the road fits and its EndA becomes line MAX_LINES, so the limit itself is
// usable.
TEST_F(RoadsTest, AStraightRoadNeedsSixteenFreeLinesBeforeAnyDialog) {
    fillTo(MAX_LINES - STRAIGHT_ROAD_LINES + 1);
    t.platform.answer(130, {}, BUTTON_OK);
    clickRoad(500, 300, 520, 300);
    drawRoadOrRiverWithMouse(p);
    EXPECT_EQ(shown(), std::vector<int>{130});
    EXPECT_EQ(p.lines.lineCount, MAX_LINES - STRAIGHT_ROAD_LINES + 1);

    p.lines.lineCount = MAX_LINES - STRAIGHT_ROAD_LINES;
    answerRoad(0, 1084);
    clickRoad(500, 300, 520, 300);
    drawRoadOrRiverWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
    EXPECT_EQ(line(MAX_LINES), "EndA");
}

// The right click counts as a point and not just as the end. A poly road takes fourteen lines plus
// one for each point: one RoadMoveTo, then a RoadLineTo for each further point, so two points give
// sixteen lines.
TEST_F(RoadsTest, APolyRoadEndedByARightClickOnItsSecondPointHasSixteenLines) {
    t.platform.answer(DIALOG_ROAD_COLOUR, {}, BUTTON_OK);
    // The priority is asked before the width here, which lets its text serve as the width. The 20
    // therefore appears in both the LayerCall line and the RoadMoveTo line.
    t.platform.answer(PRIORITY_DIALOG, {{1002, "  20"}}, BUTTON_OK);
    t.platform.answer(DIALOG_ROAD_WIDTH, {}, BUTTON_OK);   // no width button: the priority's text
    t.platform.queueMouse(press(500, 300));
    t.platform.queueMouse(move(520, 300));
    t.platform.queueMouse(press(540, 300, KEY_STATE_RIGHT));
    drawPolyRoadWithMouse(p);
    ASSERT_EQ(p.lines.lineCount, 9 + 16);
    GeoPoint a = *pixelToGeo(p.transform, 500, 300), b = *pixelToGeo(p.transform, 540, 300);
    const double lon = (a.lon + b.lon) / 2, lat = (a.lat + b.lat) / 2;
    const GroundOffset o1 = groundOffset(a.lon - lon, a.lat - lat, lat);
    const GroundOffset o2 = groundOffset(b.lon - lon, b.lat - lat, lat);
    EXPECT_EQ(line(10), "Area( b " + formatAngleText(lat).str() + " " + formatAngleText(lon).str() + " 10 )");
    EXPECT_EQ(line(11), "LayerCall( :R3   20 )");
    EXPECT_EQ(line(13), ":R3");
    EXPECT_EQ(line(14).substr(0, 23), "RefPoint( 7 :EndY 0.25 ");
    // The first point goes to RoadMoveTo and the second to RoadLineTo, both measured from the
    // common centre. Unlike a straight road, these lines have a single blank before the closing
    // bracket.
    EXPECT_EQ(line(21), "RoadMoveTo(   20" + formatInt(o1.x, 7) + " 0 " + formatInt(o1.y, 6) + " )");
    EXPECT_EQ(line(22), "RoadLineTo( " + formatInt(o2.x, 6) + " 0 " + formatInt(o2.y, 6) + " )");
    EXPECT_EQ(linesFrom(23), (std::vector<std::string>{":EndY", "return", "EndA"}));
    EXPECT_EQ(o1.x, -o2.x);
    const std::vector<std::string> calls = t.platform.recordingCanvas().calls();
    // After the seven calls for the first point comes the segment to the second, in the pattern
    // 0xAAAA. No line to 520 300 stands between them, so the move alone leaves nothing on the
    // canvas.
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 7, calls.begin() + 9),
              (std::vector<std::string>{"style 0xAAAA", "line 540 300"}));
}

TEST_F(RoadsTest, TheFourteenthLeftClickEndsAPolyRoadOfTwentyEightLines) {
    t.platform.answer(DIALOG_ROAD_COLOUR, checking(road_colour_control::LIGHT_GREY));
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    DialogAnswer other = checking(road_width_control::OTHER);
    t.platform.answer(DIALOG_ROAD_WIDTH, other);
    DialogAnswer typed;
    typed.texts = {{road_width_control::USER_WIDTH, "40"}};
    // No width has been chosen yet, so the typed width dialog starts with the priority's text.
    typed.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, road_width_control::USER_WIDTH), "  16"); };
    t.platform.answer(DIALOG_USER_WIDTH, typed);
    for (int k = 0; k < MAX_POLY_ROAD_POINTS; ++k) t.platform.queueMouse(press(300 + 20 * k, 300 + (k % 3) * 10));
    t.platform.queueMouse(press(900, 600));   // after the tool: not taken
    drawPolyRoadWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, 9 + 28);
    EXPECT_EQ(fieldText(p.lines.line(21).view(), {13, 16}), "  40");
    EXPECT_EQ(line(20), "mifend");
    EXPECT_EQ(line(21 + 13).substr(0, 12), "RoadLineTo( ");
    EXPECT_EQ(line(37), "EndA");
    // The extra press must still be in the queue; reading it back shows that the tool stopped at
    // the fourteenth click.
    EXPECT_EQ(t.platform.waitForMouseEvent(EVENT_LEFT_PRESS).x, 900);
}

// Two points need sixteen lines and only fifteen are free. Dialog 130 is the only one shown, so
// the user answers no questions for a road that cannot be written.
TEST_F(RoadsTest, APolyRoadIsRefusedBeforeAnyDialogWhenItsLinesDoNotFit) {
    fillTo(MAX_LINES - 16 + 1);
    t.platform.answer(130, {}, BUTTON_OK);
    t.platform.queueMouse(press(500, 300));
    t.platform.queueMouse(press(540, 300, KEY_STATE_RIGHT));
    drawPolyRoadWithMouse(p);
    EXPECT_EQ(shown(), std::vector<int>{130});
    EXPECT_EQ(p.lines.lineCount, MAX_LINES - 15);
}

TEST_F(RoadsTest, APolyRoadOfNPointsNeedsAtMost49990LessTwoNLinesInUse) {
    // Fourteen points: 28 lines, refused with more than 49,962 lines in use although they would fit.
    fillTo(POLY_ROAD_REFUSED_AT);
    t.platform.answer(130, {}, BUTTON_OK);
    for (int k = 0; k < MAX_POLY_ROAD_POINTS; ++k) t.platform.queueMouse(press(300 + 20 * k, 300));
    drawPolyRoadWithMouse(p);
    EXPECT_EQ(shown(), std::vector<int>{130});
    EXPECT_EQ(p.lines.lineCount, POLY_ROAD_REFUSED_AT);

    // One line fewer in use, 49,962, is accepted. The 28 lines then end at 49,990, with EndA as
    // the last.
    forget();
    p.lines.lineCount = POLY_ROAD_REFUSED_AT - 1;
    t.platform.answer(DIALOG_ROAD_COLOUR, {}, BUTTON_OK);
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    t.platform.answer(DIALOG_ROAD_WIDTH, checking(1084));
    for (int k = 0; k < MAX_POLY_ROAD_POINTS; ++k) t.platform.queueMouse(press(300 + 20 * k, 300));
    drawPolyRoadWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, POLY_ROAD_REFUSED_AT - 1 + 28);
    EXPECT_EQ(line(p.lines.lineCount), "EndA");
}

TEST_F(RoadsTest, TheMenuItemsStartBothTools) {
    answerRoad(0, 1084);
    clickRoad(500, 300, 520, 300);
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::ROAD_OR_RIVER);
    EXPECT_EQ(p.lines.lineCount, 9 + 16);
    // Cancelling at the colour is enough to show that the menu item reached the poly road tool,
    // and it needs no further answers.
    t.platform.answer(DIALOG_ROAD_COLOUR, {}, BUTTON_CANCEL);
    t.platform.queueMouse(press(500, 300));
    t.platform.queueMouse(press(540, 300, KEY_STATE_RIGHT));
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::POLY_ROAD);
    EXPECT_EQ(shown().back(), DIALOG_ROAD_COLOUR);
}

}  // namespace
}  // namespace quenda
