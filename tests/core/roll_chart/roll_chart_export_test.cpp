/*
 * Checks the roll chart written as text: one line per table row, three cells separated by tabs.
 * Each chart is written both from a built table and streamed straight from the route and settings,
 * and the two texts must match. It covers the worked example, column order and speed settings,
 * titles, notes, Windows line ends, failing streams and every record kind in the samples.
 */
#include "core/roll_chart/roll_chart_fixture.h"
#include "roll_chart/roll_chart_export.h"
#include "roll_chart/roll_chart_table.h"
#include "test_util.h"
#include "timing/key_times.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vr {
namespace {

// Writes the chart both ways, expects both writes to succeed and the texts to match, then returns
// the table's text.
std::string Export(const Route& doc, bool timeOnLeft, bool showSpeeds) {
    ProgramSettings s;
    s.timeOnLeft = timeOnLeft;
    s.showSpeeds = showSpeeds;
    std::ostringstream out;
    EXPECT_TRUE(WriteRollChartText(out, BuildRollChartTable(doc, s), doc, "\n"));
    // The command line writes the chart as its rows come, without the table.
    std::ostringstream streamed;
    EXPECT_TRUE(WriteRollChartText(streamed, doc, s, "\n"));
    EXPECT_EQ(streamed.str(), out.str());
    return out.str();
}

TEST(RollChartExport, WorkedExample) {
    // Three title lines come first; a labelled event such as Free Time fills the whole row in the
    // table, yet is written once in the first cell, followed by two empty cells.
    EXPECT_EQ(Export(test::ClubRun(), false, true), "Club Run\t\t\n\t\t\n\t\t\n"
                                                    "0.0\t00\t24\n"
                                                    "0.4\t01\t24\n"
                                                    "Free Time\t\t\nat 0.80\t\t\n5 min\t\t\n"
                                                    "1.2\t08\t24\n"
                                                    "Reset\t\t\nfrom 1.50\t\t\nto 1.40\t\t\n"
                                                    "Gas Stop\t\t\nat 2.50\t\t\n8:20:30\t\t\n"
                                                    "END\t\t\nat 3.00\t\t\n");
}

TEST(RollChartExport, ColumnOrderAndSpeedColumnFollowTheSettings) {
    const std::string left = Export(test::ClubRun(), true, true);
    EXPECT_NE(left.find("\n00\t0.0\t24\n"), std::string::npos);
    const std::string plain = Export(test::ClubRun(), false, false);
    // Without speeds the start record becomes the label "Start 24 mph", and possible rows leave
    // the third cell empty.
    EXPECT_NE(plain.find("\nStart 24 mph\t\t\n0.4\t01\t\n"), std::string::npos);
}

TEST(RollChartExport, ASpeedEqualToTheMinuteBesideItIsStillWritten) {
    Route doc;
    doc.timeline.Add(test::Record(kPossible, 8, 24, 0, 960));
    // The point at mile 9.6 and 8:24 shows minute 24 beside speed 24, and both are written though
    // they are equal.
    EXPECT_EQ(Export(doc, false, true), "\t\t\n\t\t\n\t\t\n9.6\t24\t24\n");
}

TEST(RollChartExport, EmptyChartGivesThreeTitleLinesAsStored) {
    Route doc;
    doc.title1 = "A\\nB";
    // The title's backslash-n stays as stored in the text, unlike a note's.
    EXPECT_EQ(Export(doc, false, true), "A\\nB\t\t\n\t\t\n\t\t\n");
}

TEST(RollChartExport, NotesKeepTheirInnerLineBreak) {
    Route doc;
    RouteEntry note = test::Record(kNote, 8, 0, 0, 0);
    note.note = "  Water\\ncrossing ";
    doc.timeline.Add(note);
    // The note's leading and trailing spaces are dropped, and its backslash-n becomes a real line
    // break inside the cell.
    EXPECT_EQ(Export(doc, false, true), "\t\t\n\t\t\n\t\t\nWater\ncrossing\t\t\n");
}

TEST(RollChartExport, WindowsLineEndsAndFailingStreams) {
    Route doc = test::ClubRun();
    std::ostringstream out;
    ASSERT_TRUE(WriteRollChartText(out, BuildRollChartTable(doc, {}), doc, "\r\n"));
    // The first 12 characters are the 8 of the title, two tabs and the two-character line end.
    EXPECT_EQ(out.str().substr(0, 12), "Club Run\t\t\r\n");
    std::ostringstream streamed;
    ASSERT_TRUE(WriteRollChartText(streamed, doc, {}, "\r\n"));
    EXPECT_EQ(streamed.str(), out.str());
    std::ostringstream bad;
    // With badbit set, both writers report failure.
    bad.setstate(std::ios::badbit);
    EXPECT_FALSE(WriteRollChartText(bad, BuildRollChartTable(doc, {}), doc, "\n"));
    EXPECT_FALSE(WriteRollChartText(bad, doc, {}, "\n"));
}

TEST(RollChartExport, StreamedChartOfEveryKindOfRecordMatchesTheTable) {
    // The samples hold every action; both column orders, with and without speeds.
    for (const char* name : {"hollow_creek_enduro.rs", "spring_trail_run.rs", "practice_loop.rs"})
        for (bool timeOnLeft : {false, true})
            for (bool showSpeeds : {false, true}) {
                // Each sample is loaded and its times are computed before it is written, so every
                // record kind reaches both writers.
                Route doc = test::DocFromText(test::ReadFile(test::Sample(name)));
                CalcKeyTimes(doc, {}, {});
                Export(doc, timeOnLeft, showSpeeds);
            }
}

} // namespace
} // namespace vr
