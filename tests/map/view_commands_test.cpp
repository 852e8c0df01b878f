// The view commands, their menu items and buttons, the map options dialog, and the view keys.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "app/main_routine.h"
#include "app/menus.h"
#include "document/rail_line_buffer.h"
#include "document/railway_options.h"
#include "frame_fixture.h"
#include "map/map_options.h"
#include "map/map_redraw.h"
#include "map/view_commands.h"

namespace quenda {
namespace {

// The map options dialog closed with `button` after checking `control`.
DialogAnswer optionsAnswer(int button, int control) {
    DialogAnswer answer;
    answer.button = button;
    // Names a single control, so whatever else an options test expects must come from the state
    // the dialog was opened with.
    answer.flags = {{control, true}};
    return answer;
}

// Each test starts with a railway loaded, the menus enabled and the redraw count at zero. The
// helpers read the menu item and the button of a zoom command separately, because the commands set
// both and they can differ, as after resetScale.
class ViewTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        railway();
        enableMenusWithRailway(p);
        // Comes last so that redraws caused by the setup itself are not counted by redraws() in a
        // test.
        forget();
    }
    int zoomOutItem() const { return state(menu::MAP_COMMANDS, map_item::ZOOM_OUT); }
    int zoomOutButton() const { return state(menu::BUTTON_ZOOM_OUT, 0); }
    // Folds the two zoom-in items into one value. If their states differ the result is -2, which
    // equals neither MENU_GREY nor MENU_ENABLED, so a test expecting either one fails.
    int zoomInItems() const {
        const int a = state(menu::MAP_COMMANDS, map_item::ZOOM_IN);
        return a == state(menu::MAP_COMMANDS, map_item::ZOOM_IN_TO_MOUSE) ? a : -2;
    }
    int zoomInButton() const { return state(menu::BUTTON_ZOOM_IN, 0); }
    // Greys both places by hand, so that finding them enabled afterwards proves that the command
    // under test did it.
    void setZoomOutGrey() {
        p.platform.setMenuItemState(menu::MAP_COMMANDS, map_item::ZOOM_OUT, MENU_GREY);
        p.platform.setMenuItemState(menu::BUTTON_ZOOM_OUT, 0, MENU_GREY);
    }

    // The geographic point under a pixel, as the view stands.
    GeoPoint under(double x, double y) const { return *pixelToGeo(p.transform, x, y); }
    // The commands recompute the pans in floating point, so the points are compared with a
    // tolerance of 1e-12 instead of exactly.
    void expectSamePoint(GeoPoint a, GeoPoint b, const std::string& what) const {
        EXPECT_NEAR(a.lat, b.lat, 1e-12) << what;
        EXPECT_NEAR(a.lon, b.lon, 1e-12) << what;
    }
};

// Halving from 1 gives exact binary fractions, so the zooms can be compared with EXPECT_EQ. Zoom
// out stays enabled at 0.125 and turns grey on the step that reaches 0.0625.
TEST_F(ViewTest, FourZoomOutsReachTheSmallestZoomAndGreyZoomOut) {
    const double expected[] = {0.5, 0.25, 0.125, 0.0625};
    for (int step = 0; step < 4; ++step) {
        zoomOut(p);
        EXPECT_EQ(p.transform.zoom, expected[step]);
        const int greyAfter = step == 3 ? MENU_GREY : MENU_ENABLED;
        EXPECT_EQ(zoomOutItem(), greyAfter) << "step " << step + 1;
        EXPECT_EQ(zoomOutButton(), greyAfter) << "step " << step + 1;
        EXPECT_EQ(zoomInItems(), MENU_ENABLED);
        EXPECT_EQ(zoomInButton(), MENU_ENABLED);
    }
    // Clears the count of the four steps above, so that the single redraw expected below belongs
    // to the fifth call.
    forget();
    const double panX = p.transform.panX;
    zoomOut(p);
    EXPECT_EQ(p.transform.zoom, 0.0625);
    EXPECT_EQ(p.transform.panX, panX);
    EXPECT_EQ(redraws(), 1) << "a fifth step changes nothing but redraws";
}

