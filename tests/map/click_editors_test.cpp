// Editing the object under a click: the three dispatchers on every kind of block, the road,
// polygon, elevation and object-text editors, and moving marks and reference points with the mouse.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/map_mouse.h"
#include "map/click_editors.h"
#include "map/map_redraw.h"
#include "map/picking.h"
#include "map_fixture.h"
#include "platform/fixed_field.h"

namespace quenda {
namespace {

// An answer that also looks at the dialog as the program filled it.
DialogAnswer answerOf(std::vector<std::pair<int, std::string>> texts, int button,
                      std::function<void(const Dialog&)> inspect) {
    DialogAnswer a;
    a.texts = std::move(texts);
    a.button = button;
    a.inspect = std::move(inspect);
    return a;
}

// The builders append a block and return the number of the line that a click would pick. The tests
// reach the block's other lines by their distance from it, so a line added to a builder moves the
// offsets in the tests as well.
class ClickEditorsTest : public MapTest {
public:
    // The block builders are used by the case table's functions as well.
    using MapTest::addLine;
    using MapTest::p;
    // Both texts are made when the fixture is constructed, before SetUp runs. They have 15
    // characters, the width of a coordinate field.
    std::string centreLat = angle(midLat());
    std::string centreLon = angle(midLon());

    std::string text(int n) const { return trimmedLine(p, n); }
    // Columns count from 1 and both ends are included, so 15 to 29 gives 15 characters. Blanks are
    // kept, unlike in text(), which matters where the alignment is checked.
    std::string columnsOf(int n, int first, int last) const {
        return std::string(p.lines.line(n).columns(Field{first, last}));
    }
    // A copy of the railway up to its last line, taken before an edit and compared afterwards to
    // show that no other line was touched.
    std::vector<std::string> allLines() const {
        std::vector<std::string> lines;
        for (int n = 1; n <= p.lines.lineCount; ++n) lines.push_back(p.lines.line(n).str());
        return lines;
    }

