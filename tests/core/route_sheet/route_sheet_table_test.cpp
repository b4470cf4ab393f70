/*
 * Checks how BuildRouteSheetTable turns a computed route into a grid: a header row, then one row
 * per route entry. Row cells are read from kRsStartTime to kRsEndTime: start time, mileage,
 * action, detail, miles to go, end mile and end time. Most tests go through Computed first, so
 * entry times exist before the table reads them. They then compare trimmed cell text, covers and
 * styles. PrintTitles and RouteSheetRowForEntry are checked at the end.
 */
#include "route/mile_text.h"
#include "route/text_format.h"
#include "route_sheet/route_sheet_table.h"
#include "test_util.h"
#include "timing/key_times.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// Parses route text and computes key times with default settings and no message sink, so the rows
// have times to show.
Route Computed(const std::string& route) {
    Route doc = test::DocFromText(route);
    CalcKeyTimes(doc, {}, {});
    return doc;
}

// Collects the seven cells of one row with padding trimmed, so expected rows are written without
// the fields' leading blanks.
std::vector<std::string> Row(const Table& t, int row) {
    std::vector<std::string> cells;
    for (int c = kRsStartTime; c <= kRsEndTime; ++c)
        cells.emplace_back(Trim(t.Text(row, c)));
    return cells;
}

using Cells = std::vector<std::string>;

TEST(RouteSheetTable, WorkedExample) {
    const Route doc = Computed(test::ReadFile(test::Data("spring_run.rs")));
    const Table t = BuildRouteSheetTable(doc);
    // Ten rows: the header plus one for each of the nine entries in the sample route.
    ASSERT_EQ(t.RowCount(), 10);
    ASSERT_EQ(t.ColumnCount(), 8);
    const Cells expected[] = {
        {"8:00:00", "0.00", "Speed", "24 mph", "10.00", "10.00", "8:35:00"},
        {"8:00:00", "0.00", "Start", "", "", "", ""},
        {"8:12:30", "5.00", "Reset To", "5.50 mi", "0.50", "5.50", "8:13:45"},
        {"8:20:00", "8.00", "Free Time", "10 min", "", "", "8:30:00"},
        {"8:35:00", "10.00", "Speed", "30 mph", "6.00", "16.00", "8:47:00"},
        {"8:35:00", "10.00", "Note", "Rocky climb", "Rocky climb", "Rocky climb", "Rocky climb"},
        {"8:40:00", "12.50", "Free to", "14.00 mi", "1.50", "14.00", "8:43:00"},
        {"8:45:00", "15.00", "Gas Stop", "", "", "", ""},
        {"8:47:00", "16.00", "End", "", "", "", ""},
    };
    // Row r of the table holds entry r - 1, so the expected list is indexed from zero.
    for (int r = 1; r <= 9; ++r)
        EXPECT_EQ(Row(t, r), expected[r - 1]) << "row " << r;
    // The mileages keep FormatMile's blanks in the cells.
    EXPECT_EQ(t.Text(1, kRsStartMile), "  0.00");
    // Notes and actions without extent cover columns 4 to 7.
    EXPECT_EQ(t.CoverAt(6, kRsEndMile), (CellRange{6, 4, 6, 7}));
    EXPECT_EQ(t.CoverAt(2, kRsDetail), (CellRange{2, 4, 2, 7}));
    // The speed row shows its own detail and distances, so nothing is covered there.
    EXPECT_FALSE(t.CoverAt(1, kRsDetail));
    EXPECT_EQ(t.Style(6, kRsDetail).hAlign, HAlign::Left);
    EXPECT_TRUE(t.Style(6, kRsDetail).wordWrap);
}

TEST(RouteSheetTable, HeaderAndLooks) {
    const Table t = BuildRouteSheetTable(Computed("speed 0 18\n"));
    EXPECT_EQ(t.Text(0, kRsStartTime), "Start\nTime");
    EXPECT_EQ(t.Text(0, kRsAction), "Action");
    // The header's action label spans the action and detail columns, so reading the covered detail
    // cell gives the same text.
    EXPECT_EQ(t.Text(0, kRsDetail), "Action");
    EXPECT_EQ(t.CoverAt(0, kRsDetail), (CellRange{0, 3, 0, 4}));
    EXPECT_EQ(t.Text(0, kRsMilesToGo), "Miles\nTo Go");
    EXPECT_EQ(t.Text(0, kRsEndTime), "End\nTime");
    EXPECT_FALSE(t.Style(0, kRsEndMile).canBeCurrent);
    EXPECT_EQ(t.Style(0, kRsEndMile).hAlign, HAlign::Center);
    EXPECT_EQ(t.Style(1, kRsStartTime).hAlign, HAlign::Right);
    EXPECT_EQ(t.Style(1, kRsAction).hAlign, HAlign::Left);
    EXPECT_FALSE(t.Style(1, kRsAction).wordWrap);
    EXPECT_EQ(t.Style(1, kRsEndTime).pointSize, 10);
    EXPECT_TRUE(t.Style(1, kRsEndTime).isStatic);
    EXPECT_FALSE(t.Style(1, kRsEndTime).background);
    EXPECT_EQ(t.fontFace, "Courier New");
    // Column 0 is set to zero pixels wide.
    EXPECT_EQ(t.ColumnWidth(0), (Extent{Extent::Pixels, 0}));
    // Covered cells are left out when fitting column widths but taken into account when fitting
    // row heights.
    EXPECT_FALSE(t.fitWidthsCountCovered);
    EXPECT_TRUE(t.fitHeightsCountCovered);
}