// To hold the centre, the pan must become half the old pan minus a quarter of the view size: a
// panX of 120 becomes 60 - viewMaxX / 4. The uneven starting pans catch a command that only halves
// the pan or only shifts it.
TEST_F(ViewTest, ZoomingOutKeepsTheWindowCentre) {
    p.transform.panX = 120;
    p.transform.panY = -80;
    refreshMap(p);
    const double cx = p.transform.viewMaxX * 0.5, cy = p.transform.viewMaxY * 0.5;
    const GeoPoint before = under(cx, cy);
    zoomOut(p);
    expectSamePoint(under(cx, cy), before, "window centre");
}

// The zoom is limited by its value before the step: 256 is below 400 and may still double to 512,
// but 512 is above and may not. That is why zoom in turns grey on the ninth step and not on the
// eighth.
TEST_F(ViewTest, NineZoomInsReach512AndGreyZoomInThenFurtherZoomsDoNothing) {
    for (int step = 1; step <= 9; ++step) {
        zoomInAtCentre(p);
        EXPECT_EQ(p.transform.zoom, std::pow(2.0, step));
        const int expected = step == 9 ? MENU_GREY : MENU_ENABLED;
        EXPECT_EQ(zoomInItems(), expected) << step;
        EXPECT_EQ(zoomInButton(), expected) << step;
        EXPECT_EQ(zoomOutItem(), MENU_ENABLED);
        EXPECT_EQ(zoomOutButton(), MENU_ENABLED);
    }
    forget();
    zoomInAtCentre(p);
    // No dialog answer is queued here: the zoom is checked before the region is asked for.
    zoomInToRegion(p);   // no dialog is shown
    EXPECT_EQ(p.transform.zoom, 512.0);
    EXPECT_EQ(redraws(), 0);
    EXPECT_TRUE(t.platform.shownDialogs().empty());
}

// Pins down the edge of the limit. The centre zoom doubles only below 400, while the region and
// mouse zooms still accept 400 itself. Even when it does not double, the centre zoom enables zoom
// out and redraws, unlike at 512, where it does nothing.
TEST_F(ViewTest, AZoomOfExactly400IsNotDoubledAtTheCentreButByARegionOrTheMouse) {
    p.transform.zoom = 400.0;
    setZoomOutGrey();
    zoomInAtCentre(p);
    EXPECT_EQ(p.transform.zoom, 400.0);
    EXPECT_EQ(zoomOutItem(), MENU_ENABLED);
    EXPECT_EQ(redraws(), 1);

    t.platform.answer(DIALOG_ZOOM_WINDOW, {}, zoom_region::CENTRE);
    zoomInToRegion(p);
    EXPECT_EQ(p.transform.zoom, 800.0);
    EXPECT_EQ(zoomInItems(), MENU_GREY);
    EXPECT_EQ(zoomInButton(), MENU_GREY);

    // The region zoom left 800, which is past the limit, so the zoom is put back to 400 before the
    // mouse zoom is tried.
    p.transform.zoom = 400.0;
    enableMenusWithRailway(p);
    t.platform.queueMouse(press(100, 100));
    zoomInAtMouse(p);
    EXPECT_EQ(p.transform.zoom, 800.0);
    EXPECT_EQ(zoomInItems(), MENU_GREY);
}