    // The area frame's first five lines with the label (":R1", ":R3") and the RefPoint label.
    void frame(const std::string& label, const std::string& refLabel) {
        addLine("Area( b " + centreLat + " " + centreLon + " 10 )");
        // The layer is right-aligned in four columns, so 16 is written as "  16". The layer edits
        // below rely on this place.
        addLine("LayerCall( " + label + " " + formatInt(16, 4) + " )");
        addLine("jump( : )");
        addLine(label);
        // With a label of five characters, as all callers pass, the latitude falls in columns 24
        // to 38 and the longitude in 40 to 54. A label of another length would move both.
        addLine("RefPoint( 7 " + refLabel + " 0.25 " + centreLat + " " + centreLon + " )");
    }
    // Adds six lines, the texture in the third and the colour in the fifth. The colour line is
    // thus two below the texture line.
    void roadBody(const std::string& colour) {
        addLine("include( ..\\includes\\00user.inc )");
        addLine("mif( [ $FS2000 >= 1 ] )");
        addLine("Bitmap( VROADMAJ.BMP 0 0 0 0 )");
        addLine("melse");
        addLine("SurfaceColor( " + colour + " F0 )");
        addLine("mifend");
    }
    // The x offset takes columns 13 to 18 and the y offset 22 to 27. The caller gives the end of
    // the line because the two road kinds differ in the blanks before the bracket.
    static std::string roadLineTo(long long x, long long y, const std::string& close) {
        return "RoadLineTo( " + formatInt(x, 6) + " 0 " + formatInt(y, 6) + close;
    }
    // A straight road; gives its texture line.
    int straightRoad(long long x1 = -1200, long long y1 = 300, long long x2 = 1200, long long y2 = -300) {
        frame(":R1", ":EndR");
        roadBody("02");
        // The count stands at "mifend" here, and the texture line is three above it. From the
        // texture line n, the reference point is n - 3, the colour n + 2, the first end n + 4 and
        // the second n + 5.
        const int texture = p.lines.lineCount - 3;
        // The width has columns 13 to 16, then comes a blank, and the first x has 18 to 23. In a
        // polyline road that blank is missing.
        addLine("RoadMoveTo( " + formatInt(16, 4) + " " + formatInt(x1, 6) + " 0 " + formatInt(y1, 6) + "  )");
        addLine(roadLineTo(x2, y2, "  )"));
        addLine(":EndR");
        addLine("return");
        addLine("EndA");
        return texture;
    }
    // A polyline road of `points` points; gives its texture line.
    int polylineRoad(int points) {
        frame(":R3", ":EndY");
        roadBody("03");
        const int texture = p.lines.lineCount - 3;
        // The first x is seven columns wide, 17 to 23, and follows the width directly; -100000
        // fills it completely.
        addLine("RoadMoveTo( " + formatInt(32, 4) + formatInt(-100000, 7) + " 0 " + formatInt(0, 6) + " )");
        // Point k lies at (100k, -10k), point 3 for example at (300, -30), so a value seen in the
        // dialog tells which point it came from. Point 1 is the RoadMoveTo line.
        for (int k = 2; k <= points; ++k) addLine(roadLineTo(k * 100, -k * 10, " )"));
        addLine(":EndY");
        addLine("return");
        addLine("EndA");
        return texture;
    }
    // A ground polygon; gives its surface line.
    int groundPolygon(int points, bool texture = false) {
        frame(":R1", ":EndP");
        addLine("Points( 1 ");
        // Point k is (40k, -40k), a row of 17 characters that the point editor shows as a whole.
        for (int k = 1; k <= points; ++k) addLine(formatInt(k * 40, 7) + " 1 " + formatInt(-k * 40, 7));
        addLine(" )");
        const int surface = addLine(texture ? "Bitmap( Grass.r8     0 0 0 0 )" : "SurfaceColor( 0e F0 )");
        for (const char* line : {"ConcavePoly", "StartSurface", "MoveToPt( 1 )", "DrawToPt(    2 )",
                                 "DrawToPt( 1 )", "EndSurface", ":EndP", "return", "EndA"})
            addLine(line);
        return surface;
    }
    // Each row has 34 characters: the latitude in columns 2 to 16, the longitude in 19 to 33 and
    // an X behind them, which shows whether an edit leaves the rest of the row alone.
    std::string elevationPoint(int k) {
        return " " + angle(deg(45, 1 + k * 0.1)) + "  " + angle(deg(8, 1 + k * 0.1)) + "X";
    }
    // An elevation area; gives its End16 line.
    int elevationArea(int points) {
        // Four lines come on top of the points, and the Elevation line lies points + 2 above the
        // returned one.
        addLine("Area16N");
        addLine("Elevation( " + formatFixed(345.5, 8, 2));
        for (int k = 1; k <= points; ++k) addLine(elevationPoint(k));
        addLine(" )");
        return addLine("End16");
    }
    int marker() { return addLine(";Velto Marker " + centreLat + " " + centreLon + "  3"); }
    int trigPoint() { return addLine(";Velto TrigPt " + centreLat + " " + centreLon + "   123.00"); }
    int macro() {
        return addLine(pad("Macro( ..\\Rails\\S100.api", 32) + centreLat + " " + centreLon + "    0.00");
    }
    // A tab-indented object block: the line above it, the tab line, `below` lines and EndA.
    int tabObject(int below) {
        // For `below` = 5 the block has seven lines: Area at n - 1, tab lines from n to n + 4 and
        // EndA at n + 5, where n is the returned line.
        addLine("Area( b " + centreLat + " " + centreLon + " 10 )");
        const int tabLine = addLine("\tPerspective");
        for (int k = 1; k < below; ++k) addLine("\tline " + std::to_string(k));
        addLine("EndA");
        return tabLine;
    }

};

// ---- the action table ----

enum class Outcome {
    Nothing,      // the railway stays, no dialog, no message
    Dialog,       // the editor dialog of this Part
    Drag,         // a mouse wait that ends at the right button's release
};

// One row of the table: a block and what the three gestures do to it. The dialog numbers matter
// where the outcome is Dialog and are 0 elsewhere.
struct Case {
    const char* block;
    std::function<int(ClickEditorsTest&)> make;   // builds the block, gives the picked line
    Outcome right, shiftRight, controlRight;
    int rightDialog, shiftRightDialog;
};

// Runs each block of the table through each gesture. An expected dialog is cancelled, so a changed
// railway means that the editor wrote too early, while an expected drag must change the railway
// and show no dialog.
TEST_F(ClickEditorsTest, EachBlockKindByTheThreeGestures) {
    using O = Outcome;
    const Case cases[] = {
        // The property dialog of the placed object and the placed-object browser.
        {"macro", [](ClickEditorsTest& f) { return f.macro(); }, O::Dialog, O::Dialog, O::Nothing, 180, 179},
        {"marker", [](ClickEditorsTest& f) { return f.marker(); }, O::Dialog, O::Drag, O::Drag, 312, 0},
        {"trig point", [](ClickEditorsTest& f) { return f.trigPoint(); }, O::Dialog, O::Drag, O::Drag, 335, 0},
        {"straight road texture", [](ClickEditorsTest& f) { return f.straightRoad(); }, O::Dialog, O::Nothing,
         O::Drag, DIALOG_ROAD, 0},
        {"polyline road texture", [](ClickEditorsTest& f) { return f.polylineRoad(5); }, O::Dialog, O::Nothing,
         O::Drag, DIALOG_POLYLINE_ROAD, 0},
        {"road colour line", [](ClickEditorsTest& f) { return f.straightRoad() + 2; }, O::Nothing, O::Nothing,
         O::Nothing, 0, 0},
        {"compact road", [](ClickEditorsTest& f) {
             // In this layout the reference point lies directly above the colour line and the road
             // lines directly below it, without a texture line. It opens with shift + right and
             // not with the plain right click.
             f.addLine("RefPoint( 7 :EndR 0.25 " + f.centreLat + " " + f.centreLon + " )");
             const int n = f.addLine("SurfaceColor( 02 F0 )");
             f.addLine("RoadMoveTo( " + formatInt(16, 4) + " " + formatInt(5, 6) + " 0 " + formatInt(6, 6) + "  )");
             f.addLine(roadLineTo(7, 8, "  )"));
             return n;
         }, O::Nothing, O::Dialog, O::Nothing, 0, DIALOG_ROAD},
        {"colour polygon", [](ClickEditorsTest& f) { return f.groundPolygon(3); }, O::Dialog, O::Dialog,
         O::Nothing, DIALOG_GROUND_POLYGON, DIALOG_GROUND_POLYGON_POINTS},
        {"texture polygon", [](ClickEditorsTest& f) { return f.groundPolygon(3, true); }, O::Dialog, O::Dialog,
         O::Drag, DIALOG_GROUND_POLYGON, DIALOG_GROUND_POLYGON_POINTS},
        {"elevation area", [](ClickEditorsTest& f) { return f.elevationArea(3); }, O::Dialog, O::Dialog,
         O::Nothing, DIALOG_ELEVATION, DIALOG_ELEVATION_AREA},
        {"tab object", [](ClickEditorsTest& f) { return f.tabObject(5); }, O::Nothing, O::Dialog, O::Nothing, 0,
         DIALOG_OBJECT_TEXT},
        {"comment", [](ClickEditorsTest& f) { return f.addLine(";Velto Comment hello"); }, O::Nothing,
         O::Nothing, O::Nothing, 0, 0},
        // Blocks cut short by the end of the railway.
        {"road without its RoadLineTo", [](ClickEditorsTest& f) {
             const int n = f.straightRoad();
             // The railway now ends with the RoadMoveTo line. The road dialog needs both ends and
             // does not open, but the reference point above is whole and can still be dragged.
             f.p.lines.lineCount = n + 4;
             return n;
         }, O::Nothing, O::Nothing, O::Drag, 0, 0},
        {"elevation end without its start", [](ClickEditorsTest& f) {
             f.p.lines.lineCount = 9;
             f.addLine(" )");
             return f.addLine("End16");
         }, O::Nothing, O::Nothing, O::Nothing, 0, 0},
        {"polygon surface without points", [](ClickEditorsTest& f) {
             f.addLine(" )");
             return f.addLine("SurfaceColor( 0e F0 )");
         }, O::Nothing, O::Nothing, O::Nothing, 0, 0},
    };
    // The pointers to members choose the column of the table that belongs to the gesture, so one
    // loop serves all three.
    struct Gesture {
        const char* name;
        void (*run)(Program&, int);
        Outcome Case::*outcome;
        int Case::*dialog;
    };
    const Gesture gestures[] = {
        {"right", editObjectPropertiesAtLine, &Case::right, &Case::rightDialog},
        {"shift+right", editObjectAtLine, &Case::shiftRight, &Case::shiftRightDialog},
        {"control+right", moveObjectAtLine, &Case::controlRight, nullptr},
    };

    for (const Case& c : cases) {
        for (const Gesture& g : gestures) {
            // Each case on its own railway of nine header lines.
            p.lines.lineCount = 9;
            const int line = c.make(*this);
            // The transform has to fit the railway just built before a drag turns pixels into
            // coordinates.
            refreshMap(p);
            // Dialogs and messages from the builder or the pass before must not count for this
            // gesture.
            t.platform.clearRecord();
            const std::vector<std::string> before = allLines();
            const Outcome expected = c.*(g.outcome);
            const int dialog = g.dialog ? c.*(g.dialog) : 0;
            const std::string where = std::string(c.block) + ", " + g.name;

            // An answer or a mouse event is queued just where the table expects one. In the rows
            // with Nothing, the editor has to return without either.
            if (expected == Outcome::Dialog) t.platform.answer(dialog, {}, BUTTON_CANCEL);
            if (expected == Outcome::Drag) {
                // Released at once where it was pressed: the position written is that of the pixel.
                t.platform.queueMouse({MAP_WINDOW, EVENT_RIGHT_RELEASE, 0, 300, 200});
            }
            g.run(p, line);
            const std::vector<int> shown = t.platform.shownDialogIds();
            const std::vector<std::string> messages = t.platform.messageLines();
            switch (expected) {
                case Outcome::Nothing:
                    EXPECT_TRUE(shown.empty()) << where;
                    EXPECT_TRUE(messages.empty()) << where;
                    EXPECT_EQ(allLines(), before) << where;
                    break;
                case Outcome::Dialog:
                    EXPECT_EQ(shown, std::vector<int>{dialog}) << where;
                    EXPECT_EQ(allLines(), before) << where << ": Cancel changes nothing";
                    break;
                case Outcome::Drag:
                    EXPECT_TRUE(shown.empty()) << where;
                    EXPECT_NE(allLines(), before) << where << ": the mark or reference point moved";
                    break;
            }
            t.platform.clearRecord();
            // Takes the block away again, so that what follows sees the nine header lines.
            p.lines.lineCount = 9;
        }
    }
}

// ---- roads ----

TEST_F(ClickEditorsTest, TheStraightRoadDialogShowsTheWholeFieldsAndOkWithoutChangesKeepsEveryByte) {
    // -12345 and -99999 fill their six columns completely. A dialog that read or wrote one column
    // less would lose a character, and the comparison of all lines would show it.
    const int n = straightRoad(-12345, 300, 10000, -99999);
    const std::vector<std::string> before = allLines();
    const auto shown = [&](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), centreLat);
        EXPECT_EQ(getControlText(d, 1013), centreLon);
        EXPECT_EQ(getControlText(d, 1014), "02");
        EXPECT_EQ(getControlText(d, 1015), "  16");
        EXPECT_EQ(getControlText(d, 1016), "-12345");
        EXPECT_EQ(getControlText(d, 1017), "   300");
        EXPECT_EQ(getControlText(d, 1018), " 10000");
        EXPECT_EQ(getControlText(d, 1019), "-99999");
        EXPECT_EQ(getControlText(d, 1020), "VROADMAJ.BMP");
    };
    t.platform.answer(DIALOG_ROAD, answerOf({}, BUTTON_OK, shown));
    editObjectPropertiesAtLine(p, n);
    EXPECT_EQ(allLines(), before);
}

