/*
 * Tests Route, the document that holds three titles, a key time, the entry list and a timeline.
 * ResetContents gives a route with one speed, DeleteContents empties only the two lists, Load
 * reads a stream into a new Route with diagnostics, and Store writes a stream and then tidies the
 * entries. The test helper FailingBuffer makes a stream fail, after ten bytes in the store test.
 */
#include "route/route.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

namespace vr {
namespace {

TEST(Route, ResetContentsMakesTheOneEntryRoute) {
    Route doc;
    doc.title1 = "a";
    doc.title3 = "c";
    doc.keyTime = 2;
    // The added timeline entry shows that resetting clears the timeline as well as the entries.
    doc.timeline.Add(RouteEntry{});
    doc.ResetContents();
    EXPECT_EQ(doc.title1, "");
    EXPECT_EQ(doc.title3, "");
    EXPECT_EQ(doc.keyTime, 480);
    EXPECT_TRUE(doc.timeline.empty());
    ASSERT_EQ(doc.entries.size(), 1u);
    EXPECT_EQ(doc.entries[0].action, kSpeed);
    EXPECT_EQ(doc.entries[0].speed, 18);
    EXPECT_EQ(doc.entries[0].loop, 1);
}

TEST(Route, DeleteContentsKeepsTitlesAndKeyTime) {
    Route doc;
    doc.ResetContents();
    doc.title2 = "kept";
    doc.keyTime = 600;
    doc.timeline.Add(RouteEntry{});
    doc.DeleteContents();
    EXPECT_TRUE(doc.entries.empty());
    EXPECT_TRUE(doc.timeline.empty());
    EXPECT_EQ(doc.title2, "kept");
    EXPECT_EQ(doc.keyTime, 600);
}

// Unlike a header-only file, zero bytes give no default speed. The loaded Route still has key time
// 480 and empty titles.
TEST(Route, LoadOfZeroBytesGivesAnEmptyRouteAndNoMessage) {
    std::istringstream in("");
    const RouteLoadResult loaded = Route::Load(in);
    ASSERT_TRUE(loaded.doc);
    EXPECT_TRUE(loaded.diagnostics.empty());
    EXPECT_TRUE(loaded.doc->entries.empty());
    EXPECT_EQ(loaded.doc->keyTime, 480);
    EXPECT_EQ(loaded.doc->title1, "");
}

// The bad third line is reported, and only the two entries read before it remain.
TEST(Route, LoadReportsBadLinesAndKeepsWhatWasRead) {
    std::istringstream in("speed 0 18\nknown 3\nbogus\nend 4\n");
    const RouteLoadResult loaded = Route::Load(in);
    ASSERT_TRUE(loaded.doc);
    EXPECT_TRUE(loaded.badLine);
    EXPECT_EQ(loaded.diagnostics,
              std::vector<std::string>{"Route sheet file error\nline 3 'bogus'"});
    EXPECT_EQ(loaded.doc->entries.size(), 2u);
}

// A failing stream gives no document at all, rather than a partly read one.
TEST(Route, AFailingStreamGivesNoDocument) {
    test::FailingBuffer buffer(0);
    std::istream in(&buffer);
    const RouteLoadResult loaded = Route::Load(in);
    EXPECT_FALSE(loaded.doc);
}

// Store writes the entries as they stand, so the file has no speed line. Only afterwards does it
// add the speed at 0 to the document and report it. Key time 480 is written as 8:00 and mile 150
// as 1.50.
TEST(Route, StoreWritesFirstAndTidiesAfter) {
    Route doc;
    doc.ResetContents();
    RouteEntry known;
    known.action = kKnown;
    known.mile = 150;
    doc.entries[0] = known; // the leading speed is lost
    std::ostringstream out;
    const Route::StoreResult stored = doc.Store(out);
    EXPECT_TRUE(stored.ok);
    EXPECT_EQ(out.str(), "# Tarnova Route Sheet\n   keytime   8:00\n     known   1.50\n");
    EXPECT_EQ(stored.diagnostics, std::vector<std::string>{"Missing a speed at 0, using 18"});
    ASSERT_EQ(doc.entries.size(), 2u);
    EXPECT_EQ(doc.entries[0].action, kSpeed);
}

TEST(Route, StoreReportsAFailingStream) {
    Route doc;
    doc.ResetContents();
    test::FailingBuffer buffer(10);
    std::ostream out(&buffer);
    // Only the first ten bytes reach the buffer before it fails, and Store reports ok as false.
    EXPECT_FALSE(doc.Store(out).ok);
    EXPECT_EQ(buffer.written, "# Tarnova ");
}

} // namespace
} // namespace vr