// With (x, y) as the pixel to keep, doubling the zoom must give panX = 2 * panX + x and panY = 2 *
// panY + (viewMaxY - y), as panY counts upwards while pixels count downwards. For EAST that is 70
// + w and -280 + h / 2.
TEST_F(ViewTest, EveryRegionButtonKeepsItsPixelsPoint) {
    const double w = p.transform.viewMaxX, h = p.transform.viewMaxY;
    struct Case {
        int button;
        double x, y;   // the pixel that keeps its point
    } cases[] = {
        {zoom_region::CENTRE, w / 2, h / 2}, {zoom_region::NORTH_WEST, 0, 0},
        {zoom_region::NORTH_EAST, w, 0},     {zoom_region::SOUTH_WEST, 0, h},
        {zoom_region::SOUTH_EAST, w, h},     {zoom_region::NORTH, w / 2, 0},
        {zoom_region::SOUTH, w / 2, h},      {zoom_region::EAST, w, h / 2},
        {zoom_region::WEST, 0, h / 2},
    };
    for (const Case& c : cases) {
        // Every case starts from the same view, since the command changes the zoom and both pans.
        p.transform.zoom = 2.0;
        p.transform.panX = 35;
        p.transform.panY = -140;
        refreshMap(p);
        const GeoPoint before = under(c.x, c.y);
        t.platform.answer(DIALOG_ZOOM_WINDOW, {}, c.button);
        zoomInToRegion(p);
        EXPECT_EQ(p.transform.zoom, 4.0);
        expectSamePoint(under(c.x, c.y), before, "button " + std::to_string(c.button));
    }
}

// The view sizes are fixed so that the results are plain numbers: panX is 2 * 100 + 0 = 200 and
// panY is 2 * -50 + 599 = 499. The maxima are the last pixel indices, so 599 is added and not 600.
TEST_F(ViewTest, NorthWestDoublesTheOffsetsAndAddsTheHeight) {
    p.transform.viewMaxX = 799;
    p.transform.viewMaxY = 599;
    p.transform.windowMaxX = 799;
    p.transform.windowMaxY = 599;
    p.transform.panX = 100;
    p.transform.panY = -50;
    t.platform.answer(DIALOG_ZOOM_WINDOW, {}, zoom_region::NORTH_WEST);
    zoomInToRegion(p);
    EXPECT_EQ(p.transform.panX, 200.0);
    EXPECT_EQ(p.transform.panY, 499.0);
}

// Cancelling leaves the zoom and the pans alone, yet the command still runs its closing steps: it
// enables zoom out and redraws once.
TEST_F(ViewTest, TheZoomWindowClosedWithoutARegionChangesNothingButEnablesZoomOut) {
    p.transform.panX = 10;
    setZoomOutGrey();
    t.platform.answer(DIALOG_ZOOM_WINDOW, {}, BUTTON_CANCEL);
    zoomInToRegion(p);
    EXPECT_EQ(p.transform.zoom, 1.0);
    EXPECT_EQ(p.transform.panX, 10.0);
    EXPECT_EQ(zoomOutItem(), MENU_ENABLED);
    EXPECT_EQ(zoomOutButton(), MENU_ENABLED);
    EXPECT_EQ(redraws(), 1);
}

TEST_F(ViewTest, TheMouseZoomKeepsTheClickedPointUnderThePointer) {
    p.transform.panX = -60;
    p.transform.panY = 25;
    refreshMap(p);
    const GeoPoint before = under(250, 610);
    // A movement comes first to show that the wait passes over it. If it were taken as the click,
    // the point under (10, 10) would be kept instead.
    t.platform.queueMouse(move(10, 10));
    t.platform.queueMouse(press(250, 610, map_click::RIGHT));   // any button ends the wait
    zoomInAtMouse(p);
    EXPECT_EQ(p.transform.zoom, 2.0);
    expectSamePoint(under(250, 610), before, "clicked pixel");
    // The tool has to end completely: its busy flag is cleared and the railway menu is usable
    // again.
    EXPECT_FALSE(p.mouse.mouseToolBusy);
    EXPECT_EQ(state(menu::RAILWAY, 0), MENU_ENABLED);
}

// 512 is above the limit of 400, so the click changes nothing, but the tool must still clear its
// busy flag and leave a mouse handler installed.
TEST_F(ViewTest, TheMouseZoomAbove400EndsItsToolWithoutARedraw) {
    p.transform.zoom = 512.0;
    t.platform.queueMouse(press(250, 300));
    zoomInAtMouse(p);
    EXPECT_EQ(p.transform.zoom, 512.0);
    EXPECT_EQ(redraws(), 0);
    EXPECT_FALSE(p.mouse.mouseToolBusy);
    EXPECT_TRUE(t.platform.hasMouseHandler());
}

