/*
 * Checks the route totals. Each case builds a route from text, calculates its key times and reads
 * the totals back as formatted strings, so the expected values also pin down padding, such as the
 * leading space before a one-digit hour, and decimal places.
 */
#include "test_util.h"
#include "timing/key_times.h"
#include "timing/route_totals.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

RouteTotals TotalsOf(const std::string& route) {
    Route doc = test::DocFromText(route);
    // Totals are read only after the key times are calculated, here with empty second and third
    // arguments.
    CalcKeyTimes(doc, {}, {});
    return ShowTotals(doc);
}

TEST(RouteTotals, WorkedExample) {
    const RouteTotals t = TotalsOf(test::ReadFile(test::Sample("practice_loop.rs")));
    EXPECT_EQ(t.keyTime, " 9:00");
    EXPECT_EQ(t.endTime, "9:29");
    EXPECT_EQ(t.totalFreeTime, "2");
    EXPECT_EQ(t.endMileage, "10.50");
    EXPECT_EQ(t.groundMiles, "9.50");
    EXPECT_EQ(t.totalResets, "1.00");
}

TEST(RouteTotals, SingleRecordTimelineLeavesTheEndFieldsEmpty) {
    const RouteTotals t = TotalsOf("speed 0 18\n");
    EXPECT_EQ(t.keyTime, " 8:00");
    EXPECT_EQ(t.endTime, "");
    EXPECT_EQ(t.endMileage, "");
    EXPECT_EQ(t.groundMiles, "");
    EXPECT_EQ(t.totalFreeTime, "0");
    EXPECT_EQ(t.totalResets, "0.00");
}

TEST(RouteTotals, ReverseResetsDoNotCountAndHoursAreNotWrapped) {
    const RouteTotals t = TotalsOf(
        "keytime 23:50\nspeed 0 30\nreset 1 2.5\nreset 4 3\nbreak 5 7\nfree 6 3\nend 10\n");
    EXPECT_EQ(t.totalResets, "1.50");
    EXPECT_EQ(t.totalFreeTime, "10");
    EXPECT_EQ(t.keyTime, "23:50");
    EXPECT_EQ(t.endTime, "24:20"); // 20 minutes of riding and 10 of free time
    // Ground miles are the end mileage, 10, less the 1.50 counted in resets, just as 10.50 less
    // 1.00 gives 9.50 above.
    EXPECT_EQ(t.groundMiles, "8.50");
}

} // namespace
} // namespace vr
