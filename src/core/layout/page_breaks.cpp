/*
 * Splits a column of rows into printed pages, keeping a running height for the current page and
 * breaking before any row that would overflow it. A row taller than a page is cut between its
 * lines, and each piece is charged its padding plus its own lines, as PieceHeight also counts.
 */
#include "layout/page_breaks.h"

#include <algorithm>
#include <cstdint>

namespace vr {

namespace {

bool Splittable(const RowBlock& row) {
    return row.lines > 1 && row.lineHeight > 0;
}

int Padding(const RowBlock& row) {
    return std::max(0, row.height - row.lines * row.lineHeight);
}

} // namespace

// For example, height 50 with four lines of 10 has padding 10, so lines [1,3) give 10 + 20 = 30.
int PieceHeight(const RowBlock& row, int first, int end) {
    if (!Splittable(row) || (first <= 0 && end >= row.lines))
        return std::max(0, row.height);
    return Padding(row) + (end - first) * row.lineHeight;
}

std::vector<PageBand> PaginateBlocks(const std::vector<RowBlock>& rows, int pageHeight) {
    std::vector<PageBand> pages;
    RowPoint start;
    std::int64_t used = 0;
    const auto breakAt = [&](RowPoint point) {
        pages.push_back({start, point});
        start = point;
        used = 0;
    };
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const RowBlock& row = rows[r];
        const int height = std::max(0, row.height);
        if (used > 0 && used + height > pageHeight)
            breakAt({r, 0});
        if (used + height <= pageHeight || !Splittable(row)) {
            used += height;
            continue;
        }
        // Taller than a page: as many lines a page as fit, at least one.
        const int padding = Padding(row);
        int line = 0;
        while (line < row.lines) {
            const std::int64_t room = pageHeight - used - padding;
            const int fit = static_cast<int>(std::max<std::int64_t>(1, room / row.lineHeight));
            const int taken = std::min(fit, row.lines - line);
            line += taken;
            used += padding + std::int64_t{taken} * row.lineHeight;
            if (line < row.lines)
                breakAt({r, line});
        }
    }
    if (!rows.empty() && !(start == RowPoint{rows.size(), 0}))
        pages.push_back({start, {rows.size(), 0}});
    return pages;
}

} // namespace vr
