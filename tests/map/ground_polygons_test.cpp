// Ground polygons drawn with the mouse: the block for every size of outline, the colour or texture
// of its surface, the priority, the point limit and the room the block needs.

#include <gtest/gtest.h>

#include <string>

#include "help/message_dialogs.h"
#include "map/area_blocks.h"
#include "map/ground_polygons.h"
#include "tools_fixture.h"

namespace quenda {
namespace {

// This dialog follows the choice of colour or texture, so a test that writes a polygon has to
// queue an answer for it as well.
constexpr int PRIORITY_DIALOG = 279;

class GroundPolygonsTest : public ToolTest {
protected:
    // The right click ends the outline and is itself the last point, so n points are n - 1 left
    // clicks and one right click. The left clicks stay within x 300 to 699 and y 200 to 499, so
    // none of them falls on the final point at x 700.
    void clickOutline(int n) {
        for (int k = 1; k < n; ++k) t.platform.queueMouse(press(300 + (k * 37) % 400, 200 + (k * 53) % 300));
        t.platform.queueMouse(press(700, 450, KEY_STATE_RIGHT));
    }
    // Answers are queued before the tool runs, because drawPolygonWithMouse and writeGroundPolygon
    // only return when their dialogs are done.
    void answerColour(std::string colour = "0e", int button = BUTTON_OK) {
        t.platform.answer(DIALOG_POLYGON_COLOUR, {{polygon_colour_control::COLOUR, colour}}, button);
    }
    // Points 1..n around the centre of the area, straight into the list.
    void points(int n) {
        // The list counts from 1, as the tool does. Each point lies 0.000001 radians further east
        // and south than the one before, about 6.4 metres in latitude.
        for (int k = 1; k <= n; ++k) {
            p.clickedPoints.pointLon[static_cast<std::size_t>(k)] = midLon() + k * 1e-6;
            p.clickedPoints.pointLat[static_cast<std::size_t>(k)] = midLat() - k * 1e-6;
        }
    }
    static double midLat() { return 45.08 * TWO_PI_APPROX / 360.0; }
    static double midLon() { return 8.08 * TWO_PI_APPROX / 360.0; }
};

// The reference point of the block is the mean of the clicked points, and the Points lines hold
// offsets from it. Both dialogs are answered with their proposed values, which gives priority 12
// for the colour 0e.
TEST_F(GroundPolygonsTest, AFirstClickAndARightClickGiveATwoPointPolygonOfNineteenLines) {
    answerColour();
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    // A mouse move before the first click must not become a point.
    t.platform.queueMouse(move(480, 300));
    t.platform.queueMouse(press(500, 300));
    t.platform.queueMouse(press(540, 320, KEY_STATE_RIGHT));
    drawPolygonWithMouse(p);

    GeoPoint a = *pixelToGeo(p.transform, 500, 300), b = *pixelToGeo(p.transform, 540, 320);
    const double lon = (a.lon + b.lon) / 2, lat = (a.lat + b.lat) / 2;
    const GroundOffset o1 = groundOffset(a.lon - lon, a.lat - lat, lat);
    const GroundOffset o2 = groundOffset(b.lon - lon, b.lat - lat, lat);
    const std::string c = formatAngleText(lat).str() + " " + formatAngleText(lon).str();
    const std::vector<std::string> expected = {
        "Area( b " + c + " 10 )",
        "LayerCall( :R1   12 )",
        "jump( : )",
        ":R1",
        "RefPoint( 7 :EndP 0.25 " + c + " )",
        "Points( 1",
        formatInt(o1.x, 7) + " 1 " + formatInt(o1.y, 7),
        formatInt(o2.x, 7) + " 1 " + formatInt(o2.y, 7),
        " )",
        "SurfaceColor( 0e F0 )",
        "ConcavePoly",
        "StartSurface",
        "MoveToPt( 1 )",
        "DrawToPt(    2 )",
        "DrawToPt( 1 )",
        "EndSurface",
        ":EndP",
        "return",
        "EndA",
    };
    EXPECT_EQ(linesFrom(10), expected);
    // The first click lies to the left of and above the second, so it is west and north of the
    // mean. Pixel rows grow downwards while latitude grows upwards, hence the positive y.
    EXPECT_LT(o1.x, 0);
    EXPECT_GT(o1.y, 0);
    const std::vector<std::string> calls = t.platform.recordingCanvas().calls();
    EXPECT_EQ(std::vector<std::string>(calls.begin() + 7, calls.begin() + 10),
              (std::vector<std::string>{"style 0xAAAA", "line 540 320", "line 500 300"}))
        << "the outline is closed back to the first point";
    EXPECT_EQ(redraws(), 1);
    EXPECT_FALSE(p.mouse.mouseToolBusy);
}

// Without grouping, n points take 2n + 15 lines: 19 for two points and 37 for eleven. Each group
// of ten replaces ten draw lines by one and saves nine, so twelve points take 39 - 9 = 30. There
// are at most five groups, so 200 points take 415 - 45 = 370. A group is used only if a point
// remains after it, which is why 11 and 21 points do not get the group that would end on their
// last point.
TEST_F(GroundPolygonsTest, TheDrawLinesGroupTenPointsWhereTheyFit) {
    struct Case {
        int n;
        int lines;
        std::vector<std::string> draw;   // the draw lines after "MoveToPt( 1 )" up to the first single one
    } cases[] = {
        {11, 37, {"DrawToPt(    2 )"}},
        {12, 30, {"DrawToPt(  2  3  4  5  6  7  8  9 10 11 )", "DrawToPt(   12 )"}},
        {21, 48, {"DrawToPt(  2  3  4  5  6  7  8  9 10 11 )", "DrawToPt(   12 )"}},
        {22, 41, {"DrawToPt(  2  3  4  5  6  7  8  9 10 11 )", "DrawToPt( 12 13 14 15 16 17 18 19 20 21 )"}},
        {52, 74, {"DrawToPt(  2  3  4  5  6  7  8  9 10 11 )", "DrawToPt( 12 13 14 15 16 17 18 19 20 21 )",
                  "DrawToPt( 22 23 24 25 26 27 28 29 30 31 )", "DrawToPt( 32 33 34 35 36 37 38 39 40 41 )",
                  "DrawToPt( 42 43 44 45 46 47 48 49 50 51 )", "DrawToPt(   52 )"}},
        {200, 370, {"DrawToPt(  2  3  4  5  6  7  8  9 10 11 )", "DrawToPt( 12 13 14 15 16 17 18 19 20 21 )",
                    "DrawToPt( 22 23 24 25 26 27 28 29 30 31 )", "DrawToPt( 32 33 34 35 36 37 38 39 40 41 )",
                    "DrawToPt( 42 43 44 45 46 47 48 49 50 51 )", "DrawToPt(   52 )"}},
    };
    for (const Case& c : cases) {
        p.lines.lineCount = 9;
        points(c.n);
        answerColour();
        t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
        writeGroundPolygon(p, c.n);
        ASSERT_EQ(p.lines.lineCount - 9, c.lines) << c.n;
        EXPECT_EQ(groundPolygonLines(c.n), c.lines);
        const int move = 9 + 5 + 1 + c.n + 1 + 1 + 3;
        ASSERT_EQ(line(move), "MoveToPt( 1 )") << c.n;
        for (std::size_t k = 0; k < c.draw.size(); ++k) EXPECT_EQ(line(move + 1 + static_cast<int>(k)), c.draw[k]) << c.n;
        // The last point has a draw line of its own for every size. Below it stand the line back
        // to point 1 and the four closing lines EndSurface, :EndP, return and EndA.
        EXPECT_EQ(line(p.lines.lineCount - 5), "DrawToPt( " + formatInt(c.n, 4) + " )") << c.n;
        EXPECT_EQ(line(p.lines.lineCount - 4), "DrawToPt( 1 )");
    }
}

// The limit counts the final right click too, so the first outline has exactly MAX_CLICKED_POINTS
// points and is written in full.
TEST_F(GroundPolygonsTest, TwoHundredClicksAreTakenAndThe201stDropsThePolygon) {
    answerColour();
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    clickOutline(MAX_CLICKED_POINTS);
    drawPolygonWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, 9 + 370);

