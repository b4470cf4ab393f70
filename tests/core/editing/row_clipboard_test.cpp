/*
 * Tests three things: how typed letters pick an action label, how pasted tab-separated lines
 * become route entries or refused lines, and how copied rows go back into a route through the
 * entry grid. A paste runs in two steps. ReadPastedRows turns text into entries and refusals
 * without touching any document. EntryGrid::PasteEntries then stores those entries as one undoable
 * step. The grid tests also show that a new Reset To or Free to row stays in editing until its
 * value cell holds a distance.
 */
#include "editing/row_clipboard.h"

#include "editing/entry_grid.h"
#include "editing/label_typing.h"
#include "route/route_sheet_text.h"
#include "test_util.h"

#include "route/text_format.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vr {
namespace {

// The cases show two rules. When the typed text is one letter repeated, the next label after the
// current one that starts with that letter is chosen, wrapping round to the start. Otherwise the
// first label that starts with the whole typed text is chosen, ignoring case. For example, "rr"
// with current 1 skips past Reset To and lands on index 4, Reset to 0.
TEST(LabelForTypingTest, TheBeginningTypedOrTheSameLetterAgainPicksTheLabel) {
    const std::vector<std::string> labels = {"Speed",      "Reset To", "Free Time", "Break",
                                             "Reset to 0", "Gas Stop", "Known",     "Start",
                                             "Note",       "Free to",  "End"};
    struct Case {
        const char* typed;
        std::size_t current;
        // Empty when no label fits, including when nothing was typed.
        std::optional<std::size_t> chosen;
    };
    const Case cases[] = {
        {"r", 0, 1},         // the first R after Speed
        {"rr", 1, 4},        // R again: on to Reset to 0
        {"rrr", 4, 1},       // and round again
        {"ff", 2, 9},        // F again: Free to, not Free Time
        {"f", 9, 2},         // from Free to, round to Free Time
        {"s", 0, 7},         // Speed shows already: Start
        {"S", 7, 0},         // case ignored, round to Speed
        {"re", 0, 1},        // a longer beginning: the first label with it
        {"reset to ", 0, 4}, // the blank rules out "Reset To"
        {"reset to 0", 1, 4},
        {"free t", 0, 2},
        {"free to", 0, 9},
        {"x", 3, std::nullopt},
        {"spx", 0, std::nullopt},
        {"", 0, std::nullopt},
    };
    // The typed text is streamed with each failure so the failing case is named.
    for (const Case& c : cases)
        EXPECT_EQ(LabelForTyping(labels, c.typed, c.current), c.chosen) << c.typed;
}

// The grid is built on the document member, so document must be declared first; members are
// constructed in declaration order.
class PasteTest : public ::testing::Test {
protected:
    RouteDocument document;
    EntryGrid grid{document};
};

TEST_F(PasteTest, LinesReadByTheGridsRulesAndEveryRefusalSaysWhy) {
    const std::string text = "Loop\tMile\tAction\t\n"      // a heading, passed over
                             "1\t0.00\tSpeed\t20  mph\r\n" // from this program, Windows line end
                             "\t2.50\tnote\tGate - close it\n"
                             "1\t5\tFree Time\t2 minutes\n"
                             "1\t8.00\tReset To\t 9.00  miles\n"
                             "2\t0\tspeed\t24\n"
                             "1\t9\treset\t0\n" // a reset to 0 ends the loop
                             "\n"
                             "1\t3\tReset To\t\n"   // no distance
                             "1\t3\tWheelie\t\n"    // no action
                             "12\t3\tKnown\t\n"     // loop past 9
                             "1\t1000\tKnown\t\n"   // mile past 999.99
                             "1\t4\tSpeed\t0 mph\n" // no speed of 0
                             "4.5\n";               // too few cells
    const PasteRead read = ReadPastedRows(text);
    ASSERT_EQ(read.entries.size(), 6u);
    EXPECT_EQ(read.entries[0].speed, 20);
    EXPECT_EQ(read.entries[1].action, kNote);
    EXPECT_EQ(read.entries[1].note, "Gate - close it");
    // The note line's empty loop cell still yields loop 1.
    EXPECT_EQ(read.entries[1].loop, 1);
    EXPECT_EQ(read.entries[2].minutes, 2);
    // " 9.00  miles", with blanks around it, is stored as 900 hundredths of a mile.
    EXPECT_EQ(read.entries[3].resetTo, 900);
    EXPECT_EQ(read.entries[4].loop, 2);
    // A lower-case "reset" with value 0 reads as the reset-to-zero action, not as Reset To.
    EXPECT_EQ(read.entries[5].action, kReset0);

    ASSERT_EQ(read.refused.size(), 6u);
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {9, EntryGrid::kResetTargetMissing},
        {10, "\"Wheelie\" is not an action"},
        {11, "The loop must be a number from 1 to 9"},
        {12, "The distance must be a number from 0.00 to 999.99"},
        {13, "The speed average must be a number from 1 to 999"},
        {14, kTooFewCells},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(read.refused[i].line, expected[i].first);
        EXPECT_EQ(read.refused[i].reason, expected[i].second);
    }
    const std::string message = PasteRefusalMessage(read);
    EXPECT_EQ(message.substr(0, message.find('\n')), "6 pasted lines were not taken:");
    EXPECT_NE(message.find("line 10 \"1 3 Wheelie \": \"Wheelie\" is not an action"),
              std::string::npos);
}

