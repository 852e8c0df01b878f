// A railway for moving trains, in English and in German: the cycle length asked with the header, a
// moving straight laid down through the rail-count and family dialogs with its start times, a
// moving switch attached by a click, the warning about a railway without switch tower at the first
// save, a switch tower, a global change of the train number (in the German menus under Map
// commands), and the railway saved and read back.

#include <algorithm>

#include "document/railway_edits.h"
#include "document/railway_save.h"
#include "document/railway_source_file.h"
#include "map/map_redraw.h"
#include "session_fixture.h"
#include "track/single_objects.h"

namespace quenda::scenario_test {
namespace {

inline constexpr int STRAIGHT = 15;   // laid down: endpoint lines 13 and 14
inline constexpr int SWITCH = 19;     // attached at line 13: endpoint lines 16-18
inline constexpr int TOWER = 20;     // once the view line of the cancelled save has gone

class MovingSession : public SessionTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        t.platform.setLanguage(GetParam());
        SessionTest::SetUp();
    }

    // File, New Railway with moving trains, a moving straight laid down and a moving switch
    // attached at its northern end by a click.
    void buildMovingRailway() {
        DialogAnswer header;
        header.texts = {{1002, "50"}, {1013, "50:10"}, {1014, "-15:10"}, {1015, "-15"}};
        header.flags = {{1012, true}, {1091, false}, {1092, false}};
        t.platform.answer(119, header);
        t.platform.answer(150, {{1002, "20"}}, BUTTON_OK);
        t.platform.chooseMenu(1, 1);
        EXPECT_EQ(line(10), ";Velto nslot=  20");

        t.platform.answer(123, {}, BUTTON_OK);
        t.platform.answer(124, {{1002, "050"}, {1013, "05"}, {1003, "-015"}, {1015, "05"}}, BUTTON_OK);
        press(125, "Straight moving");
        press(152, "Dual rails");
        press(153, "M1Ra2100");
        t.platform.answer(151, {}, BUTTON_OK);   // starts at slot 1, ends at slot 20, train 1
        t.platform.answer(235, {}, BUTTON_OK);
        t.platform.chooseMenu(3, 1);
        ASSERT_EQ(p.lines.lineCount, STRAIGHT);
        EXPECT_EQ(line(STRAIGHT).substr(0, 32), "Macro( ..\\Movrail\\M1Ra2100.api  ");

        press(125, "Moving");
        press(300, "M1S221r1");
        press(246, "End 1");
        t.platform.answer(235, {}, BUTTON_OK);
        clickEndpoint(1);
        ASSERT_EQ(p.lines.lineCount, SWITCH);
        EXPECT_EQ(line(SWITCH).substr(0, 32), "Macro( ..\\Movrail\\M1S221r1.api  ");
        // The switch's end 1 meets the straight's northern end and takes its train on.
        EXPECT_EQ(columns(13, endpoint_columns::attachedObjectLine), formatInt(SWITCH, 5));
        for (int n : {13, 14, 16, 17, 18}) EXPECT_EQ(columns(n, endpoint_columns::primaryTrain), "    1") << n;
    }
    // A right click on the drawn object of line n, its property dialog closed with OK.
    void editWithOk(int n) {
        refreshMap(p);
        t.platform.answer(235, {}, BUTTON_OK);
        const int x = wholePixel(p.picks.objectX[static_cast<std::size_t>(n)]);
        const int y = wholePixel(p.picks.objectY[static_cast<std::size_t>(n)]);
        ASSERT_TRUE(t.platform.deliverMouse(move(x + 2, y)));
        ASSERT_TRUE(t.platform.deliverMouse(press(x, y, KEY_STATE_RIGHT)));
    }
    bool german() const { return GetParam() == LANGUAGE_ID_GERMAN; }
    std::string columns(int n, Field f) const { return std::string(p.lines.line(n).columns(f)); }
};