    // This drops the dialogs and redraws recorded for the first polygon, so the checks below see
    // the refused outline alone.
    forget();
    // Counting from 0 up to and including the limit gives one click too many. No right click is
    // queued, since the tool has to stop by itself.
    for (int k = 0; k <= MAX_CLICKED_POINTS; ++k) t.platform.queueMouse(press(300 + k, 300));
    drawPolygonWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, 9 + 370);
    EXPECT_EQ(t.platform.messageLines(), std::vector<std::string>{"Too many Points"});
    EXPECT_EQ(t.platform.activeWindow(), MAP_WINDOW);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(redraws(), 1);
}

// The case of the hexadecimal digits matters for the proposal: 0e proposes 12, as in the tests
// above, while 0E proposes 8. The text is written to the block as typed.
TEST_F(GroundPolygonsTest, AnUpperCaseColourIsKeptButProposesPriorityEight) {
    answerColour("0E");
    DialogAnswer priority;
    priority.texts = {{1002, "8"}};
    priority.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, 1002), "   8"); };
    t.platform.answer(PRIORITY_DIALOG, priority);
    clickOutline(3);
    drawPolygonWithMouse(p);
    EXPECT_EQ(line(11), "LayerCall( :R1    8 )");
    EXPECT_EQ(line(20), "SurfaceColor( 0E F0 )");
}

