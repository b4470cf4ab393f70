/*
 * Draws table rows with a QPainter from the geometry of a TableLayout. PaintTableRows draws whole
 * rows at their layout tops. PaintTableBand draws a page band whose first or last row may be cut
 * between lines. Both build a RowPiece for each row and hand it to PaintRow, which fills each
 * uncovered cell, draws its grid lines and then its text through PaintLines. Both entry points
 * save the painter first and restore it at the end, so the pens, brushes and fonts set for cells
 * do not reach the caller.
 */
#include "gui/tables/table_painter.h"

#include <QPainter>

#include <algorithm>

namespace vr {

namespace {

// Any value outside the three listed cases falls back to left alignment.
int HorizontalFlags(const CellStyle& style) {
    switch (style.hAlign) {
    case HAlign::Left:
        return Qt::AlignLeft;
    case HAlign::Center:
        return Qt::AlignHCenter;
    case HAlign::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

// The part of a row that a page shows: lines [firstLine, endLine) of its
// tallest cell (all of them for a whole row), and how tall it is there.
struct RowPiece {
    int row = 0;
    int firstLine = 0;
    int endLine = -1; // -1: to the last line
    // A negative value marks a whole row; PaintRow adds up row heights for spanning cells only in
    // that case.
    int splitColumn = -1;
    int height = 0;
};

// The text lines of a cell, drawn one under the other at the layout's
// line distance and never clipped, so that a device whose font is a shade
// wider or taller than the screen's still shows every word.
void PaintLines(QPainter& painter, const QStringList& lines, int first, int end, QRect box,
                int lineHeight, const CellStyle& style) {
    const int count = end - first;
    int top = box.top();
    // Vertical alignment applies only when every line of the cell is drawn. A piece of a cut row
    // starts at the box top so that consecutive pages join line by line. Example: box 40 high, 2
    // lines of 14, Center gives top + (40 - 28) / 2 = top + 6.
    if (first == 0 && end == static_cast<int>(lines.size())) {
        if (style.vAlign == VAlign::Center)
            top += (box.height() - count * lineHeight) / 2;
        else if (style.vAlign == VAlign::Bottom)
            top += box.height() - count * lineHeight;
    }
    const int flags = HorizontalFlags(style) | Qt::AlignTop | Qt::TextDontClip;
    for (int i = first; i < end; ++i) {
        const QRect line(box.left(), top + (i - first) * lineHeight, box.width(), lineHeight);
        painter.drawText(line, flags, lines[i]);
    }
}

// Draws one piece of a row with its top at y; columns from firstColumn on are shifted so that
// firstColumn's left edge lands on origin.x.
void PaintRow(QPainter& painter, const Table& table, const TableLayout& layout,
              const RowPiece& piece, int y, QPoint origin, int firstColumn,
              const TablePaintOptions& options) {
    const int r = piece.row;
    const int columns = table.ColumnCount();
    const int left0 = layout.ColumnLeft(firstColumn);
    const bool whole = piece.splitColumn < 0;
    for (int c = firstColumn; c < columns; ++c) {
        // A covered cell is drawn by the cell whose span covers it, so it is skipped here.
        const Table::Span span = table.SpanAt(r, c);
        if (span.covered)
            continue;
        // A span reaching past the table is clamped to the last column: c 4 with 3 columns of span
        // in a 6-column table ends at column 5.
        const int lastColumn = std::min(columns - 1, c + span.columns - 1);
        const int width = layout.WidthOf(c, lastColumn);
        if (width <= 0)
            continue;
        int height = piece.height;
        // In a whole row, a cell spanning rows reaches down over the rows it covers, stopping at
        // the layout's last row; a cut piece uses only the piece's height.
        if (whole) {
            height = 0;
            for (int k = r; k < std::min(layout.RowCount(), r + span.rows); ++k)
                height += layout.RowHeight(k);
        }
        const QRect cell(origin.x() + layout.ColumnLeft(c) - left0, y, width, height);
        const std::uint16_t styleId = table.StyleId(r, c);
        const CellStyle& style = table.StyleById(styleId);
        QColor text = Qt::black;
        // The highlighted row's fill and text colour replace the cell's own background.
        if (r == options.highlightRow) {
            painter.fillRect(cell, options.highlight);
            text = options.highlightText;
        } else if (style.background) {
            painter.fillRect(cell, QColor(style.background->red, style.background->green,
                                          style.background->blue));
        }
        // Each cell draws only its right and bottom edges; the neighbouring cells to the left and
        // above supply the other two.
        painter.setPen(options.gridLine);
        painter.drawLine(cell.topRight(), cell.bottomRight());
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        if (options.dottedColumnLines) {
            painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
            painter.drawLine(cell.topLeft(), cell.bottomLeft());
        }
        // A cell without text still gets its fill and grid lines.
        if (table.Text(r, c).empty())
            continue;
        // A row cut across pages: its tallest cell goes on line by line, the
        // other cells' texts stand in its first piece.
        const QStringList lines = layout.CellLines(table, r, c);
        int first = 0;
        int end = static_cast<int>(lines.size());
        if (!whole) {
            if (c == piece.splitColumn) {
                // firstLine is clamped to the line count, and an endLine of -1 runs to the last
                // line.
                first = std::min(piece.firstLine, end);
                end = piece.endLine < 0 ? end : std::min(piece.endLine, end);
            } else if (piece.firstLine > 0) {
                continue;
            }
        }
        painter.setFont(layout.Font(table, styleId));
        painter.setPen(text);
        PaintLines(painter, lines, first, end,
                   cell.adjusted(TableLayout::kPadX, TableLayout::kPadY, -TableLayout::kPadX,
                                 -TableLayout::kPadY),
                   layout.LineHeight(table, styleId), style);
    }
    // The frame is drawn after all cells so that it lies over their grid lines; the -1s keep it
    // inside the band's width and the piece's height.
    if (r == options.boxedRow) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            QRect(origin.x(), y, layout.WidthOf(firstColumn, columns - 1) - 1, piece.height - 1));
    }
}

} // namespace

void PaintTableRows(QPainter& painter, const Table& table, const TableLayout& layout, int first,
                    int last, QPoint origin, int firstColumn, const TablePaintOptions& options) {
    // An empty range or a layout with no rows draws nothing.
    if (first > last || layout.RowCount() == 0)
        return;
    const std::int64_t top0 = layout.RowTop(first);
    painter.save();
    for (int r = first; r <= last; ++r) {
        const int rowHeight = layout.RowHeight(r);
        if (rowHeight <= 0)
            continue;
        // Each row's y comes from its own layout top relative to the first row's, so skipped
        // zero-height rows need no running offset.
        const int y = origin.y() + static_cast<int>(layout.RowTop(r) - top0);
        PaintRow(painter, table, layout, {r, 0, -1, -1, rowHeight}, y, origin, firstColumn,
                 options);
    }
    painter.restore();
}

// Returns the pixel height actually drawn, which is the sum of the pieces' heights.
int PaintTableBand(QPainter& painter, const Table& table, const TableLayout& layout, RowPoint begin,
                   RowPoint end, QPoint origin, int firstColumn, const TablePaintOptions& options) {
    painter.save();
    int y = origin.y();
    const auto rows = static_cast<std::size_t>(layout.RowCount());
    // The loop also stops at the table's end, so an end row beyond the last row ends the band
    // there.
    for (std::size_t r = begin.row; r < rows; ++r) {
        const int endLine = r == end.row ? end.line : -1;
        if (r == end.row && endLine == 0)
            break;
        const int row = static_cast<int>(r);
        const int firstLine = r == begin.row ? begin.line : 0;
        RowPiece piece{row, 0, -1, -1, layout.RowHeight(row)};
        // Only a row cut at either edge of the band is measured. Its piece covers lines
        // [firstLine, stop) of the tallest cell, with the height that PieceHeight gives for those
        // lines.
        if (firstLine > 0 || endLine > 0) {
            const TableLayout::TallestCell tallest = layout.Tallest(table, row);
            const RowBlock block{layout.RowHeight(row), tallest.lines, tallest.lineHeight};
            const int stop = endLine > 0 ? endLine : tallest.lines;
            piece = {row, firstLine, stop, tallest.column, PieceHeight(block, firstLine, stop)};
        }
        if (piece.height > 0)
            PaintRow(painter, table, layout, piece, y, origin, firstColumn, options);
        y += piece.height;
        if (r == end.row)
            break;
    }
    painter.restore();
    return y - origin.y();
}

} // namespace vr
