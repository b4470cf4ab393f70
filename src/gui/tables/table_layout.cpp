/*
 * Measures a Table into pixel column widths and row heights at a given dpi, and answers the
 * geometry questions that painting and pagination ask. The constructor fixes the column widths
 * first, either from the given extents or from the widest fitted cell, and builds the cumulative
 * lefts. It then fits the row heights against those widths and builds the cumulative tops through
 * SetRowHeights. Fonts are looked up by style id through a TextMeasure and cached in m_fonts, even
 * from const methods, so a layout must be queried with the table it was built from. PaginateTable
 * turns each row's block into page bands.
 */
#include "gui/tables/table_layout.h"

#include "gui/shell/latin1.h"
#include "layout/strip_layout.h"

#include <algorithm>

namespace vr {

namespace {

bool HasLineBreak(std::string_view text) {
    return text.find('\n') != std::string::npos;
}

} // namespace

// A cache hit returns at once; a miss asks the measure for the font and stores the address of the
// entry it returned.
const TableLayout::FontEntry& TableLayout::Entry(const Table& table, std::uint16_t styleId) const {
    if (styleId < m_fonts.size() && m_fonts[styleId])
        return *m_fonts[styleId];
    const CellStyle& style = table.StyleById(styleId);
    // A point size of 0 means the standard style's size, and never less than 1.
    const int points =
        style.pointSize != 0 ? style.pointSize : std::max<int>(table.StandardStyle().pointSize, 1);
    // Sized in pixels of the layout's screen, so that every device that
    // scales from screen pixels gets the same proportions.
    const FontEntry& entry =
        m_measure->FontFor(m_family, std::max(1, (points * m_dpi + 36) / 72), style.bold);
    // The cache grows to reach this id, and the new slots start empty.
    if (styleId >= m_fonts.size())
        m_fonts.resize(std::size_t{styleId} + 1, nullptr);
    m_fonts[styleId] = &entry;
    return entry;
}

const QFont& TableLayout::Font(const Table& table, std::uint16_t styleId) const {
    return Entry(table, styleId).font;
}

int TableLayout::TextWidth(const FontEntry& entry, std::string_view text) const {
    if (text.empty())
        return 0;
    if (!HasLineBreak(text))
        return entry.LineWidth(text);
    int widest = 0;
    std::size_t start = 0;
    // Runs until start passes the end, so a trailing break measures one last empty line: "ab\nc"
    // measures "ab" and then "c".
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, entry.LineWidth(text.substr(start, end - start)));
        start = end + 1;
    }
    return widest;
}

bool TableLayout::FitsOneLine(const FontEntry& entry, std::string_view text, bool wrap,
                              int width) const {
    // Most cells hold one short line. Numbers are bounded by the widest
    // digit, other texts measured once each.
    if (HasLineBreak(text))
        return false;
    // Without wrapping, any text without a break stays one line, however wide it is.
    if (!wrap)
        return true;
    const bool numeric = FontEntry::IsNumber(text);
    // A number fits when its digit count times the widest digit does (5 digits × 8 px = 40 ≤ 50),
    // which skips measuring the text; otherwise the measured width decides.
    return (numeric && static_cast<int>(text.size()) * entry.digitWidth <= width) ||
           entry.LineWidth(text) <= width;
}

QStringList TableLayout::Lines(const FontEntry& entry, std::string_view text, bool wrap,
                               int width) const {
    // Empty text has no lines.
    if (text.empty())
        return {};
    if (FitsOneLine(entry, text, wrap, width))
        return {FromLatin1(text)};
    // Laid out once for each text, width and wrapping: a column's width is
    // the same all the way down, and a chart's minutes repeat every hour.
    return entry.Lines(text, wrap, width, 2 * kPadX);
}

int TableLayout::TextHeight(const FontEntry& entry, std::string_view text, bool wrap,
                            int width) const {
    // Otherwise the height is the line count times the line height: three wrapped lines at 16 px
    // give 48.
    if (FitsOneLine(entry, text, wrap, width))
        return entry.lineHeight;
    return static_cast<int>(Lines(entry, text, wrap, width).size()) * entry.lineHeight;
}

int TableLayout::TextWidthOf(const Table& table, int row, int column) const {
    const Table::Span span = table.SpanAt(row, column);
    // The width covers the cell's merged columns, clipped at the last column, less the padding on
    // both sides; a span of 0 or 1 counts as one column.
    const int last = std::min(ColumnCount() - 1, column + std::max(1, span.columns) - 1);
    return WidthOf(column, last) - 2 * kPadX;
}

