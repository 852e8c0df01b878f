// The real frame offscreen, with the mouse as a hand moves it: every click of a tool is a press,
// a move or two of a pixel with the button still held and the release. Each tool takes one point
// for such a click, where the button went down; moves only move the pointer.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "document/angle_text.h"
#include "document/line_edits.h"
#include "map/area_blocks.h"
#include "map/background_bitmap.h"
#include "map/elevation_areas.h"
#include "map/flatten_areas.h"
#include "map/ground_polygons.h"
#include "map/map_redraw.h"
#include "map/map_transform.h"
#include "map/markers.h"
#include "map/picking.h"
#include "map/renderer.h"
#include "map/roads.h"
#include "map/view_commands.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_support.h"
#include "support/bmp_file.h"
#include "support/working_folder.h"
#include "terrain/trig_points.h"
#include "track/endpoint_table.h"

namespace quenda {
namespace {

class MouseHandTest : public QtRailwayTest {
protected:
    void SetUp() override {
        QtRailwayTest::SetUp();
        // The dialogs that ask once a run have been answered before.
        Program& p = *program;
        p.mapOptions.currentMarkerColour = 2;
        p.trigPoints.altitudeChosen = true;
        p.trigPoints.altitude = 250.0f;
        p.areaTools.road.colourButton = road_colour_control::BLUE;
        p.areaTools.road.widthButton = road_width_control::FIRST;
        p.areaTools.polyRoad = p.areaTools.road;
    }

    // Runs the tool while the hand makes its gestures; every dialog gets its OK.
    void runTool(void (*tool)(Program&), std::vector<HandStep> steps) {
        MouseHand hand(platform, map, std::move(steps));
        DialogAnswerer answers;
        tool(*program);
        processEventsUntil([&] { return hand.done() || hand.gaveUp(); });
        EXPECT_FALSE(hand.gaveUp()) << "a press found no tool waiting for it";
        EXPECT_FALSE(program->mouse.mouseToolBusy);
    }

