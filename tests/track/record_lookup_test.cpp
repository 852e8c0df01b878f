// The catalogue line layout and the lookup by name.

#include <gtest/gtest.h>

#include "catalogue_fixture.h"
#include "track/rail_catalogue.h"

namespace quenda {
namespace {

using namespace catalogue_test;

// Writes catalogue records as fixed-width text, reads them back, and checks which records count as
// usable and how a name finds its record number. The record this first function builds gives its
// fields values that are easy to tell apart, some of them as wide as their six columns, so a
// shifted or swapped column shows in the layout test. The lookup tests work on a catalogue in
// memory: the fixture names records through editRecord, and findRailType must answer from those
// changes without being told that they happened.
RailType distinctValues() {
    RailType t;
    t.name.assign("Ab c-9xY");
    t.kind = 12;
    t.endCount = 4;
    t.endEast = {-99999, 2, 3, 4};
    t.endNorth = {5, 6, 7, 999999};
    t.endHeading = {359, 10, 11, 12};
    t.endHeight = {13, -14, 15, 16};
    t.endRails = {1, -2, -33, 4};
    t.slotDuration = {21, -1, 23};
    return t;
}

// The singled-out records are exactly the runs the commands name, and the integrity marker: every
// record of the catalogue checked, so that a run named twice or left out shows.
TEST(CatalogueRecord, TheSingledOutRecordsAreTheNamedRunsAndTheMarker) {
    // Both ends of a range belong to it, so {226, 226} is record 226 alone and {82, 87} is six
    // records.
    constexpr RecordRange EXPECTED[] = {
        {82, 87},     {119, 122},   {226, 226},   {264, 265},   {273, 273},   {293, 293},
        {295, 295},   {300, 305},   {784, 802},   {925, 925},   {930, 931},   {991, 991},
        {1027, 1027}, {1038, 1039}, {1051, 1052}, {1057, 1136}, {1300, 1300}, {1317, 1317},
        {1366, 1368}, {1374, 1376}, {1430, 1435}, {1598, 1607}, {1612, 1711}, {3000, 3000}};
    for (int n = 1; n <= MAX_RAIL_TYPES; ++n) EXPECT_EQ(isSingledOutRecord(n), inRecordRanges(n, EXPECTED)) << n;
}

TEST(CatalogueRecord, FieldsStandInTheirColumnsAndReadBack) {
    RailType t = distinctValues();
    std::string line = formatRailCatalogueRecord(t, 3017);
    // An eight-character name and thirty six-character numbers make 188: kind, end count, five
    // groups of four values per end, three slot durations and five copies of the record number.
    ASSERT_EQ(line.size(), 188u);
    EXPECT_EQ(line.substr(0, 8), "Ab c-9xY");
    EXPECT_EQ(line.substr(8, 6), "    12");
    EXPECT_EQ(line.substr(14, 6), "     4");
    EXPECT_EQ(line.substr(20, 6), "-99999");            // endEast 1
    EXPECT_EQ(line.substr(62, 6), "999999");            // endNorth 4, columns 63-68
    EXPECT_EQ(line.substr(68, 6), "   359");            // endHeading 1
    EXPECT_EQ(line.substr(128, 6), "   -33");           // endRails 3, columns 129-134
    EXPECT_EQ(line.substr(146, 6), "    -1");           // slotDuration 2
    EXPECT_EQ(line.substr(158), std::string("  3017") + "  3017" + "  3017" + "  3017" + "  3017");

    std::optional<RailCatalogueRecord> back = parseRailCatalogueRecord(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->type, t);
    EXPECT_EQ(back->recordNumber, 3017);
}

TEST(CatalogueRecord, ShortLinesAndBlankFieldsReadZeroAndOnlyTheFifthNumberCounts) {
    // These 20 characters hold just the name, the kind and the end count; the fields past the end
    // of the line read as zero, the record number among them.
    std::optional<RailCatalogueRecord> r = parseRailCatalogueRecord("Rail2100     1     2");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->type.name.view(), "Rail2100");
    EXPECT_EQ(r->type.endCount, 2);
    EXPECT_EQ(r->type.endRails[0], 0);
    EXPECT_EQ(r->recordNumber, 0);

