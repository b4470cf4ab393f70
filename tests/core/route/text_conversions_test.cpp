/*
 * Tests the text helpers that reading and writing route sheets rely on. FormatMile turns
 * hundredths into a padded mile, ParseTimeOfDay reads hours and minutes as minutes of the day, and
 * ScanFloat and ScanInt read a number from the front of a string_view and advance it past the
 * number. FormatFixed, Trim, PadLeft, PadRight and ReplaceAll cover the rest of the formatting,
 * and one test checks that number text ignores the user's locale.
 */
#include "route/mile_text.h"
#include "route/number_scan.h"
#include "route/text_format.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

namespace vr {
namespace {

TEST(FormatMile, PadsTheWholeMilesToThreeAndKeepsTwoDecimals) {
    // Values are in hundredths, so 1234 becomes 12 and 34, with the whole part padded to three
    // columns. -50 keeps its sign before the zero, 100000 grows to seven columns rather than being
    // cut, and even INT32_MIN prints every digit.
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "  0.00"},
        {5, "  0.05"},
        {1234, " 12.34"},
        {99999, "999.99"},
        {100000, "1000.00"},
        {-50, " -0.50"},
        {-1234, "-12.34"},
        {-100, " -1.00"},
        {INT32_MIN, "-21474836.48"},
        {INT32_MAX, "21474836.47"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatMile(value), text) << value;
}

TEST(ParseTimeOfDay, AcceptsHoursAndMinutesInRange) {
    // Leading spaces before the hours and after the colon are accepted, and text after the minutes
    // is ignored, as in "8:05pm". 8:05 gives 8 * 60 + 5 = 485.
    const std::pair<const char*, int> good[] = {
        {"8:00", 480}, {"8:5", 485}, {"23:59", 1439}, {" 8:05pm", 485}, {"0:00", 0}, {"8: 05", 485},
    };
    for (const auto& [text, minutes] : good) {
        std::int32_t value = -1;
        EXPECT_TRUE(ParseTimeOfDay(text, value)) << text;
        EXPECT_EQ(value, minutes) << text;
    }
    for (const char* bad :
         {"24:00", "7:60", "8", "8.00", "", ":30", "-1:00", "8 :00", "99999999999:00", "x8:00"}) {
        // The preset 123 shows that a failed parse leaves its output untouched.
        std::int32_t value = 123;
        EXPECT_FALSE(ParseTimeOfDay(bad, value)) << bad;
        EXPECT_EQ(value, 123) << bad;
    }
}

TEST(NumberScan, FloatTakesTheLongestNumberLikeScanf) {
    struct Case {
        const char* text;
        ScanStatus status;
        float value;
        const char* rest;
    };
    // Hex floats such as "0x10" are accepted, and "5.0-3" stops at the minus. The rest of the text
    // is only checked when the scan succeeds.
    const Case cases[] = {
        {"12.5 18", ScanStatus::Ok, 12.5f, " 18"},
        {"  .5", ScanStatus::Ok, 0.5f, ""},
        {"1e1x", ScanStatus::Ok, 10.0f, "x"},
        {"+3", ScanStatus::Ok, 3.0f, ""},
        {"-0.004", ScanStatus::Ok, -0.004f, ""},
        {"0x10", ScanStatus::Ok, 16.0f, ""},
        {"5.0-3", ScanStatus::Ok, 5.0f, "-3"},
        {"abc", ScanStatus::NoNumber, 0.0f, "abc"},
        {"--5", ScanStatus::NoNumber, 0.0f, "--5"},
        {"", ScanStatus::NoNumber, 0.0f, ""},
        {"1e50", ScanStatus::OutOfRange, 0.0f, ""},
        {"inf", ScanStatus::OutOfRange, 0.0f, ""},
        {"nan", ScanStatus::OutOfRange, 0.0f, ""},
        // Too small for a float reads as 0, as %f reads it; only too large is refused.
        {"1e-50", ScanStatus::Ok, 0.0f, ""},
        {"-1e-50 x", ScanStatus::Ok, -0.0f, " x"},
        {"1e-99999", ScanStatus::Ok, 0.0f, ""},
        {"0x1p-300", ScanStatus::Ok, 0.0f, ""},
        {"1e99999", ScanStatus::OutOfRange, 0.0f, ""},
        {"0x1p300", ScanStatus::OutOfRange, 0.0f, ""},
        {"1e-40", ScanStatus::Ok, 1e-40f, ""},
    };
    for (const Case& c : cases) {
        std::string_view text = c.text;
        float value = 0.0f;
        EXPECT_EQ(ScanFloat(text, value), c.status) << c.text;
        if (c.status == ScanStatus::Ok) {
            EXPECT_EQ(value, c.value) << c.text;
            EXPECT_EQ(text, c.rest) << c.text;
        }
    }
}

// INT32_MIN itself fits and the leading space is skipped. One past either end, or a huge digit
// string, gives OutOfRange, and a lone "+" gives NoNumber.
TEST(NumberScan, IntRejectsWhatDoesNotFitThirtyTwoBits) {
    std::int32_t value = 0;
    std::string_view text = " -2147483648 x";
    EXPECT_EQ(ScanInt(text, value), ScanStatus::Ok);
    EXPECT_EQ(value, INT32_MIN);
    EXPECT_EQ(text, " x");
    for (const char* big : {"2147483648", "-2147483649", "99999999999999999999999999"}) {
        std::string_view t = big;
        EXPECT_EQ(ScanInt(t, value), ScanStatus::OutOfRange) << big;
    }
    std::string_view none = "+";
    EXPECT_EQ(ScanInt(none, value), ScanStatus::NoNumber);
}

TEST(TextFormat, FixedPointIgnoresTheUsersLocale) {
    // A desktop program runs under the user's locale; a comma must never
    // appear in a mileage.
    const char* previous = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    // As a double, 23.45 lies just below the half, so it gives 23.4. 99.99 carries into a new
    // digit, and 70 * 0.01 is slightly above 0.7 but still prints as 0.70.
    EXPECT_EQ(FormatFixed(23.45, 1), "23.4");
    EXPECT_EQ(FormatFixed(99.99, 1), "100.0");
    EXPECT_EQ(FormatFixed(70 * 0.01, 2), "0.70");
    std::string_view text = "12,5";
    float value = 0.0f;
    // The scan stops at the comma and gives 12, which shows that the comma is not taken as a
    // decimal point.
    EXPECT_EQ(ScanFloat(text, value), ScanStatus::Ok);
    EXPECT_EQ(value, 12.0f);
    if (previous)
        std::setlocale(LC_NUMERIC, "C");
}

TEST(TextFormat, TrimAndPad) {
    // Trim removes the whitespace characters from both ends only. PadLeft and PadRight never
    // shorten a longer string, and ReplaceAll replaces every occurrence.
    EXPECT_EQ(Trim(" \t\r\n\v\fx y \n"), "x y");
    EXPECT_EQ(PadLeft("ab", 4), "  ab");
    EXPECT_EQ(PadLeft("abcdef", 4), "abcdef");
    EXPECT_EQ(PadRight("ab", 4), "ab  ");
    EXPECT_EQ(ReplaceAll("a\\nb\\n", "\\n", "\n"), "a\nb\n");
}

} // namespace
} // namespace vr
