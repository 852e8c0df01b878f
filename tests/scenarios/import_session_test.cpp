// Two railway files that meet at an exported endpoint: the session's railway exports an end and is
// saved; a second railway imports that end with the markers and trig points, continues the track
// from the imported end, and is saved and read back.

#include "document/railway_save.h"
#include "document/railway_source_file.h"
#include "session_fixture.h"

namespace quenda::scenario_test {
namespace {

class ImportSession : public DesignerSession {};

TEST_F(ImportSession, AnExportedEndContinuesInTheNextRailway) {
    // Endpoints, Export endpoint: the switch's straight end (the second open end) leaves the table.
    const std::string exportedLat = p.endpoints.entry(2).lat.str();
    const std::string exportedLon = p.endpoints.entry(2).lon.str();
    press(133, "Take this", 2);
    t.platform.chooseMenu(4, 2);
    EXPECT_EQ(columns(16, endpoint_columns::tag), ";Velto ExpEP");
    EXPECT_EQ(p.endpoints.count, 2);

    saveAs("FIRST.SCM");
    ASSERT_TRUE(folder.exists("FIRST.SCM"));

    // File, Close; File, New Railway over the same area.
    t.platform.chooseMenu(1, 6);
    t.platform.answer(118, {}, BUTTON_OK);
    DialogAnswer header;
    header.texts = {{1002, "50"}, {1013, "50:10"}, {1014, "-15:10"}, {1015, "-15"}};
    header.flags = {{1012, false}, {1091, true}, {1092, false}};
    t.platform.answer(119, header);
    t.platform.chooseMenu(1, 1);
    ASSERT_EQ(p.lines.lineCount, 9);
    EXPECT_EQ(p.endpoints.count, 0);

    // File, Import: the exported end, all active markers and the trig points.
    t.platform.answerFileDialog(folder.path("FIRST.SCM").string());
    DialogAnswer kinds;
    kinds.flags = {{1012, true}, {1092, true}, {1098, true}};
    t.platform.answer(322, kinds);
    t.platform.chooseMenu(1, 5);
    ASSERT_EQ(p.lines.lineCount, 9 + 1 + 2 + 2);
    EXPECT_EQ(columns(10, endpoint_columns::tag), ";Velto AddEP");
    EXPECT_EQ(columns(10, endpoint_columns::latitude), exportedLat);
    EXPECT_EQ(line(11).substr(0, 14), ";Velto Marker ");
    EXPECT_EQ(line(14).substr(0, 14), ";Velto TrigPt ");
    ASSERT_EQ(p.endpoints.count, 1);
    EXPECT_EQ(p.endpoints.entry(1).ownLine, 10);

    // A straight attached at the imported end by a click meets it there.
    press(125, "Straigth Rail");
    press(127, "2100");
    press(239, "Northern end 1");
    t.platform.answer(131, {}, BUTTON_OK);
    clickEndpoint(1, map_click::LEFT);
    ASSERT_EQ(p.lines.lineCount, 14 + 3);
    EXPECT_EQ(columns(10, endpoint_columns::tag), ";Velto MidEP");
    EXPECT_EQ(columns(10, endpoint_columns::attachedObjectLine), formatInt(17, 5));
    EXPECT_EQ(columns(15, endpoint_columns::parentEndpointLine), formatInt(10, 5));
    EXPECT_EQ(columns(15, endpoint_columns::latitude), exportedLat);
    EXPECT_EQ(columns(15, endpoint_columns::longitude), exportedLon);
    EXPECT_EQ(p.endpoints.count, 1);

    // Saved and read back, the second railway is whole.
    saveAs("SECOND.SCM");
    std::unique_ptr<TestProgram> again = readBack("SECOND.SCM");
    ASSERT_EQ(again->p().lines.lineCount, 17);
    for (int n = 1; n <= 17; ++n) EXPECT_EQ(again->p().lines.line(n).str(), p.lines.line(n).str()) << n;
    EXPECT_EQ(again->p().endpoints, p.endpoints);
}

}  // namespace
}  // namespace quenda::scenario_test
