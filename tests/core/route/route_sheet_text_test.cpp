/*
 * Tests ReadRouteSheet and WriteRouteSheet, which turn line-based route sheet text into a Route
 * and back, as well as CleanUpEntries and the progress callback. ReadText pre-fills a Route with
 * stale values so each test can see which fields a read replaces. The reader parses one keyword
 * line at a time and stops at the first bad line, with a diagnostic that gives the line number and
 * the trimmed text. It then tidies the entries by sorting them, renumbering loops from reset_0
 * entries and adding a speed at 0 when none leads. Sample files round-trip byte for byte, and
 * every line-end shape and a UTF-8 byte-order mark must read the same as plain LF.
 */
#include "route/route_sheet_text.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vr {
namespace {

using test::DocFromText;

// Keeps the document beside the result, so a test can check both what was read and what was
// reported.
struct Read {
    Route doc;
    RouteReadResult result;
};

Read ReadText(const std::string& text) {
    Read r;
    // The stale title and key time show whether a read replaces them. A header-only file resets
    // both, while zero bytes leave a Route as it was.
    r.doc.title1 = "stale";
    r.doc.keyTime = 1;
    r.result = ReadRouteSheet(text, r.doc);
    return r;
}

// The diagnostic expected when no speed entry stands first at mile 0. 18 is the default speed that
// gets inserted.
const std::string kMissingSpeed = "Missing a speed at 0, using 18";

TEST(RouteSheetFile, WorkedExampleReadsAndWritesBackByteForByte) {
    const std::string bytes = test::ReadFile(test::Sample("spring_trail_run.rs"));
    Read r = ReadText(bytes);
    EXPECT_TRUE(r.result.diagnostics.empty());
    EXPECT_EQ(r.doc.title1, "Spring Trail Run");
    EXPECT_EQ(r.doc.title2, "Loop A and B");
    EXPECT_EQ(r.doc.title3, "");
    EXPECT_EQ(r.doc.keyTime, 510);
    const EntryList& e = r.doc.entries;
    ASSERT_EQ(e.size(), 11u);
    // Entries 0 to 6 are loop 1 and entries 7 to 10 are loop 2. Loop 2's loopBase of 2210 is the
    // mile of the reset_0 that closes loop 1, so the end at mile 1260 in loop 2 has routeMile 2210
    // + 1260 = 3470.
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(e[i].loop, 1) << i;
    for (std::size_t i = 7; i < 11; ++i) {
        EXPECT_EQ(e[i].loop, 2) << i;
        EXPECT_EQ(e[i].loopBase, 2210) << i;
    }
    EXPECT_EQ(e[10].action, kEnd);
    EXPECT_EQ(e[10].routeMile, 3470);
    EXPECT_EQ(e[1].speed, 24); // known
    for (std::size_t i = 3; i <= 6; ++i)
        EXPECT_EQ(e[i].speed, 18) << i;
    EXPECT_EQ(e[4].resetTo, 1650);
    EXPECT_EQ(e[8].note, "Water crossing");
    EXPECT_EQ(e[9].zoneEnd, 825);

    EXPECT_EQ(WriteRouteSheet(r.doc), bytes);
    // Keywords are padded on the left to ten characters, followed by a space and the mile as
    // FormatMile writes it.
    const std::string line5 = "     speed   0.00  24\n";
    EXPECT_NE(bytes.find(line5), std::string::npos);
}

// LF, CR LF and a lone CR each end a line, in any mix: every shape reads as
// the LF file does. A lone CR once took the next byte into its line.
TEST(RouteSheetFile, EveryLineEndShapeReadsAsLf) {
    const std::string lf = test::ReadFile(test::Sample("spring_trail_run.rs"));
    const Read expected = ReadText(lf);
    ASSERT_FALSE(expected.result.badLine);
    // Rebuilds the sample, replacing the n-th LF with whatever end(n) returns, so mixed shapes can
    // be chosen by line number.
    const auto withEnds = [&lf](auto end) {
        std::string text;
        int line = 0;
        for (const char c : lf)
            text += c == '\n' ? std::string(end(line++)) : std::string(1, c);
        return text;
    };
    const struct {
        const char* name;
        std::string text;
    } shapes[] = {
        {"CR LF", withEnds([](int) { return "\r\n"; })},
        {"lone CR (old Mac editors)", withEnds([](int) { return "\r"; })},
        {"mixed LF, CR LF and CR", withEnds([](int n) {
             const char* ends[] = {"\n", "\r\n", "\r"};
             return ends[n % 3];
         })},
        {"no end on the last line", lf.substr(0, lf.size() - 1)},
        {"CR LF, none on the last line",
         withEnds([](int) {
             return "\r\n";
         }).substr(0, lf.size() - 1 + std::count(lf.begin(), lf.end(), '\n') - 1)},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.name);
        const Read r = ReadText(shape.text);
        // Each shape must produce the same diagnostics and a Route equal to the LF one, not merely
        // avoid an error.
        EXPECT_FALSE(r.result.badLine);
        EXPECT_EQ(r.result.diagnostics, expected.result.diagnostics);
        EXPECT_EQ(r.doc, expected.doc);
    }

