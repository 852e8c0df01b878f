#include <gtest/gtest.h>

#include <cmath>

#include "platform/fixed_field.h"

namespace quenda {
namespace {

TEST(FixedFieldWrite, IntegersAreRightAlignedWithTheSignBeforeTheFirstDigit) {
    struct Case {
        long long value;
        int width;
        const char* text;
    } cases[] = {
        {5, 3, "  5"},     {-5, 3, " -5"},   {0, 5, "    0"},  {12345, 5, "12345"},
        {123456, 5, "*****"}, {-1234, 5, "-1234"}, {-12345, 5, "*****"}, {7, 1, "7"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatInt(c.value, c.width), c.text) << c.value << " in I" << c.width;
    }
}

TEST(FixedFieldWrite, FixedPointRoundsAtTheLastDecimalAndKeepsTheZeroWhereThereIsRoom) {
    struct Case {
        double value;
        int width;
        int decimals;
        const char* text;
    } cases[] = {
        {0.25, 5, 2, " 0.25"},
        {0.25, 4, 2, "0.25"},
        {0.25, 3, 2, ".25"},          // no room for the zero
        {-0.25, 5, 2, "-0.25"},
        {-0.25, 4, 2, "-.25"},
        {-0.25, 3, 2, "***"},
        {90.0, 6, 2, " 90.00"},
        {12.345678, 8, 3, "  12.346"},
        {2.675, 6, 2, "  2.67"},      // the double lies below 2.675
        {0.125, 5, 2, " 0.13"},       // an exact half rounds away from zero
        {-0.125, 5, 2, "-0.13"},
        {0.375, 6, 2, "  0.38"},
        {9.995, 5, 2, " 9.99"},       // the double lies below 9.995
        {9.9951, 5, 2, "10.00"},      // rounding carries into a new digit
        {99.999, 5, 2, "*****"},      // ... and then no longer fits
        {-0.001, 5, 2, " 0.00"},      // rounds to zero: no sign
        {1234.5, 7, 2, "1234.50"},
        {12345.0, 7, 2, "*******"},
        {12.5, 6, 0, "   13."},
        {std::nan(""), 4, 1, "****"},
        {INFINITY, 4, 1, "****"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatFixed(c.value, c.width, c.decimals), c.text)
            << c.value << " in F" << c.width << "." << c.decimals;
    }
}

TEST(FixedFieldWrite, TextIsCutOrBlankPadded) {
    EXPECT_EQ(formatText("Rails", 8), "Rails   ");
    EXPECT_EQ(formatText("Switower.api", 8), "Switower");
    EXPECT_EQ(blanks(3), "   ");
    EXPECT_EQ(padRight("ab", 4), "ab  ");
    EXPECT_EQ(trimRight("ab  "), "ab");
    EXPECT_EQ(trimRight("   "), "");
}

TEST(FixedFieldRead, IntegersOverExactlyTheirWidth) {
    struct Case {
        const char* text;
        int width;
        std::optional<long long> value;
    } cases[] = {
        {"   12", 5, 12},
        {"12   ", 5, 12},        // blanks count as nothing
        {"1 2", 3, 12},
        {"     ", 5, 0},         // all blank
        {"", 5, 0},              // shorter than the field: blank filled
        {"  -7", 4, -7},
        {"+8", 2, 8},
        {"123456", 3, 123},      // columns after the field are not looked at
        {"12a", 3, std::nullopt},
        {"1.5", 3, std::nullopt},
        {"5-", 2, std::nullopt},
        {"--5", 3, std::nullopt},
        {"\t5", 2, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readInt(c.text, c.width), c.value) << "\"" << c.text << "\" as I" << c.width;
    }
}

TEST(FixedFieldRead, FixedPointTakesItsDecimalsFromThePointOrTheLastDigits) {
    struct Case {
        const char* text;
        int width;
        int decimals;
        std::optional<double> value;
    } cases[] = {
        {"12", 5, 2, 0.12},           // no point: the last two digits are the decimals
        {"   12", 5, 2, 0.12},
        {"12.5", 5, 2, 12.5},         // the point decides
        {" 90.00", 6, 3, 90.0},
        {"  9000", 6, 3, 9.0},
        {"-0.25", 5, 2, -0.25},
        {"     ", 5, 2, 0.0},
        {"1 2.5", 5, 2, 12.5},
        {".5", 2, 2, 0.5},
        {"12.500", 8, 2, 12.5},
        {"      12.500", 8, 2, 0.12},  // only the first eight columns
        {"1.2.3", 5, 2, std::nullopt},
        {"1e5", 3, 0, std::nullopt},
        {"abc", 3, 1, std::nullopt},
        {"*****", 5, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        std::optional<double> read = readFixed(c.text, c.width, c.decimals);
        ASSERT_EQ(read.has_value(), c.value.has_value()) << "\"" << c.text << "\"";
        if (read) {
            EXPECT_DOUBLE_EQ(*read, *c.value) << "\"" << c.text << "\" as F" << c.width << "." << c.decimals;
        }
    }
}

TEST(FixedFieldRead, WrittenValuesReadBackToTheRoundedValue) {
    for (double value : {0.0, 0.01, -0.01, 1.005, 123.456, -99.99, 4999.995, 0.1 + 0.2}) {
        std::string text = formatFixed(value, 9, 2);
        std::optional<double> read = readFixed(text, 9, 2);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(formatFixed(*read, 9, 2), text);
        EXPECT_NEAR(*read, value, 0.005 + 1e-12);
    }
}

// Past 15 significant digits (or past 22 decimals) the reader takes its correctly rounded path,
// which must see every digit, blanks and leading zeros left out, and the decimals of the field.
TEST(FixedFieldRead, LongDigitRunsAreRoundedCorrectly) {
    const std::string hundredTwenty = "1" + std::string(119, '0');
    struct Case {
        std::string text;
        int width;
        int decimals;
        double value;
    } cases[] = {
        {"0000012345678901234567.8", 24, 2, 12345678901234567.8},
        {"-0.1234567890 123456789", 23, 5, -0.1234567890123456789},
        {"12345678901234567890", 20, 3, 12345678901234567.890},  // decimals from the last digits
        {"  5", 3, 24, 5e-24},                                    // more decimals than exact powers
        {hundredTwenty, 120, 119, 1.0},                           // longer than any usual field
        {"." + std::string(30, '0') + "7", 32, 0, 7e-31},
    };
    for (const Case& c : cases) {
        std::optional<double> read = readFixed(c.text, c.width, c.decimals);
        ASSERT_TRUE(read) << c.text;
        EXPECT_EQ(*read, c.value) << "\"" << c.text << "\" as F" << c.width << "." << c.decimals;
    }
    EXPECT_EQ(readInt("  0000000000000000000000042", 27), 42);  // leading zeros are not digits
    EXPECT_EQ(readInt("1234567890123456789", 19), std::nullopt);  // beyond 18 digits
}

TEST(FixedFieldRead, FreeIntegersTakeTheWholeText) {
    EXPECT_EQ(readIntFree("  42 "), 42);
    EXPECT_EQ(readIntFree("-3"), -3);
    EXPECT_EQ(readIntFree("4 2"), std::nullopt);
    EXPECT_EQ(readIntFree("   "), std::nullopt);
    EXPECT_EQ(readIntFree("12x"), std::nullopt);
    EXPECT_EQ(readIntFree("99999999999999999999"), std::nullopt);
}

TEST(FixedFieldColumns, FieldTextAndPutFieldUseOneBasedInclusiveColumns) {
    EXPECT_EQ(fieldText("abcdef", {2, 4}), "bcd");
    EXPECT_EQ(fieldText("abc", {2, 5}), "bc  ");
    EXPECT_EQ(fieldText("abc", {5, 6}), "  ");
    EXPECT_EQ(readIntField(";Velto nslot=  20", Field{14, 18}), 20);

    std::string text = "abc";
    putField(text, {5, 7}, "xy");
    EXPECT_EQ(text, "abc xy ");
    putField(text, {1, 2}, "12345");
    EXPECT_EQ(text, "12c xy ");
}

TEST(FixedFieldColumns, FixedTextIsBlankPaddedWithOneBasedColumns) {
    FixedText<6> text("abcdefgh");
    EXPECT_EQ(text.view(), "abcdef");
    FixedText<6> shorter("ab");
    EXPECT_EQ(shorter.view(), "ab    ");
    EXPECT_EQ(shorter.column(1), 'a');
    shorter.put({3, 5}, "123456");
    EXPECT_EQ(shorter.view(), "ab123 ");
    EXPECT_TRUE(shorter.hasAt(3, "123"));
    EXPECT_FALSE(shorter.hasAt(5, "3  "));   // would run past the last column
    putIntField(shorter, {5, 6}, -1);
    EXPECT_EQ(shorter.view(), "ab12-1");
    EXPECT_EQ(readIntField(shorter, {5, 6}), -1);

    // Fields reaching past the last column are cut there: nothing is written outside the text.
    FixedText<6> edge("abcdef");
    edge.put({5, 9}, "12345");
    EXPECT_EQ(edge.view(), "abcd12");
    EXPECT_EQ(edge.columns({5, 9}), "12");
    EXPECT_EQ(readIntField(edge, {5, 9}), 12);
    edge.put({0, 2}, "xyz");
    EXPECT_EQ(edge.view(), "yzcd12");
    edge.put({8, 9}, "zz");
    EXPECT_EQ(edge.columns({8, 9}), "");
    EXPECT_EQ(edge.view(), "yzcd12");
}

TEST(FixedFieldRead, TypedNumbersAreReadAsTypedWhereverTheCursorLeftThem) {
    struct Case {
        const char* typed;
        int width;
        std::optional<long long> value;
    } cases[] = {
        {"96", 5, 96},                   // typed over a selected proposal
        {"96   ", 5, 96},                // typed at the start of a blank field
        {"  96 ", 5, 96},
        {"", 5, 0},                      // blank reads 0, as a blank field does
        {"-12", 3, -12},
        {"123456789012", 5, std::nullopt},   // longer than the field: never cut
        {"9 6", 5, 96},                  // blanks inside count as nothing, as in every field
        {"x", 5, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(readTypedInt(c.typed, c.width), c.value);
    }
    // Implied decimals apply to what was typed: "12" in F5.2 is 0.12, "12.5" carries its point.
    EXPECT_EQ(readTypedFixed("12   ", 5, 2), 0.12);
    EXPECT_EQ(readTypedFixed(" 12.5", 8, 2), 12.5);
    EXPECT_EQ(readTypedFixed("123456.25", 8, 2), std::nullopt);
    EXPECT_EQ(alignTypedNumber(" 7 ", 4), std::optional<std::string>("   7"));
}

// A German user types a decimal comma; it stands for the point wherever no other reading of it is
// possible. "1,234" is what an English user writes for 1234: such a text is refused, never read as
// 1.234, and an integer field never takes a comma at all.
TEST(FixedFieldRead, ATypedDecimalCommaIsThePointWhereItCannotGroupThousands) {
    struct Case {
        const char* typed;
        std::optional<double> fixed;   // read as F8.2
    } cases[] = {
        {"0,5", 0.5},         {" 12,25 ", 12.25},   {",5", 0.5},           {"5,", 5.0},
        {"-3,75", -3.75},     {"0,125", 0.125},     {"1234,5", 1234.5},    {"1,2345", 1.2345},
        {"1,234", std::nullopt},                    {"-12,500", std::nullopt},
        {"999,000", std::nullopt},                  {"1,2,3", std::nullopt},
        {"1,234.5", std::nullopt},                  {"1.5,", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(readTypedFixed(c.typed, 8, 2), c.fixed);
    }
    // The field's text gets the point, so a comma never reaches a line the program writes.
    EXPECT_EQ(alignTypedNumber("0,5", 7), std::optional<std::string>("    0.5"));
    for (const char* typed : {"1,5", "1,234", "12,"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(readTypedInt(typed, 7), std::nullopt);
    }
}

TEST(FixedFieldWrite, AValueFitsItsFieldExactlyWhenItIsWrittenWithoutAsterisks) {
    struct IntCase {
        long long value;
        int width;
        bool fits;
    };
    for (const IntCase& c : std::vector<IntCase>{
             {99999, 5, true}, {100000, 5, false}, {-9999, 5, true}, {-10000, 5, false}, {0, 1, true}, {-1, 1, false}}) {
        EXPECT_EQ(fitsInt(c.value, c.width), c.fits) << c.value << " in " << c.width;
        EXPECT_EQ(fitsInt(c.value, c.width), formatInt(c.value, c.width).find('*') == std::string::npos);
    }
    struct FixedCase {
        double value;
        int width;
        int decimals;
        bool fits;
    };
    for (const FixedCase& c : std::vector<FixedCase>{{99.99, 5, 2, true},
                                                     {99.999, 5, 2, false},   // rounds to 100.00
                                                     {-9.99, 5, 2, true},
                                                     {-10.0, 5, 2, false},
                                                     {std::nan(""), 6, 2, false},
                                                     {INFINITY, 6, 2, false}}) {
        EXPECT_EQ(fitsFixed(c.value, c.width, c.decimals), c.fits) << c.value << " in " << c.width;
        EXPECT_EQ(fitsFixed(c.value, c.width, c.decimals),
                  formatFixed(c.value, c.width, c.decimals).find('*') == std::string::npos);
    }
}

}  // namespace
}  // namespace quenda
