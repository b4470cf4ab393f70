#pragma once

#include "route/action_vocabulary.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

enum class HAlign : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Center, Bottom };

// How a cell looks. A point size of 0 means the table's standard size.
struct CellStyle {
    std::optional<Rgb> background;
    std::uint8_t pointSize = 0;
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool wordWrap = false;
    bool isStatic = true;     // the user cannot edit the text
    bool canBeCurrent = true; // false: the current cell never lands here

    friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// An inclusive rectangle of cells.
struct CellRange {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// A column width or row height: fitted to the content by whoever draws the
// table, or fixed in pixels, or fixed in thousandths of an inch.
struct Extent {
    enum Kind : std::uint8_t { Fit, Pixels, Mils };
    Kind kind = Fit;
    int value = 0;
    friend bool operator==(const Extent&, const Extent&) = default;
};

// The data of an output grid: texts, looks, covered cells, row keys and the
// sizes that are fixed. Row 0 and column 0 are the grid's header row and
// column; the counts include them. A window draws the table from this alone.
class Table {
public:
    // firstRow > 0 makes a band of a larger table: its rows firstRow to
    // rows - 1 hold cells, numbered as in the whole table; the rows before
    // are not there, and reaching them is an error like any row past the end.
    Table(int rows, int columns, int firstRow = 0);

    // One more than the last row.
    int RowCount() const { return m_rows; }
    int FirstRow() const { return m_first; }
    int ColumnCount() const { return m_columns; }
    // Adds or drops rows at the end; new rows are empty and in the standard look.
    void SetRowCount(int rows);

    // The text of a cell; a covered cell reads as the cell that covers it.
    // Valid until the next change of the table.
    std::string_view Text(int row, int column) const;
    void SetText(int row, int column, std::string_view text);
    // Room for rows and text bytes, so a builder that knows its size does
    // not grow the table step by step.
    void Reserve(int rows, std::size_t textBytes);

    // The look of a cell; a covered cell looks like the cell that covers it.
    const CellStyle& Style(int row, int column) const;
    void SetStyle(int row, int column, const CellStyle& style);
    // The number of a look, to give many cells the same look cheaply.
    std::uint16_t StyleIdOf(const CellStyle& style) { return StyleIndex(style); }
    void SetStyleId(int row, int column, std::uint16_t id);
    // Applies one look to every cell of a column.
    void SetColumnStyle(int column, const CellStyle& style);
    const CellStyle& StandardStyle() const { return m_styles.front(); }

    // Joins the cells of range into one, whose text and look are its top-left cell's.
    void Cover(const CellRange& range);
    // The range covering (row, column), if the cell is part of one.
    std::optional<CellRange> CoverAt(int row, int column) const;
    // Every covered range, top to bottom.
    std::vector<CellRange> Covers() const;

    // How a cell takes part in covering, for whoever draws the table: a
    // plain cell spans 1 x 1, the top-left cell of a range spans the range,
    // and a cell covered by another is drawn by that one.
    struct Span {
        bool covered = false;
        int rows = 1;
        int columns = 1;
    };
    Span SpanAt(int row, int column) const {
        const Cell& cell = At(row, column);
        return {cell.anchorRow >= 0, cell.rowSpan, cell.colSpan};
    }
    // Cells alike share a look; its number lets a painter cache fonts.
    std::uint16_t StyleId(int row, int column) const { return Anchor(row, column).style; }
    const CellStyle& StyleById(std::uint16_t id) const { return m_styles.at(id); }
    std::size_t StyleCount() const { return m_styles.size(); }

    // A number stored with each row (column 0 of the grid), e.g. a route mile.
    std::int32_t RowKey(int row) const;
    void SetRowKey(int row, std::int32_t key);

    Extent ColumnWidth(int column) const;
    void SetColumnWidth(int column, Extent width);
    Extent RowHeight(int row) const;
    void SetRowHeight(int row, Extent height);

    // How the window fits sizes: whether covered cells count for widths and heights.
    bool fitWidthsCountCovered = false;
    bool fitHeightsCountCovered = true;
    // The font of every cell.
    std::string fontFace;

    // The standard look and size, set before the cells are filled.
    void SetStandardStyle(const CellStyle& style);
    // Every look by its number, the standard look first, set before the
    // cells are filled: tables made alike then number their looks alike.
    void SetStyles(std::vector<CellStyle> styles);

private:
    // 24 bytes: a chart of ninety thousand rows stays small. Texts live one
    // after another in m_text.
    struct Cell {
        std::uint32_t textStart = 0;
        std::uint32_t textLength = 0;
        std::uint16_t style = 0;
        std::uint16_t colSpan = 1; // > 1 on the top-left cell of a covered range
        std::int32_t rowSpan = 1;
        std::int32_t anchorRow = -1; // >= 0 on a covered cell: where its range starts
        std::int32_t anchorColumn = -1;
    };

    Cell& At(int row, int column);
    const Cell& At(int row, int column) const;
    const Cell& Anchor(int row, int column) const;
    void CheckColumn(int column) const;
    std::uint16_t StyleIndex(const CellStyle& style);

    int m_first = 0;
    int m_rows = 0;
    int m_columns = 0;
    std::vector<Cell> m_cells;
    std::vector<CellStyle> m_styles; // [0] is the standard style
    std::uint16_t m_lastStyle = 0;   // builders set runs of cells alike
    std::string m_text;
    std::vector<std::int32_t> m_rowKeys;
    std::vector<Extent> m_columnWidths;
    // Few rows have a fixed height: only those are kept.
    std::map<int, Extent> m_rowHeights;
};

} // namespace vr