    // A lone CR inside a line splits it there: nothing is taken from the next.
    const Read note = ReadText("speed 0 18\nnote 1 abc\rdef\nend 10\n");
    ASSERT_TRUE(note.result.badLine);
    EXPECT_EQ(note.result.diagnostics[0], "Route sheet file error\nline 3 'def'");
    EXPECT_EQ(note.doc.entries[1].note, "abc");
    // With lone CRs as the only line ends, the read gives title A and two entries, the speed and
    // the end.
    const Read title = ReadText("title A\rspeed 0 18\rend 6\r");
    EXPECT_FALSE(title.result.badLine);
    EXPECT_EQ(title.doc.title1, "A");
    EXPECT_EQ(title.doc.entries.size(), 2u);
    // Blank lines of every shape are skipped.
    EXPECT_EQ(ReadText("speed 0 18\r\r\n\n\rend 6").doc.entries.size(), 2u);
}

// A UTF-8 byte-order mark (some Windows editors write one) is passed over; a
// UTF-16 file is named as such instead of failing at a line of its own.
TEST(RouteSheetFile, AByteOrderMarkIsSkippedAndUtf16IsNamed) {
    const std::string lf = test::ReadFile(test::Sample("spring_trail_run.rs"));
    const Read plain = ReadText(lf);
    const Read marked = ReadText("\xEF\xBB\xBF" + lf);
    EXPECT_EQ(marked.result.diagnostics, plain.result.diagnostics);
    EXPECT_EQ(marked.doc, plain.doc);
    // Each character gets a zero byte after it for the FF FE mark or before it for FE FF. Either
    // form must stop the read with kUtf16Message rather than with a line error.
    for (const std::string& mark : {std::string("\xFF\xFE"), std::string("\xFE\xFF")}) {
        std::string utf16 = mark;
        for (const char c : lf)
            utf16 += mark[0] == '\xFF' ? std::string{c, '\0'} : std::string{'\0', c};
        const Read r = ReadText(utf16);
        EXPECT_TRUE(r.result.badLine);
        ASSERT_FALSE(r.result.diagnostics.empty());
        EXPECT_EQ(r.result.diagnostics[0], kUtf16Message);
        EXPECT_EQ(r.doc.entries.size(), 1u); // the default speed, nothing of the file
    }
}

// A note of 10,000 characters reads; a longer one is a bad line that says
// why, so that no file holds a note that makes every window slow.
TEST(RouteSheetFile, ANoteLongerThanTheLimitIsABadLineThatSaysWhy) {
    // Exactly kMaxNoteLength characters are accepted. One more 'n' makes the line bad, its message
    // contains kNoteTooLongMessage, and only the leading speed remains.
    const std::string longest(kMaxNoteLength, 'n');
    const Read fits = ReadText("speed 0 18\nnote 1 " + longest + "\nend 2\n");
    EXPECT_FALSE(fits.result.badLine);
    EXPECT_EQ(fits.doc.entries[1].note, longest);
    const Read over = ReadText("speed 0 18\nnote 1 " + longest + "n\nend 2\n");
    ASSERT_TRUE(over.result.badLine);
    EXPECT_NE(over.result.diagnostics[0].find(kNoteTooLongMessage), std::string::npos);
    EXPECT_EQ(over.doc.entries.size(), 1u);
}

TEST(RouteSheetFile, HeaderOnlyGivesTheDefaultRoute) {
    // A file with only a comment line still gets a default speed at 0 and the diagnostic. The
    // stale title and key time become empty and 480, which is 8:00.
    Read r = ReadText("# Tarnova Route Sheet\n");
    EXPECT_EQ(r.result.diagnostics, std::vector<std::string>{kMissingSpeed});
    EXPECT_FALSE(r.result.badLine);
    EXPECT_EQ(r.doc.title1, "");
    EXPECT_EQ(r.doc.keyTime, 480);
    ASSERT_EQ(r.doc.entries.size(), 1u);
    EXPECT_EQ(r.doc.entries[0].action, kSpeed);
    EXPECT_EQ(r.doc.entries[0].speed, 18);
    EXPECT_EQ(r.doc.entries[0].mile, 0);
}

