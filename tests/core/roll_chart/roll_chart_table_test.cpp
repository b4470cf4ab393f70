/*
 * Checks the roll-chart table built from a route. Rows 0 to 4 hold the leader and titles. A
 * possible point takes one row of mileage, minute and speed. Events take merged label rows with
 * their own colour and point size. The tests also cover column widths that add up to the strip,
 * the effect of each setting, route-mile row keys and lookups, and the mileage text.
 */
#include "core/roll_chart/roll_chart_fixture.h"
#include "roll_chart/chart_rows.h"
#include "roll_chart/roll_chart_table.h"
#include "route/text_format.h"
#include "test_util.h"
#include "timing/key_times.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

using test::ClubRun;
using test::Record;

// The settings hold the flags as 1 or 0.
ProgramSettings Settings(bool timeOnLeft, bool showSpeeds) {
    ProgramSettings s;
    s.timeOnLeft = timeOnLeft ? 1 : 0;
    s.showSpeeds = showSpeeds ? 1 : 0;
    return s;
}

// What a row should show: the three cell texts, plus the point size and background of column 1
// only.
struct RowLook {
    std::string c1, c2, c3;
    int points;                // of column 1
    std::optional<Rgb> colour; // of column 1
};

constexpr Rgb kGreen{204, 255, 204}, kPink{255, 204, 204}, kLavender{204, 204, 255},
    kYellow{255, 255, 204}, kCyan{204, 255, 255}, kWhite{255, 255, 255};

// Every chart row's first cell must also be bold.
void ExpectRow(const Table& t, int row, const RowLook& look) {
    EXPECT_EQ(t.Text(row, 1), look.c1) << "row " << row;
    EXPECT_EQ(t.Text(row, 2), look.c2) << "row " << row;
    EXPECT_EQ(t.Text(row, 3), look.c3) << "row " << row;
    const CellStyle& style = t.Style(row, 1);
    EXPECT_EQ(style.pointSize, look.points) << "row " << row;
    EXPECT_EQ(style.background, look.colour) << "row " << row;
    EXPECT_TRUE(style.bold) << "row " << row;
}

TEST(RollChartTable, WorkedExample) {
    const Table t = BuildRollChartTable(ClubRun(), Settings(false, true));
    // Five leader and title rows, then 14 for the records: 1 + 1 + 3 + 1 + 3 + 3 + 2 = 14.
    ASSERT_EQ(t.RowCount(), 19); // rows 0 to 18
    EXPECT_EQ(t.RowHeight(1), (Extent{Extent::Pixels, 200}));
    EXPECT_EQ(t.RowHeight(0), (Extent{Extent::Pixels, 0}));
    EXPECT_EQ(t.Text(2, 1), "Club Run");
    EXPECT_EQ(t.Style(2, 1).pointSize, 17);
    EXPECT_EQ(t.Text(3, 1), "");
    // Row 4's middle cell is covered by a merge spanning columns 1 to 3 of that row.
    EXPECT_EQ(t.CoverAt(4, 2), (CellRange{4, 1, 4, 3}));

    const std::string at080 = "at 0.80";
    // The start row is green, its speed cell too at 26 points; a possible point's speed cell is 17
    // points on white.
    ExpectRow(t, 5, {"0.0", "00", "24", 26, kGreen});
    EXPECT_EQ(t.Style(5, 3).pointSize, 26);
    EXPECT_EQ(t.Style(5, 3).background, kGreen);
    ExpectRow(t, 6, {"0.4", "01", "24", 26, std::nullopt});
    EXPECT_EQ(t.Style(6, 3).pointSize, 17);
    EXPECT_EQ(t.Style(6, 3).background, kWhite);
    ExpectRow(t, 7, {"Free Time", "Free Time", "Free Time", 17, kLavender});
    ExpectRow(t, 8, {at080, at080, at080, 24, kLavender});
    ExpectRow(t, 9, {"5 min", "5 min", "5 min", 24, kLavender});
    ExpectRow(t, 10, {"1.2", "08", "24", 26, std::nullopt});
    ExpectRow(t, 11, {"Reset", "Reset", "Reset", 17, kPink});
    ExpectRow(t, 12, {"from 1.50", "from 1.50", "from 1.50", 24, kPink});
    // The "to" line is indented by three spaces.
    ExpectRow(t, 13, {"   to 1.40", "   to 1.40", "   to 1.40", 24, kPink});
    ExpectRow(t, 14, {"Gas Stop", "Gas Stop", "Gas Stop", 17, kYellow});
    ExpectRow(t, 15, {"at 2.50", "at 2.50", "at 2.50", 24, kYellow});
    ExpectRow(t, 16, {"8:20:30", "8:20:30", "8:20:30", 24, kYellow});
    ExpectRow(t, 17, {"END", "END", "END", 17, kWhite});
    ExpectRow(t, 18, {"at 3.00", "at 3.00", "at 3.00", 17, kWhite});
    // END rows are white at 17 points and top-aligned.
    EXPECT_EQ(t.Style(17, 1).vAlign, VAlign::Top);

    // Every row of a record carries its route mile.
    EXPECT_EQ(t.RowKey(7), 80);
    // All three Free Time rows carry mile 80, not just the first.
    EXPECT_EQ(t.RowKey(9), 80);
    EXPECT_EQ(t.RowKey(18), 300);
}

