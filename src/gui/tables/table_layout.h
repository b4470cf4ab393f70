#pragma once

#include "gui/tables/text_measure.h"
#include "layout/page_breaks.h"
#include "table/table.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace vr {

// Where every cell of a Table goes, in pixels of a screen of the given dots
// per inch: column widths and row heights by the table's fixed sizes and the
// fit rules (covered cells count for widths or heights only when the table
// says so), and the fonts of its looks. The screen, the printer and a PDF all
// draw from one layout, the printer scaled from screen pixels.
class TableLayout {
public:
    TableLayout() = default;
    // measure: the fonts and text sizes a view keeps between its tables;
    // none gives the layout measurements of its own.
    TableLayout(const Table& table, int dpi, const QString& defaultFamily,
                std::shared_ptr<TextMeasure> measure = nullptr);

    int ColumnCount() const { return static_cast<int>(m_widths.size()); }
    int RowCount() const { return static_cast<int>(m_heights.size()); }
    int ColumnWidth(int column) const { return m_widths[static_cast<std::size_t>(column)]; }
    int ColumnLeft(int column) const { return m_lefts[static_cast<std::size_t>(column)]; }
    int RowHeight(int row) const { return m_heights[static_cast<std::size_t>(row)]; }
    std::int64_t RowTop(int row) const { return m_tops[static_cast<std::size_t>(row)]; }
    int TotalWidth() const { return m_lefts.back(); }
    std::int64_t TotalHeight() const { return m_tops.back(); }
    // Rows as tall as given, in place of the table's: a view that makes
    // only the rows it shows lays the others out by rows like them.
    void SetRowHeights(std::vector<int> heights);
    // The row at a distance from the table's top (the last row below the end).
    int RowAt(std::int64_t y) const;
    // The width of columns first to last.
    int WidthOf(int first, int last) const;

    // The font of a look, in pixels of this layout's screen.
    const QFont& Font(const Table& table, std::uint16_t styleId) const;
    // The distance from one text line to the next in a look's font.
    int LineHeight(const Table& table, std::uint16_t styleId) const;
    // The lines a cell's text takes in its width less padding: broken at its
    // line breaks, and wrapped when its look wraps. Rows are as tall as these.
    QStringList CellLines(const Table& table, int row, int column) const;
    // The cell of a row with the most lines (column -1 when the row has no text).
    struct TallestCell {
        int column = -1;
        int lines = 0;
        int lineHeight = 0;
    };
    TallestCell Tallest(const Table& table, int row) const;
    // The row as pages see it: a row may continue on the next page between
    // the lines of its tallest cell. Measured only for rows taller than
    // tallerThan, the others count as one piece.
    RowBlock Block(const Table& table, int row, int tallerThan) const;

    static constexpr int kPadX = 3;
    static constexpr int kPadY = 2;

private:
    using FontEntry = TextMeasure::Font;
    const FontEntry& Entry(const Table& table, std::uint16_t styleId) const;
    int TextWidth(const FontEntry& entry, std::string_view text) const;
    bool FitsOneLine(const FontEntry& entry, std::string_view text, bool wrap, int width) const;
    QStringList Lines(const FontEntry& entry, std::string_view text, bool wrap, int width) const;
    int TextHeight(const FontEntry& entry, std::string_view text, bool wrap, int width) const;
    // The width of a cell's text: its columns less padding.
    int TextWidthOf(const Table& table, int row, int column) const;
    // A row's height: fixed, or fitted to its tallest cell.
    int FitHeight(const Table& table, int row) const;

    int m_dpi = 96;
    QString m_family;
    std::vector<int> m_widths;
    std::vector<int> m_lefts; // one more than the columns
    std::vector<int> m_heights;
    std::vector<std::int64_t> m_tops; // one more than the rows
    std::shared_ptr<TextMeasure> m_measure;
    // The font of each look of the table, found once.
    mutable std::vector<const FontEntry*> m_fonts;
};

// The table's rows from firstRow cut into pages of pageHeight (table rows in
// the bands): a row taller than a page continues between its lines.
std::vector<PageBand> PaginateTable(const Table& table, const TableLayout& layout, int firstRow,
                                    int pageHeight);

} // namespace vr
