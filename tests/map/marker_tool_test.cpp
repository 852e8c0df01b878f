// Markers: the colour of new markers, putting one with the mouse, the marker dialog with its
// colour, inactive state, distance and delete, and the commands over all markers of one colour.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "map/markers.h"
#include "tools_fixture.h"

namespace quenda {
namespace {

// These are the numbers of the colour controls in the dialogs. The colour written to the marker
// line is the control number less 1083, so red is 2, green 3 and blue 4.
constexpr int GREEN = 1086;
constexpr int RED = 1085;
constexpr int BLUE = 1087;

class MarkerToolTest : public ToolTest {
protected:
    // Appends a marker line directly, without the mouse or a dialog, and returns its line number.
    // Lines count from 1, so the raised lineCount is the index of the new line.
    int addMarker(std::string_view lat, std::string_view lon, int colour) {
        SourceLine l(directive_text::MARKER);
        l.put(marker_columns::latitude, lat);
        l.put(marker_columns::longitude, lon);
        putIntField(l, marker_columns::colourWritten, colour);
        ++p.lines.lineCount;
        p.lines.line(p.lines.lineCount) = l;
        return p.lines.lineCount;
    }
    // The field is dereferenced without a check, so this may only be called for a line whose
    // colour can be read.
    int colourOf(int n) const { return static_cast<int>(*readIntField(p.lines.line(n), marker_columns::colourRead)); }
    // Gives a line a pixel position as if it had been drawn there, so that a later mouse click can
    // find it.
    void pickAt(int n, double x, double y) {
        p.picks.objectX[n] = x;
        p.picks.objectY[n] = y;
        p.picks.objectPlaced[n] = 1;
    }
};

// Colour 0 means that none has been chosen yet. Only then does the tool open the colour dialog,
// with nothing checked in it, and the choice is stored for the marks that follow.
TEST_F(MarkerToolTest, TheFirstMarkOfARunAsksItsColourAndWritesTheLine) {
    DialogAnswer green;
    green.flags = {{GREEN, true}};
    green.inspect = [](const Dialog& d) {
        for (int control : MARKER_COLOUR_CONTROLS) EXPECT_FALSE(getControlFlag(d, control)) << control;
    };
    t.platform.answer(DIALOG_MARKER_COLOUR, green);
    // The move before the click must not place the marker: the expected position is that of the
    // press at (500, 300).
    t.platform.queueMouse(move(300, 200));
    t.platform.queueMouse(press(500, 300));
    putMarkWithMouse(p);

    ASSERT_EQ(p.lines.lineCount, 10);
    const std::string expected = ";Velto Marker " + latAt(500, 300).str() + " " + lonAt(500, 300).str() + "  3";
    EXPECT_EQ(p.lines.line(10).view(), padRight(expected, LINE_WIDTH));
    EXPECT_EQ(colourOf(10), 3);
    EXPECT_EQ(p.mapOptions.currentMarkerColour, 3);
    EXPECT_EQ(redraws(), 1);
    EXPECT_FALSE(p.mouse.mouseToolBusy);

    // The colour is kept: the next mark asks nothing.
    t.platform.queueMouse(press(510, 310));
    putMarkWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, 11);
    // The list still holds the one dialog from the first mark, so the second one asked nothing.
    EXPECT_EQ(shown(), std::vector<int>{DIALOG_MARKER_COLOUR});
}

// Closing the dialog without a choice leaves the colour at 0 and drops the mark. With a colour
// set, only a plain left click counts: the right button, or Shift or Control held with the left
// one, ends the tool without a marker.
TEST_F(MarkerToolTest, NoColourChosenOrAnotherButtonWritesNoMarker) {
    t.platform.answer(DIALOG_MARKER_COLOUR, {}, BUTTON_OK);   // closed with no colour checked
    t.platform.queueMouse(press(500, 300));
    putMarkWithMouse(p);
    EXPECT_EQ(p.lines.lineCount, 9);
    EXPECT_EQ(p.mapOptions.currentMarkerColour, 0);

    p.mapOptions.currentMarkerColour = 2;
    for (MouseEvent click : {press(500, 300, KEY_STATE_RIGHT), press(500, 300, KEY_STATE_LEFT + KEY_STATE_SHIFT),
                             press(500, 300, KEY_STATE_LEFT + KEY_STATE_CONTROL)}) {
        t.platform.queueMouse(click);
        putMarkWithMouse(p);
    }
    EXPECT_EQ(p.lines.lineCount, 9);
    // One redraw for the run without a colour and one for each of the three other clicks: the tool
    // redraws even if it writes nothing.
    EXPECT_EQ(redraws(), 4);
}

TEST_F(MarkerToolTest, AFullBufferShowsBufferFullBeforeAskingTheColour) {
    fillTo(MAX_LINES);
    t.platform.answer(130, {}, BUTTON_OK);
    // No colour has been chosen at this point, so a later check for room would have shown the
    // colour dialog first.
    appendMarkerLine(p, " 045:05:00.0000", " 008:05:00.0000");
    EXPECT_EQ(shown(), std::vector<int>{130});
    EXPECT_EQ(p.lines.lineCount, MAX_LINES);
}

// Control 1088 belongs to colour 5 and has to be checked when the dialog opens. Cancel keeps that
// colour, but altitudeChosen is cleared all the same.
TEST_F(MarkerToolTest, ChoosingTheColourShowsTheCurrentOneAndAsksTheNextAltitude) {
    p.mapOptions.currentMarkerColour = 5;
    p.trigPoints.altitudeChosen = true;
    DialogAnswer keep;
    keep.button = BUTTON_CANCEL;
    keep.inspect = [](const Dialog& d) { EXPECT_TRUE(getControlFlag(d, 1088)); };
    t.platform.answer(DIALOG_MARKER_COLOUR, keep);
    chooseMarkerColour(p);
    EXPECT_EQ(p.mapOptions.currentMarkerColour, 5);
    EXPECT_FALSE(p.trigPoints.altitudeChosen);
}

// An inactive marker keeps its colour as the colour number plus ten, so red goes from 2 to 12. The
// dialog then checks the inactive control instead of the red one, a plain OK leaves 12 in place,
// and choosing red brings back 2.
TEST_F(MarkerToolTest, ARedMarkerBecomesInactiveAndRedAgain) {
    const int n = addMarker(" 045:05:00.0000", " 008:05:00.0000", 2);
    DialogAnswer inactive;
    inactive.flags = {{marker_control::INACTIVE, true}};
    inactive.inspect = [](const Dialog& d) {
        EXPECT_TRUE(getControlFlag(d, RED));
        EXPECT_EQ(getControlText(d, marker_control::LATITUDE), " 045:05:00.0000");
        EXPECT_EQ(getControlText(d, marker_control::LONGITUDE), " 008:05:00.0000");
    };
    t.platform.answer(DIALOG_MARKER_PROPERTIES, inactive);
    editMarker(p, n);
    EXPECT_EQ(colourOf(n), 12);

    DialogAnswer keep;
    keep.inspect = [](const Dialog& d) {
        EXPECT_TRUE(getControlFlag(d, marker_control::INACTIVE));
        EXPECT_FALSE(getControlFlag(d, RED));
    };
    t.platform.answer(DIALOG_MARKER_PROPERTIES, keep);
    editMarker(p, n);
    EXPECT_EQ(colourOf(n), 12);

    DialogAnswer red;
    red.flags = {{RED, true}};
    // The text fields are taken over together with the colour, so one OK can move a marker and
    // reactivate it.
    red.texts = {{marker_control::LATITUDE, " 045:06:00.0000"}};
    t.platform.answer(DIALOG_MARKER_PROPERTIES, red);
    editMarker(p, n);
    EXPECT_EQ(colourOf(n), 2);
    EXPECT_EQ(line(n), ";Velto Marker  045:06:00.0000  008:05:00.0000  2");
    EXPECT_EQ(redraws(), 0) << "the caller redraws";
}

TEST_F(MarkerToolTest, CancelChangesNothingDeleteRemovesTheLineAndAnUnreadableColourShowsNoDialog) {
    const int n = addMarker(" 045:05:00.0000", " 008:05:00.0000", 4);
    const SourceLine before = p.lines.line(n);
    // The dialog can be left by its own Cancel button or by the general one. Both must discard the
    // typed latitude, so the whole line is compared.
    for (int button : {marker_control::CANCEL, BUTTON_CANCEL}) {
        t.platform.answer(DIALOG_MARKER_PROPERTIES, {{marker_control::LATITUDE, "x"}}, button);
        editMarker(p, n);
        EXPECT_EQ(p.lines.line(n), before);
    }
    t.platform.answer(DIALOG_MARKER_PROPERTIES, {}, marker_control::DELETE);
    editMarker(p, n);
    EXPECT_EQ(p.lines.lineCount, 9);

    const int bad = addMarker(" 045:05:00.0000", " 008:05:00.0000", 4);
    // A letter in the colour field makes it unreadable. editMarker then returns before it shows
    // its dialog.
    p.lines.line(bad).column(48) = 'x';
    // Forgets the three dialogs shown above, so that the empty list below speaks for this call
    // alone.
    forget();
    editMarker(p, bad);
    EXPECT_TRUE(shown().empty());
}

// The direction is that from the first marker to the second, clockwise from north: a marker to the
// north gives 0 and one to the west 270. The distance of a marker to itself is 0.00 with direction
// 0.00.
TEST_F(MarkerToolTest, TheDistanceDialogShowsMetresAndTheDirectionFromTheFirst) {
    // 1000 m is 1000 x 1.0008 / 6370000 radians of latitude.
    const double north = 1000.0 * 1.0008 / 6370000.0;
    const double lat = 45.08 * TWO_PI_APPROX / 360.0;
    const double lon = 8.08 * TWO_PI_APPROX / 360.0;
    const int a = addMarker(formatAngleText(lat).view(), formatAngleText(lon).view(), 1);
    const int b = addMarker(formatAngleText(lat + north).view(), formatAngleText(lon).view(), 1);
    // The same angle is used westwards, where a radian covers less ground. The expected distance
    // is 1000 x cos(45.08 degrees) x 1.0008 / 0.9991, about 707.3 metres.
    const int c = addMarker(formatAngleText(lat).view(), formatAngleText(lon - north).view(), 1);
    struct Case {
        int to;
        std::string direction;
    } cases[] = {{b, "   0.00   "}, {c, " 270.00   "}, {a, "   0.00   "}};
    for (const Case& k : cases) {
        std::string distance, direction;
        DialogAnswer look;
        look.inspect = [&](const Dialog& d) {
            distance = getControlText(d, distance_control::DISTANCE);
            direction = getControlText(d, distance_control::DIRECTION);
        };
        t.platform.answer(DIALOG_DISTANCE, look);
        forget();
        showMarkerDistance(p, a, k.to);
        ASSERT_EQ(shown(), std::vector<int>{DIALOG_DISTANCE});
        EXPECT_EQ(t.platform.shownDialogs()[0].asShown.caption(), "Dialog");
        EXPECT_EQ(direction, k.direction);
        // The distance text is ten characters wide and ends in a blank. std::stod skips the
        // leading blanks and stops at the last one.
        ASSERT_EQ(distance.size(), 10u);
        EXPECT_EQ(distance[9], ' ');
        const double metres = std::stod(distance);
        if (k.to == a) EXPECT_EQ(distance, "     0.00 ");
        else EXPECT_NEAR(metres, k.to == b ? 1000.0 : 1000.0 * std::cos(lat) * 1.0008 / 0.9991, 0.1);
    }
}

// After the Distance button the tool waits for a click that picks the second object. At x 800
// nothing has been placed, 100 is the marker itself and 400 is a line of another kind, so these
// three end without a distance. Another marker at 200 and a trig point at 300 are accepted.
TEST_F(MarkerToolTest, TheDistanceButtonShowsTheDialogOnlyForAnotherMarkerOrTrigPoint) {
    const int a = addMarker(" 045:05:00.0000", " 008:05:00.0000", 1);
    const int b = addMarker(" 045:05:30.0000", " 008:05:00.0000", 1);
    ++p.lines.lineCount;
    p.lines.line(p.lines.lineCount).assign(";Velto TrigPt  045:05:00.0000  008:06:00.0000   345.00");
    const int trig = p.lines.lineCount;
    pickAt(a, 100, 100);
    pickAt(b, 200, 100);
    pickAt(trig, 300, 100);
    pickAt(3, 400, 100);   // a line that is no marker
    struct Case {
        int x;
        bool distance;
    } cases[] = {{800, false}, {100, false}, {400, false}, {200, true}, {300, true}};
    for (const Case& c : cases) {
        forget();
        t.platform.answer(DIALOG_MARKER_PROPERTIES, {}, marker_control::DISTANCE);
        // The answer is queued only where the dialog is expected.
        if (c.distance) t.platform.answer(DIALOG_DISTANCE, {}, BUTTON_OK);
        t.platform.queueMouse(press(c.x, 100));
        editMarker(p, a);
        EXPECT_EQ(shown().size(), c.distance ? 2u : 1u) << c.x;
    }
}

TEST_F(MarkerToolTest, RemovingOneColourLeavesInactiveAndOtherMarkersAndRenumbersEndpoints) {
    addMarker(" 045:05:00.0000", " 008:05:00.0000", 4);
    const int inactive = addMarker(" 045:05:01.0000", " 008:05:00.0000", 14);
    addMarker(" 045:05:02.0000", " 008:05:00.0000", 4);
    addMarker(" 045:05:03.0000", " 008:05:00.0000", 4);
    const int other = addMarker(" 045:05:04.0000", " 008:05:00.0000", 2);
    EndpointLineValues ep;
    ep.lat.assign(" 045:05:00.0000");
    ep.lon.assign(" 008:05:00.0000");
    ep.attachedObjectLine = p.lines.lineCount + 3;   // the Macro line below the last marker
    ++p.lines.lineCount;
    p.lines.line(p.lines.lineCount) = formatEndpointLine(ep);
    const int macro = addMarker(" 045:05:05.0000", " 008:05:00.0000", 4) + 1;
    ++p.lines.lineCount;
    p.lines.line(macro).assign("Macro( ..\\Rails\\x.api");
    (void)inactive;
    (void)other;

    p.mapOptions.currentMarkerColour = 4;
    removeMarkersOfColour(p);
    EXPECT_EQ(p.lines.lineCount, 9 + 4);
    EXPECT_EQ(colourOf(10), 14);
    EXPECT_EQ(colourOf(11), 2);
    // The four removed lines all stood above the Macro line, so the reference has to drop from 17
    // to 13 to stay on the same object.
    EXPECT_EQ(readEndpointLine(p.lines.line(12))->attachedObjectLine, 13);
    EXPECT_EQ(line(13), "Macro( ..\\Rails\\x.api");
    EXPECT_EQ(redraws(), 1);
}

// Inactive colour 14 belongs to colour 4 and turns into it. The 12 is an inactive red marker and
// stays as it is while blue is the current colour.
TEST_F(MarkerToolTest, ReactivatingTurnsTheInactiveMarkersOfTheColourActive) {
    const int a = addMarker(" 045:05:00.0000", " 008:05:00.0000", 14);
    const int b = addMarker(" 045:05:01.0000", " 008:05:00.0000", 12);
    const int c = addMarker(" 045:05:02.0000", " 008:05:00.0000", 14);
    p.mapOptions.currentMarkerColour = 4;
    reactivateMarkers(p);
    EXPECT_EQ(colourOf(a), 4);
    EXPECT_EQ(colourOf(b), 12);
    EXPECT_EQ(colourOf(c), 4);
    EXPECT_EQ(redraws(), 1);
}

// Both commands walk down from the top and stop at the first colour they cannot read. What was
// changed before it stays changed, nothing below it is touched, and the redraw at the end is
// skipped.
TEST_F(MarkerToolTest, AnUnreadableColourStopsBothCommandsWhereItStandsWithoutARedraw) {
    const int a = addMarker(" 045:05:00.0000", " 008:05:00.0000", 14);
    const int bad = addMarker(" 045:05:01.0000", " 008:05:00.0000", 4);
    p.lines.line(bad).column(47) = '?';
    const int c = addMarker(" 045:05:02.0000", " 008:05:00.0000", 14);
    p.mapOptions.currentMarkerColour = 4;
    reactivateMarkers(p);
    EXPECT_EQ(colourOf(a), 4);
    EXPECT_EQ(colourOf(c), 14);
    const int before = p.lines.lineCount;
    // The first marker now has colour 4 from the call above, so it is the one removed.
    removeMarkersOfColour(p);
    EXPECT_EQ(p.lines.lineCount, before - 1) << "the marker before the unreadable one is removed";
    EXPECT_EQ(redraws(), 0);
}

// With no colour chosen the current colour is 0. A blank field also reads 0, and 10 would be the
// inactive form of 0, so both lines would match if the commands did not first check for a chosen
// colour.
TEST_F(MarkerToolTest, WithNoColourChosenNothingIsRemovedOrReactivated) {
    SourceLine blank(directive_text::MARKER);   // a colour field of blanks reads 0
    ++p.lines.lineCount;
    p.lines.line(p.lines.lineCount) = blank;
    const int ten = addMarker(" 045:05:01.0000", " 008:05:00.0000", 10);
    removeMarkersOfColour(p);
    reactivateMarkers(p);
    EXPECT_EQ(p.lines.lineCount, ten);
    EXPECT_EQ(colourOf(ten), 10);
}

// The commands share the current colour: the choice of blue is used by the next mark without
// another question, and the same colour then selects which markers are reactivated.
TEST_F(MarkerToolTest, TheMenuItemsRunTheMarkerCommands) {
    p.mapOptions.currentMarkerColour = 4;
    addMarker(" 045:05:00.0000", " 008:05:00.0000", 4);
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::REMOVE_MARKS);
    EXPECT_EQ(p.lines.lineCount, 9);
    t.platform.answer(DIALOG_MARKER_COLOUR, checking(BLUE));
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::MARKER_COLOUR);
    t.platform.queueMouse(press(500, 300));
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::PUT_MARK);
    EXPECT_EQ(p.lines.lineCount, 10);
    // Writing 14 into the colour field makes the new blue marker inactive without going through
    // its dialog.
    p.lines.line(10).put(marker_columns::colourRead, "14");
    t.platform.chooseMenu(menu::MAP_COMMANDS, map_item::REACTIVATE_MARKS);
    EXPECT_EQ(colourOf(10), 4);
}

}  // namespace
}  // namespace quenda
