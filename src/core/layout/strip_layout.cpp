/*
 * Works out how the roll chart's print pages are set as strips across sheets. ComputeStripLayout
 * fixes the strips per sheet and the centring margin, and SheetCount, PlaceStrip and PagesOnSheet
 * all divide by stripsPerSheet, which stays at least 1.
 */
#include "layout/strip_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vr {

int MilsToPixels(int mils, int dpi) {
    return static_cast<int>(std::lround(static_cast<double>(mils) * dpi / 1000.0));
}

StripLayout ComputeStripLayout(int printableWidthMm, int screenDpi, int stripWidth) {
    StripLayout layout;
    layout.stripWidth = stripWidth;
    layout.sheetWidth = static_cast<int>(
        std::lround(static_cast<double>(printableWidthMm) * 10.0 * screenDpi / 254.0));
    if (stripWidth <= 0 || stripWidth > layout.sheetWidth)
        return layout;
    const int pitch = stripWidth + kStripGap;
    // A strip that fits only without its gap still gets a sheet of its own.
    layout.stripsPerSheet = std::max(1, layout.sheetWidth / pitch);
    layout.leftMargin = std::max(0, (layout.sheetWidth - layout.stripsPerSheet * pitch) / 2);
    return layout;
}

int SheetCount(int gridPages, const StripLayout& layout) {
    if (gridPages <= 0)
        return 0;
    return (gridPages + layout.stripsPerSheet - 1) / layout.stripsPerSheet;
}

StripPlace PlaceStrip(int gridPage, const StripLayout& layout) {
    const int index = (gridPage - 1) % layout.stripsPerSheet;
    StripPlace place;
    place.sheet = (gridPage - 1) / layout.stripsPerSheet + 1;
    place.left = layout.leftMargin + index * (layout.stripWidth + kStripGap);
    return place;
}

PageSpan PagesOnSheet(int sheet, int gridPages, const StripLayout& layout) {
    PageSpan span;
    span.first = (sheet - 1) * layout.stripsPerSheet + 1;
    span.last = std::min(gridPages, sheet * layout.stripsPerSheet);
    return span;
}

std::vector<std::size_t> PaginateRows(const std::vector<int>& rowHeights, int pageHeight) {
    std::vector<std::size_t> starts;
    std::int64_t used = 0;
    for (std::size_t row = 0; row < rowHeights.size(); ++row) {
        const int height = std::max(0, rowHeights[row]);
        // Every page is charged at least its first row, so a row taller than a page stands alone
        // and the next row starts a new page; negative heights count as 0.
        if (starts.empty() || used + height > pageHeight) {
            starts.push_back(row);
            used = 0;
        }
        used += height;
    }
    return starts;
}

} // namespace vr