TEST_F(ClickEditorsTest, TypedRoadTextsGoIntoTheirColumnsWithABlankAfterEachOffset) {
    const int n = straightRoad();
    t.platform.answer(DIALOG_ROAD, {{1016, "  250"}, {1019, "-23456"}, {1014, "0E"}, {1020, "256b2su1.bmp"},
                                    {1002, " 045:01:00.0000"}}, BUTTON_OK);
    editObjectPropertiesAtLine(p, n);
    // The value is right-aligned as it is stored: "  250" has five characters and the field six,
    // so it lands in columns 19 to 23 with one more blank in front.
    EXPECT_EQ(columnsOf(n + 4, 19, 23), "  250") << "the five typed characters end where the field ends";
    EXPECT_EQ(columnsOf(n + 4, 18, 24), "   250 ");
    EXPECT_EQ(readIntField(p.lines.line(n + 4).view(), Field{18, 23}), 250);
    EXPECT_EQ(text(n + 5), "RoadLineTo(   1200 0 -23456  )");
    EXPECT_EQ(text(n + 2), "SurfaceColor( 0E F0 )");
    EXPECT_EQ(text(n), "Bitmap( 256b2su1.bmp 0 0 0 0 )");
    // The reference point's line is three above the texture line, and its latitude starts in
    // column 24.
    EXPECT_EQ(columnsOf(n - 3, 24, 38), " 045:01:00.0000");
}

