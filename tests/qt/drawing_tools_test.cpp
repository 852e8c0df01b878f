// The real frame offscreen: a road and a ground polygon drawn with real mouse events in the map
// window, their dialogs answered through their widgets, the lines written and the block drawn.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/main_routine.h"
#include "app/menus.h"
#include "app/program.h"
#include "document/angle_text.h"
#include "map/area_blocks.h"
#include "map/ground_polygons.h"
#include "map/renderer.h"
#include "map/roads.h"
#include "platform/qt/qt_platform.h"
#include "qt_test_support.h"
#include "support/working_folder.h"

namespace quenda {
namespace {

// One mouse event for the map: at is in the map widget's own pixels, and button is the one that
// caused the event, NoButton for a move.
struct Click {
    QEvent::Type type;
    QPoint at;
    Qt::MouseButton button;
};

// A press also reports its button as held down, while a move reports none. sendEvent delivers
// before it returns, so the event can live on the stack.
void sendMouse(QWidget* map, const Click& c) {
    QMouseEvent event(c.type, QPointF(c.at), map->mapToGlobal(QPointF(c.at)), c.button,
                      c.type == QEvent::MouseMove ? Qt::MouseButtons() : Qt::MouseButtons(c.button), Qt::NoModifier);
    QApplication::sendEvent(map, &event);
}

// Sends the events one after another, each once the tool has taken the one before.
void sendInTurn(QWidget* map, std::vector<Click> clicks) {
    // Event k fires 100 + 60k ms from now, so five events come at 100, 160, 220, 280 and 340 ms,
    // while the tool called afterwards is running. Each timer keeps its own copy of the click, and
    // with map as context it is dropped if the widget goes away.
    for (std::size_t k = 0; k < clicks.size(); ++k)
        QTimer::singleShot(100 + 60 * static_cast<int>(k), map, [map, c = clicks[k]] { sendMouse(map, c); });
}

// Runs `act` on the next modal dialog with the caption `title`, then the next step.
struct DialogStep {
    QString title;
    std::function<void(QWidget*)> act;
};
// Handles the first step and calls itself for the rest, so an empty list ends the chain. The
// handlers hold only the pointer to the answered count, so the counter must outlive them.
void answerInTurn(std::vector<DialogStep> steps, int* answered) {
    if (steps.empty()) return;
    whenModalDialogOpens([steps, answered](QWidget* dialog) {
        if (dialog->windowTitle() != steps.front().title) {   // an earlier dialog is still closing
            answerInTurn(steps, answered);
            return;
        }
        // The next step is registered before this one acts, because the act can close the dialog
        // and let the next one open.
        answerInTurn(std::vector<DialogStep>(steps.begin() + 1, steps.end()), answered);
        ++*answered;
        steps.front().act(dialog);
    });
}

// Builds the act of a step: click the radio button first if one is given, 0 meaning none, then the
// push button.
std::function<void(QWidget*)> press(int button, int radio = 0) {
    return [button, radio](QWidget* dialog) {
        if (radio) dialog->findChild<QRadioButton*>(QStringLiteral("control%1").arg(radio))->click();
        dialog->findChild<QPushButton*>(QStringLiteral("control%1").arg(button))->click();
    };
}

// True when a pixel within two of `at` differs between the two pictures.
bool changedNear(const QImage& before, const QImage& after, QPoint at) {
    // Looks at the 5 x 5 pixels around the point, so a line drawn a pixel or two off still counts.
    // The point must lie at least two pixels inside both pictures.
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy)
            if (before.pixel(at + QPoint(dx, dy)) != after.pixel(at + QPoint(dx, dy))) return true;
    return false;
}

using DrawingTools = QtRailwayTest;

TEST_F(DrawingTools, ARiverDrawnWithTheMouseIsWrittenAndDrawn) {
    Program& p = *program;
    const QImage before = platform.mapCanvas().image().copy();
    const QPoint start(300, 300), end(520, 360);
    int answered = 0;
    // Answers and mouse events are both set up before the tool is called, since it works through
    // them before it returns.
    answerInTurn({{"Choose color", press(BUTTON_OK, road_colour_control::BLUE)},
                  {"Width of road or river", press(BUTTON_OK, 1088)},
                  {"Priority of layer", press(BUTTON_OK)}},
                 &answered);
    sendInTurn(map, {{QEvent::MouseMove, start - QPoint(10, 0), Qt::NoButton},
                     {QEvent::MouseButtonPress, start, Qt::LeftButton},
                     {QEvent::MouseMove, start + QPoint(5, 0), Qt::NoButton},
                     {QEvent::MouseMove, end - QPoint(5, 0), Qt::NoButton},
                     {QEvent::MouseButtonPress, end, Qt::LeftButton}});
    drawRoadOrRiverWithMouse(p);
    processPendingEvents();

    EXPECT_EQ(answered, 3);
    ASSERT_EQ(p.lines.lineCount, 9 + STRAIGHT_ROAD_LINES);
    const GeoPoint a = at(start), b = at(end);
    const double lat = (a.lat + b.lat) / 2, lon = (a.lon + b.lon) / 2;
    // The middle of the two clicks is the reference point. Half their distance gives the offset of
    // the first click, and the second is its negative: in pixels, 300,300 and 520,360 each lie 110
    // across and 30 down or up from 410,330.
    const GroundOffset o = groundOffset((a.lon - b.lon) / 2, (a.lat - b.lat) / 2, lat);
    const std::string c = formatAngleText(lat).str() + " " + formatAngleText(lon).str();
    const std::vector<std::string> expected = {
        "Area( b " + c + " 10 )", "LayerCall( :R1   12 )", "jump( : )", ":R1", "RefPoint( 7 :EndR 0.25 " + c + " )",
        "include( ..\\includes\\00user.inc )", "mif( [ $FS2000 >= 1 ] )", "Bitmap( 256b2su1.bmp 0 0 0 0 )", "melse",
        "SurfaceColor( 0E F0 )", "mifend",
        "RoadMoveTo(   96 " + formatInt(o.x, 6) + " 0 " + formatInt(o.y, 6) + "  )",
        "RoadLineTo( " + formatInt(-o.x, 6) + " 0 " + formatInt(-o.y, 6) + "  )",
        ":EndR", "return", "EndA"};
    std::vector<std::string> written;
    for (int n = 10; n <= p.lines.lineCount; ++n) written.push_back(line(n));
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(p.mouse.mouseToolBusy);
    // The redraw at the end of the tool shows the river between the two clicks.
    const QImage after = platform.mapCanvas().image();
    EXPECT_TRUE(changedNear(before, after, (start + end) / 2));
}

TEST_F(DrawingTools, AGroundPolygonClickedWithTheMouseIsWrittenAndDrawn) {
    Program& p = *program;
    const QImage before = platform.mapCanvas().image().copy();
    const std::vector<QPoint> corners = {{300, 200}, {600, 220}, {620, 480}, {320, 460}};
    int answered = 0;
    answerInTurn({{"Polygon color", press(BUTTON_OK)}, {"Priority of layer", press(BUTTON_OK)}}, &answered);
    // The right button ends the polygon and its position still counts as a corner, which makes
    // four.
    sendInTurn(map, {{QEvent::MouseMove, QPoint(290, 200), Qt::NoButton},
                     {QEvent::MouseButtonPress, corners[0], Qt::LeftButton},
                     {QEvent::MouseButtonPress, corners[1], Qt::LeftButton},
                     {QEvent::MouseButtonPress, corners[2], Qt::LeftButton},
                     {QEvent::MouseButtonPress, corners[3], Qt::RightButton}});
    drawPolygonWithMouse(p);
    processPendingEvents();

    EXPECT_EQ(answered, 2);
    ASSERT_EQ(p.lines.lineCount, 9 + groundPolygonLines(4));
    GeoCentre centre;
    for (const QPoint& k : corners) {
        centre.lat += at(k).lat;
        centre.lon += at(k).lon;
    }
    // The reference point is the mean of the four corners, and each corner is written as an offset
    // from it.
    centre.lat /= 4;
    centre.lon /= 4;
    const std::string c = formatAngleText(centre.lat).str() + " " + formatAngleText(centre.lon).str();
    std::vector<std::string> expected = {"Area( b " + c + " 10 )", "LayerCall( :R1   12 )", "jump( : )", ":R1",
                                         "RefPoint( 7 :EndP 0.25 " + c + " )", "Points( 1"};
    for (const QPoint& k : corners) {
        const GroundOffset o = groundOffset(at(k).lon - centre.lon, at(k).lat - centre.lat, centre.lat);
        expected.push_back(formatInt(o.x, 7) + " 1 " + formatInt(o.y, 7));
    }
    // After the last corner the outline goes back to point 1 to close. With six lines before the
    // corners, four for them and these thirteen, the block has 23.
    for (const char* l : {" )", "SurfaceColor( 0e F0 )", "ConcavePoly", "StartSurface", "MoveToPt( 1 )",
                          "DrawToPt(    2 )", "DrawToPt(    3 )", "DrawToPt(    4 )", "DrawToPt( 1 )", "EndSurface",
                          ":EndP", "return", "EndA"})
        expected.push_back(l);
    std::vector<std::string> written;
    for (int n = 10; n <= p.lines.lineCount; ++n) written.push_back(line(n));
    EXPECT_EQ(written, expected);
    // The redraw shows the outline: every side of it changed the map near its middle.
    const QImage after = platform.mapCanvas().image();
    // The remainder pairs the last corner with the first: for k = 3 the middle of 320,460 and
    // 300,200 is 310,330.
    for (std::size_t k = 0; k < corners.size(); ++k) {
        const QPoint middle = (corners[k] + corners[(k + 1) % corners.size()]) / 2;
        EXPECT_TRUE(changedNear(before, after, middle)) << k;
    }
}

}  // namespace
}  // namespace quenda
