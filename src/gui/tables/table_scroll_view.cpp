/*
 * Shows a Table in a QAbstractScrollArea, using a TableLayout for the geometry. Scroll bar values
 * are pixel offsets into the body, which is every row, or every row after row 0 when the header is
 * frozen. TopRow and RowAtViewportY turn those offsets back into rows, and paintEvent draws only
 * the rows between the viewport's top and bottom, then draws the header over them. Each SetTable
 * rebuilds the layout with the shared TextMeasure, and each change of layout or size recomputes
 * the scroll ranges. A row made current before the widget is shown is scrolled into view later, in
 * showEvent.
 */
#include "gui/tables/table_scroll_view.h"

#include "gui/tables/banded_scroll_bar.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace vr {

TableScrollView::TableScrollView(CurrentLook look, bool frozenHeader, QWidget* parent)
    : QAbstractScrollArea(parent), m_look(look), m_frozenHeader(frozenHeader) {
    setVerticalScrollBar(new BandedScrollBar(this));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Until the first table comes, an empty cell in the widget's own font,
    // which Qt has at hand already (a size of its own would load a font).
    CellStyle standard;
    // Clamped to 1..72 so that the size fits the std::uint8_t field and is never zero.
    standard.pointSize = static_cast<std::uint8_t>(std::clamp(font().pointSize(), 1, 72));
    m_table.SetStandardStyle(standard);
    m_layout = TableLayout(m_table, ScreenDpi(), font().family(), m_measure);
}

int TableScrollView::ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen the layout assumes 96 dpi; a rounded value is never below 1.
    return screen ? std::max(1, qRound(screen->logicalDotsPerInchX())) : 96;
}

void TableScrollView::SetTable(Table table) {
    m_table = std::move(table);
    m_layout = TableLayout(m_table, ScreenDpi(), font().family(), m_measure);
    UpdateScrollBars();
    viewport()->update();
}

void TableScrollView::SetLayout(TableLayout layout) {
    m_layout = std::move(layout);
    UpdateScrollBars();
    viewport()->update();
}

const Table& TableScrollView::RowsFor(int, int) {
    return m_table;
}

int TableScrollView::HeaderHeight() const {
    // Only a frozen header on a non-empty layout takes space, and it is as tall as row 0.
    return m_frozenHeader && m_layout.RowCount() > 0 ? m_layout.RowHeight(0) : 0;
}

std::int64_t TableScrollView::BodyTop(int row) const {
    // Measured from the first body row, so with a frozen header row 1 sits at 0.
    return m_layout.RowTop(row) - m_layout.RowTop(FirstBodyRow());
}

void TableScrollView::UpdateScrollBars() {
    const int bodyRows = m_layout.RowCount() - FirstBodyRow();
    const std::int64_t bodyHeight =
        bodyRows > 0 ? m_layout.TotalHeight() - m_layout.RowTop(FirstBodyRow()) : 0;
    const int visible = std::max(0, viewport()->height() - HeaderHeight());
    // The roll chart brings any row to the top, the last one included.
    const std::int64_t lastTop = bodyRows > 0 ? BodyTop(m_layout.RowCount() - 1) : 0;
    // Highlight stops scrolling when the last row's bottom meets the viewport's bottom; Box lets
    // the last row's top reach the top. Example: a body 1000 high, 300 visible, last row at 980
    // gives a maximum of 700 for Highlight and 980 for Box.
    const std::int64_t range = m_look == CurrentLook::Box ? lastTop : bodyHeight - visible;
    SetSteps(*verticalScrollBar(), static_cast<int>(std::max<std::int64_t>(0, range)),
             std::max(1, visible), 20);
    // The horizontal bar keeps its own single step; the vertical bar steps 20 pixels.
    SetSteps(*horizontalScrollBar(), std::max(0, m_layout.TotalWidth() - viewport()->width()),
             std::max(1, viewport()->width()), horizontalScrollBar()->singleStep());
}

void TableScrollView::SetSteps(QScrollBar& bar, int maximum, int page, int single) {
    // A rebuilt table mostly keeps its steps; the bar draws itself again
    // only for those that change.
    bar.setRange(0, maximum);
    if (bar.pageStep() != page)
        bar.setPageStep(page);
    if (bar.singleStep() != single)
        bar.setSingleStep(single);
}

void TableScrollView::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

int TableScrollView::TopRow() const {
    if (m_layout.RowCount() <= FirstBodyRow())
        return 0;
    // The scroll value is a body offset, so it is added to the body's first top before the row is
    // looked up.
    return m_layout.RowAt(m_layout.RowTop(FirstBodyRow()) + verticalScrollBar()->value());
}

int TableScrollView::BottomRow() const {
    return m_layout.RowCount() <= FirstBodyRow() ? 0 : RowAtViewportY(viewport()->height() - 1);
}

int TableScrollView::RowAtViewportY(int y) const {
    // Any y inside the frozen header maps to row 0.
    if (m_frozenHeader && y < HeaderHeight())
        return 0;
    const std::int64_t body =
        static_cast<std::int64_t>(y) - HeaderHeight() + verticalScrollBar()->value();
    return m_layout.RowAt(m_layout.RowTop(FirstBodyRow()) + body);
}