TEST_F(ClickEditorsTest, AShorterOffsetLeavesNoDigitOfALongerOneFromElsewhere) {
    // Lines written elsewhere: the first end's x and the second end's y run one column past the
    // fields the dialog shows.
    const int n = straightRoad();
    // The seven digits reach from column 18 to 24, one past the field. The blank written after
    // each offset clears the 7 in column 24; without it, the typed 250 would read as 2507.
    p.lines.line(n + 4).assign("RoadMoveTo(   16 1234567 0   300  )");
    // Here the last digit stands in column 28, behind the y field of 22 to 27, and is cleared in
    // the same way.
    p.lines.line(n + 5).assign("RoadLineTo(   1200 0 -876543 )");
    t.platform.answer(DIALOG_ROAD, answerOf({{1016, "250"}, {1019, "-7"}}, BUTTON_OK, [](const Dialog& d) {
                          EXPECT_EQ(getControlText(d, 1016), "123456");
                          EXPECT_EQ(getControlText(d, 1019), "-87654");
                      }));
    editObjectPropertiesAtLine(p, n);
    EXPECT_EQ(text(n + 4), "RoadMoveTo(   16    250  0   300  )");
    EXPECT_EQ(text(n + 5), "RoadLineTo(   1200 0     -7  )");
}

TEST_F(ClickEditorsTest, RemoveCommentsOutTheRoadLinesOfAFivePointPolylineOnly) {
    const int n = polylineRoad(5);
    // Stands behind the block's end and looks like one of its points, so a removal that went by
    // the word alone would take it too.
    addLine("RoadLineTo( a line of the next block )");
    const std::vector<std::string> before = allLines();
    t.platform.answer(DIALOG_POLYLINE_ROAD, {}, BUTTON_REMOVE_ROAD);
    editObjectPropertiesAtLine(p, n);
    const std::vector<std::string> after = allLines();
    int changed = 0;
    for (std::size_t k = 0; k < after.size(); ++k) {
        if (after[k] == before[k]) continue;
        ++changed;
        // The semicolon replaces the first character instead of being put before it, so
        // "RoadMoveTo(" becomes ";oadMoveTo(" and all columns stay in place.
        EXPECT_EQ(after[k], ";" + before[k].substr(1)) << "line " << k + 1;
        EXPECT_EQ(before[k].compare(0, 4, "Road"), 0) << "line " << k + 1;
    }
    // One RoadMoveTo and four RoadLineTo lines.
    EXPECT_EQ(changed, 5);
    EXPECT_EQ(text(n + 9), ":EndY");
}

TEST_F(ClickEditorsTest, ThePolylineDialogShowsEveryPointAndWritesThemBack) {
    // With 14 points the last one is in line n + 17, as point 1 is in n + 4, and the block's label
    // follows in n + 18.
    const int n = polylineRoad(14);
    const auto shown = [&](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1016), "-100000");
        EXPECT_EQ(getControlText(d, 1027), "   300");   // point 3
        EXPECT_EQ(getControlText(d, 1045), "  -140");   // point 14
    };
    // The control numbers do not follow the points: 1063 is the x of point 14, while its y is
    // 1045. The seven characters of -123456 fill the wider first field.
    t.platform.answer(DIALOG_POLYLINE_ROAD,
                      answerOf({{1063, "  -777"}, {1016, "-123456"}}, BUTTON_OK, shown));
    editObjectPropertiesAtLine(p, n);
    EXPECT_EQ(columnsOf(n + 4, 17, 23), "-123456");
    EXPECT_EQ(columnsOf(n + 17, 13, 18), "  -777");
    EXPECT_EQ(text(n + 18), ":EndY");
}

TEST_F(ClickEditorsTest, AShortTypedOffsetStaysApartFromTheWidthBeforeIt) {
    // The polyline's first x field follows its width without a blank between them.
    const int n = polylineRoad(3);
    t.platform.answer(DIALOG_POLYLINE_ROAD, {{1016, "250"}, {1027, "-5"}}, BUTTON_OK);
    editObjectPropertiesAtLine(p, n);
    // The typed 250 is right-aligned in its seven columns. Written from the left it would join the
    // width and read as 32250.
    EXPECT_EQ(text(n + 4), "RoadMoveTo(   32    250 0      0 )");
    EXPECT_EQ(text(n + 6), "RoadLineTo(     -5 0    -30 )");
}

TEST_F(ClickEditorsTest, ThePolylineDialogShowsOnlyTheRoadLinesThatFollowWithoutAGap) {
    const int n = polylineRoad(3);
    const auto shown = [](const Dialog& d) {
        // Control 1027 is the x of the third and last point, and 1029 would be that of a fourth.
        EXPECT_EQ(getControlText(d, 1027), "   300");
        EXPECT_EQ(getControlText(d, 1029), "");
    };
    t.platform.answer(DIALOG_POLYLINE_ROAD, answerOf({}, BUTTON_OK, shown));
    const std::vector<std::string> before = allLines();
    editObjectPropertiesAtLine(p, n);
    EXPECT_EQ(allLines(), before);
}

TEST_F(ClickEditorsTest, TheCompactRoadLayoutUsesTheLinesAroundItsColourLine) {
    addLine("RefPoint( 7 :EndR 0.25 " + centreLat + " " + centreLon + " )");
    const int n = addLine("SurfaceColor( 02 F0 )");
    addLine("RoadMoveTo( " + formatInt(16, 4) + " " + formatInt(-54321, 6) + " 0 " + formatInt(6, 6) + "  )");
    addLine(roadLineTo(7, 8, "  )"));
    // A line of another kind right after the second road line marks the block's end for the
    // removal below.
    addLine("EndA");
    const auto shown = [&](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), centreLat);
        EXPECT_EQ(getControlText(d, 1016), "-54321");
        EXPECT_EQ(getControlText(d, 1019), "     8");
        EXPECT_EQ(getControlText(d, 1020), "");
    };
    t.platform.answer(DIALOG_ROAD, answerOf({{1017, "    -9"}}, BUTTON_OK, shown));
    editObjectAtLine(p, n);
    EXPECT_EQ(text(n + 1), "RoadMoveTo(   16 -54321 0     -9  )");
    // Remove works on the lines as the edit before left them: both road lines become comments, and
    // the EndA line stays.
    t.platform.answer(DIALOG_ROAD, {}, BUTTON_REMOVE_ROAD);
    editObjectAtLine(p, n);
    EXPECT_EQ(text(n + 1)[0], ';');
    EXPECT_EQ(text(n + 2)[0], ';');
    EXPECT_EQ(text(n + 3), "EndA");
}

