/*
 * Tests the arithmetic that prints strips side by side on sheets. It covers pixel widths from
 * mils, how many strips fit across a printable width and the margin that centres them, and the
 * sheet and left edge of the nth strip. It also covers how many sheets a page count needs, which
 * pages the last sheet holds, and how rows split into pages by height.
 */
#include "layout/strip_layout.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(StripLayout, StripsSitSideBySideCentredOnTheSheet) {
    // Letter with 6.35 mm margins: 203 mm printable; 96 dpi; a 2.124 inch strip.
    const int strip = MilsToPixels(531, 96) + MilsToPixels(1062, 96) + MilsToPixels(531, 96);
    // 531 mils at 96 dpi is 50.98 pixels and 1062 mils is 101.95, so each rounds to the nearest
    // pixel: 51 + 102 + 51 = 204.
    EXPECT_EQ(strip, 204);
    const StripLayout layout = ComputeStripLayout(203, 96, strip);
    EXPECT_EQ(layout.sheetWidth, 767); // 2030 * 96 / 254 = 767.2
    EXPECT_EQ(layout.stripsPerSheet, 3);
    // Strips lie 209 pixels apart, 5 more than the strip itself, so three take 627 and (767 - 627)
    // / 2 = 70 pixels are left on each side.
    EXPECT_EQ(layout.leftMargin, (767 - 3 * 209) / 2);

    const StripPlace first = PlaceStrip(1, layout);
    const StripPlace third = PlaceStrip(3, layout);
    const StripPlace fourth = PlaceStrip(4, layout);
    EXPECT_EQ(first.sheet, 1);
    EXPECT_EQ(first.left, layout.leftMargin);
    EXPECT_EQ(first.top, 5);
    EXPECT_EQ(third.left, layout.leftMargin + 2 * 209);
    // With three to a sheet the fourth strip starts sheet 2 again at the left margin.
    EXPECT_EQ(fourth.sheet, 2);
    EXPECT_EQ(fourth.left, layout.leftMargin);
}

TEST(StripLayout, SevenPagesAtThreeASheetPrintThreeSheets) {
    const StripLayout layout = ComputeStripLayout(203, 96, 204);
    ASSERT_EQ(layout.stripsPerSheet, 3);
    // Seven pages at three a sheet need 3 sheets; the third holds only page 7, while six pages
    // fill exactly 2.
    EXPECT_EQ(SheetCount(7, layout), 3);
    const PageSpan last = PagesOnSheet(3, 7, layout);
    EXPECT_EQ(last.first, 7);
    EXPECT_EQ(last.last, 7);
    EXPECT_EQ(SheetCount(6, layout), 2);
    EXPECT_EQ(SheetCount(0, layout), 0);
}

TEST(StripLayout, AMissingOrTooWideStripPrintsOneASheetAtTheLeft) {
    // A zero width, one wider than the 767-pixel sheet, and 765, which with the 5 added per strip
    // comes to 770, all fall back to one strip a sheet at the left edge.
    for (const int strip : {0, 800, 765}) {
        const StripLayout layout = ComputeStripLayout(203, 96, strip);
        EXPECT_EQ(layout.stripsPerSheet, 1) << strip;
        EXPECT_EQ(layout.leftMargin, 0) << strip;
        EXPECT_EQ(SheetCount(4, layout), 4) << strip;
        EXPECT_EQ(PlaceStrip(2, layout).left, 0) << strip;
    }
}

TEST(StripLayout, RowsArePaginatedByHeight) {
    // The results are the first row of each page: two rows of 10 fit in 25 and a third would not,
    // so pages start at rows 0, 2 and 4; the 40-pixel row gets a page of its own.
    EXPECT_EQ(PaginateRows({10, 10, 10, 10, 10}, 25), (std::vector<std::size_t>{0, 2, 4}));
    EXPECT_EQ(PaginateRows({10, 40, 10}, 25), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_EQ(PaginateRows({}, 25), (std::vector<std::size_t>{}));
}

} // namespace
} // namespace vr
