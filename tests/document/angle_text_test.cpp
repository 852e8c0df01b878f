#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "app/program.h"
#include "document/angle_reports.h"
#include "document/angle_text.h"
#include "help/message_dialogs.h"
#include "support/test_program.h"

namespace quenda {
namespace {

double radiansOf(double degrees) { return degrees * TWO_PI_APPROX / 360.0; }

TEST(FormatAngleText, WritesSignDegreesMinutesAndSeconds) {
    struct Case {
        double radians;
        const char* text;
    } cases[] = {
        {0.0, " 000:00:00.0000"},
        {-0.1, "-005:43:46.4806"},
        {radiansOf(48.0 + 7.0 / 60 + 30.25 / 3600), " 048:07:30.2500"},
        {radiansOf(-(11.0 + 59.0 / 60 + 59.9999 / 3600)), "-011:59:59.9999"},
        {radiansOf(180.0), " 180:00:00.0000"},
        {radiansOf(0.5 / 3600), " 000:00:00.5000"},
    };
    for (const Case& c : cases) EXPECT_EQ(formatAngleText(c.radians).view(), c.text) << c.radians;
}

TEST(FormatAngleText, NeverWritesSixtySeconds) {
    // A millionth of a second below 48 degrees 30 minutes rounds to 60.0000 seconds.
    double below = radiansOf(48.5 - 1e-6 / 3600);
    EXPECT_EQ(formatAngleText(below).view(), " 048:29:59.9999");
    EXPECT_EQ(formatAngleText(-below).view(), "-048:29:59.9999");
    double belowDegree = radiansOf(12.0 - 1e-6 / 3600);
    EXPECT_EQ(formatAngleText(belowDegree).view(), " 011:59:59.9999");
}

TEST(FormatAngleText, AThousandDegreesOrMoreDoNotFitTheThreeDegreeColumns) {
    // Written in full they would push a digit into the sign column and read back as a small angle.
    EXPECT_EQ(formatAngleText(radiansOf(999.0 + 59.0 / 60 + 59.0 / 3600)).view(), " 999:59:59.0000");
    for (double degrees : {1000.0, 1000.65, -1000.0, 1000.0 - 1e-11, 5000.0}) {
        EXPECT_EQ(formatAngleText(radiansOf(degrees)).view(), "****:**:*******") << degrees;
    }
}

TEST(FormatAngleText, ATextThatRoundsToZeroHasNoMinus) {
    // A hair west of the meridian, as a shift there and back leaves it, and the smallest negative
    // value: both are written as zero, which has no side.
    for (double radians : {-1e-12, -radiansOf(0.00004 / 3600), -0.0, -1e-300}) {
        EXPECT_EQ(formatAngleText(radians).view(), " 000:00:00.0000") << radians;
    }
    EXPECT_EQ(formatAngleText(-radiansOf(0.00006 / 3600)).view(), "-000:00:00.0001");
    // A limit cut from a small negative angle, and a whole-minute corner, are zero too.
    EXPECT_EQ(limitFromAngle(formatAngleText(-radiansOf(0.4 / 3600))).view(), " 000:00:00");
    EXPECT_EQ(limitFromAngle(AngleText("-000:00:00.9000")).view(), " 000:00:00");
    EXPECT_EQ(limitFromAngle(AngleText("-000:00:01.0000")).view(), "-000:00:01");
}

TEST(ParseAngleText, ReadsTheTextAndMovesAMisplacedMinus) {
    TestProgram t;
    struct Case {
        const char* text;
        const char* rewritten;
        double degrees;
    } cases[] = {
        {" 048:07:30.2500", " 048:07:30.2500", 48.0 + 7.0 / 60 + 30.25 / 3600},
        {"-011:59:59.9999", "-011:59:59.9999", -(11.0 + 59.0 / 60 + 59.9999 / 3600)},
        {"  -5:30:00.0000", "-005:30:00.0000", -5.5},
        {" -48:00:00.0000", "-048:00:00.0000", -48.0},
        {"+048:30:00.0000", "+048:30:00.0000", 48.5},   // only "-" makes it negative
        {"  05: 3:  .    ", "  05: 3:  .    ", 5.05},   // blanks count as nothing
    };
    for (const Case& c : cases) {
        AngleText text(c.text);
        // The seconds are a single-precision typed number.
        EXPECT_NEAR(parseAngleText(t.p(), text), radiansOf(c.degrees), 1e-10) << c.text;
        EXPECT_EQ(text.view(), c.rewritten);
    }
    EXPECT_TRUE(t.platform.shownDialogIds().empty());
}

TEST(ParseAngleText, AnUnreadableTextGivesZeroAndIsReportedWhileReportingIsOn) {
    TestProgram t;
    Program& p = t.p();
    const char* unreadable[] = {" 04x:07:30.2500", " 048:0x:30.2500", " 048:07:3x.2500", "48.5:00:00.0000"};
    for (const char* text : unreadable) {
        // A good reading first: its seconds must not leak into the unreadable one.
        EXPECT_NEAR(parseAngleText(p, " 001:00:30.0000"), radiansOf(1.0 + 30.0 / 3600), 1e-12);
        t.platform.answer(DIALOG_UNREADABLE_NUMBER, {}, BUTTON_OK);
        EXPECT_EQ(parseAngleText(p, text), 0.0) << text;
        AngleText copy(text);
        EXPECT_EQ(readAngleText(copy), std::nullopt) << text;
    }
    EXPECT_EQ(t.platform.shownDialogIds().size(), 4u);

    p.switches.reportUnreadableNumbers = false;
    EXPECT_EQ(parseAngleText(p, " 04x:07:30.2500"), 0.0);
    EXPECT_EQ(t.platform.shownDialogIds().size(), 4u);
}

TEST(AngleTextRoundTrip, TheTextReproducesItself) {
    TestProgram t;
    std::mt19937_64 random(20261221);
    std::uniform_real_distribution<double> angle(-3.2, 3.2);
    std::uniform_int_distribution<int> degrees(0, 179), minutes(0, 59), tenThousandths(0, 599999);
    for (int i = 0; i < 20000; ++i) {
        // From an angle: its text read and written again is the same text.
        AngleText first = formatAngleText(angle(random));
        AngleText again = first;
        ASSERT_EQ(formatAngleText(parseAngleText(t.p(), again)), first) << first.view();

        // From a text, whole minutes included.
        int s = i % 7 == 0 ? 0 : tenThousandths(random);
        char text[32];
        std::snprintf(text, sizeof text, "%c%03d:%02d:%02d.%04d", i % 2 ? '-' : ' ', degrees(random), minutes(random),
                      s / 10000, s % 10000);
        AngleText typed(text);
        ASSERT_EQ(formatAngleText(parseAngleText(t.p(), typed)).view(), std::string_view(text)) << text;
        AngleText normalised(text);
        ASSERT_TRUE(normaliseCoordinateText(normalised));
        ASSERT_EQ(normalised.view(), std::string_view(text));
    }
    EXPECT_TRUE(t.platform.shownDialogIds().empty());
}

TEST(NormaliseCoordinateText, TurnsTypedCoordinatesIntoAngleTexts) {
    struct Case {
        const char* typed;
        const char* text;
        bool valid;
    } cases[] = {
        {"48", " 048:00:00.0000", true},
        {"N48:30", " 048:30:00.0000", true},
        {"W8:5:7", "-008:05:07.0000", true},
        {"48:30.5", " 048:30:30.0000", true},
        {"-11:59:59.99", "-011:59:59.9900", true},
        {"S48", "-048:00:00.0000", true},
        {"E 11:5", "  11:05:00.0000", true},         // the hemisphere letter becomes a blank
        {"-5", "-005:00:00.0000", true},
        {"-0", " 000:00:00.0000", true},             // zero has no side
        {"S0:0:0.00001", " 000:00:00.0000", true},
        {"W0:0:0.0001", "-000:00:00.0001", true},
        {" 048:07:30.2500", " 048:07:30.2500", true},
        {"1048:00:00", " 000:00:00.0000", false},    // its first digit would stand in the sign column
        {"48:75:00", " 048:75:00.0000", true},       // nor minutes typed with two colons
        {"48:60.5", " 000:00:00.0000", false},       // decimal minutes are
        {"48:-0.5", " 000:00:00.0000", false},
        {"12345", " 000:00:00.0000", false},         // five digits before the first colon
        {"12345:00", " 000:00:00.0000", false},
        {"1:2:3:4", " 000:00:00.0000", false},       // three colons
        {"48:30.5.5", " 000:00:00.0000", false},
        {"48:30:1.2.3", " 000:00:00.0000", false},
        {"48:30:xx", " 000:00:00.0000", false},
        {"0048:123:00", " 000:00:00.0000", false},   // second colon right of column 8
        // A point in the degrees is not converted; such a text cannot be read as an angle.
        {"48.5", " 000:00:00.0000", false},
        {"48.5:10", " 000:00:00.0000", false},
        {"7: 5330:10", " 000:00:00.0000", false},    // minutes that would leave their columns
        // A blank text gets the degrees "00" and reads as 0 degrees, as blank columns do.
        {"", " 00 :00:00.0000", true},
        {"N", " 000:00:00.0000", false},             // a letter alone reads as no angle
    };
    for (const Case& c : cases) {
        AngleText text(c.typed);
        EXPECT_EQ(normaliseCoordinateText(text), c.valid) << c.typed;
        EXPECT_EQ(text.view(), c.text) << c.typed;
    }
}

TEST(NormaliseCoordinateText, ATextThatWouldBeReadAsAnotherAngleIsRefused) {
    // What each would have been read as, left to its normalised form.
    struct Case {
        const char* typed;
        const char* misread;
    } cases[] = {
        {"48 6", "86 degrees"},
        {"4 8", "48 degrees from two numbers"},
        {"- 4 8:30", "48 degrees 30 minutes south from two numbers"},
        {"1234", "234 degrees"},
        {"48:3 0", "48 degrees"},
        {"48:123", "48 degrees 23 minutes"},
        {"48:3 0.5", "30.5 minutes"},
        {"48:30:1 5", "1 second"},
        {"48:30:123", "12 seconds"},
        {"48:30:12 .5", "12 seconds"},
        {"50  :00:00.0000", "0 degrees"},   // the degrees of the lay-down typed with blanks after them
        {"1:         2.5", "0 minutes"},
    };
    for (const Case& c : cases) {
        AngleText text(c.typed);
        EXPECT_FALSE(normaliseCoordinateText(text)) << c.typed << ", read as " << c.misread;
        EXPECT_EQ(text.view(), " 000:00:00.0000") << c.typed;
    }
    // Blanks around the parts, and a hemisphere letter apart from the degrees, change nothing.
    for (const char* typed : {" 48:30 ", "N 48", "- 5:30", "48:5", "  48:30:15.25  ", ":30"}) {
        AngleText text(typed);
        EXPECT_TRUE(normaliseCoordinateText(text)) << typed;
    }
}

TEST(NormaliseCoordinateText, AnyTypedTextEndsAsAReadableAngleOrTheInvalidText) {
    std::mt19937 random(7);
    const std::string alphabet = "0123456789::..--NSEW  +x";
    std::uniform_int_distribution<int> length(0, 15);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int i = 0; i < 100000; ++i) {
        std::string typed;
        for (int n = length(random); n > 0; --n) typed += alphabet[pick(random)];
        AngleText text(typed);
        if (normaliseCoordinateText(text)) {
            EXPECT_EQ(text.column(5), ':') << typed;
            EXPECT_EQ(text.column(8), ':') << typed;
            AngleText copy = text;
            EXPECT_TRUE(readAngleText(copy)) << typed << " -> " << text.view();
        } else {
            EXPECT_EQ(text.view(), " 000:00:00.0000") << typed;
        }
    }
}

// A German user types the seconds or decimal minutes with a comma; in a coordinate a comma can mean
// nothing else, so it is the point. Without it the seconds "30,25" would be taken as 30, silently.
TEST(NormaliseTypedCoordinate, ADecimalCommaIsThePoint) {
    struct Case {
        const char* typed;
        const char* normalised;   // the invalid text when refused
    } cases[] = {
        {"48:07:30,25", " 048:07:30.2500"}, {"N48:07:30,5", " 048:07:30.5000"},
        {"50:30,5", " 050:30:30.0000"},     {"-8:5,25", "-008:05:15.0000"},
        {"48:07:30.5", " 048:07:30.5000"},  {"50,5", " 000:00:00.0000"},
        {"48:07:30,2,5", " 000:00:00.0000"},
    };
    for (const Case& c : cases) {
        AngleText text(c.typed);
        EXPECT_EQ(normaliseTypedCoordinate(text), std::string_view(c.normalised) != " 000:00:00.0000") << c.typed;
        EXPECT_EQ(text.view(), c.normalised) << c.typed;
    }
    EXPECT_EQ(typedCoordinateText(" 045:03:00,5 "), " 045:03:00.5 ");
}

TEST(ParseRealField, ReadsFixedPointWithAPointAndIntegersWithout) {
    struct Case {
        const char* text;
        std::optional<float> value;
    } cases[] = {
        {"7", 7.0f},
        {"0.25", 0.25f},
        {"12.5        ", 12.5f},
        {"     12", 12.0f},
        {"      12.500", 0.12f},   // F8.2 over the first eight columns: blanks and 12
        {"-3.75", -3.75f},
        {"1234567890", 1234567.0f},   // I7: seven columns
        {"", 0.0f},
        {"abc", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseRealField(c.text), c.value) << "\"" << c.text << "\"";
}

TEST(ReadTypedReal, ADecimalCommaIsThePointUnlessItMayGroupThousands) {
    struct Case {
        const char* typed;
        std::optional<float> value;
    } cases[] = {
        {"0,5", 0.5f}, {" 12,5", 12.5f}, {"-0,25", -0.25f}, {"7", 7.0f},
        {"1,500", std::nullopt}, {"1,2,3", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(readTypedReal(c.typed), c.value) << "\"" << c.typed << "\"";
}

TEST(LimitText, IsTheFirstTenColumnsOfAnAngle) {
    LimitText limit(" 048:07:30");
    AngleText angle = angleFromLimit(limit);
    EXPECT_EQ(angle.view(), " 048:07:30.0000");
    EXPECT_EQ(limitFromAngle(AngleText("-011:59:59.9999")).view(), "-011:59:59");
}

}  // namespace
}  // namespace quenda