// Empty input adds no default speed, reports nothing and keeps the titles, unlike a file that
// holds only a comment.
TEST(RouteSheetFile, ZeroBytesReadNothingAndTidyNothing) {
    Route doc;
    doc.title1 = "kept";
    const RouteReadResult result = ReadRouteSheet("", doc);
    EXPECT_TRUE(result.diagnostics.empty());
    EXPECT_EQ(doc.title1, "kept");
    EXPECT_TRUE(doc.entries.empty());
}

TEST(RouteSheetFile, ValuesAreReadAsTheLineKindsSay) {
    struct Case {
        const char* line;
        std::int32_t action;
        std::int32_t mile;
        std::int32_t value; // speed, minutes, resetTo or zoneEnd
    };
    // Miles and the reset and zone targets are read as floats and stored as hundredths. 12.345
    // gives 1235, but 1.155 and 2.675 give 115 and 267 because their float values fall just below
    // the half. A reset to 0.00 becomes a reset_0 entry, "free" reads as free_time, and extra
    // words after a speed are ignored.
    const Case cases[] = {
        {"speed 12.345 18", kSpeed, 1235, 18}, {"speed 1.155 18", kSpeed, 115, 18},
        {"speed 2.675 18", kSpeed, 267, 18},   {"speed 999.995 18", kSpeed, 99999, 18},
        {"speed 0.004 18", kSpeed, 0, 18},     {"speed -0.004 20", kSpeed, 0, 20},
        {"speed .5 999", kSpeed, 50, 999},     {"speed 1e1 0", kSpeed, 1000, 0},
        {"speed 3 18 fast", kSpeed, 300, 18},  {"speed\t3\t\t18", kSpeed, 300, 18},
        {"free 0.00 5", kFreeTime, 0, 5},      {"free_time 2 999", kFreeTime, 200, 999},
        {"break 4.1 3", kBreak, 410, 3},       {"reset 10.00 0.00", kReset0, 1000, 0},
        {"reset 5 5.5", kReset, 500, 550},     {"free_zone 5.00 8.25", kFreeZone, 500, 825},
        {"gas_stop 20.3", kGasStop, 2030, 0},  {"known 0", kKnown, 0, 0},
        {"start 1", kStart, 100, 0},           {"end 12.6", kEnd, 1260, 0},
        {"reset_0 22.1", kReset0, 2210, 0},    {"known 1e-50", kKnown, 0, 0},
    };
    for (const Case& c : cases) {
        Read r = ReadText(std::string("speed 0 18\n") + c.line + "\n");
        ASSERT_FALSE(r.result.badLine) << c.line;
        // The leading speed at 0 keeps its place: the line's entry is the second.
        ASSERT_EQ(r.doc.entries.size(), 2u) << c.line;
        const RouteEntry* found = &r.doc.entries[1];
        EXPECT_EQ(found->action, c.action) << c.line;
        EXPECT_EQ(found->mile, c.mile) << c.line;
        // Picks the field where each kind stores its second number. Kinds with no second number
        // expect resetTo to be 0.
        const std::int32_t value = c.action == kSpeed                            ? found->speed
                                   : c.action == kFreeTime || c.action == kBreak ? found->minutes
                                   : c.action == kFreeZone                       ? found->zoneEnd
                                                                                 : found->resetTo;
        EXPECT_EQ(value, c.value) << c.line;
    }
}

TEST(RouteSheetFile, BadLinesStopTheReadAndKeepWhatCameBefore) {
    // Bad lines include miles outside 0 to 999.995, speeds and minutes outside 0 to 999, missing
    // or non-numeric values, non-finite numbers, key times without a colon or past 23:59, keywords
    // that are unknown or wrongly cased, and notes without a mile.
    const char* bad[] = {
        "speed -1 20",
        "speed 1000 20",
        "speed 999.996 20",
        "Speed 0 18",
        "possible 1",
        "speed 1",
        "reset 5",
        "free_zone 1",
        "speed 1 -1",
        "speed 1 1000",
        "break 1 1000",
        "free 1 x",
        "keytime 24:00",
        "keytime 8.00",
        "known",
        "speed 1e30 1",
        "speed inf 1",
        "speed nan 1",
        "speed 1 99999999999",
        "reset 1 1000",
        "invalid 3",
        "title4 x",
        "note",
        "note x y",
    };
    for (const char* line : bad) {
        const std::string text =
            std::string("title T\nspeed 0 24\n\n# comment\nknown 1\n") + line + "\nend 9\n";
        Read r = ReadText(text);
        EXPECT_TRUE(r.result.badLine) << line;
        ASSERT_FALSE(r.result.diagnostics.empty()) << line;
        EXPECT_EQ(r.result.diagnostics[0], FileErrorLineMessage(6, line)) << line;
        EXPECT_EQ(r.result.diagnostics[0],
                  std::string("Route sheet file error\nline 6 '") + line + "'");
        // Everything before the bad line is kept: the title, the speed and the known entry.
        EXPECT_EQ(r.doc.title1, "T");
        ASSERT_EQ(r.doc.entries.size(), 2u) << line; // speed and known, not end
        EXPECT_EQ(r.doc.entries[1].action, kKnown);
    }
}