TEST_F(ViewTest, ScaleOneEnablesTheZoomItemsButNotThePlusButton) {
    // Nine steps reach 512 and grey the zoom-in items and the button, which gives resetScale
    // something to undo. It enables the items again, while the button keeps the grey state from
    // the ninth step.
    for (int step = 0; step < 9; ++step) zoomInAtCentre(p);
    p.transform.panX = 5000;
    resetScale(p);
    EXPECT_EQ(p.transform.zoom, 1.0);
    EXPECT_EQ(p.transform.panX, 0.0);
    EXPECT_EQ(p.transform.panY, 0.0);
    EXPECT_EQ(zoomInItems(), MENU_ENABLED);
    EXPECT_EQ(zoomOutItem(), MENU_ENABLED);
    EXPECT_EQ(zoomInButton(), MENU_GREY);
}

// The pans start at 7 and -3 to show that a command adds to the pan and does not set it. Up is a
// positive panY, and the diagonals move by 200 on both axes, not by 200 along the diagonal.
TEST_F(ViewTest, PansMoveByTwoHundredPixels) {
    struct Case {
        void (*command)(Program&);
        double dx, dy;
    } cases[] = {{panLeft, -200, 0},     {panRight, 200, 0},     {panUp, 0, 200},
                 {panDown, 0, -200},     {panUpRight, 200, 200}, {panUpLeft, -200, 200},
                 {panDownRight, 200, -200}, {panDownLeft, -200, -200}};
    for (const Case& c : cases) {
        p.transform.panX = 7;
        p.transform.panY = -3;
        forget();
        c.command(p);
        EXPECT_EQ(p.transform.panX, 7 + c.dx);
        EXPECT_EQ(p.transform.panY, -3 + c.dy);
        EXPECT_EQ(redraws(), 1);
    }
}

// Each pan is held within -PAN_LIMIT to PAN_LIMIT on its own. In panUpRight, panX would reach
// PAN_LIMIT + 150 and is cut, while panY still moves its full 200, from -PAN_LIMIT + 50 to
// -PAN_LIMIT + 250.
TEST_F(ViewTest, PansAndZoomsStopWhereTheSavedViewLineStillHoldsThePans) {
    p.transform.panX = PAN_LIMIT - 50;
    p.transform.panY = -PAN_LIMIT + 50;
    panUpRight(p);
    EXPECT_EQ(p.transform.panX, PAN_LIMIT);
    EXPECT_EQ(p.transform.panY, -PAN_LIMIT + 250);
    // This brings panY back to -PAN_LIMIT + 50, so the next pan down would pass the lower bound by
    // 150 and is cut there.
    panDownLeft(p);
    panDown(p);
    EXPECT_EQ(p.transform.panY, -PAN_LIMIT);
    p.transform.zoom = 100;
    p.transform.panX = 600000;
    p.transform.panY = -600000;
    zoomInAtCentre(p);   // doubling the pans would pass the bound
    EXPECT_EQ(p.transform.panX, PAN_LIMIT);
    EXPECT_EQ(p.transform.panY, -PAN_LIMIT);
    // formatFixed fills a field with asterisks when the value does not fit. The negative bound is
    // the tighter case, as its sign takes a column too.
    for (double pan : {p.transform.panX, p.transform.panY})
        EXPECT_EQ(formatFixed(pan, window_columns::panX.width(), window_columns::PAN_DECIMALS).find('*'),
                  std::string::npos);
}

