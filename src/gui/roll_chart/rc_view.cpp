#include "gui/roll_chart/rc_view.h"

#include "gui/app/app_context.h"
#include "gui/shell/rs_messages.h"
#include "roll_chart/roll_chart_export.h"
#include "roll_chart/roll_chart_table.h"
#include "table/export_text.h"

#include <sstream>

namespace vr {

CRcView::CRcView(AppContext& app, QWidget* parent)
    : TableScrollView(CurrentLook::Box, false, parent), m_app(app) {
    setObjectName(QStringLiteral("rollChartView"));
    m_app.directory.Register(kGroupDataViews, this);
    m_app.directory.Register(kGroupRollChartView, this);
}

CRcView::~CRcView() {
    m_app.directory.Unregister(this);
}

void CRcView::RebuildTable() {
    SetTable(BuildRollChartTable(m_app.session.Doc(), m_app.settings));
    m_built = true;
}

int CRcView::RazerWidth() const {
    return m_built ? Layout().WidthOf(0, std::min(3, Layout().ColumnCount() - 1)) : 0;
}

void CRcView::SelectRouteMile(std::int32_t routeMile) {
    if (const std::optional<int> row = RollChartRowForRouteMile(GetTable(), routeMile))
        SetCurrentRow(*row, true);
}

std::string CRcView::ExportText() const {
    std::ostringstream text;
    WriteRollChartText(text, GetTable(), m_app.session.Doc(), kTextLineEnd);
    return text.str();
}

bool CRcView::event(QEvent* event) {
    if (event->type() != RsMessageEvent::kType)
        return TableScrollView::event(event);
    auto* message = static_cast<RsMessageEvent*>(event);
    switch (message->Message()) {
    case WM_RS_RECALC:
    case WM_RS_REFRESH:
        RebuildTable();
        break;
    case WM_RS_CURROW:
        SelectRouteMile(static_cast<std::int32_t>(message->LParam()));
        break;
    default:
        break;
    }
    return true;
}

} // namespace vr
