// Digitising on a background picture in the middle of a session: with the altitude of the session's
// trig points chosen, a click on the picture sets a trig point where the picture shows that place;
// a right click ends, and the map, its limits and its clicks are as they were before.

#include "map/background_bitmap.h"
#include "session_fixture.h"
#include "support/bmp_file.h"

namespace quenda::scenario_test {
namespace {

class BitmapSession : public DesignerSession {};

TEST_F(BitmapSession, APointClickedOnThePictureLiesWhereThePictureShowsIt) {
    // A picture of 200 x 150 pixels over 6 by 6 minutes around the railway's middle.
    folder.write("scan.bmp", makeBmp(200, 150, [](int, int) { return 0x808080u; }));
    const std::vector<std::string> header(afterSwitch.begin(), afterSwitch.begin() + 9);
    const std::string limitsBefore = p.limits.north.str() + p.limits.south.str() + p.limits.west.str() + p.limits.east.str();
    t.platform.answer(DIALOG_BACKGROUND_BITMAP,
                      {{1002, "scan.bmp"}, {1013, " 050:08:00"}, {1014, " 050:02:00"}, {1015, "-015:08:00"},
                       {1016, "-015:02:00"}, {1017, "   0"}, {1018, "   0"}},
                      BUTTON_OK);
    t.platform.queueMouse(move(90, 70));
    t.platform.queueMouse(press(100, 75));                   // the picture's middle: a trig point
    t.platform.queueMouse(press(100, 75, KEY_STATE_RIGHT));  // the end of the bitmap mode
    ASSERT_EQ(t.platform.menuItemText(5, 20), "Load &bitmap");
    t.platform.chooseMenu(5, 20);

    ASSERT_EQ(p.lines.lineCount, SESSION_LINES + 2);
    EXPECT_EQ(line(SESSION_LINES + 1).substr(0, 64),
              ";Velto Bitmap  050:08:00 050:02:00-015:08:00-015:02:00  200  150");
    const std::string point = line(SESSION_LINES + 2);
    ASSERT_EQ(point.substr(0, 14), ";Velto TrigPt ");
    EXPECT_EQ(point.substr(45), "   425.00");
    // 6 minutes over 200 and 150 pixels: a pixel is 1.8 and 2.4 seconds.
    AngleText lat(point.substr(14, 15)), lon(point.substr(30, 15)), middleLat(" 050:05:00.0000"), middleLon("-015:05:00.0000");
    EXPECT_NEAR(*readAngleText(lat), *readAngleText(middleLat), 2.5 / 206264.806) << point;
    EXPECT_NEAR(*readAngleText(lon), *readAngleText(middleLon), 2.5 / 206264.806) << point;

    // The normal map is back: the limits, the header lines, the menus, and a click lands where the
    // session's click landed.
    EXPECT_EQ(p.limits.north.str() + p.limits.south.str() + p.limits.west.str() + p.limits.east.str(), limitsBefore);
    const std::vector<std::string> now = lines();
    EXPECT_EQ(std::vector<std::string>(now.begin(), now.begin() + 9), header);
    EXPECT_EQ(t.platform.menuItemState(3, 2), MENU_ENABLED);
    EXPECT_EQ(t.platform.menuItemState(5, 9), MENU_ENABLED);
    t.platform.queueMouse(move(300, 500));
    t.platform.queueMouse(press(300, 500));
    putMarkWithMouse(p);
    EXPECT_EQ(line(p.lines.lineCount), line(FIRST_MARKER));
}

}  // namespace
}  // namespace quenda::scenario_test