// ---- ground polygons and elevation areas ----

TEST_F(ClickEditorsTest, ThePolygonEditorsShowColourLayerAndPointRows) {
    const int n = groundPolygon(3);
    const int layer = n - 9;   // the LayerCall line, four above the Points line
    const auto colourAndLayer = [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), "0e F0");
        EXPECT_EQ(getControlText(d, 1042), "16");
    };
    t.platform.answer(DIALOG_GROUND_POLYGON, answerOf({{1042, "20"}}, BUTTON_OK, colourAndLayer));
    editObjectPropertiesAtLine(p, n);
    // The typed 20 is right-aligned in the layer's four columns. Nothing else in the line moves.
    EXPECT_EQ(text(layer), "LayerCall( :R1   20 )");
    const auto pointRows = [](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1013), "     40 1     -40");
        EXPECT_EQ(getControlText(d, 1016), "");
    };
    t.platform.answer(DIALOG_GROUND_POLYGON_POINTS,
                      answerOf({{1002, "07 F0"}, {1015, "    -10 1     -20"}}, BUTTON_OK, pointRows));
    editObjectAtLine(p, n);
    EXPECT_EQ(text(n), "SurfaceColor( 07 F0 )");
    // The third point lies two lines above the surface line, with the bracket between them. Its
    // control is 1015, as the rows begin at 1013.
    EXPECT_EQ(text(n - 2), "    -10 1     -20");
}

TEST_F(ClickEditorsTest, TheElevationAreaEditorShowsFourteenOfTwentyPointsAndKeepsColumn33) {
    const int n = elevationArea(20);
    // The Elevation line: from the End16 line, go up past the bracket and twenty points, 22 lines
    // in all. Point k is then at e + k.
    const int e = n - 22;
    const auto shown = [&](const Dialog& d) {
        EXPECT_EQ(getControlText(d, 1002), "  345.50");
        EXPECT_EQ(getControlText(d, 1013), elevationPoint(1).substr(0, 32));
        EXPECT_EQ(getControlText(d, 1057), elevationPoint(14).substr(0, 32));
    };
    // The row's longitude ends in column 33, which the edit does not show.
    const std::string changed = " " + angle(deg(45, 9)) + "  " + angle(deg(8, 9)).substr(0, 14);
    t.platform.answer(DIALOG_ELEVATION_AREA,
                      answerOf({{1002, "  -12.00"}, {1057, changed}}, BUTTON_OK, shown));
    editObjectAtLine(p, n);
    EXPECT_EQ(text(e), "Elevation(   -12.00");
    // The dialog shows 32 characters of a row, so the last digit of the longitude in column 33 and
    // the X behind it are not part of the edit and have to survive it.
    EXPECT_EQ(text(e + 14), changed + elevationPoint(14).substr(32)) << "column 33 stays";
    // Point 15 has no row in the dialog and must come through the OK unchanged.
    EXPECT_EQ(text(e + 15), elevationPoint(15));
    t.platform.answer(DIALOG_ELEVATION, {{1002, "   99.00"}}, BUTTON_OK);
    editObjectPropertiesAtLine(p, n);
    EXPECT_EQ(text(e), "Elevation(    99.00");
}

// The second area has no Elevation line of its own. The search goes upwards from End16 and must
// stop at this area's Area16N, otherwise it would open and change the height of the area above.
TEST_F(ClickEditorsTest, TheElevationSearchStopsAtTheStartOfTheBlockAbove) {
    elevationArea(2);
    addLine("Area16N");
    addLine(" )");
    const int n = addLine("End16");
    const std::vector<std::string> before = allLines();
    editObjectPropertiesAtLine(p, n);
    editObjectAtLine(p, n);
    EXPECT_TRUE(t.platform.shownDialogIds().empty());
    EXPECT_EQ(allLines(), before);
}

// ---- what the editors cannot write ----

enum class Refusal {
    Coordinate,   // "The coordinate cannot be read: " and the text, in the message window
    Number,       // the unreadable-number message (204)
    Texture,      // the texture name longer than its twelve columns, in the message window
};

// The text is typed into one control of one dialog. The same control is read again when the dialog
// comes back, to see that the text was kept.
struct RefusedCase {
    const char* what;
    std::function<int(ClickEditorsTest&)> make;   // builds the block, gives the picked line
    bool withPoints;                               // shift + right instead of a right click
    int dialog;
    int control;
    const char* typed;
    Refusal refusal;
};