// A preset button does not close the choice: it fills in its file name and the dialog is shown
// again, so two answers are queued for the same dialog. The first showing still has the default
// name, with the water button disabled.
TEST_F(GroundPolygonsTest, ATexturePresetIsWrittenInItsOwnCase) {
    answerColour("0e", polygon_colour_control::TEXTURE);
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    DialogAnswer first;
    first.button = texture_control::RIVER;
    first.inspect = [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, texture_control::NAME), "Grass.r8");
        EXPECT_FALSE(isControlEnabled(d, texture_control::WATER));
    };
    t.platform.answer(DIALOG_TEXTURE_NAME, first);
    DialogAnswer shownAgain;
    shownAgain.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, texture_control::NAME), "256b2su1.bmp"); };
    t.platform.answer(DIALOG_TEXTURE_NAME, shownAgain);
    clickOutline(2);
    drawPolygonWithMouse(p);
    EXPECT_EQ(line(19), "Bitmap( 256b2su1.bmp 0 0 0 0 )");
    // The Bitmap line takes the place of the SurfaceColor line, so a textured polygon is as long
    // as a coloured one.
    EXPECT_EQ(p.lines.lineCount, 9 + 19);
    EXPECT_EQ(p.areaTools.textureName, "256b2su1.bmp");
}

// The name field of the Bitmap line is twelve characters wide. lakeside_water.bmp has eighteen, so
// it is refused with one message and the dialog returns with the old name. lake.bmp has eight and
// is padded with four blanks.
TEST_F(GroundPolygonsTest, ABrowsedNameLongerThanTwelveIsRefusedAndAShortOneTaken) {
    folder.write("texture/lakeside_water.bmp", "BM");
    folder.write("texture/lake.bmp", "BM");
    answerColour("0e", polygon_colour_control::TEXTURE);
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    t.platform.answer(DIALOG_TEXTURE_NAME, {}, texture_control::BROWSE);
    t.platform.answerFileDialog(folder.path("texture/lakeside_water.bmp").string());
    DialogAnswer again;
    again.button = texture_control::BROWSE;
    again.inspect = [](const Dialog& d) { EXPECT_EQ(getControlText(d, texture_control::NAME), "Grass.r8"); };
    t.platform.answer(DIALOG_TEXTURE_NAME, again);
    t.platform.answerFileDialog(folder.path("texture/lake.bmp").string());
    DialogAnswer last;
    last.inspect = [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, texture_control::NAME), "lake.bmp");
        EXPECT_TRUE(isControlEnabled(d, texture_control::WATER)) << "the remembered path names a file";
    };
    t.platform.answer(DIALOG_TEXTURE_NAME, last);
    clickOutline(2);
    drawPolygonWithMouse(p);
    EXPECT_EQ(line(19), "Bitmap( lake.bmp     0 0 0 0 )");
    EXPECT_EQ(t.platform.messageLines().size(), 1u);
    ASSERT_FALSE(t.platform.fileDialogs().empty());
    EXPECT_EQ(t.platform.fileDialogs()[0].title, "Browsing for texture ");
}