// Halving or doubling 0 gives 0 again, and NaN stays NaN, so a plain step could not leave such a
// zoom. The commands step as if from 1 instead: zooming out gives 0.5 and zooming in gives 2.
TEST_F(ViewTest, ARestoredZoomThatCannotBeDrawnRecoversInEveryZoomCommand) {
    struct Case {
        double zoom;
        void (*command)(Program&);
        double after;
    } cases[] = {{0.0, zoomOut, 0.5},
                 {-2.0, zoomOut, 0.5},
                 {0.0, zoomInAtCentre, 2.0},
                 {std::numeric_limits<double>::quiet_NaN(), zoomInAtCentre, 2.0}};
    for (const Case& c : cases) {
        p.transform.zoom = c.zoom;
        c.command(p);
        EXPECT_EQ(p.transform.zoom, c.after) << c.zoom;
        EXPECT_EQ(zoomOutItem(), MENU_ENABLED) << c.zoom;
        EXPECT_EQ(zoomInItems(), MENU_ENABLED) << c.zoom;
    }
    // The region zoom is tried outside the table because it needs a dialog answer queued before it
    // runs.
    p.transform.zoom = 0.0;
    t.platform.answer(DIALOG_ZOOM_WINDOW, {}, zoom_region::SOUTH_WEST);
    zoomInToRegion(p);
    EXPECT_EQ(p.transform.zoom, 2.0);
}

TEST_F(ViewTest, TheViewKeysRunTheViewCommands) {
    struct Case {
        int key;
        double panX, panY, zoom;
    } cases[] = {{'<', -200, 0, 1},  {'>', 200, 0, 1}, {'h', 0, 200, 1}, {'u', 0, 200, 1},
                 {'t', 0, -200, 1},  {'d', 0, -200, 1}, {'1', 0, 0, 1},
                 {'-', -p.transform.viewMaxX * 0.25, -p.transform.viewMaxY * 0.25, 0.5},
                 {'+', p.transform.viewMaxX * 0.5, p.transform.viewMaxY * 0.5, 2}};
    for (const Case& c : cases) {
        p.transform.panX = 0;
        p.transform.panY = 0;
        // The key '1' starts from 8, since from 1 its return to scale one could not be seen. The
        // pans start at 0, so '-' and '+' show only the shift that keeps the centre: minus a
        // quarter and plus half of the view size.
        p.transform.zoom = c.key == '1' ? 8.0 : 1.0;
        handleKey(p, c.key);
        EXPECT_EQ(p.transform.panX, c.panX) << static_cast<char>(c.key);
        EXPECT_EQ(p.transform.panY, c.panY) << static_cast<char>(c.key);
        EXPECT_EQ(p.transform.zoom, c.zoom) << static_cast<char>(c.key);
    }
}

TEST_F(ViewTest, MapOptionsShowTheOptionsAndStoreWhatOKReturns) {
    MapOptions& o = p.mapOptions;
    o.scaleBarMetres = 100;
    // Marker colours map to control ids by a fixed offset of 1108: index 3 is control 1111, and
    // index 7 is control 1115 below.
    o.showMarkerColour[3] = true;
    o.showTrigPoints = false;
    DialogAnswer answer;
    // Checks the dialog as it was filled from the options, before the flags of this answer take
    // effect.
    answer.inspect = [](const Dialog& d) {
        EXPECT_FALSE(getControlFlag(d, map_options_control::NO_SCALE_BAR));
        EXPECT_TRUE(getControlFlag(d, map_options_control::SCALE_BAR_100_M));
        EXPECT_FALSE(getControlFlag(d, map_options_control::SCALE_BAR_1_KM));
        EXPECT_TRUE(getControlFlag(d, 1111)) << "green markers";
        EXPECT_FALSE(getControlFlag(d, 1110));
        EXPECT_FALSE(getControlFlag(d, map_options_control::TRIG_POINTS));
        EXPECT_TRUE(getControlFlag(d, map_options_control::ALL_MARKERS));
        EXPECT_FALSE(getControlFlag(d, map_options_control::DEGREE_GRID)) << "the fixture draws no grid";
        EXPECT_FALSE(getControlFlag(d, map_options_control::TEN_SECOND_GRID));
    };
    answer.flags = {{map_options_control::NO_SCALE_BAR, true},
                    {map_options_control::DEGREE_GRID, true},
                    {map_options_control::SECOND_GRID, true},
                    {map_options_control::ALL_MARKERS, false},
                    {1111, false},
                    {1115, true},
                    {map_options_control::TRIG_POINTS, true}};
    t.platform.answer(DIALOG_MAP_OPTIONS, answer);
    editMapOptions(p);
    EXPECT_EQ(o.scaleBarMetres, 0);
    EXPECT_TRUE(o.showDegreeGrid);
    EXPECT_FALSE(o.showTenMinuteGrid);
    EXPECT_TRUE(o.showSecondGrid);
    EXPECT_FALSE(o.showAllMarkers);
    EXPECT_FALSE(o.showMarkerColour[3]);
    EXPECT_TRUE(o.showMarkerColour[7]);
    EXPECT_TRUE(o.showTrigPoints);
    EXPECT_EQ(redraws(), 1);

    // The options now hold 0 from the first round, so choosing 1 km must replace the choice of no
    // scale bar.
    t.platform.answer(DIALOG_MAP_OPTIONS, optionsAnswer(BUTTON_OK, map_options_control::SCALE_BAR_1_KM));
    editMapOptions(p);
    EXPECT_EQ(o.scaleBarMetres, 1000);
}