// A value is a number with at most its cell's own unit after it: a number
// followed by anything else was once taken as its first part.
TEST_F(PasteTest, AValueWithAnythingButItsOwnUnitAfterItIsRefused) {
    const struct {
        const char* line;
        const char* reason; // empty: taken
    } cases[] = {
        {"16\tReset To\t20 km", EntryGrid::kDistanceWarning},
        {"17\tSpeed\t24 kph", EntryGrid::kSpeedWarning},
        {"18\tFree Time\t5 hours", EntryGrid::kFreeTimeWarning},
        {"19\tSpeed\t30 miles", EntryGrid::kSpeedWarning},
        {"20\tReset To\t25 mph", EntryGrid::kDistanceWarning},
        {"21\tSpeed\t2,5", "Use a decimal point: 2.5"},
        {"22,5\tKnown\t", "Use a decimal point: 22.5"},
        {"1,5\tGas Stop", "Use a decimal point: 1.5"},
        {"23 km\tKnown\t", EntryGrid::kDistanceWarning},
        {"24\tBreak\t10 min 5", EntryGrid::kFreeTimeWarning},
        {"16\tReset To\t20 MI", ""},
        {"16\tReset To\t20.5 Miles", ""},
        {"16.5 mile\tFree to\t17 mi", ""},
        {"17\tSpeed\t24 MPH", ""},
        {"17\tSpeed\t24mph", ""},
        {"18\tFree Time\t5 Min", ""},
        {"18\tBreak\t1 minute", ""},
        {"18\tBreak\t7 MINUTES", ""},
        {"9\tgas_stop", ""},
        {"9\tgas_stop\t", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const PasteRead read = ReadPastedRows(c.line);
        // An empty reason marks a line that must be taken.
        if (*c.reason == '\0') {
            EXPECT_EQ(read.entries.size(), 1u);
            EXPECT_TRUE(read.refused.empty());
        } else {
            EXPECT_TRUE(read.entries.empty());
            ASSERT_EQ(read.refused.size(), 1u);
            // Grid warnings may hold line breaks, while a refusal reason is one line. So the
            // expected text is flattened the same way: newlines become blanks and the ends are
            // trimmed.
            std::string reason = c.reason;
            std::replace(reason.begin(), reason.end(), '\n', ' ');
            EXPECT_EQ(read.refused[0].reason, std::string(Trim(reason)));
        }
    }
    // The good ones keep their numbers.
    const PasteRead good = ReadPastedRows("16\tReset To\t20.5 Miles\n17\tSpeed\t24 MPH\n"
                                          "18\tFree Time\t5 Min\n");
    ASSERT_EQ(good.entries.size(), 3u);
    // 20.5 Miles becomes 2050 hundredths.
    EXPECT_EQ(good.entries[0].resetTo, 2050);
    EXPECT_EQ(good.entries[1].speed, 24);
    EXPECT_EQ(good.entries[2].minutes, 5);
}

// A long paste tells how far its reading got, and may be stopped; a line
// far longer than any row is refused, quoted short, as quickly as any other.
TEST(PastedRowsTest, AReadingReportsItsProgressAndCanBeStopped) {
    std::string text;
    for (int i = 0; i < 10'000; ++i)
        text += "1\t" + std::to_string(i % 900) + ".00\tKnown\t\n";
    std::vector<std::size_t> reports;
    const PasteRead whole =
        ReadPastedRows(text, SIZE_MAX, [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, text.size());
            reports.push_back(done);
            return true;
        });
    EXPECT_EQ(whole.entries.size(), 10'000u);
    EXPECT_FALSE(whole.stopped);
    ASSERT_GE(reports.size(), 2u);
    // Progress never goes backwards.
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));

    const PasteRead stopped =
        ReadPastedRows(text, SIZE_MAX, [](std::size_t done, std::size_t) { return done == 0; });
    EXPECT_TRUE(stopped.stopped);

    // A ten-million-byte note line is refused. Its quoted text is cut to kRefusedTextKept bytes,
    // so the message stays short.
    const PasteRead huge = ReadPastedRows("1\tNote\t" + std::string(10'000'000, 'x') + "\n");
    ASSERT_EQ(huge.refused.size(), 1u);
    EXPECT_EQ(huge.refused[0].text.size(), kRefusedTextKept);
    EXPECT_LT(PasteRefusalMessage(huge).size(), 200u);
}