void TableScrollView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    // Reset first so that an empty table reports no rows painted.
    m_rowsPainted = 0;
    if (m_layout.RowCount() == 0)
        return;
    TablePaintOptions options;
    if (m_look == CurrentLook::Highlight) {
        // Row 0 is never highlighted or boxed, even when the header is not frozen.
        if (m_currentRow >= 1 && m_layout.RowCount() > 1)
            options.highlightRow = m_currentRow;
        options.highlight = palette().color(QPalette::Highlight);
        options.highlightText = palette().color(QPalette::HighlightedText);
    } else {
        if (m_currentRow >= 1 && m_layout.RowCount() > 1)
            options.boxedRow = m_currentRow;
        options.dottedColumnLines = true;
    }
    const int x = -horizontalScrollBar()->value();
    const int header = HeaderHeight();
    const int height = viewport()->height();
    if (m_layout.RowCount() > FirstBodyRow()) {
        const int first = TopRow();
        const int last = RowAtViewportY(height - 1);
        // The first row's top may lie above the header's edge; with scroll 50 and the first row's
        // body top at 40, y is header - 10, and the clip hides the part above.
        const int y = header + static_cast<int>(BodyTop(first) - verticalScrollBar()->value());
        painter.save();
        // The body is clipped to the area below the header so that partly scrolled rows do not
        // show through it.
        painter.setClipRect(0, header, viewport()->width(), height - header);
        // Painting starts at column 1, so column 0 is never drawn and column 1's left edge sits at
        // x.
        PaintTableRows(painter, RowsFor(first, last), m_layout, first, last, QPoint(x, y), 1,
                       options);
        painter.restore();
        m_rowsPainted = last - first + 1;
    }
    if (header > 0) {
        TablePaintOptions headerOptions;
        // The header is painted last, over the body, with default options, so it is never
        // highlighted or boxed.
        PaintTableRows(painter, RowsFor(0, 0), m_layout, 0, 0, QPoint(x, 0), 1, headerOptions);
    }
}

void TableScrollView::SetCurrentRow(int row, bool toTop) {
    if (m_layout.RowCount() <= FirstBodyRow())
        return;
    // Example: with a frozen header, row 0 becomes 1, and a row past the end becomes the last row.
    m_currentRow = std::clamp(row, FirstBodyRow(), m_layout.RowCount() - 1);
    if (!isVisible()) {
        // Not yet of its size: scrolled now, the row would end up out of view.
        m_scrollPending = true;
        m_pendingToTop = toTop;
        return;
    }
    ScrollToCurrent(toTop);
}

void TableScrollView::ScrollToCurrent(bool toTop) {
    m_scrollPending = false;
    const int row = m_currentRow;
    if (row < FirstBodyRow() || row >= m_layout.RowCount())
        return;
    const std::int64_t top = BodyTop(row);
    const int visible = std::max(0, viewport()->height() - HeaderHeight());
    QScrollBar* bar = verticalScrollBar();
    // toTop stops at the bar's maximum. Otherwise the view scrolls as little as possible. Example:
    // row top 500, row height 20, value 200, visible 300: 520 > 500, so the value becomes 220.
    if (toTop)
        bar->setValue(static_cast<int>(std::min<std::int64_t>(top, bar->maximum())));
    else if (top < bar->value())
        bar->setValue(static_cast<int>(top));
    else if (top + m_layout.RowHeight(row) > bar->value() + visible)
        bar->setValue(static_cast<int>(top + m_layout.RowHeight(row) - visible));
    viewport()->update();
}

void TableScrollView::showEvent(QShowEvent* event) {
    QAbstractScrollArea::showEvent(event);
    if (m_scrollPending) {
        // Ranges are recomputed first so that the bar's maximum matches the size the widget now
        // has.
        UpdateScrollBars();
        ScrollToCurrent(m_pendingToTop);
    }
}

void TableScrollView::mousePressEvent(QMouseEvent* event) {
    const int row = RowAtViewportY(event->position().toPoint().y());
    // A click on row 0 leaves the current row as it is.
    if (row >= 1)
        SetCurrentRow(row);
    QAbstractScrollArea::mousePressEvent(event);
}

void TableScrollView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        SetCurrentRow(m_currentRow - 1);
        return;
    case Qt::Key_Down:
        SetCurrentRow(m_currentRow + 1);
        return;
    case Qt::Key_PageUp:
        // A page key moves the bar by one page and then makes the row now at the top current;
        // SetCurrentRow clamps every key's row.
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
        SetCurrentRow(TopRow());
        return;
    case Qt::Key_PageDown:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        SetCurrentRow(TopRow());
        return;
    case Qt::Key_Home:
        SetCurrentRow(1);
        return;
    case Qt::Key_End:
        SetCurrentRow(m_layout.RowCount() - 1);
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

} // namespace vr
