#pragma once

#include <cstddef>
#include <vector>

// The printed roll chart: the chart's print pages become tall strips, set
// side by side on a sheet. Distances are in screen pixels.
namespace vr {

inline constexpr int kStripGap = 5; // between strips, and above them

// A width given in thousandths of an inch, in pixels at dpi, to the nearest pixel.
int MilsToPixels(int mils, int dpi);

struct StripLayout {
    int sheetWidth = 0;     // the printable width in screen pixels
    int stripsPerSheet = 1; // never below 1
    int leftMargin = 0;     // of the first strip
    int stripWidth = 0;
};

// From the printable width in millimetres, the screen's dots per inch and the
// strip's width in screen pixels. A strip that is missing (width 0) or does
// not fit gives one strip per sheet at the left edge.
StripLayout ComputeStripLayout(int printableWidthMm, int screenDpi, int stripWidth);

// Sheets for a number of chart pages: ceil(pages / strips per sheet).
int SheetCount(int gridPages, const StripLayout& layout);

// Where chart page p (from 1) is printed: on which sheet (from 1), and the
// left edge of its strip from the printable area's left, top at kStripGap.
struct StripPlace {
    int sheet = 1;
    int left = 0;
    int top = kStripGap;
};
StripPlace PlaceStrip(int gridPage, const StripLayout& layout);

// The chart pages that make up sheet s (from 1): first and last, from 1.
struct PageSpan {
    int first = 1;
    int last = 0;
};
PageSpan PagesOnSheet(int sheet, int gridPages, const StripLayout& layout);

// Splits rows of the given heights into pages of at most pageHeight: the
// first row of every page. A row taller than a page gets a page of its own.
std::vector<std::size_t> PaginateRows(const std::vector<int>& rowHeights, int pageHeight);

} // namespace vr
