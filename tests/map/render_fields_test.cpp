// The renderer's field readers read a line without the program: an unreadable field gives nothing
// and the renderer counts its line.

#include <gtest/gtest.h>

#include <string>

#include "map/renderer.h"

namespace quenda {
namespace {

TEST(RenderFields, ReadersGiveNothingForAnUnreadableField) {
    const std::string line = "    047:30:00.0000  x08:30:00.0000";
    const std::optional<double> lat = readAngleAt(line, 4);
    ASSERT_TRUE(lat.has_value());
    EXPECT_NEAR(*lat, 47.5 * TWO_PI_APPROX / 360.0, 1e-12);
    EXPECT_FALSE(readAngleAt(line, 20).has_value());

    EXPECT_FALSE(readAngleOfText(AngleText("-0x7:00:00.0000")).has_value());
    const std::optional<double> south = readAngleOfText(AngleText("--47:00:00.0000"));
    ASSERT_TRUE(south.has_value());   // a misplaced minus reads as it does everywhere
    EXPECT_NEAR(*south, -47.0 * TWO_PI_APPROX / 360.0, 1e-12);

    const std::optional<double> limit = readLimitAngle("-008:15:00");
    ASSERT_TRUE(limit.has_value());
    EXPECT_NEAR(*limit, -8.25 * TWO_PI_APPROX / 360.0, 1e-12);
    EXPECT_FALSE(readLimitAngle(" 008:1x:00").has_value());
}

}  // namespace
}  // namespace quenda