TEST_F(ClickEditorsTest, WhatAnEditorCannotWriteIsRefusedAndItsDialogShownAgain) {
    using R = Refusal;
    auto road = [](ClickEditorsTest& f) { return f.straightRoad(); };
    auto polyline = [](ClickEditorsTest& f) { return f.polylineRoad(4); };
    auto polygon = [](ClickEditorsTest& f) { return f.groundPolygon(3); };
    auto texturedPolygon = [](ClickEditorsTest& f) { return f.groundPolygon(3, true); };
    auto elevation = [](ClickEditorsTest& f) { return f.elevationArea(3); };
    auto marker = [](ClickEditorsTest& f) { return f.marker(); };
    auto trigPoint = [](ClickEditorsTest& f) { return f.trigPoint(); };
    // Texts that are too long are one or a few characters over: 1234567 for a field of six
    // columns, 123456789 for one of eight, and thirteen.char with 13 characters for a name of
    // twelve. The others fit but cannot be read.
    const RefusedCase cases[] = {
        {"marker latitude", marker, false, 312, 1002, "xyz", R::Coordinate},
        {"marker longitude", marker, false, 312, 1013, "8 0", R::Coordinate},
        {"trig point latitude", trigPoint, false, 335, 1014, "45:1:x", R::Coordinate},
        {"trig point longitude", trigPoint, false, 335, 1015, "W", R::Coordinate},
        {"trig point height", trigPoint, false, 335, 1002, "high", R::Number},
        {"road reference latitude", road, false, DIALOG_ROAD, 1002, "north", R::Coordinate},
        {"road colour", road, false, DIALOG_ROAD, 1014, "zz", R::Number},
        {"road colour of three", road, false, DIALOG_ROAD, 1014, "0E1", R::Number},
        {"road width", road, false, DIALOG_ROAD, 1015, "wide", R::Number},
        {"road first x", road, false, DIALOG_ROAD, 1016, "12a", R::Number},
        {"road second y too long", road, false, DIALOG_ROAD, 1019, "1234567", R::Number},
        {"road texture", road, false, DIALOG_ROAD, 1020, "averylongtexture.bmp", R::Texture},
        {"polyline third point", polyline, false, DIALOG_POLYLINE_ROAD, 1028, "1x2", R::Number},
        {"polygon colour", polygon, false, DIALOG_GROUND_POLYGON, 1002, "zz F0", R::Number},
        {"polygon colour without shade", polygon, false, DIALOG_GROUND_POLYGON, 1002, "zz", R::Number},
        {"polygon layer", polygon, false, DIALOG_GROUND_POLYGON, 1042, "x1", R::Number},
        {"polygon texture", texturedPolygon, false, DIALOG_GROUND_POLYGON, 1002, "thirteen.char", R::Texture},
        {"polygon point row", polygon, true, DIALOG_GROUND_POLYGON_POINTS, 1014, "     40 1    abc", R::Number},
        {"elevation", elevation, false, DIALOG_ELEVATION, 1002, "abc", R::Number},
        {"elevation too high", elevation, true, DIALOG_ELEVATION_AREA, 1002, "123456789", R::Number},
        {"elevation point row", elevation, true, DIALOG_ELEVATION_AREA, 1015, " changed", R::Coordinate},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        p.lines.lineCount = 9;
        const int n = c.make(*this);
        t.platform.clearRecord();
        const std::vector<std::string> before = allLines();
        // The answers follow the order of events: OK with the bad text, the message if it is a
        // dialog, then the dialog again with Cancel.
        t.platform.answer(c.dialog, {{c.control, c.typed}}, BUTTON_OK);
        // The number message is a dialog and needs an answer of its own. The two other refusals
        // write to the message window and wait for nothing.
        if (c.refusal == R::Number) t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
        // Shown again with the text as typed, to mend it; Cancel leaves the railway as it was.
        t.platform.answer(c.dialog, answerOf({}, BUTTON_CANCEL, [&](const Dialog& d) {
                              EXPECT_EQ(getControlText(d, c.control), c.typed);
                              EXPECT_EQ(allLines(), before) << "nothing written before the text is mended";
                          }));
        // The point editors and the area editor open with shift + right, the others in the table
        // with the plain right click.
        if (c.withPoints) {
            editObjectAtLine(p, n);
        } else {
            editObjectPropertiesAtLine(p, n);
        }
        EXPECT_EQ(allLines(), before);
        const std::vector<std::string> messages = t.platform.messageLines();
        switch (c.refusal) {
            case R::Coordinate:
                EXPECT_EQ(messages, std::vector<std::string>{"The coordinate cannot be read: " + std::string(c.typed)});
                break;
            case R::Number:
                // This refusal was a dialog, so the message window has to stay empty.
                EXPECT_TRUE(messages.empty());
                break;
            case R::Texture:
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_NE(messages[0].find("longer than 12"), std::string::npos) << messages[0];
                break;
        }
    }
}

TEST_F(ClickEditorsTest, TheRefusalsSpeakGermanOnAGermanSystem) {
    t.platform.setLanguage(LANGUAGE_ID_GERMAN);
    const int m = marker();
    t.platform.answer(312, {{1002, "xyz"}}, BUTTON_OK);
    // After the refusal the dialog comes up again, and Cancel is what ends the editor.
    t.platform.answer(312, {}, BUTTON_CANCEL);
    editObjectPropertiesAtLine(p, m);
    const int n = straightRoad();
    t.platform.answer(DIALOG_ROAD, {{1020, "averylongtexture.bmp"}}, BUTTON_OK);
    t.platform.answer(DIALOG_ROAD, {}, BUTTON_CANCEL);
    editObjectPropertiesAtLine(p, n);
    EXPECT_EQ(t.platform.messageLines(),
              (std::vector<std::string>{"Die Koordinate kann nicht gelesen werden: xyz",
                                        "Der Name der Textur hat mehr als 12 Zeichen; bitte w\xe4" "hlen oder geben Sie "
                                        "einen k\xfc" "rzeren ein."}));
}

TEST_F(ClickEditorsTest, TypedCoordinatesAreWrittenAsAngleTextsAndNumbersRightAligned) {
    const int m = marker();
    t.platform.answer(312, {{1002, "N45:5"}, {1013, " 008:02:30.5000"}}, BUTTON_OK);
    editObjectPropertiesAtLine(p, m);
    // Minutes without seconds are completed: N45:5 becomes " 045:05:00.0000", in the 15 characters
    // of the field.
    EXPECT_EQ(columnsOf(m, 15, 29), " 045:05:00.0000");
    EXPECT_EQ(columnsOf(m, 31, 45), " 008:02:30.5000");
    const int tp = trigPoint();
    t.platform.answer(335, {{1014, "45:3"}, {1015, "E8:4:5"}, {1002, "250"}}, BUTTON_OK);
    editObjectPropertiesAtLine(p, tp);
    // A trig point's fields have other control numbers than a marker's: 1014 is the latitude, 1015
    // the longitude and 1002 the height, which gets two decimals.
    EXPECT_EQ(text(tp), ";Velto TrigPt  045:03:00.0000  008:04:05.0000   250.00");
    // A blank coordinate reads as 0 degrees, as blank columns do.
    t.platform.answer(312, {{1002, ""}}, BUTTON_OK);
    editObjectPropertiesAtLine(p, m);
    // Blank degrees give " 00 " where a typed value would give three digits. The text still has 15
    // characters, so the longitude behind it stays in place.
    EXPECT_EQ(columnsOf(m, 15, 29), " 00 :00:00.0000");
    // The Elevation line: with two points it lies four lines above End16. The editor is still
    // called with the End16 line, e + 4.
    const int e = elevationArea(2) - 4;
    t.platform.answer(DIALOG_ELEVATION, {{1002, "12.5"}}, BUTTON_OK);
    editObjectPropertiesAtLine(p, e + 4);
    EXPECT_EQ(text(e), "Elevation(    12.50");
    const int n = groundPolygon(3);
    t.platform.answer(DIALOG_GROUND_POLYGON, {{1002, "0E F0"}, {1042, "8"}}, BUTTON_OK);
    editObjectPropertiesAtLine(p, n);
    EXPECT_EQ(text(n), "SurfaceColor( 0E F0 )");
    EXPECT_EQ(text(n - 9), "LayerCall( :R1    8 )");
}

