#pragma once

#include "gui/table_view/text_measure.h"
#include "table/table.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>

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

    int Dpi() const { return m_dpi; }
    int ColumnCount() const { return static_cast<int>(m_widths.size()); }
    int RowCount() const { return static_cast<int>(m_heights.size()); }
    int ColumnWidth(int column) const { return m_widths[static_cast<std::size_t>(column)]; }
    int ColumnLeft(int column) const { return m_lefts[static_cast<std::size_t>(column)]; }
    int RowHeight(int row) const { return m_heights[static_cast<std::size_t>(row)]; }
    std::int64_t RowTop(int row) const { return m_tops[static_cast<std::size_t>(row)]; }
    int TotalWidth() const { return m_lefts.back(); }
    std::int64_t TotalHeight() const { return m_tops.back(); }
    // The row at a distance from the table's top (the last row below the end).
    int RowAt(std::int64_t y) const;
    // The width of columns first to last.
    int WidthOf(int first, int last) const;

    // The font of a look, in pixels of this layout's screen.
    const QFont& Font(const Table& table, std::uint16_t styleId) const;

    static constexpr int kPadX = 3;
    static constexpr int kPadY = 2;

private:
    using FontEntry = TextMeasure::Font;
    const FontEntry& Entry(const Table& table, std::uint16_t styleId) const;
    int TextWidth(const FontEntry& entry, std::string_view text) const;
    int TextHeight(const FontEntry& entry, std::string_view text, bool wrap, int width) const;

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

} // namespace vr
