#include "layout/page_breaks.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

PageBand Band(std::size_t beginRow, int beginLine, std::size_t endRow, int endLine) {
    return {{beginRow, beginLine}, {endRow, endLine}};
}

// Every line of every row lands on exactly one page, in order, and no page
// holds more than fits unless a single piece is taller than a page.
void ExpectEveryLineOnceAndPagesNoTallerThan(const std::vector<RowBlock>& rows,
                                             const std::vector<PageBand>& pages, int pageHeight) {
    RowPoint expected;
    for (const PageBand& page : pages) {
        EXPECT_EQ(page.begin, expected);
        int height = 0;
        int pieces = 0;
        for (std::size_t r = page.begin.row; r < rows.size(); ++r) {
            if (r == page.end.row && page.end.line == 0)
                break;
            const int first = r == page.begin.row ? page.begin.line : 0;
            const int end = r == page.end.row ? page.end.line : std::max(1, rows[r].lines);
            height += PieceHeight(rows[r], first, end);
            ++pieces;
            if (r == page.end.row)
                break;
        }
        if (pieces > 1) {
            EXPECT_LE(height, pageHeight);
        }
        expected = page.end;
    }
    EXPECT_EQ(expected, (RowPoint{rows.size(), 0}));
}

TEST(PageBreaks, WholeRowsGoOnAPageWhileTheyFit) {
    const std::vector<RowBlock> rows = {{10, 1, 10}, {10, 1, 10}, {10, 1, 10}, {10, 1, 10}};
    const std::vector<PageBand> pages = PaginateBlocks(rows, 25);
    EXPECT_EQ(pages, (std::vector<PageBand>{Band(0, 0, 2, 0), Band(2, 0, 4, 0)}));
    EXPECT_TRUE(PaginateBlocks({}, 25).empty());
}

TEST(PageBreaks, ARowTallerThanAPageContinuesBetweenItsLines) {
    // A note of 30 lines of 10 pixels and 4 of padding, pages of 100: nine
    // lines on the first page after the row above it, nine on each next.
    const std::vector<RowBlock> rows = {{14, 1, 10}, {304, 30, 10}, {14, 1, 10}};
    const std::vector<PageBand> pages = PaginateBlocks(rows, 100);
    ASSERT_EQ(pages.size(), 5u);
    EXPECT_EQ(pages[0], Band(0, 0, 1, 0)); // the note does not start below a row
    EXPECT_EQ(pages[1], Band(1, 0, 1, 9));
    EXPECT_EQ(pages[2], Band(1, 9, 1, 18));
    EXPECT_EQ(pages[4], Band(1, 27, 3, 0)); // the note's end and the row after it
    EXPECT_EQ(PieceHeight(rows[1], 27, 30), 34);
    ExpectEveryLineOnceAndPagesNoTallerThan(rows, pages, 100);
}

TEST(PageBreaks, EveryLineReachesAPageWhateverTheSizes) {
    struct Case {
        std::vector<RowBlock> rows;
        int page;
    };
    const std::vector<Case> cases = {
        {{{304, 30, 10}}, 100},                          // a note alone
        {{{304, 30, 10}, {304, 30, 10}}, 100},           // two in a row
        {{{50, 1, 50}, {2004, 200, 10}, {5, 1, 5}}, 97}, // odd page height
        {{{40, 3, 12}}, 15},                             // a line and its padding exceed the page
        {{{150, 1, 150}, {10, 1, 10}}, 100},             // one unbreakable row too tall
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        ExpectEveryLineOnceAndPagesNoTallerThan(c.rows, PaginateBlocks(c.rows, c.page), c.page);
    }
}

TEST(PageBreaks, ARowOfOneTallPieceGetsAPageOfItsOwn) {
    const std::vector<RowBlock> rows = {{10, 1, 10}, {150, 1, 150}, {10, 1, 10}};
    EXPECT_EQ(PaginateBlocks(rows, 100),
              (std::vector<PageBand>{Band(0, 0, 1, 0), Band(1, 0, 2, 0), Band(2, 0, 3, 0)}));
}

} // namespace
} // namespace vr