TEST(RollChartTable, WithoutSpeedsAndWithTimeOnLeft) {
    const Table plain = BuildRollChartTable(ClubRun(), Settings(false, false));
    ASSERT_EQ(plain.RowCount(), 19);
    // Without speeds the start row becomes a merged "Start 24 mph" label at 24 points, and the
    // speed cell of possible rows is empty.
    ExpectRow(plain, 5, {"Start 24 mph", "Start 24 mph", "Start 24 mph", 24, kGreen});
    ExpectRow(plain, 6, {"0.4", "01", "", 26, std::nullopt});

    const Table left = BuildRollChartTable(ClubRun(), Settings(true, true));
    // Time on the left swaps the first two columns; the speed stays third.
    ExpectRow(left, 5, {"00", "0.0", "24", 26, kGreen});
    ExpectRow(left, 10, {"08", "1.2", "24", 26, std::nullopt});
}

TEST(RollChartTable, ColumnWidthsKeepTheStripWidth) {
    for (bool timeOnLeft : {false, true})
        for (bool speeds : {false, true}) {
            const Table t = BuildRollChartTable(ClubRun(), Settings(timeOnLeft, speeds));
            int total = 0;
            for (int c = 1; c <= 3; ++c) {
                EXPECT_EQ(t.ColumnWidth(c).kind, Extent::Mils);
                total += t.ColumnWidth(c).value;
            }
            // Widths are in mils and always add to the strip width; column 0 is a zero-pixel
            // column.
            EXPECT_EQ(total, kRcStripWidthMils);
            EXPECT_EQ(t.ColumnWidth(0), (Extent{Extent::Pixels, 0}));
            const int timeColumn = timeOnLeft ? 1 : 2;
            // The time column takes 531 mils with speeds and 1062 without, the 531 that the speed
            // column gives up.
            EXPECT_EQ(t.ColumnWidth(timeColumn).value, speeds ? 531 : 1062);
            EXPECT_EQ(t.ColumnWidth(3).value, speeds ? 531 : 0);
        }
}

TEST(RollChartTable, LaterSpeedChangesKnownStartNotesAndResetToZero) {
    Route doc;
    doc.title2 = "Two\\nlines";
    doc.timeline.Add(Record(kPossible, 8, 59, 59, 9999));
    RouteEntry speed = Record(kSpeed, 9, 0, 0, 0);
    // A speed record with loop 2 shows as a three-row green Change block, not the start row.
    speed.loop = 2;
    doc.timeline.Add(speed);
    doc.timeline.Add(Record(kKnown, 9, 24, 0, 10000));
    doc.timeline.Add(Record(kStart, 9, 25, 0, 12345));
    RouteEntry note = Record(kNote, 9, 26, 0, 2345);
    note.note = "Water\\ncrossing";
    doc.timeline.Add(note);
    doc.timeline.Add(Record(kReset0, 9, 27, 0, 500));
    doc.timeline.Add(Record(kExcluded, 9, 28, 0, 600));
    doc.timeline.Add(Record(kBreak, 9, 29, 0, 700));
    const Table t = BuildRollChartTable(doc, Settings(false, false));
    EXPECT_EQ(t.Text(3, 1), "Two\nlines");
    // Mile 99.99 rounds up to 100.0 while 8:59:59 still shows minute 59.
    ExpectRow(t, 5, {"100.0", "59", "", 26, std::nullopt}); // 99.99 carries up; seconds never do
    ExpectRow(t, 6, {"Change", "Change", "Change", 17, kGreen});
    ExpectRow(t, 7, {"at 0.00", "at 0.00", "at 0.00", 24, kGreen});
    ExpectRow(t, 8, {"24 mph", "24 mph", "24 mph", 24, kGreen});
    ExpectRow(t, 9, {"Known Ctrl", "Known Ctrl", "Known Ctrl", 17, kCyan});
    // The known control at 100.00 shows as 00.0, keeping only the last two whole miles.
    ExpectRow(t, 10, {"00.0", "24", "", 26, kCyan});
    ExpectRow(t, 11, {"Start Ctrl", "Start Ctrl", "Start Ctrl", 17, kCyan});
    ExpectRow(t, 12, {"23.4", "25", "", 26, kCyan}); // 123.45 shows its last two miles
    ExpectRow(t, 13, {"Water\ncrossing", "Water\ncrossing", "Water\ncrossing", 17, kWhite});
    ExpectRow(t, 14, {"Reset to 0", "Reset to 0", "Reset to 0", 17, kYellow});
    ExpectRow(t, 15, {"at 5.00", "at 5.00", "at 5.00", 24, kYellow});
    ExpectRow(t, 16,
              {"Free Time", "Free Time", "Free Time", 17, kLavender}); // break looks the same
    // The count is 5 + 1 + 3 + 2 + 2 + 1 + 2 + 3 = 19, so the excluded record adds no row.
    EXPECT_EQ(t.RowCount(), 19);

    const Table speeds = BuildRollChartTable(doc, Settings(false, true));
    // With speeds the control's data row shows speed 24 at 17 points on cyan.
    EXPECT_EQ(speeds.Text(10, 3), "24");
    EXPECT_EQ(speeds.Style(10, 3).pointSize, 17);
    EXPECT_EQ(speeds.Style(10, 3).background, kCyan);
}

