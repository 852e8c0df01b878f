// A railway grown object by object from its open endpoints, saved and read back.

#include <gtest/gtest.h>

#include "app/menus.h"
#include "document/railway_reader.h"
#include "document/railway_save.h"
#include "document/railway_source_file.h"
#include "document/scenery_header.h"
#include "platform/files.h"
#include "track/attach_rail.h"
#include "track_fixture.h"

namespace quenda::track_test {
namespace {

TEST(RailwayScenario, TwentyObjectsAttachedOneAfterTheOtherAreSavedAndReadBack) {
    WorkingFolder folder;
    TestProgram t;
    Program& p = t.p();
    p.paths.startDirectory = currentDirectory();
    p.defaults.scale = 0.25f;
    p.defaults.visibility = 7000;
    p.catalogue.editRecord(10) = straight();
    p.catalogue.editRecord(11) = railType("Cur15", KIND_CURVE, 2, {-40, 40}, {120, -120}, {15, 165}, {2, 2});
    p.catalogue.editRecord(12) =
        railType("Sw3", KIND_SWITCH, 3, {0, 0, 40}, {200, -200, 200}, {0, 180, 10}, {2, 2, 2});
    const char* names[] = {"Str100", "Cur15", "Sw3"};
    int next = 0;
    p.placement.chooseObject = [&](Program&, int) { return std::string(names[next]); };

    DialogAnswer header;
    header.texts = {{1002, "50"}, {1013, "50:10"}, {1014, "-15:10"}, {1015, "-15"}};
    header.flags = {{1012, false}, {1091, false}, {1092, false}};
    t.platform.answer(119, header);
    startNewRailway(p);
    ASSERT_EQ(p.lines.lineCount, 9);

    // The first rail goes down where the header puts the position.
    t.platform.answer(124, {}, BUTTON_OK);
    t.platform.answer(131, {}, BUTTON_OK);
    layDownRail(p);
    ASSERT_EQ(p.endpoints.count, 2);

    // Twenty objects, each at the newest open end, by turns a straight, a curve and a switch.
    const int endDialogs[] = {239, 240, 246};
    for (int k = 0; k < 20; ++k) {
        next = k % 3;
        t.platform.answer(endDialogs[next], {}, 1004);   // by end 2
        t.platform.answer(131, {}, BUTTON_OK);
        const int before = p.lines.lineCount;
        attachRailAtEndpoint(p, p.endpoints.count);
        ASSERT_GT(p.lines.lineCount, before) << "object " << k;
    }
    EXPECT_EQ(p.endpoints.count, 2 + 6);   // each of the six switches leaves one end more
    const int objectLines = p.lines.lineCount;

    DialogAnswer name;
    name.texts = {{1002, "GROWN.SCM"}};
    name.flags = {{1012, false}};
    t.platform.answer(120, name);
    ASSERT_EQ(saveRailway(p, SAVE_ASK_NAME), SAVE_DONE);

    TestProgram again;
    std::optional<RailwaySourceFile> source = RailwaySourceFile::open("GROWN.SCM");
    ASSERT_TRUE(source);
    ASSERT_TRUE(loadRailway(again.p(), *source, "GROWN.SCM"));
    // The save ends the file with the view, which the read takes back as the view.
    ASSERT_EQ(p.lines.lineCount, objectLines + 1);
    EXPECT_TRUE(p.lines.line(objectLines + 1).startsWith(";Velto Window="));
    ASSERT_EQ(again.p().lines.lineCount, objectLines);
    for (int n = 1; n <= objectLines; ++n) EXPECT_EQ(again.p().lines.line(n), p.lines.line(n)) << "line " << n;
    EXPECT_EQ(again.p().endpoints, p.endpoints);
}

}  // namespace
}  // namespace quenda::track_test