int TableLayout::LineHeight(const Table& table, std::uint16_t styleId) const {
    return Entry(table, styleId).lineHeight;
}

QStringList TableLayout::CellLines(const Table& table, int row, int column) const {
    const std::uint16_t styleId = table.StyleId(row, column);
    return Lines(Entry(table, styleId), table.Text(row, column), table.StyleById(styleId).wordWrap,
                 TextWidthOf(table, row, column));
}

TableLayout::TallestCell TableLayout::Tallest(const Table& table, int row) const {
    TallestCell tallest;
    for (int c = 0; c < ColumnCount(); ++c) {
        // Covered cells, empty cells and zero-width columns cannot add lines.
        if (table.SpanAt(row, c).covered || table.Text(row, c).empty() || ColumnWidth(c) <= 0)
            continue;
        const int lines = static_cast<int>(CellLines(table, row, c).size());
        // Only a strictly taller cell replaces the one found, so a tie keeps the leftmost cell.
        if (lines > tallest.lines)
            tallest = {c, lines, LineHeight(table, table.StyleId(row, c))};
    }
    return tallest;
}

RowBlock TableLayout::Block(const Table& table, int row, int tallerThan) const {
    // By default a row is one piece, one "line" as tall as the whole row.
    RowBlock block{RowHeight(row), 1, RowHeight(row)};
    // Only a fitted row taller than the page is cut, and only into the lines of its cell with the
    // most lines, so pagination can break between them; fixed-height rows and one-line rows stay
    // whole.
    if (block.height > tallerThan && table.RowHeight(row).kind == Extent::Fit) {
        const TallestCell tallest = Tallest(table, row);
        if (tallest.lines > 1)
            block = {RowHeight(row), tallest.lines, tallest.lineHeight};
    }
    return block;
}

TableLayout::TableLayout(const Table& table, int dpi, const QString& defaultFamily,
                         std::shared_ptr<TextMeasure> measure)
    : m_dpi(dpi),
      m_family(table.fontFace.empty() ? defaultFamily : QString::fromStdString(table.fontFace)),
      m_measure(measure ? std::move(measure) : std::make_shared<TextMeasure>()) {
    const int rows = table.RowCount();
    const int columns = table.ColumnCount();
    m_widths.assign(static_cast<std::size_t>(columns), 0);
    m_heights.assign(static_cast<std::size_t>(rows), 0);

    // Widths: fixed ones as given, fitted ones by their widest cell.
    std::vector<bool> fitColumn(static_cast<std::size_t>(columns), false);
    for (int c = 0; c < columns; ++c) {
        const Extent extent = table.ColumnWidth(c);
        // Fixed widths are given in pixels or mils; negative values become 0.
        if (extent.kind == Extent::Pixels)
            m_widths[static_cast<std::size_t>(c)] = std::max(0, extent.value);
        else if (extent.kind == Extent::Mils)
            m_widths[static_cast<std::size_t>(c)] = std::max(0, MilsToPixels(extent.value, dpi));
        else
            fitColumn[static_cast<std::size_t>(c)] = true;
    }
    // Cells are scanned only when at least one column is fitted.
    if (std::find(fitColumn.begin(), fitColumn.end(), true) != fitColumn.end()) {
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (!fitColumn[static_cast<std::size_t>(c)])
                    continue;
                const Table::Span span = table.SpanAt(r, c);
                // Covered cells never count; a cell spanning several columns counts only when
                // fitWidthsCountCovered is set.
                if (span.covered || (span.columns > 1 && !table.fitWidthsCountCovered))
                    continue;
                const std::string_view text = table.Text(r, c);
                const int width = TextWidth(Entry(table, table.StyleId(r, c)), text) + 2 * kPadX;
                // A range's width is shared out over its columns.
                int& slot = m_widths[static_cast<std::size_t>(c)];
                // A span's width is split evenly: 90 px over 3 columns claims 30 px in each.
                slot = std::max(slot, span.columns > 1 ? width / span.columns : width);
            }
        }
    }
    // m_lefts holds the column edges, one more than there are columns: widths 40 and 60 give 0,
    // 40, 100, so WidthOf is a single subtraction.
    m_lefts.assign(static_cast<std::size_t>(columns) + 1, 0);
    for (int c = 0; c < columns; ++c)
        m_lefts[static_cast<std::size_t>(c) + 1] =
            m_lefts[static_cast<std::size_t>(c)] + m_widths[static_cast<std::size_t>(c)];

    // Heights: fixed ones as given, fitted ones by their tallest cell.
    for (int r = 0; r < rows; ++r)
        m_heights[static_cast<std::size_t>(r)] = r < table.FirstRow() ? 0 : FitHeight(table, r);
    // Routing the member through SetRowHeights builds m_tops the same way later height changes do.
    SetRowHeights(std::move(m_heights));
}