TEST_P(MovingSession, TrainsTowerAndAGlobalChangeOfTheTrainNumberSurviveTheSave) {
    buildMovingRailway();
    if (HasFatalFailure()) return;

    // The straight's editor closed with OK keeps its line and its ends.
    const std::vector<std::string> built = lines();
    editWithOk(STRAIGHT);
    EXPECT_EQ(lines(), built);

    // The first save warns once that no switch tower drives the trains; Cancel writes nothing.
    t.platform.answer(DIALOG_SAVE_FILE_NAME, {{save_dialog::FILE_NAME, "MOVING.SCM"}}, BUTTON_OK);
    t.platform.answer(DIALOG_NO_SWITCH_TOWER, {}, BUTTON_CANCEL);
    t.platform.chooseMenu(1, 3);
    EXPECT_FALSE(folder.exists("MOVING.SCM"));
    // The view line written before the question stays.
    ASSERT_EQ(p.lines.lineCount, SWITCH + 1);
    EXPECT_EQ(line(SWITCH + 1).substr(0, 14), ";Velto Window=");

    // A switch tower where the pointer was last shown.
    t.platform.queueMouse(move(500, 100));
    t.platform.queueMouse(press(500, 100));
    t.platform.answer(DIALOG_SWITCH_TOWER, {}, BUTTON_OK);
    t.platform.chooseMenu(3, 4);
    ASSERT_EQ(p.lines.lineCount, TOWER + 1);
    EXPECT_EQ(line(TOWER + 1).substr(0, 25), "Macro( ..\\Moving\\Switower");
    AngleText lat(columns(TOWER + 1, {33, 47})), lon(columns(TOWER + 1, {49, 63}));
    const MapPoint at = geoToPixel(p.transform, *readAngleText(lat), *readAngleText(lon));
    EXPECT_NEAR(at.x, 500, 1.0);
    EXPECT_NEAR(at.y, 100, 1.0);

    // Train 1 becomes train 7 in every endpoint and in the moving objects' Macro lines.
    const std::string towerLine = line(TOWER + 1);
    t.platform.answer(DIALOG_GLOBAL_CHANGE, {}, global_change_dialog::TRAIN_NUMBER);
    t.platform.answer(DIALOG_CHANGE_VALUES, {{change_values_dialog::OLD_VALUE, "1"}, {change_values_dialog::NEW_VALUE, "7"}},
                      BUTTON_OK);
    if (german()) t.platform.chooseMenu(5, 3);
    else t.platform.chooseMenu(2, 6);
    for (int n : {13, 14, 16, 17, 18}) EXPECT_EQ(columns(n, endpoint_columns::primaryTrain), "    7") << n;
    for (int n : {STRAIGHT, SWITCH}) EXPECT_EQ(columns(n, {91, 95}), "    7") << n;
    EXPECT_EQ(line(TOWER + 1), towerLine);
    for (int i = 1; i <= p.endpoints.count; ++i) EXPECT_EQ(p.endpoints.entry(i).primaryTrain, 7) << i;

    // With the tower the save asks nothing more than the name; the old view line gives way to one
    // at the end.
    t.platform.clearRecord();
    saveAs("MOVING.SCM");
    EXPECT_EQ(shown(), std::vector<int>{DIALOG_SAVE_FILE_NAME});
    ASSERT_TRUE(folder.exists("MOVING.SCM"));
    ASSERT_EQ(p.lines.lineCount, TOWER + 1);
    EXPECT_EQ(line(TOWER), towerLine);
    EXPECT_EQ(line(TOWER + 1).substr(0, 14), ";Velto Window=");

    std::unique_ptr<TestProgram> again = readBack("MOVING.SCM");
    ASSERT_EQ(again->p().lines.lineCount, TOWER);
    for (int n = 1; n <= TOWER; ++n) EXPECT_EQ(again->p().lines.line(n).str(), p.lines.line(n).str()) << n;
    EXPECT_EQ(again->p().options.cycleLength, 20);
    EXPECT_EQ(again->p().endpoints, p.endpoints);
}

// The switch's editor closed with OK keeps the trains and slots that the attach gave its three ends.
TEST_P(MovingSession, TheSwitchsEditorClosedWithOkKeepsTheTrainsAndSlotsOfItsEnds) {
    buildMovingRailway();
    if (HasFatalFailure()) return;
    const std::vector<std::string> built = lines();
    editWithOk(SWITCH);
    const std::vector<std::string> now = lines();
    ASSERT_EQ(now.size(), built.size());
    // The ends are placed again from the Macro line's rounded texts: their positions may move by the
    // last decimal of the seconds; everything after them must stay.
    for (std::size_t k = 0; k < now.size(); ++k)
        EXPECT_EQ(now[k].substr(std::min<std::size_t>(now[k].size(), 42)),
                  built[k].substr(std::min<std::size_t>(built[k].size(), 42)))
            << "line " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Languages, MovingSession, ::testing::Values(0x409, LANGUAGE_ID_GERMAN),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == LANGUAGE_ID_GERMAN ? std::string("German") : std::string("English");
                         });

}  // namespace
}  // namespace quenda::scenario_test
