#pragma once

#include "gui/tables/printed_document.h"
#include "gui/tables/table_layout.h"
#include "layout/page_breaks.h"
#include "table/table.h"

#include <QFont>
#include <QStringList>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vr {

// The route sheet on paper: every page carries the titles as a three-line
// header (18 pt bold, centred, moved down to the last lines; a title wider
// than the page wraps) and the table's header row, then as many rows as
// fit; a note taller than the page goes on over the next. Never the highlight.
class RouteSheetPrint : public PrintedDocument {
public:
    RouteSheetPrint(const Table& table, const std::array<std::string, 3>& titles,
                    QSizeF printableMm, int screenDpi, const QString& family);

    int PageCount() const override { return static_cast<int>(m_pages.size()); }
    void PaintPage(QPainter& painter, int page) const override;
    int ScreenDpi() const override { return m_dpi; }

    // The first table row of each page.
    std::vector<std::size_t> PageStarts() const;

private:
    const Table& m_table;
    int m_dpi;
    TableLayout m_layout;
    QFont m_titleFont;
    int m_titleHeight = 0;
    int m_pageWidth = 0;
    QStringList m_titleLines;
    std::vector<PageBand> m_pages;
};

} // namespace vr
