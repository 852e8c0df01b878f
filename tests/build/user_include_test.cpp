// The include file: reading the keyed values, writing them back into their columns only.

#include "build/user_include.h"
#include "saving_fixture.h"

namespace quenda::saving {
namespace {

// Writes small include files, reads them into the macro settings and checks both the values and
// the text written back. A round trip has a fixed order: readUserInclude fills the settings and
// the kept lines, the test changes settings, putIncludeValues places them in those lines, and
// writeUserInclude stores the lines. The slot count proposed as cycle length is read separately,
// with a stricter rule for unreadable values.
class UserIncludeTest : public SavingTest {
protected:
    void writeInclude(const std::vector<std::string>& lines) {
        folder.write("../includes/00user.inc", crlfText(lines));
    }
};

TEST_F(UserIncludeTest, ReadsEveryKeyTheLastReadableLineWinning) {
    writeInclude({
        "; settings",
        ";SCASM ..\\APT210\\SCASM",
        ";FSdir C:\\FS2000",
        "Uvar( $arvis  5 )",
        "Uvar( $FS2000  1 )",
        "Uvar( $mir -1 )",
        "Uvar( $pylshape 12 )",
        "Uvar( $slots 56 )",
        "Uvar( $slots ab )",          // unreadable: the 56 stays
        "Uvar( $framrate  5 )",
        "Uvar( $bendshort  1 )",
        "uvar( $arvis  3 )",          // keys are case-sensitive
        "Uvar( $framrate2 40 )",      // the framrate key ends with a blank
    });
    MacroSettings& s = p.macroSettings;
    // Preset to a value found nowhere in the file, so the 5 below can only come from reading.
    s.arvis = 99;
    std::optional<IncludeKeysMet> met = readUserInclude(p);
    ASSERT_TRUE(met);
    EXPECT_TRUE(met->compiler && met->simulator);
    EXPECT_EQ(s.compilerPath, "..\\APT210\\SCASM");
    EXPECT_EQ(s.simulatorDir, "C:\\FS2000");
    EXPECT_EQ(s.arvis, 5);
    EXPECT_EQ(s.fs2000, 1);
    EXPECT_EQ(s.mir, -1);
    EXPECT_EQ(s.pylshape, 12);
    EXPECT_EQ(s.slots, 56);
    EXPECT_EQ(s.framrate, 5);
    EXPECT_EQ(s.bendshort, 1);
    // Lines without a known key, and those with unreadable values, are kept as well; writing back
    // needs them all.
    EXPECT_EQ(s.includeLines.size(), 13u);
}

TEST_F(UserIncludeTest, KeysMissingFromTheFileKeepTheirValues) {
    writeInclude({"Uvar( $slots 32 )"});
    p.macroSettings.compilerPath = "SCASM";
    p.macroSettings.mir = -1;
    std::optional<IncludeKeysMet> met = readUserInclude(p);
    ASSERT_TRUE(met);
    EXPECT_FALSE(met->compiler || met->simulator);
    EXPECT_EQ(p.macroSettings.compilerPath, "SCASM");
    EXPECT_EQ(p.macroSettings.mir, -1);
    EXPECT_EQ(p.macroSettings.slots, 32);
}

// Unknown lines, repeated keys, more than 100 lines and a 200-column keyed line: writing back
// changes the value columns and nothing else.
TEST_F(UserIncludeTest, WritingBackChangesOnlyTheValueColumns) {
    // The value field of a compiler line is columns 8-107, after the seven characters of the key.
    // The old line fills 19 columns and the new one 25, so 88 or 82 blanks lead up to the same
    // tail.
    const std::string tail(93, 'x');   // columns 108-200 of a compiler line
    std::vector<std::string> lines = {
        "; my own comment   ",        // trailing blanks of other lines stay
        ";SCASM C:\\OLD\\SCASM" + std::string(107 - 19, ' ') + tail,
        "Uvar( $slots 56 ) ; first",
        "Uvar( $slots 56 ) ; second",
        "Uvar( $mir  1 )",
    };
    for (int i = 0; i < 120; ++i) lines.push_back("; filler " + std::to_string(i));
    lines.push_back("Uvar( $bendshort  0 )   ");
    writeInclude(lines);

    ASSERT_TRUE(readUserInclude(p));
    p.macroSettings.compilerPath = "D:\\SCASM\\SCASM.EXE";
    p.macroSettings.slots = 96;
    p.macroSettings.mir = -1;
    p.macroSettings.bendshort = 1;
    // Changed settings reach the file only through this call, which must stand between the read
    // that fills the lines and the write that stores them.
    putIncludeValues(p);
    ASSERT_TRUE(writeUserInclude(p));

    std::vector<std::string> expected = lines;
    expected[1] = ";SCASM D:\\SCASM\\SCASM.EXE" + std::string(107 - 25, ' ') + tail;
    expected[2] = "Uvar( $slots 96 ) ; first";
    expected[3] = "Uvar( $slots 96 ) ; second";
    expected[4] = "Uvar( $mir -1 )";
    // A keyed line loses its trailing blanks when written back, unlike the comment in the first
    // line, which keeps its three.
    expected.back() = "Uvar( $bendshort  1 )";
    EXPECT_EQ(crlfRecords(folder.read("../includes/00user.inc")), expected);
}

TEST_F(UserIncludeTest, AShortKeyedLineGrowsToItsValueColumns) {
    // Both lines stop before the blank that ends their key, yet they still count as keyed. The
    // arvis line has 12 characters; the blank and a two-column number make it 15, and no closing
    // bracket is added.
    writeInclude({"Uvar( $arvis", ";FSdir"});
    ASSERT_TRUE(readUserInclude(p));
    p.macroSettings.arvis = 3;
    p.macroSettings.simulatorDir = "C:\\FS98";
    putIncludeValues(p);
    ASSERT_TRUE(writeUserInclude(p));
    EXPECT_EQ(crlfRecords(folder.read("../includes/00user.inc")),
              (std::vector<std::string>{"Uvar( $arvis  3", ";FSdir C:\\FS98"}));
}

TEST_F(UserIncludeTest, AMissingFileIsReported) {
    EXPECT_FALSE(readUserInclude(p));
    ASSERT_EQ(platform.fileErrors().size(), 1u);
    EXPECT_NE(platform.fileErrors()[0].find("00user.inc"), std::string::npos);
    EXPECT_FALSE(readSlotCountFromInclude(p));
}

TEST_F(UserIncludeTest, CycleLengthProposalStopsAtTheFirstUnreadableValue) {
    struct Case {
        std::vector<std::string> lines;
        std::optional<int> proposal;
    } cases[] = {
        {{"Uvar( $slots 32 )", "Uvar( $slots 96 )"}, 96},
        {{"Uvar( $slots 32 )", "Uvar( $slots ab )", "Uvar( $slots 96 )"}, 32},
        {{"Uvar( $slots ab )"}, std::nullopt},
        {{"; no slots"}, std::nullopt},
    };
    for (const Case& c : cases) {
        writeInclude(c.lines);
        EXPECT_EQ(readSlotCountFromInclude(p), c.proposal) << c.lines.back();
    }
}

}  // namespace
}  // namespace quenda::saving
