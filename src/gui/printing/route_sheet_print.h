#pragma once

#include "gui/printing/printed_document.h"
#include "gui/table_view/table_layout.h"
#include "table/table.h"

#include <QFont>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace vr {

// The route sheet on paper: every page carries the titles as a three-line
// header (18 pt bold, centred, moved down to the last lines) and the
// table's header row, then as many whole rows as fit. Never the highlight.
class RouteSheetPrint : public PrintedDocument {
public:
    RouteSheetPrint(const Table& table, const std::array<std::string, 3>& titles,
                    QSizeF printableMm, int screenDpi, const QString& family);

    int PageCount() const override { return static_cast<int>(m_pageStarts.size()); }
    void PaintPage(QPainter& painter, int page) const override;
    int ScreenDpi() const override { return m_dpi; }

    // The first table row of each page.
    const std::vector<std::size_t>& PageStarts() const { return m_pageStarts; }

private:
    const Table& m_table;
    std::array<std::string, 3> m_titles;
    int m_dpi;
    TableLayout m_layout;
    QFont m_titleFont;
    int m_titleHeight = 0;
    int m_pageWidth = 0;
    std::vector<std::size_t> m_pageStarts;
};

} // namespace vr
