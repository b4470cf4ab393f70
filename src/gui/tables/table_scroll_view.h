#pragma once

#include "gui/tables/table_layout.h"
#include "gui/tables/table_painter.h"
#include "table/table.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

#include <memory>

namespace vr {

// An output table on screen: scrolls, paints only the rows in view, keeps a
// current row that the user can move by mouse or keys. The first row can
// stay in place as a header while the rest scrolls.
class TableScrollView : public QAbstractScrollArea {
    Q_OBJECT

public:
    enum class CurrentLook { Highlight, Box };

    TableScrollView(CurrentLook look, bool frozenHeader, QWidget* parent = nullptr);

    // Shows a new table; the current row keeps its number when it still exists.
    void SetTable(Table table);
    const Table& GetTable() const { return m_table; }
    const TableLayout& Layout() const { return m_layout; }
    // The table width a new window is made wide enough for: by default the
    // table's own.
    virtual int DefaultTableWidth() const { return m_layout.TotalWidth(); }

    int CurrentRow() const { return m_currentRow; }
    // Makes row current and brings it into view (to the top when asked).
    void SetCurrentRow(int row, bool toTop = false);
    // The first and the last row in view, and how many rows the last paint drew.
    int TopRow() const;
    int BottomRow() const;
    int RowsPaintedLast() const { return m_rowsPainted; }
    // The screen resolution the table is laid out for.
    static int ScreenDpi();

protected:
    // A view that makes only the rows it shows: lays out the whole table
    // without its cells, then hands the painter rows on demand (RowsFor).
    void SetLayout(TableLayout layout);
    // A table that holds at least rows first to last, numbered as in the
    // whole table: the table shown, unless a view makes its rows on demand.
    virtual const Table& RowsFor(int first, int last);
    const std::shared_ptr<TextMeasure>& Measure() const { return m_measure; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int HeaderHeight() const;
    int FirstBodyRow() const { return m_frozenHeader ? 1 : 0; }
    std::int64_t BodyTop(int row) const;
    void UpdateScrollBars();
    void ScrollToCurrent(bool toTop);
    static void SetSteps(QScrollBar& bar, int maximum, int page, int single);
    int RowAtViewportY(int y) const;

    CurrentLook m_look;
    bool m_frozenHeader;
    // Kept between tables: a rebuilt table meets the same fonts and texts.
    std::shared_ptr<TextMeasure> m_measure = std::make_shared<TextMeasure>();
    Table m_table{1, 1};
    TableLayout m_layout;
    int m_currentRow = 0;
    // A row made current before the view was shown is brought into view
    // once it has its size (to the top when asked).
    bool m_scrollPending = false;
    bool m_pendingToTop = false;
    int m_rowsPainted = 0;
};

} // namespace vr
