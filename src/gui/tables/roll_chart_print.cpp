/*
 * Prints the roll chart as narrow strips placed several to a sheet. The constructor builds the
 * chart table, lays it out from the chart index, fits strips across the printable width, and
 * paginates the rows into one band per strip. PaintPage draws the strips belonging to a sheet at
 * their places and frames each one. PageCount and PaintPage rely on m_strips and m_stripBands,
 * which the constructor sets together.
 */
#include "gui/tables/roll_chart_print.h"

#include "gui/tables/chart_layout.h"
#include "gui/tables/table_painter.h"
#include "roll_chart/chart_index.h"
#include "roll_chart/roll_chart_table.h"

#include <QPainter>

#include <utility>

namespace vr {

int RollChartStripWidth(const TableLayout& layout) {
    // Columns 0 through 3, or through the last column when there are fewer: a three-column layout
    // gives WidthOf(0, 2).
    return layout.WidthOf(0, std::min(3, layout.ColumnCount() - 1));
}

RollChartPrint::RollChartPrint(const Route& doc, const ProgramSettings& settings,
                               QSizeF printableMm, int screenDpi, const QString& family)
    : m_table(BuildRollChartTable(doc, settings)), m_dpi(screenDpi) {
    const RollChartIndex index(doc, settings);
    m_layout = LayOutChart(index, index.ShapeTable(doc, settings), screenDpi, family);
    const int stripWidth = RollChartStripWidth(m_layout);
    m_strips =
        ComputeStripLayout(static_cast<int>(printableMm.width() + 0.5), screenDpi, stripWidth);
    // Millimetres to screen pixels, truncated: 284.3 / 25.4 × 96 is about 1074.5, giving 1074.
    const int pageHeight = static_cast<int>(printableMm.height() / 25.4 * screenDpi);
    // Rows from 1 are cut into bands, each shorter than the page by twice kStripGap, so a gap is
    // left above and below every strip.
    m_stripBands = PaginateTable(m_table, m_layout, 1, pageHeight - 2 * kStripGap);
}

void RollChartPrint::PaintPage(QPainter& painter, int sheet) const {
    // Strips are numbered from 1, hence the band index strip - 1 below.
    const PageSpan span = PagesOnSheet(sheet, StripCount(), m_strips);
    TablePaintOptions options; // colours as they are, no current row on paper
    options.gridLine = QColor(0x80, 0x80, 0x80);
    for (int strip = span.first; strip <= span.last; ++strip) {
        const StripPlace place = PlaceStrip(strip, m_strips);
        const PageBand& band = m_stripBands[static_cast<std::size_t>(strip - 1)];
        const int height = PaintTableBand(painter, m_table, m_layout, band.begin, band.end,
                                          QPoint(place.left, place.top), 1, options);
        painter.save();
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        // The frame spans columns 1 to the last and the height the band actually painted.
        painter.drawRect(
            QRect(place.left, place.top, m_layout.WidthOf(1, m_layout.ColumnCount() - 1), height));
        painter.restore();
    }
}

} // namespace vr