    std::string latLon(QPoint pixel) const {
        return formatAngleText(at(pixel).lat).str() + " " + formatAngleText(at(pixel).lon).str();
    }
    std::vector<int> linesBeginning(std::string_view lead) const {
        std::vector<int> found;
        for (int n = 1; n <= program->lines.lineCount; ++n)
            if (program->lines.line(n).startsWith(lead)) found.push_back(n);
        return found;
    }
    // The text of an area block's reference point: the mean of its points.
    std::string centreOf(const std::vector<QPoint>& points) const {
        double lat = 0.0, lon = 0.0;
        for (const QPoint& k : points) {
            lat += at(k).lat;
            lon += at(k).lon;
        }
        lat /= static_cast<double>(points.size());
        lon /= static_cast<double>(points.size());
        return formatAngleText(lat).str() + " " + formatAngleText(lon).str();
    }
};

TEST_F(MouseHandTest, TheRoadRunsFromPressToPress) {
    const QPoint start(300, 300), end(520, 360);
    runTool(drawRoadOrRiverWithMouse,
            gestures({{pointerMove(start - QPoint(10, 0))}, jitteryClick(start), {pointerMove(start + QPoint(40, 10))},
                      jitteryClick(end)}));
    ASSERT_EQ(program->lines.lineCount, 9 + STRAIGHT_ROAD_LINES);
    EXPECT_EQ(line(10), "Area( b " + centreOf({start, end}) + " 10 )");
}

TEST_F(MouseHandTest, APolyRoadAndTheAreasTakeOnePointAClick) {
    const std::vector<QPoint> corners = {{300, 200}, {600, 220}, {620, 480}, {320, 460}};
    auto outline = [&] {
        std::vector<HandStep> steps;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            const bool last = k + 1 == corners.size();
            for (const HandStep& s : jitteryClick(corners[k], last ? Qt::RightButton : Qt::LeftButton))
                steps.push_back(s);
        }
        return steps;
    };
    struct Case {
        const char* tool;
        void (*run)(Program&);
        std::string_view pointLead;   // the lines that hold one point each
        int pointLines;
    } cases[] = {
        {"poly road", drawPolyRoadWithMouse, "Road", 4},
        {"ground polygon", drawPolygonWithMouse, "DrawToPt(", 4},
        {"elevation area", drawElevationAreaWithMouse, "  0", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool);
        headerOnlyRailway(*program);
        refreshMap(*program);
        runTool(c.run, outline());
        ASSERT_GT(program->lines.lineCount, 9);
        // Four points and no more.
        EXPECT_EQ(static_cast<int>(linesBeginning(c.pointLead).size()), c.pointLines);
    }
}

// Corners clicked in quick succession: Qt reports the second press of each pair as a double
// click, which no tool asks for; it is still a press and sets its corner.
TEST_F(MouseHandTest, AQuickSecondClickSetsItsPointToo) {
    const std::vector<QPoint> corners = {{300, 200}, {303, 202}, {620, 480}, {623, 482}};
    std::vector<HandStep> steps = gestures({jitteryClick(corners[0]), quickSecondClick(corners[1]),
                                            jitteryClick(corners[2]), quickSecondClick(corners[3]),
                                            jitteryClick({100, 100}, Qt::RightButton)});
    runTool(drawPolygonWithMouse, steps);
    // The four corners and the point of the right click that ends the polygon.
    EXPECT_EQ(linesBeginning("DrawToPt(").size(), 5u);

    // The bitmap mode: a double click sets two marks.
    Program& p = *program;
    headerOnlyRailway(p);
    p.trigPoints.altitudeChosen = false;
    folder.write("scan.bmp", makeBmp(200, -150, [](int, int) { return 0x808080u; }));
    appendLine(p, ";Velto Bitmap  045:10:00 045:00:00 008:00:00 008:10:00    0    0scan.bmp");
    const int before = p.lines.lineCount;
    MouseHand hand(platform, map,
                   gestures({jitteryClick({50, 40}), quickSecondClick({50, 40}), jitteryClick({60, 60}, Qt::RightButton)}));
    DialogAnswerer answers;
    loadBackgroundBitmap(p);
    processEventsUntil([&] { return hand.done() || hand.gaveUp(); });
    EXPECT_FALSE(hand.gaveUp());
    EXPECT_EQ(p.lines.lineCount, before + 2);
}

TEST_F(MouseHandTest, AFlattenAreaHasTheFourCornersClicked) {
    const std::vector<QPoint> corners = {{200, 150}, {700, 160}, {720, 560}, {210, 540}};
    std::vector<HandStep> steps;
    for (const QPoint& k : corners)
        for (const HandStep& s : jitteryClick(k)) steps.push_back(s);
    runTool(createFlattenArea, steps);
    const std::vector<int> flatten = linesBeginning(";Velto flatten=");
    ASSERT_EQ(flatten.size(), 1u);
    // Corners minutes apart: four different corners, none of them a pixel beside another.
    std::set<std::string> seen;
    for (int k = 0; k < 4; ++k) {
        const SourceLine& l = program->lines.line(flatten[0]);
        seen.insert(std::string(l.columns(flatten_columns::corners[2 * k])) +
                    std::string(l.columns(flatten_columns::corners[2 * k + 1])));
    }
    EXPECT_EQ(seen.size(), 4u);
}

// The one-click tools take the press; moves before it, with a key held or not, only move.
TEST_F(MouseHandTest, TheOneClickToolsTakeThePressAndNotTheMoves) {
    const QPoint click(400, 300);
    const std::vector<HandStep> hand =
        gestures({{pointerMove({380, 290}), pointerMove({390, 295}, Qt::ShiftModifier),
                   pointerMove({395, 298}, Qt::ControlModifier)},
                  jitteryClick(click)});

    runTool(putMarkWithMouse, hand);
    ASSERT_EQ(program->lines.lineCount, 10);
    EXPECT_EQ(line(10), ";Velto Marker " + latLon(click) + "  2");

    runTool(placeTrigPointWithMouse, hand);
    ASSERT_EQ(program->lines.lineCount, 11);
    EXPECT_TRUE(line(11).starts_with(";Velto TrigPt " + latLon(click)));

    const double panX = program->transform.panX, panY = program->transform.panY;
    runTool(zoomInAtMouse, hand);
    EXPECT_EQ(program->transform.zoom, 2.0);
    EXPECT_EQ(program->transform.panX, 2.0 * panX + click.x());
    EXPECT_EQ(program->transform.panY, 2.0 * panY + program->transform.viewMaxY - click.y());
}

TEST_F(MouseHandTest, UseMapPicksTheEndpointUnderThePress) {
    Program& p = *program;
    NewEndpoint end;
    end.lat = formatAngleText(at({400, 300}).lat);
    end.lon = formatAngleText(at({400, 300}).lon);
    end.rails = 2;
    ASSERT_EQ(addEndpoint(p, end), ENDPOINT_ADDED);
    refreshMap(p);
    const QPoint click(p.picks.endpointX[1], p.picks.endpointY[1]);
    MouseHand hand(platform, map,
                   gestures({{pointerMove(click + QPoint(60, 0), Qt::ShiftModifier)}, jitteryClick(click)}));
    EXPECT_EQ(pickEndpointOnMap(p), 1);
    processEventsUntil([&] { return hand.done(); });
}

// A picture of 200 x 150 pixels over the scenery area; the clicks set markers on it.
TEST_F(MouseHandTest, TheBitmapModeSetsOneMarkerAClickAndShiftRemovesOne) {
    Program& p = *program;
    p.trigPoints.altitudeChosen = false;   // the clicks set markers
    folder.write("scan.bmp", makeBmp(200, -150, [](int, int) { return 0x808080u; }));
    appendLine(p, ";Velto Bitmap  045:10:00 045:00:00 008:00:00 008:10:00    0    0scan.bmp");
    appendLine(p, ";Velto Marker  045:05:00.0000  008:05:00.0000  1");   // set before the mode
    const int before = p.lines.lineCount;
    const QPoint first(50, 40), second(120, 90), third(150, 100);
    MouseHand hand(platform, map,
                   gestures({jitteryClick(first), jitteryClick(second), jitteryClick(third),
                             jitteryClick(third, Qt::LeftButton, Qt::ShiftModifier),
                             jitteryClick({60, 60}, Qt::RightButton)}));
    DialogAnswerer answers;
    loadBackgroundBitmap(p);
    processEventsUntil([&] { return hand.done() || hand.gaveUp(); });
    EXPECT_FALSE(hand.gaveUp());
    EXPECT_EQ(answers.captions(), QStringList({"Background bitmap"}));
    // Two markers of the mode stay, at the presses; the marker from before is untouched.
    ASSERT_EQ(p.lines.lineCount, before + 2);
    EXPECT_EQ(line(before), ";Velto Marker  045:05:00.0000  008:05:00.0000  1");
    EXPECT_TRUE(line(before + 1).starts_with(";Velto Marker  ")) << line(before + 1);
    EXPECT_TRUE(line(before + 2).starts_with(";Velto Marker  ")) << line(before + 2);
    EXPECT_NE(line(before + 1), line(before + 2));
}

// "Select Object" from the menu opens the editor of a marker or trig point; nothing moves it.
TEST_F(MouseHandTest, SelectObjectOpensTheEditorOfAMarkOnTheMap) {
    Program& p = *program;
    struct Case {
        const char* line;
        QString caption;   // of the editor
        int cancel;
    } cases[] = {
        {";Velto Marker  045:05:00.0000  008:05:00.0000  1", "Marker Properties", 1004},
        {";Velto TrigPt  045:05:00.0000  008:05:00.0000   250.00", "Dialog", BUTTON_CANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        headerOnlyRailway(p);
        appendLine(p, c.line);
        p.mapOptions.showTrigPoints = true;
        refreshMap(p);
        processPendingEvents();
        const QPoint mark(static_cast<int>(p.picks.objectX[10]), static_cast<int>(p.picks.objectY[10]));
        MouseHand hand(platform, map, gestures({jitteryClick(mark), {pointerMove(mark + QPoint(40, 30))}}));
        DialogAnswerer answers([&](const QString&) { return c.cancel; });
        selectObjectWithMouse(p);
        processEventsUntil([&] { return hand.done() || hand.gaveUp(); });
        EXPECT_EQ(answers.captions(), QStringList({c.caption}));
        EXPECT_EQ(line(10), c.line) << "the mark stays where it was";
        EXPECT_FALSE(p.mouse.mouseToolBusy);
    }
}

// The status bar of the frame shows the waiting tool's hint beside the pointer's position.
TEST_F(MouseHandTest, TheStatusBarSaysWhatAClickDoesWhileTheToolWaits) {
    auto statusTexts = [this] {
        QStringList texts;
        for (QLabel* label : platform.frame().statusBar()->findChildren<QLabel*>()) texts << label->text();
        return texts;
    };
    const QString hint = QStringLiteral("Mark: a left click sets it; a right click cancels.");
    QStringList during;
    QTimer::singleShot(50, [&] {
        during = statusTexts();
        sendHandStep(map, {QEvent::MouseButtonPress, {400, 300}, Qt::RightButton, Qt::RightButton});
    });
    putMarkWithMouse(*program);
    EXPECT_TRUE(during.contains(hint)) << during.join(" | ").toStdString();
    EXPECT_FALSE(statusTexts().contains(hint));
}

// The map mouse handler takes the press of a right click on a marker: one editor, however the
// hand moves with the button still held when it is closed.
TEST_F(MouseHandTest, TheMapHandlerOpensOneEditorForAJitteryRightClick) {
    Program& p = *program;
    appendLine(p, ";Velto Marker  045:05:00.0000  008:05:00.0000  1");
    refreshMap(p);
    processPendingEvents();
    const QPoint mark(static_cast<int>(p.picks.objectX[10]), static_cast<int>(p.picks.objectY[10]));
    DialogAnswerer answers([](const QString&) { return 1004; });   // Cancel
    MouseHand hand(platform, map,
                   gestures({{pointerMove(mark - QPoint(20, 0))}, jitteryClick(mark, Qt::RightButton),
                             {pointerMove(mark + QPoint(30, 0))}}),
                   MouseHand::Receiver::MapHandler);
    ASSERT_TRUE(processEventsUntil([&] { return hand.done() || hand.gaveUp(); }));
    processEventsUntil([] { return false; }, 200);   // the handler has had every event
    EXPECT_EQ(answers.captions(), QStringList({"Marker Properties"}));
    EXPECT_EQ(line(10), ";Velto Marker  045:05:00.0000  008:05:00.0000  1");
}

// Events that come together, as the window system hands over what queued up while the program was
// busy: a move of the hand just before the press must not hide the press from the tool waiting for
// it, nor from the map mouse handler.
TEST_F(MouseHandTest, APressQueuedBehindAMoveIsStillTaken) {
    Program& p = *program;
    const QPoint click(400, 300);
    auto postTogether = [this](const std::vector<HandStep>& steps) {
        for (const HandStep& s : steps)
            QCoreApplication::postEvent(map, new QMouseEvent(s.type, QPointF(s.at), map->mapToGlobal(QPointF(s.at)),
                                                             s.button, s.held, s.keys));
    };
    QTimer hand;
    hand.setSingleShot(true);
    QObject::connect(&hand, &QTimer::timeout,
                     [&] { postTogether(gestures({{pointerMove(click - QPoint(2, 1))}, jitteryClick(click)})); });
    hand.start(50);
    // Should the press be lost, a right click a while later ends the wait.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&] {
        if (platform.waitsForMouse())
            sendHandStep(map, {QEvent::MouseButtonPress, {10, 10}, Qt::RightButton, Qt::RightButton});
    });
    bound.start(1000);
    putMarkWithMouse(p);
    ASSERT_EQ(p.lines.lineCount, 10);
    EXPECT_EQ(line(10), ";Velto Marker " + latLon(click) + "  2");