TEST_F(PasteTest, CopiedRowsPasteBackIntoTheSameRouteAsOneStep) {
    const std::string sample = test::ReadFile(test::Sample("hollow_creek_enduro.rs"));
    document.Load(test::DocFromText(sample));
    std::vector<int> rows;
    for (int row = 0; row < grid.AppendRow(); ++row)
        rows.push_back(row);
    const std::string copied = RowsAsText(grid, rows);
    // Compares only the first two copied lines. The cells are loop, mile with two decimals, action
    // label, and the value with its unit.
    EXPECT_EQ(copied.substr(0, copied.find('\n', copied.find('\n') + 1) + 1),
              "1\t0.00\tSpeed\t18  mph\n1\t0.00\tStart\t\n");

    // The route is reloaded with its titles but with only a default speed entry. Saving after the
    // paste must then give back the sample byte for byte, which needs the pasted first speed row
    // to take the default row's place.
    Route titlesOnly = test::DocFromText(sample);
    titlesOnly.entries.ClearAndRelease();
    titlesOnly.entries.Add(DefaultSpeedEntry());
    document.Load(std::move(titlesOnly));
    const PasteRead read = ReadPastedRows(copied);
    EXPECT_TRUE(read.refused.empty()) << PasteRefusalMessage(read);
    ASSERT_TRUE(grid.PasteEntries(read.entries));
    EXPECT_EQ(document.SaveBytes(), sample) << "the first row took the pasted speed";
    // The whole paste is one undo step labelled with its row count, so one Undo returns to the
    // single entry.
    EXPECT_EQ(document.UndoLabel(), "Paste 33 rows");
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Doc().entries.size(), 1u);
}

TEST_F(PasteTest, ANewResetOrFreeZoneIsNotStoredUntilItsDistanceIsTyped) {
    // The route already holds a reset to 12.5. A new reset row must not silently reuse that
    // distance.
    document.Load(test::DocFromText("speed 0 24\nreset 4 12.5\n"));
    for (const char* label : {"Reset To", "Free to"}) {
        const int row = grid.AppendRow();
        ASSERT_TRUE(grid.StoreCell(row, kGridAction, label).accepted);
        ASSERT_TRUE(grid.StoreCell(row, kGridMile, "13").accepted);
        const std::optional<RowProblem> problem = grid.CheckRow();
        ASSERT_TRUE(problem) << label;
        EXPECT_EQ(problem->column, kGridValue);
        // StoreRow refuses while CheckRow still reports the value column.
        EXPECT_FALSE(grid.StoreRow()) << "the last reset's 12.50 is not taken silently";
        EXPECT_EQ(grid.EditedRow(), row) << "the row waits for its distance";
        ASSERT_TRUE(grid.StoreCell(row, kGridValue, "14").accepted);
        EXPECT_FALSE(grid.CheckRow());
        EXPECT_TRUE(grid.StoreRow());
    }
    // Entries 0 and 1 come from the loaded text. The two appended rows are entries 2 and 3, each
    // storing 14 miles as 1400.
    EXPECT_EQ(document.Doc().entries[2].resetTo, 1400);
    EXPECT_EQ(document.Doc().entries[3].zoneEnd, 1400);
    // A stored reset keeps its distance when other cells change.
    ASSERT_TRUE(grid.StoreCell(1, kGridMile, "4.5").accepted);
    EXPECT_FALSE(grid.CheckRow());
}

} // namespace
} // namespace vr
