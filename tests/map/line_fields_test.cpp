// The word readers of tab-indented object lines.

#include <gtest/gtest.h>

#include "map/line_fields.h"

namespace quenda {
namespace {

// Literal texts go through the word readers, and the resulting angles and integers are compared
// with fixed values. The outputs are reused from call to call, so a field that a reader leaves
// alone shows up as its old value.
TEST(LineFields, SplitCoordinateFields) {
    AngleText lat, lon;
    int count = 99;
    splitCoordinateFields("N47:10:00 E008:30:00 12 ", lon, lat, count);
    EXPECT_EQ(lat.str(), " 047:10:00.0000");
    EXPECT_EQ(lon.str(), " 008:30:00.0000");
    EXPECT_EQ(count, 12);

    splitCoordinateFields("N47:10:00 E008:30:00 ) ", lon, lat, count);
    EXPECT_EQ(count, 0);
    // Seven differs from the 0 and the 12 read before, so an untouched count cannot pass for a
    // cleared one.
    count = 7;
    splitCoordinateFields("N47:10:00 E008:30:00 x1 ", lon, lat, count);
    EXPECT_EQ(count, 7);  // unreadable: unchanged
    // A word that reaches the end of the slice runs to its end.
    splitCoordinateFields("S1:30 W2", lon, lat, count);
    EXPECT_EQ(lat.str(), "-001:30:00.0000");
    EXPECT_EQ(lon.str(), "-002:00:00.0000");
}

TEST(LineFields, ReadFiveIntegers) {
    struct Case {
        const char* text;
        std::array<int, 5> values;
    } cases[] = {
        {" 10 20  30 40 50", {10, 20, 30, 40, 50}},
        {"10 20 )", {10, 20, 0, 0, 0}},
        {"-7 +3 8", {-7, 3, 8, 0, 0}},
        {"5 x 6 7", {5, 0, 0, 0, 0}},
        {"99999999999 1", {0, 0, 0, 0, 0}},
        {"1 2 3 4 5 6 7", {1, 2, 3, 4, 5}},
    };
    // Reading stops at the first bad word: "5 x 6 7" gives 5 and four zeros, not 6 and 7.
    for (const Case& c : cases) EXPECT_EQ(readFiveIntegers(c.text), c.values) << c.text;
    EXPECT_EQ(readThreeIntegers("5 1 -7"), (std::array<int, 3>{5, 1, -7}));
}

}  // namespace
}  // namespace quenda