    // The map mouse handler: a right click on the marker opens its editor.
    refreshMap(p);
    processPendingEvents();
    const QPoint mark(static_cast<int>(p.picks.objectX[10]), static_cast<int>(p.picks.objectY[10]));
    sendHandStep(map, pointerMove(mark - QPoint(30, 0)));   // the handler's loop begins
    processPendingEvents();
    DialogAnswerer answers([](const QString&) { return 1004; });   // Cancel
    postTogether(gestures({{pointerMove(mark - QPoint(1, 0))}, jitteryClick(mark, Qt::RightButton)}));
    processEventsUntil([&] { return !answers.captions().isEmpty(); }, 1000);
    EXPECT_EQ(answers.captions(), QStringList({"Marker Properties"}));
}

// The map mouse handler's gestures with a key held: control + right drags a marker to where the
// right button is let go (control may be let go first), and shift + left opens the endpoint
// chooser once, however the hand moves.
TEST_F(MouseHandTest, TheMapHandlerDragsWithControlRightAndAsksForAnEndpointWithShiftLeft) {
    Program& p = *program;
    appendLine(p, ";Velto Marker  045:05:00.0000  008:05:00.0000  1");
    refreshMap(p);
    processPendingEvents();
    const QPoint mark(static_cast<int>(p.picks.objectX[10]), static_cast<int>(p.picks.objectY[10]));
    const QPoint to = mark + QPoint(80, 40);
    const std::string expected = ";Velto Marker " + latLon(to) + "  1";
    {
        DialogAnswerer answers([](const QString&) { return BUTTON_CANCEL; });
        MouseHand hand(platform, map,
                       {pointerMove(mark - QPoint(20, 0)),
                        {QEvent::MouseButtonPress, mark, Qt::RightButton, Qt::RightButton, Qt::ControlModifier},
                        {QEvent::MouseMove, mark + QPoint(1, 0), Qt::NoButton, Qt::RightButton, Qt::ControlModifier},
                        {QEvent::MouseMove, mark + QPoint(40, 20), Qt::NoButton, Qt::RightButton, Qt::NoModifier},
                        {QEvent::MouseMove, to, Qt::NoButton, Qt::RightButton, Qt::NoModifier},
                        {QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::NoButton, Qt::NoModifier},
                        pointerMove(to + QPoint(30, 30))},
                       MouseHand::Receiver::MapHandler);
        ASSERT_TRUE(processEventsUntil([&] { return hand.done() || hand.gaveUp(); }));
        processEventsUntil([] { return false; }, 200);
        EXPECT_TRUE(answers.captions().isEmpty()) << answers.captions().join(",").toStdString();
        EXPECT_EQ(line(10), expected);
    }
    {
        DialogAnswerer answers([](const QString&) { return BUTTON_CANCEL; });
        MouseHand hand(platform, map, gestures({jitteryClick({100, 600}, Qt::LeftButton, Qt::ShiftModifier)}),
                       MouseHand::Receiver::MapHandler);
        ASSERT_TRUE(processEventsUntil([&] { return hand.done() || hand.gaveUp(); }));
        processEventsUntil([] { return false; }, 300);
        EXPECT_EQ(answers.captions().size(), 1) << answers.captions().join(",").toStdString();
    }
}


}  // namespace
}  // namespace quenda