TEST(RouteSheetFile, TheErrorNamesTheStrippedLine) {
    // The spaces and the tab around the line are stripped from the quoted text, but the spaces
    // inside it stay.
    Read r = ReadText("speed 0 18\n   bogus   value  \t\n");
    EXPECT_EQ(r.result.diagnostics.at(0), "Route sheet file error\nline 2 'bogus   value'");
}

TEST(RouteSheetFile, TitlesAndKeyTimes) {
    // "title" sets the same field as an earlier "title1" and replaces it, "title2" with no text
    // clears its title, and the last keytime wins even when it comes after entries. 9:5 gives 9 *
    // 60 + 5 = 545.
    Read r = ReadText("title1 X\ntitle Y\ntitle2\ntitle3 \t Three words here \nkeytime 7:05\n"
                      "speed 0 18\nkeytime 9:5\n");
    EXPECT_EQ(r.doc.title1, "Y");
    EXPECT_EQ(r.doc.title2, "");
    EXPECT_EQ(r.doc.title3, "Three words here");
    EXPECT_EQ(r.doc.keyTime, 545);
    const std::string written = WriteRouteSheet(r.doc);
    EXPECT_NE(written.find("     title Y\n"), std::string::npos);
    EXPECT_EQ(written.find("title2"), std::string::npos); // empty titles write no line
    EXPECT_NE(written.find("   keytime   9:05\n"), std::string::npos);
}

// A note keeps the spaces inside its text but not those around it, and a tab after the keyword
// separates like a space. A note with no text is written with a trailing space after its mile.
TEST(RouteSheetFile, NotesKeepInnerSpacing) {
    Read r = ReadText("speed 0 18\nnote 3.75    Turn  left   \nnote\t4\n");
    ASSERT_EQ(r.doc.entries.size(), 3u);
    EXPECT_EQ(r.doc.entries[1].note, "Turn  left");
    EXPECT_EQ(r.doc.entries[2].note, "");
    EXPECT_EQ(WriteRouteSheet(r.doc).substr(WriteRouteSheet(r.doc).find("note")),
              "note   3.75 Turn  left\n      note   4.00 \n");
}

TEST(RouteSheetFile, LoopsComeFromResetZeroLinesWhereverTitlesStand) {
    // Each reset_0 closes a loop, so entries after "reset 10.00 0.00" are loop 2 and those after
    // "reset_0 5" are loop 3. The end at 1.00 then has routeMile 1000 + 500 + 100 = 1600. Title
    // and comment lines in between do not affect loops.
    Read r = ReadText("  speed 0 18\nreset 10.00 0.00\ntitle2 Middle\n   # c\nspeed 0 24\nknown 2\n"
                      "reset_0 5\nend 1\n");
    const EntryList& e = r.doc.entries;
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[1].action, kReset0);
    EXPECT_EQ(e[1].loop, 1);
    EXPECT_EQ(e[2].loop, 2);
    EXPECT_EQ(e[3].loop, 2);
    EXPECT_EQ(e[4].loop, 2);
    EXPECT_EQ(e[5].loop, 3);
    EXPECT_EQ(e[5].routeMile, 1600);
    EXPECT_EQ(r.doc.title2, "Middle");
    const std::string written = WriteRouteSheet(r.doc);
    EXPECT_NE(written.find("   reset_0  10.00\n"), std::string::npos);
}