TEST(RouteSheetTable, SpeedLegs) {
    // Its own leg end when last; across resets and loops it ends at the last entry.
    const Table last = BuildRouteSheetTable(Computed("speed 0 18\nknown 2\nspeed 3 24\n"));
    // 3.00 miles at 18 mph take 10 minutes, giving 8:10:00. As the last entry, this speed's leg
    // runs 0.00 miles and ends where it starts.
    EXPECT_EQ(Row(last, 3),
              (Cells{"8:10:00", "3.00", "Speed", "24 mph", "0.00", "3.00", "8:10:00"}));
    // The first speed's leg runs to the end entry: 6.00 miles of loop 1 plus 3.00 of loop 2 give
    // the 9.00 miles to go.
    const Table loops = BuildRouteSheetTable(Computed("speed 0 18\nreset_0 6\nknown 1.5\nend 3\n"));
    EXPECT_EQ(Row(loops, 1)[4], "9.00"); // route miles across the reset_0
    EXPECT_EQ(Row(loops, 1)[5], "3.00"); // the last entry's own reading
    // Two speeds at the same mile: the first one's leg ends at once at the second, with no
    // distance and its start time as end time.
    const Table twin = BuildRouteSheetTable(Computed("speed 0 18\nspeed 0 24\nend 4\n"));
    EXPECT_EQ(Row(twin, 1),
              (Cells{"8:00:00", "0.00", "Speed", "18 mph", "0.00", "0.00", "8:00:00"}));
}

TEST(RouteSheetTable, DetailWidthsAndTimesPastMidnight) {
    // Speeds and free times of one to three digits: short numbers are padded to two characters,
    // longer ones are written in full.
    Route doc = test::DocFromText("speed 0 5\nbreak 1 10\nfree 2 999\nspeed 3 100\n");
    // The break's time is set directly to 25:00:10 without computing, so the table shows hours
    // past 24 rather than wrapping.
    doc.entries[1].time = 25 * 3600 + 10;
    const Table t = BuildRouteSheetTable(doc);
    EXPECT_EQ(t.Text(1, kRsDetail), " 5 mph");
    EXPECT_EQ(t.Text(2, kRsDetail), "10 min");
    EXPECT_EQ(t.Text(3, kRsDetail), "999 min");
    EXPECT_EQ(t.Text(4, kRsDetail), "100 mph");
    EXPECT_EQ(t.Text(2, kRsStartTime), "25:00:10");
    EXPECT_EQ(t.Text(2, kRsEndTime), "25:10:10");
    // A break has no distance, so its distance cells stay empty.
    EXPECT_EQ(t.Text(2, kRsMilesToGo), "");
    EXPECT_EQ(t.Text(2, kRsEndMile), "");
}

TEST(RouteSheetTable, ResetAndFreeZoneEndTimes) {
    struct Case {
        const char* route;
        Cells row;
    };
    // A reset or free-zone row ends at its start time plus the jump distance at the running speed.
    // At 24 mph, 0.50 mile takes 75 s (8:12:30 to 8:13:45). Going back 6.00 miles takes 15 minutes
    // off (8:20:00 to 8:05:00). A free zone from 4 to 3 shows error as its distance, yet still
    // ends 1.00 mile earlier, at 8:07:30.
    const Case cases[] = {
        {"speed 0 24\nreset 5 5.5\n",
         {"8:12:30", "5.00", "Reset To", "5.50 mi", "0.50", "5.50", "8:13:45"}},
        // 7 mph: 50 hundredths take 50 * 360 / 70 = 257 s.
        {"speed 0 7\nreset 7 7.5\n",
         {"9:00:00", "7.00", "Reset To", "7.50 mi", "0.50", "7.50", "9:04:17"}},
        // Reverse reset: a negative distance and an earlier end.
        {"speed 0 24\nreset 8 2\n",
         {"8:20:00", "8.00", "Reset To", "2.00 mi", "-6.00", "2.00", "8:05:00"}},
        {"speed 0 24\nfree_zone 4 4\n",
         {"8:10:00", "4.00", "Free to", "4.00 mi", "0.00", "4.00", "8:10:00"}},
        {"speed 0 24\nfree_zone 4 3\n",
         {"8:10:00", "4.00", "Free to", "3.00 mi", "error", "3.00", "8:07:30"}},
    };
    for (const Case& c : cases) {
        const Table t = BuildRouteSheetTable(Computed(c.route));
        // Row 2 is the second entry, the reset or free zone after the speed.
        EXPECT_EQ(Row(t, 2), c.row) << c.route;
    }
}