// ---- tab-indented objects ----

TEST_F(ClickEditorsTest, TheObjectTextEditorShowsTheBlockAndKeepsItsTabs) {
    const int n = tabObject(5);
    const auto shown = [&](const Dialog& d) {
        // The first edit shows the line above the tab line, so control 1013 holds the picked line
        // and 1018 the last one of the block.
        EXPECT_EQ(trimRight(getControlText(d, 1002)), text(n - 1));
        EXPECT_EQ(trimRight(getControlText(d, 1013)), "\tPerspective");
        EXPECT_EQ(trimRight(getControlText(d, 1018)), "EndA");   // the seventh line
        EXPECT_EQ(getControlText(d, 1019), "");
        EXPECT_TRUE(isControlEnabled(d, BUTTON_DELETE_OBJECT));
    };
    t.platform.answer(DIALOG_OBJECT_TEXT,
                      answerOf({{1013, "Perspective changed"}, {1014, "\tline 1 changed"}}, BUTTON_OK, shown));
    editObjectAtLine(p, n);
    // The text was typed without its tab and gets it back, because the tab is what marks the lines
    // of such a block. The next line was typed with a tab and must not have two.
    EXPECT_EQ(text(n), "\tPerspective changed");
    EXPECT_EQ(text(n + 1), "\tline 1 changed");
    EXPECT_EQ(text(n + 5), "EndA");
}

TEST_F(ClickEditorsTest, DeleteRemovesTheBlockAndRenumbersTheReferencesBelowIt) {
    const int n = tabObject(5);
    // Directly below the block's EndA, at n + 6. With the seven lines from n - 1 to n + 5 gone, it
    // moves up to n - 1.
    const int macroLine = macro();
    // An endpoint line below the block records the macro line it belongs to.
    EndpointLineValues ep;
    ep.lat.assign(centreLat);
    ep.lon.assign(centreLon);
    // The endpoint line stores a line number, which would point to a wrong line after the deletion
    // if it were not lowered by seven as well.
    ep.attachedObjectLine = macroLine;
    const int epLine = addLine(formatEndpointLine(ep).view());
    t.platform.answer(DIALOG_OBJECT_TEXT, {}, BUTTON_DELETE_OBJECT);
    editObjectAtLine(p, n);
    EXPECT_EQ(p.lines.lineCount, epLine - 7);
    EXPECT_TRUE(p.lines.line(n - 1).startsWith("Macro(")) << "the macro line moved up into the gap";
    EXPECT_EQ(readIntField(p.lines.line(epLine - 7), endpoint_columns::attachedObjectLine), macroLine - 7);
}

TEST_F(ClickEditorsTest, WithoutAnEndALineDeleteIsDisabledAndTheSearchEndsWithTheRailway) {
    const int n = tabObject(30);
    // Lowering the count hides the lines behind it without clearing them. The test raises it again
    // further down, and EndA at n + 30 is back.
    p.lines.lineCount = n + 25;   // EndA lies beyond the end of the railway
    const auto shown = [](const Dialog& d) {
        // Without the end of the block there is no telling how many lines belong to it, so Delete
        // has to be off.
        EXPECT_FALSE(isControlEnabled(d, BUTTON_DELETE_OBJECT));
        EXPECT_NE(getControlText(d, 1059), "");   // all 19 edits full
    };
    t.platform.answer(DIALOG_OBJECT_TEXT, answerOf({}, BUTTON_CANCEL, shown));
    editObjectAtLine(p, n);
    // With its EndA beyond the nineteen edits, Delete takes the whole block.
    p.lines.lineCount = n + 30;
    t.platform.answer(DIALOG_OBJECT_TEXT, {}, BUTTON_DELETE_OBJECT);
    editObjectAtLine(p, n);
    // The block runs from n - 1 to n + 30, which is 32 lines, although the dialog shows 19. From a
    // count of n + 30, that leaves n - 2.
    EXPECT_EQ(p.lines.lineCount, n - 2);
}

// ---- moving with the mouse ----

TEST_F(ClickEditorsTest, AMarkerMovesToTheReleasePointOnlyAndTheMovesShowThePointer) {
    const int n = marker();
    refreshMap(p);
    const std::string before = text(n);
    t.platform.queueMouse({MAP_WINDOW, EVENT_MOVE, KEY_STATE_CONTROL + KEY_STATE_RIGHT, 100, 100});
    t.platform.queueMouse({MAP_WINDOW, EVENT_MOVE, KEY_STATE_CONTROL + KEY_STATE_RIGHT, 200, 150});
    // Runs between the two moves and the release, so it sees a drag that is under way.
    t.platform.queueDuringWait([&] { EXPECT_EQ(text(n), before) << "not moved while the button is held"; });
    t.platform.queueMouse({MAP_WINDOW, EVENT_RIGHT_RELEASE, KEY_STATE_CONTROL, 250, 180});
    moveObjectAtLine(p, n);
    const GeoPoint at = *pixelToGeo(p.transform, 250, 180);
    EXPECT_EQ(columnsOf(n, 15, 29), angle(at.lat));
    EXPECT_EQ(columnsOf(n, 31, 45), angle(at.lon));
    // The colour directly behind the longitude must not be touched by the new position.
    EXPECT_EQ(columnsOf(n, 46, 48), "  3");
    const GeoPoint shown = *pixelToGeo(p.transform, 200, 150);
    // The status bar shows the longitude first and the latitude second. Its last text comes from
    // the second move and not from the release at 250, 180.
    EXPECT_EQ(t.platform.statusText(STATUS_SLOT_MOUSE), angle(shown.lon) + " " + angle(shown.lat) + " in ");
    EXPECT_TRUE(t.platform.hasMouseHandler()) << "the mouse goes back to the map";
}

