/*
 * Paints a range of a laid-out table's rows. Each cell that no span covers gets its background or
 * the highlight, its right and bottom grid lines, and its text in its look's font; after that, a
 * chosen row can be boxed. A span is painted once, from its own cell, across all the rows and
 * columns it takes up.
 */
#include "gui/table_view/table_painter.h"

#include "gui/shell/latin1.h"

#include <QPainter>

namespace vr {

namespace {

// Maps a look's two alignments to Qt flags and adds word wrap when the look asks for it; for
// example, Right with Center gives AlignRight | AlignVCenter.
int AlignmentFlags(const CellStyle& style) {
    int flags = 0;
    switch (style.hAlign) {
    case HAlign::Left:
        flags |= Qt::AlignLeft;
        break;
    case HAlign::Center:
        flags |= Qt::AlignHCenter;
        break;
    case HAlign::Right:
        flags |= Qt::AlignRight;
        break;
    }
    switch (style.vAlign) {
    case VAlign::Top:
        flags |= Qt::AlignTop;
        break;
    case VAlign::Center:
        flags |= Qt::AlignVCenter;
        break;
    case VAlign::Bottom:
        flags |= Qt::AlignBottom;
        break;
    }
    if (style.wordWrap)
        flags |= Qt::TextWordWrap;
    return flags;
}

} // namespace

void PaintTableRows(QPainter& painter, const Table& table, const TableLayout& layout, int first,
                    int last, QPoint origin, int firstColumn, const TablePaintOptions& options) {
    // An empty range, or a layout with no rows, paints nothing.
    if (first > last || layout.RowCount() == 0)
        return;
    const int columns = table.ColumnCount();
    // Positions are taken relative to row first and column firstColumn, so origin is where that
    // cell goes; for example, RowTop(first)=500 and RowTop(r)=520 put row r at origin.y()+20.
    const std::int64_t top0 = layout.RowTop(first);
    const int left0 = layout.ColumnLeft(firstColumn);
    painter.save();
    for (int r = first; r <= last; ++r) {
        const int rowHeight = layout.RowHeight(r);
        // A row of zero height draws nothing, not even grid lines.
        if (rowHeight <= 0)
            continue;
        const int y = origin.y() + static_cast<int>(layout.RowTop(r) - top0);
        for (int c = firstColumn; c < columns; ++c) {
            const Table::Span span = table.SpanAt(r, c);
            if (span.covered)
                continue;
            // A span is cut off at the table's last column; a span of 3 starting at column 8 of 10
            // ends at column 9.
            const int lastColumn = std::min(columns - 1, c + span.columns - 1);
            const int width = layout.WidthOf(c, lastColumn);
            if (width <= 0)
                continue;
            int height = 0;
            // The height adds up the rows the span covers, stopping at the layout's last row.
            for (int k = r; k < std::min(layout.RowCount(), r + span.rows); ++k)
                height += layout.RowHeight(k);
            const QRect cell(origin.x() + layout.ColumnLeft(c) - left0, y, width, height);
            const std::uint16_t styleId = table.StyleId(r, c);
            const CellStyle& style = table.StyleById(styleId);
            QColor text = Qt::black;
            // The highlighted row replaces both the look's background and its black text.
            if (r == options.highlightRow) {
                painter.fillRect(cell, options.highlight);
                text = options.highlightText;
            } else if (style.background) {
                painter.fillRect(cell, QColor(style.background->red, style.background->green,
                                              style.background->blue));
            }
            // A cell draws only its right and bottom lines; the left and top lines come from its
            // neighbours, and a dotted left line is added only when the options ask for it.
            painter.setPen(options.gridLine);
            painter.drawLine(cell.topRight(), cell.bottomRight());
            painter.drawLine(cell.bottomLeft(), cell.bottomRight());
            if (options.dottedColumnLines) {
                painter.setPen(QPen(Qt::black, 0, Qt::DotLine));
                painter.drawLine(cell.topLeft(), cell.bottomLeft());
            }
            const std::string_view value = table.Text(r, c);
            if (!value.empty()) {
                painter.setFont(layout.Font(table, styleId));
                painter.setPen(text);
                painter.drawText(cell.adjusted(TableLayout::kPadX, TableLayout::kPadY,
                                               -TableLayout::kPadX, -TableLayout::kPadY),
                                 AlignmentFlags(style), FromLatin1(value));
            }
        }
        // The box reaches from firstColumn to the last column and is one pixel short each way, so
        // its right and bottom edges stay inside the row.
        if (r == options.boxedRow) {
            painter.setPen(QPen(Qt::black, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(
                QRect(origin.x(), y, layout.WidthOf(firstColumn, columns - 1) - 1, rowHeight - 1));
        }
    }
    // Puts back the painter's pen, brush and font as they were on entry.
    painter.restore();
}

} // namespace vr