TEST(RouteSheetTable, NoEndTimeWithoutARunningSpeed) {
    Route doc = Computed("speed 0 24\nreset 5 6\nfree_zone 7 8\n");
    doc.entries[0].action = kStart; // the reset and the zone now stand before any speed row
    const Table t = BuildRouteSheetTable(doc);
    // With no speed row before them, the reset and the zone have no running speed. Their end times
    // stay empty while the end mile still shows.
    EXPECT_EQ(t.Text(2, kRsEndTime), "");
    EXPECT_EQ(t.Text(3, kRsEndTime), "");
    EXPECT_EQ(Trim(t.Text(2, kRsEndMile)), "6.00");

    Route zero = Computed("speed 0 24\nreset 5 6\n");
    // A running speed of 0 also leaves the end time empty.
    zero.entries[0].speed = 0;
    EXPECT_EQ(BuildRouteSheetTable(zero).Text(2, kRsEndTime), "");
}

TEST(RouteSheetTable, UnknownActionsShowErrorAndNothingElse) {
    Route doc = Computed("speed 0 24\nknown 4\n");
    // An action value the table does not recognize: only the action cell shows error, the rest
    // stay blank and no cover is set.
    doc.entries[1].action = 5;
    const Table t = BuildRouteSheetTable(doc);
    EXPECT_EQ(Row(t, 2), (Cells{"8:10:00", "4.00", "error", "", "", "", ""}));
    EXPECT_FALSE(t.CoverAt(2, kRsDetail));
}

TEST(RouteSheetTable, EmptyRouteGivesTheHeaderOnly) {
    Route doc;
    const Table t = BuildRouteSheetTable(doc);
    // With no entries only the header row is built.
    EXPECT_EQ(t.RowCount(), 1);
}

TEST(RouteSheetTable, PrintTitlesMoveDownToTheLastLines) {
    using Titles = std::array<std::string, 3>;
    // Set titles move down to the last of the three lines, keeping their order, so missing titles
    // leave blank lines at the top.
    EXPECT_EQ(PrintTitles("A", "", ""), (Titles{"", "", "A"}));
    EXPECT_EQ(PrintTitles("A", "", "C"), (Titles{"", "A", "C"}));
    EXPECT_EQ(PrintTitles("A", "B", ""), (Titles{"", "A", "B"}));
    EXPECT_EQ(PrintTitles("A", "B", "C"), (Titles{"A", "B", "C"}));
    EXPECT_EQ(PrintTitles("", "B", ""), (Titles{"", "", "B"}));
    EXPECT_EQ(PrintTitles("", "", "C"), (Titles{"", "", "C"}));
    EXPECT_EQ(PrintTitles("", "", ""), (Titles{"", "", ""}));
}

TEST(RouteSheetTable, RowForAnEntry) {
    const Table one = BuildRouteSheetTable(Computed("speed 0 18\n"));
    // A single-entry route gives no row. With more entries, entry k maps to row k + 1, and any
    // entry past the end, up to INT32_MAX, maps to the last row.
    EXPECT_FALSE(RouteSheetRowForEntry(one, 0));
    const Table three = BuildRouteSheetTable(Computed("speed 0 18\nknown 1\nend 2\n"));
    EXPECT_EQ(RouteSheetRowForEntry(three, 0), 1);
    EXPECT_EQ(RouteSheetRowForEntry(three, 2), 3);
    EXPECT_EQ(RouteSheetRowForEntry(three, 50), 3);
    EXPECT_EQ(RouteSheetRowForEntry(three, INT32_MAX), 3);
}

TEST(RouteSheetTable, EntriesTheCalculationNeverReachedShowNoTimes) {
    Route doc = test::DocFromText("speed 0 18\nknown 2\nspeed 6 0\nbreak 7 5\nreset 8 9\nend 12\n");
    CalcKeyTimes(doc, {}, {});
    const Table table = BuildRouteSheetTable(doc);
    // 2.00 miles at 18 mph take 400 s, so the known entry is due at 8:06:40.
    EXPECT_EQ(table.Text(2, kRsStartTime), "8:06:40");
    EXPECT_EQ(table.Text(1, kRsEndTime), "8:20:00"); // the leg to the speed of 0
    // The speed of 0 at 6.00 stops the timing, so the break, reset and end after it show no start
    // or end times.
    for (int row = 4; row <= 6; ++row) {
        EXPECT_EQ(table.Text(row, kRsStartTime), "") << row;
        EXPECT_EQ(table.Text(row, kRsEndTime), "") << row;
    }
    EXPECT_EQ(table.Text(3, kRsEndTime), "");         // its leg ends at the untimed end
    EXPECT_EQ(table.Text(5, kRsMilesToGo), "  1.00"); // distances still show
}

} // namespace
} // namespace vr