// 250 matches none of the three choices. Confirming the dialog does not preserve such a value: it
// is replaced by 1000 even though the user touched nothing.
TEST_F(ViewTest, MapOptionsWithAnUnknownScaleBarCheckNoRadioButton) {
    p.mapOptions.scaleBarMetres = 250;
    DialogAnswer answer;
    answer.inspect = [](const Dialog& d) {
        for (int id : {map_options_control::NO_SCALE_BAR, map_options_control::SCALE_BAR_100_M,
                       map_options_control::SCALE_BAR_1_KM})
            EXPECT_FALSE(getControlFlag(d, id)) << id;
    };
    t.platform.answer(DIALOG_MAP_OPTIONS, answer);
    editMapOptions(p);
    EXPECT_EQ(p.mapOptions.scaleBarMetres, 1000) << "no radio button checked reads as 1 km";
}

// The two halves separate storing from redrawing: Cancel does neither, while OK with a line count
// of 7 stores the grid option and still leaves the redraw count at 0.
TEST_F(ViewTest, MapOptionsCancelledStoreNothingAndWithSevenLinesDoNotRedraw) {
    t.platform.answer(DIALOG_MAP_OPTIONS, optionsAnswer(BUTTON_CANCEL, map_options_control::SECOND_GRID));
    editMapOptions(p);
    EXPECT_FALSE(p.mapOptions.showSecondGrid);
    EXPECT_EQ(redraws(), 0);

    p.lines.lineCount = 7;
    t.platform.answer(DIALOG_MAP_OPTIONS, optionsAnswer(BUTTON_OK, map_options_control::SECOND_GRID));
    editMapOptions(p);
    EXPECT_TRUE(p.mapOptions.showSecondGrid);
    EXPECT_EQ(redraws(), 0);
}

TEST_F(ViewTest, TheClickedCoordinatesAreShownAsAngleTexts) {
    // Taken before the command runs, and captured by value, so the dialog is checked against the
    // point under the pixel that is clicked below.
    const GeoPoint g = under(300, 200);
    DialogAnswer answer;
    answer.inspect = [g](const Dialog& d) {
        EXPECT_EQ(getControlText(d, coordinates_control::LONGITUDE), formatAngleText(g.lon).str());
        EXPECT_EQ(getControlText(d, coordinates_control::LATITUDE), formatAngleText(g.lat).str());
    };
    t.platform.answer(DIALOG_COORDINATES, answer);
    t.platform.queueMouse(press(300, 200));
    showClickedCoordinates(p);
    EXPECT_FALSE(p.mouse.mouseToolBusy);
}

}  // namespace
}  // namespace quenda