// The drag follows the held right button, also once control is let go; it ends at the release, or
// at a move that finds the right button up (its release came before the wait).
TEST_F(ClickEditorsTest, TheMoveEndsWhenTheRightButtonIsUpNotWhenAKeyIsLetGo) {
    const int n = marker();
    struct Case {
        const char* what;
        std::vector<MouseEvent> events;
        // The first case must pass over the move at 150, 120, where control is up but the right
        // button is still down. In the second, the move itself gives the place, as no release
        // comes.
        int x, y;   // where the marker goes
    } cases[] = {
        {"control let go",
         {{MAP_WINDOW, EVENT_MOVE, KEY_STATE_CONTROL + KEY_STATE_RIGHT, 100, 100},
          {MAP_WINDOW, EVENT_MOVE, KEY_STATE_RIGHT, 150, 120},
          {MAP_WINDOW, EVENT_RIGHT_RELEASE, 0, 250, 180}},
         250, 180},
        {"release not seen", {{MAP_WINDOW, EVENT_MOVE, 0, 260, 190}}, 260, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The marker stays where the pass before put it, so the map is drawn anew before the next
        // drag.
        refreshMap(p);
        for (const MouseEvent& e : c.events) t.platform.queueMouse(e);
        moveObjectAtLine(p, n);
        const GeoPoint at = *pixelToGeo(p.transform, c.x, c.y);
        EXPECT_EQ(columnsOf(n, 15, 29), angle(at.lat));
        EXPECT_EQ(columnsOf(n, 31, 45), angle(at.lon));
    }
}

// A road behaves differently from a marker: its reference point is written and the map redrawn at
// each move while the button is held, so the line already changes before the release.
TEST_F(ClickEditorsTest, ADragMovesTheRoadsReferencePointWithThePointerAndLeavesItAtTheRelease) {
    const int n = straightRoad();
    refreshMap(p);
    int redrawsWhileHeld = 0;
    t.platform.queueMouse({MAP_WINDOW, EVENT_MOVE, KEY_STATE_CONTROL + KEY_STATE_RIGHT, 100, 100});
    t.platform.queueDuringWait([&] {
        const GeoPoint at = *pixelToGeo(p.transform, 100, 100);
        EXPECT_EQ(columnsOf(n - 3, 24, 38), angle(at.lat)) << "the area follows the pointer";
        redrawsWhileHeld = countOf(canvas().calls(), "clear");
    });
    t.platform.queueMouse({MAP_WINDOW, EVENT_RIGHT_RELEASE, 0, 400, 300});
    // Comes after the first refresh, so that the count taken during the wait holds just the redraw
    // for the one move.
    canvas().clearCalls();
    moveObjectAtLine(p, n);
    EXPECT_EQ(redrawsWhileHeld, 1);
    const GeoPoint at = *pixelToGeo(p.transform, 400, 300);
    EXPECT_EQ(columnsOf(n - 3, 24, 38), angle(at.lat));
    EXPECT_EQ(columnsOf(n - 3, 40, 54), angle(at.lon));
    // The 54 columns up to the end of the longitude were rewritten at most, and the closing
    // bracket still follows them.
    EXPECT_EQ(text(n - 3).substr(54), " )");
}

TEST_F(ClickEditorsTest, TheMapHandlersControlRightClickOnAMarkerMovesItToTheRelease) {
    const int n = marker();
    refreshMap(p);
    // Without a place from the redraw, the position read next would mean nothing and the click
    // would miss.
    ASSERT_TRUE(p.picks.isPlaced(n));
    const int x = wholePixel(p.picks.objectX[n]);
    const int y = wholePixel(p.picks.objectY[n]);
    handleMapMouse(p, {MAP_WINDOW, EVENT_MOVE, 0, 0, 0});   // the first event only starts the handler
    // Queued before the press is handled, because the handler runs the whole drag inside that call
    // and returns when it is over.
    t.platform.queueMouse({MAP_WINDOW, EVENT_RIGHT_RELEASE, KEY_STATE_CONTROL, 100, 120});
    canvas().clearCalls();
    // Three pixels to the right and two up: a click near the mark has to pick it too.
    handleMapMouse(p, {MAP_WINDOW, EVENT_RIGHT_PRESS, KEY_STATE_CONTROL + KEY_STATE_RIGHT, x + 3, y - 2});
    const GeoPoint at = *pixelToGeo(p.transform, 100, 120);
    EXPECT_EQ(columnsOf(n, 15, 29), angle(at.lat));
    EXPECT_EQ(columnsOf(n, 31, 45), angle(at.lon));
    EXPECT_EQ(countOf(canvas().calls(), "clear"), 1) << "the handler redraws afterwards";
    EXPECT_NEAR(p.picks.objectX[n], 100, 1.0) << "drawn at the new place";
}

TEST_F(ClickEditorsTest, AMoveEndsWithoutWritingWhenTheRailwayWasReplacedDuringIt) {
    const int n = marker();
    refreshMap(p);
    const std::string before = text(n);
    // Stands for another railway opened during the drag. Line n may then hold something else, so
    // the release must not write to it.
    t.platform.queueDuringWait([&] { ++p.railwayGeneration; });
    t.platform.queueMouse({MAP_WINDOW, EVENT_RIGHT_RELEASE, 0, 250, 180});
    moveObjectAtLine(p, n);
    EXPECT_EQ(text(n), before);
}

}  // namespace
}  // namespace quenda
