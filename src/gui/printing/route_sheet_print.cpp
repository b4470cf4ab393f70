#include "gui/printing/route_sheet_print.h"

#include "gui/shell/latin1.h"
#include "gui/table_view/table_painter.h"
#include "layout/strip_layout.h"

#include <QFontMetrics>
#include <QPainter>

namespace vr {

RouteSheetPrint::RouteSheetPrint(const Table& table, const std::array<std::string, 3>& titles,
                                 QSizeF printableMm, int screenDpi, const QString& family)
    : m_table(table), m_titles(titles), m_dpi(screenDpi), m_layout(table, screenDpi, family) {
    m_titleFont = QFont(family);
    m_titleFont.setPixelSize((18 * screenDpi + 36) / 72);
    m_titleFont.setBold(true);
    const int lineHeight = QFontMetrics(m_titleFont).lineSpacing();
    m_titleHeight = 3 * lineHeight + lineHeight / 2;
    m_pageWidth = static_cast<int>(printableMm.width() / 25.4 * screenDpi);
    const int pageHeight = static_cast<int>(printableMm.height() / 25.4 * screenDpi);
    const int header = m_layout.RowCount() > 0 ? m_layout.RowHeight(0) : 0;
    std::vector<int> heights;
    for (int r = 1; r < m_layout.RowCount(); ++r)
        heights.push_back(m_layout.RowHeight(r));
    for (const std::size_t start : PaginateRows(heights, pageHeight - m_titleHeight - header))
        m_pageStarts.push_back(start + 1);
    if (m_pageStarts.empty())
        m_pageStarts.push_back(1); // titles and header alone
}

void RouteSheetPrint::PaintPage(QPainter& painter, int page) const {
    if (page < 1 || page > PageCount())
        return;
    painter.save();
    painter.setFont(m_titleFont);
    painter.setPen(Qt::black);
    const int lineHeight = QFontMetrics(m_titleFont).lineSpacing();
    for (int line = 0; line < 3; ++line)
        painter.drawText(QRect(0, line * lineHeight, m_pageWidth, lineHeight), Qt::AlignCenter,
                         FromLatin1(m_titles[static_cast<std::size_t>(line)]));
    const int tableWidth = m_layout.WidthOf(1, m_layout.ColumnCount() - 1);
    const int left = std::max(0, (m_pageWidth - tableWidth) / 2);
    TablePaintOptions options;
    options.gridLine = Qt::black;
    PaintTableRows(painter, m_table, m_layout, 0, 0, QPoint(left, m_titleHeight), 1, options);
    const auto index = static_cast<std::size_t>(page - 1);
    const int first = static_cast<int>(m_pageStarts[index]);
    const int last = index + 1 < m_pageStarts.size() ? static_cast<int>(m_pageStarts[index + 1]) - 1
                                                     : m_layout.RowCount() - 1;
    if (first <= last)
        PaintTableRows(painter, m_table, m_layout, first, last,
                       QPoint(left, m_titleHeight + m_layout.RowHeight(0)), 1, options);
    // The outer frame of the printed table.
    const int bottom =
        m_titleHeight + m_layout.RowHeight(0) +
        static_cast<int>(first <= last ? m_layout.RowTop(last + 1) - m_layout.RowTop(first) : 0);
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(left, m_titleHeight, left, bottom);
    painter.drawLine(left, m_titleHeight, left + tableWidth, m_titleHeight);
    painter.restore();
}

} // namespace vr
