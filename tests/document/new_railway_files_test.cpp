// A new railway as a new user makes it: saved, read back, and a second railway saved after it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/menus.h"
#include "app/program.h"
#include "document/railway_reader.h"
#include "document/railway_save.h"
#include "document/railway_source_file.h"
#include "document/scenery_header.h"
#include "support/test_program.h"

namespace quenda {
namespace {

// The four limits come in different notations on purpose: a hemisphere letter or a sign, with or
// without seconds. "S33:50:10" has to be read as -033:50:10, and "-33:40" gets zero seconds and
// becomes -033:40:00. A leading letter and a sign must therefore lead to the same stored form.
DialogAnswer header(bool moving, bool is3D, bool exclude) {
    DialogAnswer a;
    a.texts = {{1002, "S33:50:10"}, {1013, "-33:40"}, {1014, "E151:05"}, {1015, "151:20:30"}};
    a.flags = {{1012, moving}, {1091, is3D}, {1092, exclude}};
    return a;
}

TEST(NewRailwayFile, SavedHeaderReadsBackToTheSameLimitsAndOptions) {
    struct Case {
        bool moving, is3D, exclude;
    } cases[] = {
        {false, false, false}, {true, true, true}, {false, true, false}, {true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moving << c.is3D << c.exclude);
        WorkingFolder folder;
        TestProgram t;
        Program& p = t.p();
        // 96 differs from the 32 typed into dialog 150, so a moving railway that kept the old
        // cycle length would fail the check below.
        p.options.cycleLength = 96;
        t.platform.answer(119, header(c.moving, c.is3D, c.exclude));
        // Answers are queued before the call that shows the dialog. Dialogs 150 and 325 get an
        // answer in the moving cases alone.
        if (c.moving) t.platform.answer(150, {{1002, "   32"}}, BUTTON_OK);
        startNewRailway(p);
        t.platform.answer(120, {{1002, "RAILS.SCM"}}, BUTTON_OK);
        if (c.moving) t.platform.answer(325, {}, BUTTON_OK);   // no switch tower yet
        saveRailwayAskingName(p);
        ASSERT_TRUE(folder.exists("RAILS.SCM"));

        std::optional<RailwaySourceFile> file = RailwaySourceFile::open("RAILS.SCM");
        ASSERT_TRUE(file);
        RailLineBuffer lines;
        ASSERT_TRUE(readRailwayRecords(*file, lines).ok());
        RailwayTables tables;
        ASSERT_TRUE(parseRailway(tables, std::span<const SourceLine>(lines.data(), lines.lineCount), ParseMode::RailwayFile).ok());
        EXPECT_EQ(tables.limits.south.str(), "-033:50:10");
        EXPECT_EQ(tables.limits.north.str(), "-033:40:00");
        EXPECT_EQ(tables.limits.west.str(), " 151:05:00");
        EXPECT_EQ(tables.limits.east.str(), " 151:20:30");
        EXPECT_EQ(tables.limits.south, p.limits.south);
        EXPECT_EQ(tables.options.is3D, c.is3D);
        EXPECT_EQ(tables.options.excludeMsObjects, c.exclude);
        if (c.moving) {
            EXPECT_EQ(tables.options.cycleLength, 32);
        }
        // The saved lines must equal the ones still in memory, so neither writing nor reading may
        // alter a column, even one that the parser ignores.
        for (int n = 1; n <= p.lines.lineCount; ++n) EXPECT_EQ(lines.line(n), p.lines.line(n)) << n;
    }
}

TEST(NewRailwayFile, ItsFirstSaveAsksBeforeOverwritingThePreviousRailwaysFile) {
    WorkingFolder folder;
    TestProgram t;
    Program& p = t.p();
    t.platform.answer(119, header(false, false, false));
    startNewRailway(p);
    t.platform.answer(120, {{1002, "OLD.SCM"}}, BUTTON_OK);
    saveRailwayAskingName(p);
    std::string oldFile = folder.read("OLD.SCM");
    // If the first save had written nothing, the later comparison could match empty text with
    // empty text and prove nothing.
    ASSERT_FALSE(oldFile.empty());

    // The first new railway needed dialog 119 alone. With a railway already in memory, dialog 118
    // is answered before it.
    t.platform.answer(118, {}, BUTTON_OK);
    t.platform.answer(119, {}, BUTTON_OK);
    startNewRailway(p);
    t.platform.clearCalls();
    t.platform.answer(120, {{1002, "OLD.SCM"}}, BUTTON_OK);
    // Cancel in dialog 297 has to leave OLD.SCM byte for byte as the first railway wrote it. The
    // new railway must not inherit the right to overwrite that file.
    t.platform.answer(297, {}, BUTTON_CANCEL);
    saveRailwayAskingName(p);
    EXPECT_EQ(folder.read("OLD.SCM"), oldFile);

    // Saved once under its own name, the new railway is saved there again without the question.
    t.platform.answer(120, {{1002, "NEW.SCM"}}, BUTTON_OK);
    saveRailwayAskingName(p);
    t.platform.answer(120, {{1002, "NEW.SCM"}}, BUTTON_OK);
    saveRailwayAskingName(p);
    EXPECT_TRUE(folder.exists("NEW.SCM"));
}

}  // namespace
}  // namespace quenda