TEST_F(GroundPolygonsTest, TheBrowseTitleIsGermanForTheGermanLanguage) {
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    answerColour("0e", polygon_colour_control::TEXTURE);
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    t.platform.answer(DIALOG_TEXTURE_NAME, {}, texture_control::BROWSE);
    // An empty optional plays a file dialog closed without a choice.
    t.platform.answerFileDialog(std::nullopt);
    t.platform.answer(DIALOG_TEXTURE_NAME, {}, BUTTON_OK);
    clickOutline(2);
    drawPolygonWithMouse(p);
    ASSERT_EQ(t.platform.fileDialogs().size(), 1u);
    EXPECT_EQ(t.platform.fileDialogs()[0].title, "Textur suchen ");
    EXPECT_EQ(line(19), "Bitmap( Grass.r8     0 0 0 0 )") << "a cancelled Browse keeps the name";
}

// A colour is exactly two hexadecimal digits: zz has the right length but the wrong characters,
// 0e1 is one digit too long and e one too short. After the message the dialog comes back with the
// typed text still in it, so it can be corrected.
TEST_F(GroundPolygonsTest, AColourThatIsNoColourIsRefusedAndAskedAgain) {
    for (const char* typed : {"zz", "0e1", "", "e"}) {
        SCOPED_TRACE(typed);
        p.lines.lineCount = 9;
        answerColour(typed);
        t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
        DialogAnswer again;
        again.texts = {{polygon_colour_control::COLOUR, "07"}};
        again.inspect = [&](const Dialog& d) {
            EXPECT_EQ(getControlText(d, polygon_colour_control::COLOUR), typed);
            // The check runs while the second dialog is open, which shows that the refused colour
            // has left no part of the block behind.
            EXPECT_EQ(p.lines.lineCount, 9);
        };
        t.platform.answer(DIALOG_POLYGON_COLOUR, again);
        t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
        clickOutline(3);
        drawPolygonWithMouse(p);
        EXPECT_EQ(line(20), "SurfaceColor( 07 F0 )");
    }
}

TEST_F(GroundPolygonsTest, CancelInTheColourDialogWritesNothing) {
    answerColour("0e", BUTTON_CANCEL);
    clickOutline(4);
    drawPolygonWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, 9);
    // The map is still redrawn once, although no line has been added.
    EXPECT_EQ(redraws(), 1);
}

TEST_F(GroundPolygonsTest, APolygonThatDoesNotFitIsRefusedBeforeAnyDialog) {
    // A two-point block needs 19 lines and only 18 are free. Dialog 130 must be the only one
    // shown, so the room is checked before the user is asked for a colour or a priority.
    fillTo(MAX_LINES - 19 + 1);
    t.platform.answer(130, {}, BUTTON_OK);
    clickOutline(2);
    drawPolygonWithMouse(p);
    EXPECT_EQ(shown(), std::vector<int>{130});
    EXPECT_EQ(p.lines.lineCount, MAX_LINES - 18);

    // With exactly 19 free lines the block fits and its last line is MAX_LINES. This run goes
    // through the menu command instead of calling the tool directly.
    p.lines.lineCount = MAX_LINES - 19;
    answerColour();
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    t.platform.queueMouse(press(500, 300));
    t.platform.queueMouse(press(540, 320, KEY_STATE_RIGHT));
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::POLYGON);
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
}

TEST_F(GroundPolygonsTest, APolygonOfNPointsNeedsAtMost49990LessTwoNLinesInUse) {
    // Twelve points give 30 lines; with more than 49,966 lines in use they are refused all the same.
    constexpr int n = 12;
    // For twelve points the limit is 49990 - 24 = 49966. It falls by two for every further point,
    // as the length of a block without grouped draw lines grows, so grouping does not relax it.
    constexpr int limit = 49990 - 2 * n;
    fillTo(limit + 1);
    t.platform.answer(130, {}, BUTTON_OK);
    points(n);
    writeGroundPolygon(p, n);
    EXPECT_EQ(shown(), std::vector<int>{130});
    EXPECT_EQ(p.lines.lineCount, limit + 1);

    forget();
    p.lines.lineCount = limit;
    answerColour();
    t.platform.answer(PRIORITY_DIALOG, {}, BUTTON_OK);
    writeGroundPolygon(p, n);
    EXPECT_EQ(p.lines.lineCount, limit + groundPolygonLines(n));
    EXPECT_EQ(line(p.lines.lineCount), "EndA");
}

}  // namespace
}  // namespace quenda
