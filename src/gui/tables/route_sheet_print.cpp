/*
 * Prints the route sheet page by page, repeating the titles and the header row on every page. The
 * constructor wraps each of the three titles to the printable width in a bold title font and adds
 * up the height of the title block. It then paginates the rows below into bands that leave room
 * for the titles and the header. PaintPage draws the titles, the header row, and one band centred
 * across the page. m_table is a reference, so the table passed in must outlive this object.
 */
#include "gui/tables/route_sheet_print.h"

#include "gui/shell/latin1.h"
#include "gui/tables/table_painter.h"
#include "gui/tables/text_lines.h"
#include "layout/strip_layout.h"

#include <QFontMetrics>
#include <QPainter>

namespace vr {

RouteSheetPrint::RouteSheetPrint(const Table& table, const std::array<std::string, 3>& titles,
                                 QSizeF printableMm, int screenDpi, const QString& family)
    : m_table(table), m_dpi(screenDpi), m_layout(table, screenDpi, family) {
    m_titleFont = QFont(family);
    // 18 points in screen pixels, rounded: (18 × 96 + 36) / 72 = 24.
    m_titleFont.setPixelSize((18 * screenDpi + 36) / 72);
    m_titleFont.setBold(true);
    m_pageWidth = static_cast<int>(printableMm.width() / 25.4 * screenDpi);
    // A title wider than the page goes on over as many lines as it needs.
    for (const std::string& title : titles) {
        const QStringList lines = BreakIntoLines(m_titleFont, FromLatin1(title), m_pageWidth, 0);
        // An empty title still takes one blank line, so each title keeps its place in the block.
        m_titleLines.append(lines.isEmpty() ? QStringList{QString()} : lines);
    }
    const int lineHeight = QFontMetrics(m_titleFont).lineSpacing();
    // Half a line of space is added below the titles: three one-line titles at 20 px give 3 × 20 +
    // 10 = 70.
    m_titleHeight = static_cast<int>(m_titleLines.size()) * lineHeight + lineHeight / 2;
    const int pageHeight = static_cast<int>(printableMm.height() / 25.4 * screenDpi);
    const int header = m_layout.RowCount() > 0 ? m_layout.RowHeight(0) : 0;
    // Row 0 is the header, drawn on every page, so its height comes off each page's room along
    // with the titles; only rows from 1 are paginated.
    m_pages = PaginateTable(m_table, m_layout, 1, pageHeight - m_titleHeight - header);
    if (m_pages.empty())
        m_pages.push_back({{1, 0}, {1, 0}}); // titles and header alone
}

std::vector<std::size_t> RouteSheetPrint::PageStarts() const {
    std::vector<std::size_t> starts;
    for (const PageBand& page : m_pages)
        starts.push_back(page.begin.row);
    return starts;
}

void RouteSheetPrint::PaintPage(QPainter& painter, int page) const {
    // Page numbers outside 1 to PageCount draw nothing.
    if (page < 1 || page > PageCount())
        return;
    painter.save();
    painter.setFont(m_titleFont);
    painter.setPen(Qt::black);
    const int lineHeight = QFontMetrics(m_titleFont).lineSpacing();
    for (int line = 0; line < m_titleLines.size(); ++line)
        painter.drawText(QRect(0, line * lineHeight, m_pageWidth, lineHeight),
                         Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, m_titleLines[line]);
    const int tableWidth = m_layout.WidthOf(1, m_layout.ColumnCount() - 1);
    // The table is centred, but held at the left edge when it is wider than the page.
    const int left = std::max(0, (m_pageWidth - tableWidth) / 2);
    TablePaintOptions options;
    options.gridLine = Qt::black;
    // Draws the header row just below the titles; the page's band starts under it at rowsTop.
    PaintTableRows(painter, m_table, m_layout, 0, 0, QPoint(left, m_titleHeight), 1, options);
    const PageBand& band = m_pages[static_cast<std::size_t>(page - 1)];
    const int rowsTop = m_titleHeight + (m_layout.RowCount() > 0 ? m_layout.RowHeight(0) : 0);
    const int height = PaintTableBand(painter, m_table, m_layout, band.begin, band.end,
                                      QPoint(left, rowsTop), 1, options);
    // The outer frame of the printed table.
    painter.setPen(QPen(Qt::black, 0));
    // The frame's left edge runs from the header down to the end of the painted band, and its top
    // edge runs along the header.
    painter.drawLine(left, m_titleHeight, left, rowsTop + height);
    painter.drawLine(left, m_titleHeight, left + tableWidth, m_titleHeight);
    painter.restore();
}

} // namespace vr
