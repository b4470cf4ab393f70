#pragma once

#include "gui/tables/printed_document.h"
#include "gui/tables/table_layout.h"
#include "layout/page_breaks.h"
#include "layout/strip_layout.h"
#include "route/route.h"
#include "settings/program_settings.h"
#include "table/table.h"

#include <cstddef>
#include <vector>

namespace vr {

// The roll chart on paper: the chart is cut into pages as tall as the
// printable area (a label taller than that goes on in the next strip), and
// each page becomes a strip 2.124 inches wide; strips
// stand side by side, 5 pixels apart, centred across the sheet, 5 pixels
// below its top, each framed. A strip wider than the sheet prints one a
// sheet at the left edge.
// The strip's width in the layout's pixels: the chart's columns up to the
// fourth, fewer when the speed column is not shown.
int RollChartStripWidth(const TableLayout& layout);

class RollChartPrint : public PrintedDocument {
public:
    // The whole chart as one table, laid out from the index of its rows as
    // the window lays it out (a long chart is measured by its few shapes).
    RollChartPrint(const Route& doc, const ProgramSettings& settings, QSizeF printableMm,
                   int screenDpi, const QString& family);

    // Sheets, not strips: one printed page holds several strips.
    int PageCount() const override { return SheetCount(StripCount(), m_strips); }
    void PaintPage(QPainter& painter, int sheet) const override;
    int ScreenDpi() const override { return m_dpi; }

    int StripCount() const { return static_cast<int>(m_stripBands.size()); }
    const StripLayout& Strips() const { return m_strips; }

private:
    Table m_table;
    int m_dpi;
    TableLayout m_layout;
    StripLayout m_strips;
    std::vector<PageBand> m_stripBands; // the rows of each strip
};

} // namespace vr