    std::string line = formatRailCatalogueRecord(straightType("Rail2100"), 17);
    // Column offsets count from zero here: the five copies start at 158, 164, 170, 176 and 182.
    // Changing the first leaves the number at 17, changing the last makes it 18.
    line.replace(158, 6, "    99");   // the first copy of the number
    EXPECT_EQ(parseRailCatalogueRecord(line)->recordNumber, 17);
    line.replace(182, 6, "    18");   // the fifth
    EXPECT_EQ(parseRailCatalogueRecord(line)->recordNumber, 18);
}

TEST(CatalogueRecord, ALetterInANumberMakesTheLineUnreadable) {
    std::string line = formatRailCatalogueRecord(straightType("Rail2100"), 5);
    // endEast 4 covers offsets 38 to 43, so one bad character there fails the whole line instead
    // of giving a zero.
    line[40] = 'x';   // inside endEast 4
    EXPECT_FALSE(parseRailCatalogueRecord(line));
    std::string fresh = formatRailCatalogueRecord(straightType("Rail2100"), 5);
    EXPECT_TRUE(parseRailCatalogueRecord("R%il2_0x" + fresh.substr(8)));   // a name is text
}

// A record whose name starts with a blank is free and passes whatever its numbers say, which is
// why " ail2100" with no ends and the empty name with nine ends are usable. Kinds have no upper
// limit in these cases: 21 and 99 pass, 0 and -3 do not.
TEST(CatalogueRecord, UsedRecordsNeedAKindOfOneOrMoreAndOneToFourEnds) {
    struct Case {
        const char* name;
        int kind;
        int ends;
        bool usable;
    } cases[] = {
        {"Rail2100", 1, 2, true},  {"Rail2100", 20, 4, true}, {"Rail2100", 9, 1, true},
        {"Rail2100", 0, 2, false}, {"Rail2100", 21, 2, true},  {"Rail2100", 1, 0, false},
        {"Rail2100", -3, 2, false}, {"Rail2100", 99, 1, true},
        {"Rail2100", 1, 5, false}, {"Rail2100", 1, -1, false}, {" ail2100", 0, 0, true},   // free
        {"", 77, 9, true},                                                                     // free
    };
    for (const Case& c : cases) {
        RailType t;
        t.name.assign(c.name);
        t.kind = c.kind;
        t.endCount = c.ends;
        EXPECT_EQ(isUsableRailType(t), c.usable) << c.name << " kind " << c.kind << " ends " << c.ends;
    }
    RailType nul;
    // A NUL as first character marks a free record just as a blank does, so kind 99 with no ends
    // set is still accepted.
    nul.name.chars[0] = '\0';
    nul.kind = 99;
    EXPECT_TRUE(nul.isFree());
    EXPECT_TRUE(isUsableRailType(nul));
}

struct Lookup : ::testing::Test {
    TestProgram t;
    Program& p = t.p();
    void name(int n, std::string_view text) { p.catalogue.editRecord(n).name.assign(text); }
};

// Zero and minus one keep "no name given" apart from "name not found"; a valid record number is
// above both.
TEST_F(Lookup, BlankNameGivesZeroAndAMissingNameMinusOne) {
    name(1, "Rail2100");
    EXPECT_EQ(findRailType(p, "        "), 0);
    EXPECT_EQ(findRailType(p, ""), 0);
    EXPECT_EQ(findRailType(p, "Rail2100"), 1);
    EXPECT_EQ(findRailType(p, "Rail2101"), -1);
}

TEST_F(Lookup, TheFirstOfEqualNamesWinsAndEveryByteCounts) {
    name(40, "HW050");
    name(7, "HW050");
    name(3999, "Rail2100");
    name(12, "rail2100");
    // The leading blank makes this record free by isFree, yet the lookup still finds it, because
    // it compares the name's bytes alone.
    name(13, " Rail210");
    EXPECT_EQ(findRailType(p, "HW050"), 7);          // blank padded to 8 before the search
    EXPECT_EQ(findRailType(p, "HW050   "), 7);
    EXPECT_EQ(findRailType(p, "Rail2100"), 3999);    // case counts
    EXPECT_EQ(findRailType(p, " Rail210"), 13);      // so does a leading blank
    EXPECT_EQ(findRailType(p, "Rail210"), -1);
    EXPECT_EQ(findRailType(p, "Rail2100xyz"), 3999); // cut to 8
}

TEST_F(Lookup, TheIndexFollowsEveryChange) {
    name(5, "Bump1010");
    EXPECT_EQ(findRailType(p, "Bump1010"), 5);
    name(2, "Bump1010");   // an earlier record now has it
    EXPECT_EQ(findRailType(p, "Bump1010"), 2);
    // With both holders renamed, the old name must give -1 and not a number remembered from the
    // earlier lookups.
    name(2, "Bump2010");
    name(5, "Bump3010");
    EXPECT_EQ(findRailType(p, "Bump1010"), -1);
    EXPECT_EQ(findRailType(p, "Bump2010"), 2);
    p.catalogue.clear();
    EXPECT_EQ(findRailType(p, "Bump2010"), -1);
}

TEST_F(Lookup, IndexAndScanAgreeOnAFullCatalogue) {
    // Every record named, many names twice, so that probe chains and first matches are exercised.
    for (int n = 1; n <= MAX_RAIL_TYPES; ++n) {
        // The remainder repeats names from record 2501 on: records 1 and 2501 are both "T1", and
        // the lookup must give 1. Probes "T2500" to "T2999" match no record, so failed searches
        // are compared too.
        std::string s = "T" + std::to_string(n % 2500);
        name(n, s);
    }
    for (int k = 0; k < 3000; ++k) {
        RailName probe("T" + std::to_string(k));
        EXPECT_EQ(p.catalogue.find(probe), p.catalogue.findByScan(probe)) << k;
    }
}

}  // namespace
}  // namespace quenda
