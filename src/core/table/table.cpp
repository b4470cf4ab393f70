/*
 * Stores a grid's cells in one flat row-major vector, with every text in one shared string and
 * each look as an index into a style list. At bounds-checks every cell access and finds a row's
 * slot by subtracting the first row, so a band holds only its own rows. A covered range lives on
 * its cells: the top-left cell holds the spans, and each other cell of the range points back to
 * it. Text, Style and StyleId read through that anchor. Fixed row heights are kept only for the
 * rows that have one, while every column keeps a width.
 */
#include "table/table.h"

#include <stdexcept>
#include <utility>

namespace vr {

// m_rows starts at firstRow, an empty band, so SetRowCount sizes the cells from nothing. There is
// one standard style at index 0, and each column starts at a Fit width.
Table::Table(int rows, int columns, int firstRow) {
    if (columns < 1 || columns > 1000)
        throw std::out_of_range("table column count");
    if (firstRow < 0)
        throw std::out_of_range("table first row");
    m_first = firstRow;
    m_rows = firstRow;
    m_columns = columns;
    m_styles.emplace_back();
    m_columnWidths.resize(static_cast<std::size_t>(columns));
    SetRowCount(rows);
}

void Table::SetRowCount(int rows) {
    // A band must keep at least one row: with firstRow 5, a count of 5 throws and a count of 6
    // gives row 5 alone.
    if (rows < 1 || rows <= m_first)
        throw std::out_of_range("table row count");
    // Drop covers that would reach past the new end.
    if (rows < m_rows) {
        // On shrinking, a range whose anchor stays but whose bottom falls past the new end is cut
        // short. For example, an anchor at row 8 with rowSpan 4 and a new count of 10 keeps
        // rowSpan 2.
        for (int r = m_first; r < rows; ++r)
            for (int c = 0; c < m_columns; ++c) {
                Cell& cell = At(r, c);
                if (cell.rowSpan > 1 && r + cell.rowSpan > rows)
                    cell.rowSpan = rows - r;
            }
    }
    m_rows = rows;
    const auto count = static_cast<std::size_t>(rows - m_first);
    // New cells are appended with no text, style 0 and no cover, and existing cells keep their
    // slots.
    m_cells.resize(count * static_cast<std::size_t>(m_columns));
    m_rowKeys.resize(count);
    // Fixed heights of rows at or past the new end are dropped, so rows added again later start at
    // Fit.
    m_rowHeights.erase(m_rowHeights.lower_bound(rows), m_rowHeights.end());
}

Table::Cell& Table::At(int row, int column) {
    if (row < m_first || row >= m_rows || column < 0 || column >= m_columns)
        throw std::out_of_range("table cell");
    // Row-major: with first row 2 and 5 columns, cell (4, 3) sits at (4 - 2) * 5 + 3 = 13.
    return m_cells[static_cast<std::size_t>(row - m_first) * static_cast<std::size_t>(m_columns) +
                   static_cast<std::size_t>(column)];
}

void Table::CheckColumn(int column) const {
    if (column < 0 || column >= m_columns)
        throw std::out_of_range("table column");
}

const Table::Cell& Table::At(int row, int column) const {
    return const_cast<Table*>(this)->At(row, column);
}

const Table::Cell& Table::Anchor(int row, int column) const {
    const Cell& cell = At(row, column);
    // One step is enough, because Cover never takes in a covered cell or another anchor, so an
    // anchor is never itself covered.
    return cell.anchorRow >= 0 ? At(cell.anchorRow, cell.anchorColumn) : cell;
}

std::string_view Table::Text(int row, int column) const {
    const Cell& cell = Anchor(row, column);
    return std::string_view(m_text).substr(cell.textStart, cell.textLength);
}

void Table::SetText(int row, int column, std::string_view text) {
    Cell& cell = At(row, column);
    // A text that fits where the old one stood takes its place.
    if (text.size() <= cell.textLength) {
        m_text.replace(cell.textStart, text.size(), text);
        cell.textLength = static_cast<std::uint32_t>(text.size());
        return;
    }
    // Offsets are 32-bit, so the check runs before any change and a rejected text leaves the cell
    // untouched.
    if (m_text.size() + text.size() > UINT32_MAX)
        throw std::length_error("table text");
    cell.textStart = static_cast<std::uint32_t>(m_text.size());
    cell.textLength = static_cast<std::uint32_t>(text.size());
    m_text.append(text);
}

void Table::Reserve(int rows, std::size_t textBytes) {
    // A count at or below the first row reserves no cells, but the text room is still reserved.
    if (rows > m_first) {
        const auto count = static_cast<std::size_t>(rows - m_first);
        m_cells.reserve(count * static_cast<std::size_t>(m_columns));
        m_rowKeys.reserve(count);
    }
    m_text.reserve(textBytes);
}

const CellStyle& Table::Style(int row, int column) const {
    return m_styles[Anchor(row, column).style];
}

std::uint16_t Table::StyleIndex(const CellStyle& style) {
    // The last style used is checked first, so a run of cells alike skips the scan. Otherwise the
    // search is linear, and an unseen look is appended.
    if (m_styles[m_lastStyle] == style)
        return m_lastStyle;
    for (std::size_t i = 0; i < m_styles.size(); ++i)
        if (m_styles[i] == style)
            return m_lastStyle = static_cast<std::uint16_t>(i);
    // Indices are 16-bit, so the list holds at most 65535 looks.
    if (m_styles.size() >= UINT16_MAX)
        throw std::length_error("too many cell styles");
    m_styles.push_back(style);
    return m_lastStyle = static_cast<std::uint16_t>(m_styles.size() - 1);
}

void Table::SetStyleId(int row, int column, std::uint16_t id) {
    if (id >= m_styles.size())
        throw std::out_of_range("table style");
    At(row, column).style = id;
}

void Table::SetStyle(int row, int column, const CellStyle& style) {
    At(row, column).style = StyleIndex(style);
}

void Table::SetColumnStyle(int column, const CellStyle& style) {
    const std::uint16_t index = StyleIndex(style);
    // This covers every row of the band, covered cells included. At checks the column on the first
    // row, which always exists.
    for (int r = m_first; r < m_rows; ++r)
        At(r, column).style = index;
}

void Table::SetStandardStyle(const CellStyle& style) {
    // Look 0 is changed in place, so every cell still at index 0 takes the new look.
    m_styles.front() = style;
}

void Table::SetStyles(std::vector<CellStyle> styles) {
    if (styles.empty() || styles.size() > UINT16_MAX)
        throw std::length_error("table styles");
    m_styles = std::move(styles);
    // The cached index is reset because the old one may not exist in the new list.
    m_lastStyle = 0;
}

void Table::Cover(const CellRange& range) {
    if (range.top > range.bottom || range.left > range.right)
        throw std::invalid_argument("empty cell range");
    // The corners and the overlap scan are checked before any cell changes, so a rejected range
    // leaves the table as it was.
    At(range.top, range.left);
    At(range.bottom, range.right);
    for (int r = range.top; r <= range.bottom; ++r)
        for (int c = range.left; c <= range.right; ++c)
            if (At(r, c).anchorRow >= 0 || At(r, c).colSpan > 1 || At(r, c).rowSpan > 1)
                throw std::invalid_argument("cell range overlaps another");
    Cell& anchor = At(range.top, range.left);
    anchor.rowSpan = range.bottom - range.top + 1;
    // Columns are capped at 1000 in the constructor, so the width always fits in 16 bits.
    anchor.colSpan = static_cast<std::uint16_t>(range.right - range.left + 1);
    for (int r = range.top; r <= range.bottom; ++r)
        for (int c = range.left; c <= range.right; ++c)
            if (r != range.top || c != range.left) {
                Cell& cell = At(r, c);
                cell.anchorRow = range.top;
                cell.anchorColumn = range.left;
            }
}

// Any cell of a range resolves to its anchor. For example, an anchor at (2, 1) with rowSpan 3 and
// colSpan 2 gives (2, 1) to (4, 2) from each of its six cells, while a plain cell gives nothing.
std::optional<CellRange> Table::CoverAt(int row, int column) const {
    const Cell& cell = At(row, column);
    const int top = cell.anchorRow >= 0 ? cell.anchorRow : row;
    const int left = cell.anchorRow >= 0 ? cell.anchorColumn : column;
    const Cell& anchor = At(top, left);
    if (anchor.rowSpan <= 1 && anchor.colSpan <= 1)
        return std::nullopt;
    return CellRange{top, left, top + anchor.rowSpan - 1, left + anchor.colSpan - 1};
}

std::vector<CellRange> Table::Covers() const {
    std::vector<CellRange> ranges;
    // Ranges come in row-major order of their anchors: top to bottom, then left to right within a
    // row.
    for (int r = m_first; r < m_rows; ++r)
        for (int c = 0; c < m_columns; ++c) {
            const Cell& cell = At(r, c);
            if (cell.rowSpan > 1 || cell.colSpan > 1)
                ranges.push_back({r, c, r + cell.rowSpan - 1, c + cell.colSpan - 1});
        }
    return ranges;
}

std::int32_t Table::RowKey(int row) const {
    // At checks only the row here; column 0 always exists because there is at least one column.
    At(row, 0);
    return m_rowKeys[static_cast<std::size_t>(row - m_first)];
}

void Table::SetRowKey(int row, std::int32_t key) {
    At(row, 0);
    m_rowKeys[static_cast<std::size_t>(row - m_first)] = key;
}

Extent Table::ColumnWidth(int column) const {
    CheckColumn(column);
    return m_columnWidths[static_cast<std::size_t>(column)];
}

void Table::SetColumnWidth(int column, Extent width) {
    CheckColumn(column);
    m_columnWidths[static_cast<std::size_t>(column)] = width;
}

Extent Table::RowHeight(int row) const {
    At(row, 0);
    const auto found = m_rowHeights.find(row);
    return found == m_rowHeights.end() ? Extent{} : found->second;
}

void Table::SetRowHeight(int row, Extent height) {
    At(row, 0);
    // Only the exact default Extent{} removes the entry, so the map keeps every other height,
    // including a Fit with a nonzero value.
    if (height == Extent{})
        m_rowHeights.erase(row);
    else
        m_rowHeights[row] = height;
}

} // namespace vr
