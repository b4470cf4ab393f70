#include "gui/roll_chart/rc_view.h"

#include "gui/app/app_context.h"
#include "gui/printing/roll_chart_print.h"
#include "roll_chart/roll_chart_export.h"
#include "roll_chart/roll_chart_table.h"
#include "table/export_text.h"

#include <sstream>

namespace vr {

CRcView::CRcView(AppContext& app, QWidget* parent)
    : OutputView(app, CurrentLook::Box, false, parent) {
    setObjectName(QStringLiteral("rollChartView"));
    Build();
}

void CRcView::RebuildTable() {
    SetTable(BuildRollChartTable(m_app.document.Doc(), m_app.document.Settings()));
    m_built = true;
}

int CRcView::RazerWidth() const {
    return m_built ? RollChartStripWidth(Layout()) : 0;
}

void CRcView::SelectRouteMile(std::int32_t routeMile) {
    if (const std::optional<int> row = RollChartRowForRouteMile(GetTable(), routeMile))
        SetCurrentRow(*row, true);
}

std::string CRcView::ExportText() const {
    std::ostringstream text;
    WriteRollChartText(text, GetTable(), m_app.document.Doc(), kTextLineEnd);
    return text.str();
}

} // namespace vr