TEST(RouteSheetFile, OutOfOrderLinesAreSortedWithinTheirLoop) {
    // The reset_0 at 10 closes loop 1, so the known at 1 that follows it is loop 2. Loop 1 sorts
    // by mile into speed 0, known 400, end 900 and reset_0 1000, and the sorting reports nothing.
    Read r = ReadText("speed 0 18\nend 9\nknown 4\nreset_0 10\nknown 1\n");
    const EntryList& e = r.doc.entries;
    ASSERT_EQ(e.size(), 5u);
    EXPECT_EQ(e[1].action, kKnown);
    EXPECT_EQ(e[1].mile, 400);
    EXPECT_EQ(e[2].action, kEnd);
    EXPECT_EQ(e[3].action, kReset0);
    EXPECT_EQ(e[4].loop, 2);
    EXPECT_TRUE(r.result.diagnostics.empty());
}

TEST(RouteSheetFile, AKnownCheckBeforeTheSpeedAtZeroGetsAnotherSpeedInFront) {
    // Equal keys keep their file order, so the known at 0 stays ahead of the speed at 0. That
    // speed then no longer leads, and a default speed of 18 goes in front.
    Read r = ReadText("known 0\nspeed 0 24\n");
    EXPECT_EQ(r.result.diagnostics, std::vector<std::string>{kMissingSpeed});
    const EntryList& e = r.doc.entries;
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].action, kSpeed);
    EXPECT_EQ(e[0].speed, 18);
    EXPECT_EQ(e[1].action, kKnown);
    EXPECT_EQ(e[1].speed, 18); // linked again once the speed is put in front
    EXPECT_EQ(e[2].speed, 24);
}

TEST(RouteSheetFile, ReadingBackWhatWasWrittenGivesTheSameDocument) {
    // Writing, reading back and writing again must agree both as documents and as bytes.
    Route doc = DocFromText(test::ReadFile(test::Sample("hollow_creek_enduro.rs")));
    const std::string once = WriteRouteSheet(doc);
    Route again = DocFromText(once);
    EXPECT_EQ(again, doc);
    EXPECT_EQ(WriteRouteSheet(again), once);
}

TEST(RouteSheetFile, LineBreaksInTextsCannotBreakTheFile) {
    // Line breaks in titles and notes come back as one space per character, so "\r\n" becomes two
    // spaces and the file still holds three entries.
    Route doc = DocFromText("speed 0 18\nnote 1 x\nend 2\n");
    doc.title2 = "Line\none";
    doc.entries[1].note = "Turn\r\nleft";
    const std::string written = WriteRouteSheet(doc);
    Read r = ReadText(written);
    EXPECT_FALSE(r.result.badLine);
    EXPECT_EQ(r.doc.title2, "Line one");
    EXPECT_EQ(r.doc.entries[1].note, "Turn  left");
    EXPECT_EQ(r.doc.entries.size(), 3u);
}

TEST(RouteSheetFile, CleanUpRenumbersLoopsFromResetZeroEntries) {
    // CleanUpEntries returns its diagnostics, which are empty here because a speed leads. Loop
    // numbers are derived from reset_0 entries rather than kept as typed.
    EntryList entries;
    RouteEntry speed;
    speed.action = kSpeed;
    entries.Add(speed);
    RouteEntry known;
    known.action = kKnown;
    known.loop = 2; // typed as loop 2 in a route without a reset_0
    known.mile = 100;
    entries.Add(known);
    EXPECT_TRUE(CleanUpEntries(entries).empty());
    EXPECT_EQ(entries[1].loop, 1);
}

TEST(RouteSheetFile, ProgressGrowsToTheWholeFileAndCanStopTheReading) {
    // 40,001 lines give enough work for several progress reports. The total passed is always the
    // size of the whole text.
    std::string text = "speed 0 24\n";
    for (int i = 0; i < 40'000; ++i)
        text += "known 5\n";
    std::vector<std::size_t> reports;
    Route doc;
    const RouteReadResult read =
        ReadRouteSheet(text, doc, [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, text.size());
            reports.push_back(done);
            return true;
        });
    EXPECT_FALSE(read.stopped);
    EXPECT_EQ(doc.entries.size(), 40'001u);
    ASSERT_GE(reports.size(), 3u) << "a report every few thousand lines, and one at the end";
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_LT(reports.front(), text.size());
    EXPECT_EQ(reports.back(), text.size());

    // Stopped at the first report, or at the last one before the tidy-up.
    for (const std::size_t stopAt : {std::size_t{1}, reports.size()}) {
        std::size_t calls = 0;
        Route stopped;
        const RouteReadResult result = ReadRouteSheet(
            text, stopped, [&](std::size_t, std::size_t) { return ++calls < stopAt; });
        EXPECT_TRUE(result.stopped) << stopAt;
        EXPECT_EQ(calls, stopAt);
        EXPECT_TRUE(result.diagnostics.empty()) << "a stopped read says nothing about the file";
    }
}

} // namespace
} // namespace vr