int TableLayout::FitHeight(const Table& table, int r) const {
    const Extent extent = table.RowHeight(r);
    if (extent.kind == Extent::Pixels)
        return std::max(0, extent.value);
    if (extent.kind == Extent::Mils)
        return std::max(0, MilsToPixels(extent.value, m_dpi));
    const int columns = ColumnCount();
    // A fitted row is at least one line of style 0 plus padding, even when all its cells are
    // empty.
    int tallest = Entry(table, 0).lineHeight + 2 * kPadY;
    for (int c = 0; c < columns; ++c) {
        const Table::Span span = table.SpanAt(r, c);
        if (span.covered || (span.columns > 1 && !table.fitHeightsCountCovered))
            continue;
        const std::string_view text = table.Text(r, c);
        if (text.empty())
            continue;
        // The width over the cell's columns; a result of 0 or less skips the cell.
        const int width = WidthOf(c, std::min(columns - 1, c + span.columns - 1));
        if (width <= 0)
            continue;
        const CellStyle& style = table.StyleById(table.StyleId(r, c));
        const int height =
            TextHeight(Entry(table, table.StyleId(r, c)), text, style.wordWrap, width - 2 * kPadX) +
            2 * kPadY;
        // A cell spanning several rows claims an even share: 60 px over 2 rows needs 30 px in
        // each.
        tallest = std::max(tallest, span.rows > 1 ? height / span.rows : height);
    }
    return tallest;
}

void TableLayout::SetRowHeights(std::vector<int> heights) {
    m_heights = std::move(heights);
    // m_tops holds the row edges, one more than there are rows, and is rebuilt each time the
    // heights are replaced.
    m_tops.assign(m_heights.size() + 1, 0);
    for (std::size_t r = 0; r < m_heights.size(); ++r)
        m_tops[r + 1] = m_tops[r] + m_heights[r];
}

int TableLayout::WidthOf(int first, int last) const {
    // Pixels from the left edge of first to the right edge of last, inclusive; both must be valid
    // columns.
    return m_lefts[static_cast<std::size_t>(last) + 1] - m_lefts[static_cast<std::size_t>(first)];
}

int TableLayout::RowAt(std::int64_t y) const {
    // A layout with no rows answers row 0.
    if (m_heights.empty())
        return 0;
    // The last top not above y gives the row: with tops 0, 20, 50, y = 20 is row 1; a y below 0 or
    // past the end is clamped to the first or last row.
    const auto it = std::upper_bound(m_tops.begin(), m_tops.end(), y);
    const auto row = static_cast<int>(it - m_tops.begin()) - 1;
    return std::clamp(row, 0, RowCount() - 1);
}

namespace {

// Blocks for the table's rows from the first, in table rows.
std::vector<RowBlock> BlocksFrom(const Table& table, const TableLayout& layout, int firstRow,
                                 int pageHeight) {
    std::vector<RowBlock> blocks;
    // Each block is measured against the page height, so only rows taller than the page are split
    // into lines.
    for (int r = firstRow; r < layout.RowCount(); ++r)
        blocks.push_back(layout.Block(table, r, pageHeight));
    return blocks;
}

} // namespace

std::vector<PageBand> PaginateTable(const Table& table, const TableLayout& layout, int firstRow,
                                    int pageHeight) {
    std::vector<PageBand> pages =
        PaginateBlocks(BlocksFrom(table, layout, firstRow, pageHeight), pageHeight);
    // PaginateBlocks counts rows from 0 in the block list, so each band is shifted back to table
    // rows: with firstRow 1, block row 0 is table row 1.
    const auto offset = static_cast<std::size_t>(firstRow);
    for (PageBand& page : pages) {
        page.begin.row += offset;
        page.end.row += offset;
    }
    return pages;
}

} // namespace vr
