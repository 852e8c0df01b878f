// The keys of the key loop on the session's railway: "Z" and Backspace take the last objects back,
// "c" saves and compiles with the railway's own file names.

#include "document/railway_save.h"
#include "session_fixture.h"

namespace quenda::scenario_test {
namespace {

class KeysSession : public DesignerSession {};

TEST_F(KeysSession, ZAndBackspaceRemoveTheLastObjects) {
    // Four single lines and the road go with "Z", the single rail with Backspace.
    for (int count : {40, 39, 38, 37, ROAD_FIRST - 1}) {
        t.platform.deliverKey('Z');
        ASSERT_EQ(p.lines.lineCount, count);
    }
    t.platform.answer(165, {}, BUTTON_OK);   // "Extense Info": the switch's branch is open again
    t.platform.deliverKey(8);
    ASSERT_EQ(p.lines.lineCount, RAIL_1100 - 3);
    EXPECT_EQ(columns(17, endpoint_columns::tag), ";Velto AddEP");
    EXPECT_EQ(p.endpoints.count, endpointsAfterSwitch.count);
    // A lower-case "z" is no command.
    t.platform.deliverKey('z');
    EXPECT_EQ(p.lines.lineCount, RAIL_1100 - 3);
}

TEST_F(KeysSession, CSavesAndCompilesUnderTheRailwaysName) {
    folder.write("Veltomaker.txt", shippedFile("resources/Program/Veltomaker.txt"));
    t.platform.answer(DIALOG_SAVE_FILE_NAME, {{save_dialog::FILE_NAME, "SESSION.SCM"}}, BUTTON_OK);
    t.platform.deliverKey('c');
    ASSERT_TRUE(folder.exists("SESSION.SCM"));
    EXPECT_EQ(t.platform.commandsRun(), std::vector<std::string>{"Veltomaker.bat"});
    const std::string batch = folder.read("Veltomaker.bat");
    EXPECT_NE(batch.find("SCASM SESSION.SCM  SESSION.bgl"), std::string::npos) << batch;
    EXPECT_EQ(batch.find("newrails"), std::string::npos) << batch;

    // Cancel in the save dialog writes no batch file and runs nothing.
    t.platform.clearRecord();
    folder.write("Veltomaker.bat", "");
    t.platform.answer(DIALOG_SAVE_FILE_NAME, {}, BUTTON_CANCEL);
    t.platform.deliverKey('c');
    EXPECT_TRUE(t.platform.commandsRun().empty());
    EXPECT_EQ(folder.read("Veltomaker.bat"), "");
}

}  // namespace
}  // namespace quenda::scenario_test
