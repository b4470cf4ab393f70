#pragma once

#include "gui/tables/table_layout.h"
#include "table/table.h"

#include <QColor>
#include <QPoint>

class QPainter;

namespace vr {

// What a device shows beyond the cells themselves.
struct TablePaintOptions {
    int highlightRow = -1; // drawn in the highlight colours (route sheet, screen)
    QColor highlight;
    QColor highlightText;
    int boxedRow = -1;              // framed in black (roll chart, screen)
    bool dottedColumnLines = false; // a dotted line left of each cell (roll chart, screen)
    QColor gridLine = QColor(0xC0, 0xC0, 0xC0);
};

// Draws rows first to last of a table, the top-left of (first, firstColumn)
// at origin, on any painter: a window, a printer, a preview or an image.
void PaintTableRows(QPainter& painter, const Table& table, const TableLayout& layout, int first,
                    int last, QPoint origin, int firstColumn, const TablePaintOptions& options);

// Draws one page's band of rows, from begin up to end (table rows; a row cut
// between pages shows only its lines on this page), the band's top-left at
// origin. Returns the band's height.
int PaintTableBand(QPainter& painter, const Table& table, const TableLayout& layout, RowPoint begin,
                   RowPoint end, QPoint origin, int firstColumn, const TablePaintOptions& options);

} // namespace vr
