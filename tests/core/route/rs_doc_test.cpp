/*
 * Runs the same checks as the Route tests on CRsDoc, whose fields carry an m_ prefix and whose
 * lists use GetSize and IsEmpty. Every test expects the same values and texts as its Route
 * counterpart, so the two classes must give identical results for reset, delete, load and store.
 */
#include "route/rs_doc.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>

namespace vr {
namespace {

TEST(CRsDoc, ResetContentsMakesTheOneEntryRoute) {
    CRsDoc doc;
    doc.m_title1 = "a";
    doc.m_title3 = "c";
    doc.m_keyTime = 2;
    // The timeline entry shows that ResetContents empties m_timeline as well as leaving one speed
    // in m_entries.
    doc.m_timeline.Add(CRsEntry{});
    doc.ResetContents();
    EXPECT_EQ(doc.m_title1, "");
    EXPECT_EQ(doc.m_title3, "");
    EXPECT_EQ(doc.m_keyTime, 480);
    EXPECT_TRUE(doc.m_timeline.IsEmpty());
    ASSERT_EQ(doc.m_entries.GetSize(), 1u);
    EXPECT_EQ(doc.m_entries[0].action, kSpeed);
    EXPECT_EQ(doc.m_entries[0].speed, 18);
    EXPECT_EQ(doc.m_entries[0].loop, 1);
}

TEST(CRsDoc, DeleteContentsKeepsTitlesAndKeyTime) {
    CRsDoc doc;
    doc.ResetContents();
    doc.m_title2 = "kept";
    doc.m_keyTime = 600;
    doc.m_timeline.Add(CRsEntry{});
    // DeleteContents clears both lists but leaves the titles and the key time alone.
    doc.DeleteContents();
    EXPECT_TRUE(doc.m_entries.IsEmpty());
    EXPECT_TRUE(doc.m_timeline.IsEmpty());
    EXPECT_EQ(doc.m_title2, "kept");
    EXPECT_EQ(doc.m_keyTime, 600);
}

// Empty input gives a document with no entries and no message, while the key time still reads 480.
TEST(CRsDoc, LoadOfZeroBytesGivesAnEmptyRouteAndNoMessage) {
    std::istringstream in("");
    const RsLoadResult loaded = CRsDoc::Load(in);
    ASSERT_TRUE(loaded.doc);
    EXPECT_TRUE(loaded.diagnostics.empty());
    EXPECT_TRUE(loaded.doc->m_entries.IsEmpty());
    EXPECT_EQ(loaded.doc->m_keyTime, 480);
    EXPECT_EQ(loaded.doc->m_title1, "");
}

TEST(CRsDoc, LoadReportsBadLinesAndKeepsWhatWasRead) {
    std::istringstream in("speed 0 18\nknown 3\nbogus\nend 4\n");
    const RsLoadResult loaded = CRsDoc::Load(in);
    ASSERT_TRUE(loaded.doc);
    EXPECT_TRUE(loaded.badLine);
    EXPECT_EQ(loaded.diagnostics,
              std::vector<std::string>{"Route sheet file error\nline 3 'bogus'"});
    EXPECT_EQ(loaded.doc->m_entries.GetSize(), 2u);
}

// A stream that fails at once must give a null document.
TEST(CRsDoc, AFailingStreamGivesNoDocument) {
    test::FailingBuffer buffer(0);
    std::istream in(&buffer);
    const RsLoadResult loaded = CRsDoc::Load(in);
    EXPECT_FALSE(loaded.doc);
}

TEST(CRsDoc, StoreWritesFirstAndTidiesAfter) {
    CRsDoc doc;
    doc.ResetContents();
    CRsEntry known;
    known.action = kKnown;
    known.mile = 150;
    // Overwriting the leading speed leaves a route that Store writes unchanged and only afterwards
    // repairs by inserting a speed of 18 in front.
    doc.m_entries[0] = known; // the leading speed is lost
    std::ostringstream out;
    const CRsDoc::StoreResult stored = doc.Store(out);
    EXPECT_TRUE(stored.ok);
    EXPECT_EQ(out.str(), "# Tarnova Route Sheet\n   keytime   8:00\n     known   1.50\n");
    EXPECT_EQ(stored.diagnostics, std::vector<std::string>{"Missing a speed at 0, using 18"});
    ASSERT_EQ(doc.m_entries.GetSize(), 2u);
    EXPECT_EQ(doc.m_entries[0].action, kSpeed);
}

TEST(CRsDoc, StoreReportsAFailingStream) {
    CRsDoc doc;
    doc.ResetContents();
    test::FailingBuffer buffer(10);
    std::ostream out(&buffer);
    // The buffer accepts ten bytes and then fails, so Store reports failure with only part of the
    // header written.
    EXPECT_FALSE(doc.Store(out).ok);
    EXPECT_EQ(buffer.written, "# Tarnova ");
}

} // namespace
} // namespace vr
