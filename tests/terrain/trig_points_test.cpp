// Elevation points: the altitude, placing a point with the mouse, the point dialog, dropping the
// last point and collecting the table.

#include "terrain/trig_points.h"

#include "document/rail_line_buffer.h"
#include "help/message_dialogs.h"
#include "terrain_fixture.h"

namespace quenda {
namespace {

namespace d = altitude_dialog;

// Runs the elevation point commands against a scripted platform and checks the source lines, the
// altitude state and the dialogs they leave behind. A test queues its dialog answers and mouse
// events first, because a command takes them while it runs, and then calls the command. The
// altitude and its chosen flag link the commands: choosing a height sets what the next placed
// point gets, and editing a point changes it too. Placed points live as text lines in the buffer,
// and collecting parses those lines into the point table.
class TrigPointsTest : public TerrainTest {
protected:
    // The text and the feet box are filled in even when the button is Cancel, so a test can show
    // that the command discards them.
    void answerAltitude(std::string height, bool feet = false, int button = BUTTON_OK) {
        DialogAnswer a;
        a.texts = {{d::HEIGHT, height}};
        a.button = button;
        a.flags = {{d::FEET, feet}};
        t.platform.answer(DIALOG_ALTITUDE, a);
    }
    // Gives the text the command put into the control, before the scripted answer changed it. The
    // index counts from 0 over the dialogs recorded so far.
    std::string shownText(std::size_t shown, int control) const {
        return getControlText(t.platform.shownDialogs().at(shown).asShown, control);
    }
    bool shownFlag(std::size_t shown, int control) const {
        return getControlFlag(t.platform.shownDialogs().at(shown).asShown, control);
    }
    // A left click of the trig point tool at a pixel, after one plain move.
    void clickTool(int x, int y, int keyState = KEY_STATE_LEFT) {
        // The queue must be filled before the tool is called, since the tool takes its events from
        // there.
        t.platform.queueMouse(move(x + 5, y + 5));
        t.platform.queueMouse(press(x, y, keyState));
        placeTrigPointWithMouse(p);
    }
    // The height must come padded to nine characters: 14 columns of keyword, 15 of latitude, a
    // blank and 15 of longitude put it in columns 46-54.
    std::string expectedPoint(int x, int y, std::string_view height) const {
        const GeoPoint g = at(x, y);
        return ";Velto TrigPt " + angle(g.lat) + " " + angle(g.lon) + std::string(height);
    }
};

TEST_F(TrigPointsTest, AltitudeInFeetIsKeptInMetresAndShownAgainWithTheBoxCleared) {
    // Switched off first, so that the check below proves that choosing an altitude turns the
    // display on.
    p.mapOptions.showTrigPoints = false;
    answerAltitude("1000", true);
    chooseAltitude(p);
    EXPECT_FLOAT_EQ(p.trigPoints.altitude, 304.8f);
    EXPECT_TRUE(p.trigPoints.altitudeChosen);
    EXPECT_TRUE(p.mapOptions.showTrigPoints);
    EXPECT_EQ(shownText(0, d::HEIGHT), "    0.00");

    answerAltitude("  1.5", false, BUTTON_CANCEL);
    chooseAltitude(p);
    // The stored metres come back, 1000 x 0.3048 = 304.80, with the feet box cleared; left ticked,
    // a plain OK would convert them a second time.
    EXPECT_EQ(shownText(1, d::HEIGHT), "  304.80");
    EXPECT_FALSE(shownFlag(1, d::FEET));
    EXPECT_FLOAT_EQ(p.trigPoints.altitude, 304.8f);   // Cancel leaves the altitude
    // Cancel also takes back the flag the first OK had set, so the next placed point asks for the
    // altitude again.
    EXPECT_FALSE(p.trigPoints.altitudeChosen);
}

TEST_F(TrigPointsTest, AnUnreadableAltitudeIsReportedAndNotConvertedAgain) {
    p.trigPoints.altitude = 100.0f;
    for (const char* typed : {"12x", "123456789"}) {
        // Feet is ticked on purpose: if the old 100 were kept but converted, the altitude would
        // become 30.48.
        answerAltitude(typed, true);
        t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
        chooseAltitude(p);
        EXPECT_FLOAT_EQ(p.trigPoints.altitude, 100.0f) << typed;
        EXPECT_TRUE(p.trigPoints.altitudeChosen);
    }
}

// A height is written as F8.2 into columns 47-54 (a new point's F9.2 keeps its first column
// blank): one that does not fit would leave stars there, and the point without its height.
TEST_F(TrigPointsTest, AHeightTooLargeForItsColumnsIsRefusedLikeAnUnreadableOne) {
    p.trigPoints.altitude = 100.0f;
    // With two decimals each of these needs at least nine characters, as in 100000.00 or
    // -10000.00, while 99999.99 below just fills the eight.
    for (const char* typed : {"100000", "-10000", "1000000"}) {
        SCOPED_TRACE(typed);
        answerAltitude(typed);
        t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
        chooseAltitude(p);
        EXPECT_FLOAT_EQ(p.trigPoints.altitude, 100.0f);
    }
    answerAltitude("99999.99");
    chooseAltitude(p);
    EXPECT_FLOAT_EQ(p.trigPoints.altitude, 99999.99f);
    // In feet it is the metres that must fit.
    answerAltitude("300000", true);
    chooseAltitude(p);
    // 300000 feet are 91440.00 metres, which fits in eight characters although the typed number
    // would not.
    EXPECT_FLOAT_EQ(p.trigPoints.altitude, 91440.0f);

    const int n = addLine(trigPointLine(deg(45, 5), deg(8, 5), "   425.00"));
    const std::string before = line(n);
    // Forgets the altitude dialogs above, so that the list of ids at the end holds just those of
    // the point editor.
    t.platform.clearRecord();
    t.platform.answer(DIALOG_EDIT_TRIG_POINT, {{d::HEIGHT, "100000"}}, BUTTON_OK);
    t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
    t.platform.answer(DIALOG_EDIT_TRIG_POINT,
                      DialogAnswer{{}, BUTTON_CANCEL, {}, {}, [](const Dialog& shown) {
                                       // The refused text is still in the control when the dialog
                                       // returns, so the user can correct it.
                                       EXPECT_EQ(getControlText(shown, d::HEIGHT), "100000");
                                   }});
    editTrigPoint(p, n);
    EXPECT_EQ(line(n), before);
    EXPECT_EQ(t.platform.shownDialogIds(),
              (std::vector<int>{DIALOG_EDIT_TRIG_POINT, DIALOG_UNREADABLE_NUMBER, DIALOG_EDIT_TRIG_POINT}));
}

TEST_F(TrigPointsTest, TheFirstPointAsksTheAltitudeAndCancelStillPlacesItAtZero) {
    answerAltitude("55", false, BUTTON_CANCEL);
    clickTool(400, 300);
    ASSERT_EQ(p.lines.lineCount, 10);
    // The 55 typed before Cancel is dropped, and the point takes the altitude still stored, 0.
    EXPECT_EQ(line(10), expectedPoint(400, 300, "     0.00"));
    EXPECT_GT(t.platform.recordingCanvas().calls().size(), 0u);   // redrawn

    // Still no altitude chosen: the next point asks again.
    answerAltitude("12.5");
    clickTool(410, 310);
    EXPECT_EQ(line(11), expectedPoint(410, 310, "    12.50"));

    // Now chosen: no question.
    clickTool(420, 320);
    EXPECT_EQ(line(12), expectedPoint(420, 320, "    12.50"));
    EXPECT_EQ(t.platform.shownDialogIds(), (std::vector<int>{DIALOG_ALTITUDE, DIALOG_ALTITUDE}));
    EXPECT_FALSE(p.mouse.mouseToolBusy);
}

TEST_F(TrigPointsTest, OnlyALeftClickAlonePlacesAPoint) {
    // With an altitude chosen no dialog is due, so a click wrongly accepted would show as a tenth
    // line.
    p.trigPoints.altitudeChosen = true;
    for (int keyState : {KEY_STATE_RIGHT, KEY_STATE_SHIFT + KEY_STATE_LEFT, KEY_STATE_CONTROL + KEY_STATE_LEFT}) {
        clickTool(400, 300, keyState);
        EXPECT_EQ(p.lines.lineCount, 9) << keyState;
    }
    EXPECT_TRUE(t.platform.shownDialogs().empty());
}

TEST_F(TrigPointsTest, AFullBufferTakesNoPointAndAsksNothing) {
    p.lines.lineCount = MAX_LINES;
    t.platform.answer(DIALOG_BUFFER_FULL, {}, BUTTON_OK);
    // No altitude has been chosen here, so the buffer must be checked before the altitude
    // question; otherwise its dialog would appear among the ids.
    appendTrigPoint(p, angle(deg(45, 5)), angle(deg(8, 5)));
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
    EXPECT_EQ(t.platform.shownDialogIds(), (std::vector<int>{DIALOG_BUFFER_FULL}));
}

TEST_F(TrigPointsTest, DroppingTakesOnlyATrailingPointLine) {
    p.trigPoints.altitudeChosen = true;
    appendTrigPoint(p, angle(deg(45, 5)), angle(deg(8, 5)));
    dropTrailingTrigPoint(p);
    EXPECT_EQ(p.lines.lineCount, 9);
    EXPECT_EQ(line(10), "");   // blanked

    // Column 14 not blank: collected as a point, but not dropped.
    addLine(";Velto TrigPtX" + angle(deg(45, 5)));
    dropTrailingTrigPoint(p);
    EXPECT_EQ(p.lines.lineCount, 10);

    // A proper point line at the very head of the buffer stays: being last and holding a point is
    // not enough to be dropped.
    p.lines.lineCount = 2;
    p.lines.line(2).assign(trigPointLine(deg(45, 5), deg(8, 5), "     1.00"));
    dropTrailingTrigPoint(p);
    EXPECT_EQ(p.lines.lineCount, 2);
}

TEST_F(TrigPointsTest, ThePointDialogWritesItsTextsAndTheHeightBecomesTheAltitude) {
    const int n = addLine(trigPointLine(deg(45, 5), deg(8, 5), "   425.00"));
    addLine("; after");
    DialogAnswer edit;
    // One answer mixes a good height and latitude with a bad longitude, to show that nothing typed
    // is lost when the dialog returns.
    edit.texts = {{d::HEIGHT, "100"}, {d::LATITUDE, " 045:06:00.0000"}, {d::LONGITUDE, "x"}};
    edit.flags = {{d::FEET, true}};
    t.platform.answer(DIALOG_EDIT_TRIG_POINT, edit);
    // A longitude that cannot be read is refused, and the dialog shows again as it was left.
    DialogAnswer mended;
    // Corrects the longitude alone; the height, latitude and feet box must carry over from the
    // refused round.
    mended.texts = {{d::LONGITUDE, "8:6"}};
    mended.inspect = [](const Dialog& shown) { EXPECT_TRUE(getControlFlag(shown, d::FEET)); };
    t.platform.answer(DIALOG_EDIT_TRIG_POINT, mended);
    editTrigPoint(p, n);
    EXPECT_EQ(shownText(0, d::HEIGHT), "  425.00");
    EXPECT_EQ(shownText(0, d::LATITUDE), angle(deg(45, 5)));
    EXPECT_EQ(shownText(0, d::LONGITUDE), angle(deg(8, 5)));
    EXPECT_EQ(t.platform.messageLines(), std::vector<std::string>{"The coordinate cannot be read: x"});
    // The short "8:6" is written out in full, and 100 feet become 30.48 metres, converted once
    // despite the two rounds.
    EXPECT_EQ(line(n), ";Velto TrigPt  045:06:00.0000  008:06:00.0000    30.48");
    EXPECT_FLOAT_EQ(p.trigPoints.altitude, 30.48f);

    t.platform.answer(DIALOG_EDIT_TRIG_POINT, {{d::HEIGHT, "7"}}, BUTTON_CANCEL);
    editTrigPoint(p, n);
    EXPECT_EQ(line(n), ";Velto TrigPt  045:06:00.0000  008:06:00.0000    30.48");

    t.platform.answer(DIALOG_EDIT_TRIG_POINT, {}, d::DELETE);
    editTrigPoint(p, n);
    // Deleting closes the gap: the count falls from 11 to 10 and the following line moves up.
    EXPECT_EQ(p.lines.lineCount, 10);
    EXPECT_EQ(line(n), "; after");

    editTrigPoint(p, 11);   // no such line: nothing is shown
    // The four are the refused round, the corrected one, the cancelled one and the deletion.
    EXPECT_EQ(t.platform.shownDialogs().size(), 4u);
}

TEST_F(TrigPointsTest, CollectingTakesThirteenColumnsAndAnUnreadableHeightIsThePreviousOne) {
    addLine(trigPointLine(deg(45, 1), deg(8, 2), "    x0.00"));   // first: 0.0
    addLine(trigPointLine(deg(45, 3), deg(8, 4), "   425.50"));
    addLine("; between");
    // Takes 425.50 from the point before it; the comment line between them does not break the
    // chain.
    addLine(trigPointLine(deg(45, 5), deg(8, 6), "  12a4.00"));   // the previous point's
    std::string fourteen = trigPointLine(deg(45, 7), deg(8, 8), "    -3.25");
    // Index 13 is column 14, just past the thirteen compared, so the line is still collected.
    fourteen[13] = 'X';
    addLine(fourteen);
    collectTrigPoints(p);
    ASSERT_EQ(p.trigPoints.count, 4);
    const TrigPoint* q = p.trigPoints.points.data();
    EXPECT_EQ(q[0].height, 0.0f);
    EXPECT_EQ(q[1].height, 425.5f);
    EXPECT_EQ(q[2].height, 425.5f);
    EXPECT_EQ(q[3].height, -3.25f);
    EXPECT_FLOAT_EQ(q[1].lat, static_cast<float>(deg(45, 3)));
    EXPECT_FLOAT_EQ(q[1].lon, static_cast<float>(deg(8, 4)));

    // Each collection starts again from 0.0.
    p.lines.lineCount = 9;
    // Without a fresh start this point would inherit the -3.25 that ended the first collection.
    addLine(trigPointLine(deg(45, 1), deg(8, 2), "      abc"));
    collectTrigPoints(p);
    ASSERT_EQ(p.trigPoints.count, 1);
    EXPECT_EQ(p.trigPoints.points[0].height, 0.0f);
    // An unreadable height is replaced silently, unlike a damaged position, which is reported.
    EXPECT_TRUE(t.platform.messageLines().empty());
}

TEST_F(TrigPointsTest, DamagedPositionsAreCountedInOneMessageLineWithoutABox) {
    for (int k = 0; k < 300; ++k) {
        std::string damaged = trigPointLine(deg(45, 1), deg(8, 2), "     1.00");
        damaged[16] = 'x';   // the latitude's degrees
        addLine(damaged);
    }
    collectTrigPoints(p);   // a box would fail the test: none is scripted
    // The damaged lines still take their places in the table; they are counted, not skipped.
    EXPECT_EQ(p.trigPoints.count, 300);
    EXPECT_EQ(t.platform.messageLines(),
              std::vector<std::string>{"300 lines hold a value that cannot be read; the first is line 10."});
}

TEST_F(TrigPointsTest, PointsPastTheTableAreLeftOutWithOneMessageLine) {
    // Five more than the table holds, yet a single message line covers them all.
    for (int k = 0; k < MAX_TRIG_POINTS + 5; ++k) addLine(trigPointLine(deg(45, 1), deg(8, 2), "     1.00"));
    collectTrigPoints(p);
    EXPECT_EQ(p.trigPoints.count, MAX_TRIG_POINTS);
    EXPECT_EQ(t.platform.messageLines(),
              std::vector<std::string>{"More than 10000 trigonometric points - the further ones are ignored"});
}

TEST_F(TrigPointsTest, TheMenuItemsRunTheCommands) {
    answerAltitude("2");
    t.platform.chooseMenu(menu::RAILWAY, railway_item::ALTITUDE_VALUE);
    EXPECT_FLOAT_EQ(p.trigPoints.altitude, 2.0f);
    // The press must wait in the queue before the menu item is chosen, because the command reads
    // the mouse as it runs. The altitude set through the menu above spares it the question.
    t.platform.queueMouse(press(400, 300));
    t.platform.chooseMenu(menu::RAILWAY, railway_item::TRIG_POINT);
    EXPECT_EQ(line(10), expectedPoint(400, 300, "     2.00"));
}

}  // namespace
}  // namespace quenda