TEST(RollChartTable, FreeZonesTakeThreeLavenderRows) {
    Route doc;
    RouteEntry zone = Record(kFreeZone, 8, 0, 0, 500);
    // Zone miles 500 and 1025 read "from 5.00" and "to 10.25"; five leader rows plus three make 8.
    zone.zoneEnd = 1025;
    doc.timeline.Add(zone);
    const Table t = BuildRollChartTable(doc, Settings(false, true));
    ASSERT_EQ(t.RowCount(), 8);
    ExpectRow(t, 5, {"Free Zone", "Free Zone", "Free Zone", 17, kLavender});
    ExpectRow(t, 6, {"from 5.00", "from 5.00", "from 5.00", 24, kLavender});
    ExpectRow(t, 7, {"to 10.25", "to 10.25", "to 10.25", 24, kLavender});
}

TEST(RollChartTable, EmptyTimelineGivesLeaderAndTitlesOnly) {
    Route doc;
    const Table t = BuildRollChartTable(doc, ProgramSettings{});
    // An empty route still has the five leader and title rows and their four merges.
    EXPECT_EQ(t.RowCount(), 5);
    EXPECT_EQ(t.Covers().size(), 4u);
}

// The mileage column is "%1.1f" of the hundredths, ties rounded as the
// binary value lies, for every mileage of a loop; past 99.99 the last two
// whole miles stay.
TEST(RollChartTable, MileageTextsAreTheFormattedTenths) {
    // Every mileage of a loop, 0 to 99.99, must match the one-decimal formatting of its hundredths
    // exactly.
    for (std::int32_t mile = 0; mile < 10000; ++mile)
        ASSERT_EQ(ChartMileageText(mile), FormatFixed(mile * 0.01, 1)) << mile;
    EXPECT_EQ(ChartMileageText(12345), "23.4");
    // Past 99.99 the hundreds are dropped and the whole miles padded to two digits, so 100.05
    // reads as the text for 0.05 with a leading 0.
    EXPECT_EQ(ChartMileageText(10005), FormatFixed(0.05, 1).insert(0, "0"));
    EXPECT_EQ(ChartMileageText(-15), FormatFixed(-0.15, 1));
}

TEST(RollChartTable, RowForARouteMile) {
    const Table t = BuildRollChartTable(ClubRun(), Settings(false, true));
    // Mile 0 finds row 1, ahead of the start record's row 5.
    EXPECT_EQ(RollChartRowForRouteMile(t, 0), 1);
    EXPECT_EQ(RollChartRowForRouteMile(t, 80), 7); // first row of the group
    EXPECT_EQ(RollChartRowForRouteMile(t, 300), 17);
    // A mile with no record finds no row, as does any mile in an empty chart.
    EXPECT_FALSE(RollChartRowForRouteMile(t, 81));
    Route empty;
    EXPECT_FALSE(RollChartRowForRouteMile(BuildRollChartTable(empty, {}), 40));
}

TEST(RollChartTable, AComputedRouteShowsEveryPossiblePoint) {
    Route doc = test::DocFromText(test::ReadFile(test::Sample("hollow_creek_enduro.rs")));
    CalcKeyTimes(doc, {}, {});
    const Table t = BuildRollChartTable(doc, ProgramSettings{});
    std::size_t possibles = 0;
    for (const RouteEntry& r : doc.timeline)
        possibles += r.action == kPossible;
    std::size_t dataRows = 0;
    // A data row has no merge and no background in column 1; start, control and event rows all
    // have one, so only possible points are counted.
    for (int row = kRcFirstChartRow; row < t.RowCount(); ++row)
        if (!t.CoverAt(row, 1) && t.Style(row, 1).background == std::nullopt)
            ++dataRows;
    EXPECT_EQ(dataRows, possibles);
    EXPECT_GT(possibles, 50u);
}

} // namespace
} // namespace vr
