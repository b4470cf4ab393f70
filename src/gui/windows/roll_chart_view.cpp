#include "gui/windows/roll_chart_view.h"

#include "gui/app/app_context.h"
#include "gui/tables/chart_layout.h"
#include "gui/tables/roll_chart_print.h"
#include "output/route_output.h"
#include "roll_chart/roll_chart_export.h"
#include "table/export_text.h"

#include <sstream>

namespace vr {

RollChartView::RollChartView(AppContext& app, QWidget* parent)
    : OutputView(app, CurrentLook::Box, false, parent) {
    setObjectName(QStringLiteral("rollChartView"));
    Build();
}

namespace {

// Rows made beyond either edge of the view, so that scrolling a page or
// two paints from the rows already made.
constexpr int kRowsAround = 60;

} // namespace

void RollChartView::RebuildTable() {
    const Route& doc = m_app.document.Doc();
    // The rows are made later with the settings the index was made with.
    m_settings = m_app.document.Settings();
    m_index = RollChartIndex(doc, m_settings);
    m_band.reset();
    SetLayout(LayOutChart(m_index, m_index.ShapeTable(doc, m_settings), ScreenDpi(),
                          font().family(), Measure()));
}

const Table& RollChartView::RowsFor(int first, int last) {
    if (!m_band || first < m_band->FirstRow() || last >= m_band->RowCount())
        m_band =
            m_index.Band(m_app.document.Doc(), m_settings, first - kRowsAround, last + kRowsAround);
    return *m_band;
}

void RollChartView::SelectRouteMile(std::int32_t routeMile) {
    if (const std::optional<int> row = m_index.RowForRouteMile(routeMile))
        SetCurrentRow(*row, true);
}

std::string RollChartView::ExportText() const {
    const RouteDocument& document = m_app.document;
    return OutputText(OutputKind::RollChart, document.Doc(), document.LastRecalculation(),
                      document.Settings());
}

} // namespace vr
