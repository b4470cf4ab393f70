#pragma once

#include <cstddef>
#include <vector>

// Where printed pages break in a column of rows. A row that fits no page
// whole is not cut off: when it is made of text lines, it continues on the
// next page between two of its lines, so every line reaches paper.
namespace vr {

// A row as the pages see it. A row of text lines (lines > 1) may be cut
// between them; every piece keeps the row's height less its lines (its
// padding) and adds lineHeight for each of its own lines.
struct RowBlock {
    int height = 0;
    int lines = 0;
    int lineHeight = 0;
};

// A place in the rows: the row, and the first of its lines from there on
// (0: the whole row).
struct RowPoint {
    std::size_t row = 0;
    int line = 0;
    friend bool operator==(const RowPoint&, const RowPoint&) = default;
};

// One page: from begin up to, not including, end. end.line > 0 means the
// page ends inside row end.row, after that many of its lines.
struct PageBand {
    RowPoint begin;
    RowPoint end;
    friend bool operator==(const PageBand&, const PageBand&) = default;
};

// Rows go on a page while they fit; a row that does not fit what is left
// starts the next page; a row taller than a whole page fills pages with its
// lines (at least one line a page). A row that is not made of lines and is
// taller than a page gets a page of its own. No rows, no pages.
std::vector<PageBand> PaginateBlocks(const std::vector<RowBlock>& rows, int pageHeight);

// The height of lines [first, end) of a row on paper: its padding and those lines.
int PieceHeight(const RowBlock& row, int first, int end);

} // namespace vr
