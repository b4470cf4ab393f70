/*
 * Tests how the setup dialog turns values into text and back, and how a route is recalculated. Key
 * times are minutes after midnight, shown as H:MM with the hour right-aligned. Zone distances are
 * hundredths of a mile, shown without trailing zeros. ReadSetupFields checks every field against
 * the stored settings and returns ok only when all of them read. When a field fails, it names that
 * field and gives its message. Recalculate fills the route's timeline and returns its totals as
 * text plus the loop count.
 */
#include "editing/recalculation.h"
#include "editing/setup_values.h"

#include "test_util.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(SetupValues, KeyTimeShowsWithWidthThreeAndReadsBackOrRefuses) {
    // 480 minutes is 8 times 60, so 8:00; 1439 is 23 times 60 plus 59.
    EXPECT_EQ(FormatKeyTimeField(480), "  8:00");
    EXPECT_EQ(FormatKeyTimeField(1439), " 23:59");
    std::int32_t minutes = 480;
    // "7:5" reads as 7 times 60 plus 5, which is 425; the minutes need not have two digits.
    EXPECT_TRUE(ReadKeyTimeField("7:5", minutes));
    EXPECT_EQ(minutes, 425);
    // Each refusal must leave the output value at its old 480.
    for (const char* bad : {"24:00", "8:60", "8.00", "", "8", "-1:00"}) {
        minutes = 480;
        EXPECT_FALSE(ReadKeyTimeField(bad, minutes)) << bad;
        EXPECT_EQ(minutes, 480) << bad;
    }
    EXPECT_EQ(KeyTimeProblemMessage("8.00"),
              "The key time '8.00' is not a time of day.\nWrite it as H:MM, for example 8:30.");
}

TEST(SetupValues, ZoneDistancesShowAsMilesAndReadBackInHundredths) {
    // 10 hundredths shows as "0.1" and 1000 as "10", with no trailing zeros.
    EXPECT_EQ(FormatZoneField(10), "0.1");
    EXPECT_EQ(FormatZoneField(20), "0.2");
    EXPECT_EQ(FormatZoneField(1000), "10");
    struct Case {
        const char* text;
        bool ok;
        std::int32_t hundredths;
        const char* message;
    };
    // Values outside 0.01 to 10 miles are refused with the range message. Text that is not a plain
    // number, including one followed by a unit, is refused with the number message.
    const Case cases[] = {
        {"0.25", true, 25, ""},
        {"0.015", true, 1, ""}, // held just below 0.015
        {"10", true, 1000, ""},
        {" 0.01 ", true, 1, ""},
        {"0.005", false, 0, "Please enter a number between 0.01 and 10."},
        {"10.5", false, 0, "Please enter a number between 0.01 and 10."},
        {"0", false, 0, "Please enter a number between 0.01 and 10."},
        {"abc", false, 0, "Please enter a number."},
        {"0.2 miles", false, 0, "Please enter a number."},
        {"", false, 0, "Please enter a number."},
    };
    for (const Case& c : cases) {
        const ZoneRead read = ReadZoneField(c.text);
        EXPECT_EQ(read.ok, c.ok) << c.text;
        EXPECT_EQ(read.message, c.message) << c.text;
        if (c.ok) {
            EXPECT_EQ(read.hundredths, c.hundredths) << c.text;
        }
    }
}

TEST(SetupValues, TheDialogReadsBackWholeOrNotAtAll) {
    ProgramSettings stored;
    stored.freeZoneBeforeReset = 10;
    stored.freeZoneAfterReset = 20;
    stored.routeSheetOpen = 0; // not the dialog's: kept
    // The route values hold three titles and a key time of 480; the stored settings give the zone
    // distances 10 and 20.
    SetupFields fields = SetupFieldsFor({"A", "B", "C", 480}, stored);
    EXPECT_EQ(fields.keyTime, "  8:00");
    EXPECT_EQ(fields.milesBefore, "0.1");
    EXPECT_EQ(fields.milesAfter, "0.2");
    EXPECT_FALSE(fields.timeOnLeft);
    EXPECT_TRUE(fields.showSpeeds);

    fields.title1 = "Spring";
    fields.timeOnLeft = true;
    fields.freeZoneAroundResets = true;
    fields.milesBefore = "0.25";
    fields.keyTime = "7:5";
    const SetupRead good = ReadSetupFields(fields, stored);
    ASSERT_TRUE(good.ok);
    EXPECT_EQ(good.values.title1, "Spring");
    EXPECT_EQ(good.values.keyTime, 425);
    EXPECT_EQ(good.settings.timeOnLeft, 1);
    // Turning on the free zone around resets stores 1. The before distance "0.25" becomes 25,
    // while the untouched after distance stays 20.
    EXPECT_EQ(good.settings.resetFreeZone, 1);
    EXPECT_EQ(good.settings.freeZoneBeforeReset, 25);
    EXPECT_EQ(good.settings.freeZoneAfterReset, 20);
    EXPECT_EQ(good.settings.routeSheetOpen, 0);

    // A bad key time after good distances: nothing is to be saved.
    fields.keyTime = "24:00";
    const SetupRead badTime = ReadSetupFields(fields, stored);
    EXPECT_FALSE(badTime.ok);
    EXPECT_EQ(badTime.failed, SetupField::KeyTime);
    EXPECT_EQ(badTime.message,
              "The key time '24:00' is not a time of day.\nWrite it as H:MM, for example 8:30.");

    // Disabled distance fields are still checked.
    fields.keyTime = "8:00";
    fields.freeZoneAroundResets = false;
    fields.milesAfter = "0.005";
    const SetupRead badAfter = ReadSetupFields(fields, stored);
    EXPECT_FALSE(badAfter.ok);
    EXPECT_EQ(badAfter.failed, SetupField::MilesAfter);
    EXPECT_EQ(badAfter.message, "Please enter a number between 0.01 and 10.");
}

TEST(Recalculate, GivesMessagesTotalsAndTheLoopCount) {
    Route doc = test::DocFromText(test::ReadFile(test::Sample("spring_trail_run.rs")));
    const Recalculation recalc = Recalculate(doc, ProgramSettings{});
    // The sample route runs two loops; its key time total is shown padded to width five.
    EXPECT_EQ(recalc.loopCount, 2);
    EXPECT_EQ(recalc.totals.keyTime, " 8:30");
    EXPECT_FALSE(recalc.totals.endTime.empty());
    EXPECT_FALSE(doc.timeline.empty());

    // A route holding one speed entry has one loop and no end time. Its free-time and reset totals
    // show as zero.
    Route single = test::DocFromText("speed 0 18\n");
    const Recalculation one = Recalculate(single, ProgramSettings{});
    EXPECT_EQ(one.loopCount, 1);
    EXPECT_EQ(one.totals.endTime, "");
    EXPECT_EQ(one.totals.totalFreeTime, "0");
    EXPECT_EQ(one.totals.totalResets, "0.00");
}

} // namespace
} // namespace vr
