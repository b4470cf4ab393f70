#include "gui/route_sheet/rs_view.h"

#include "gui/app/app_context.h"
#include "gui/shell/rs_messages.h"
#include "route_sheet/route_sheet_export.h"
#include "route_sheet/route_sheet_table.h"
#include "table/export_text.h"

#include <sstream>

namespace vr {

CRsView::CRsView(AppContext& app, QWidget* parent)
    : TableScrollView(CurrentLook::Highlight, true, parent), m_app(app) {
    setObjectName(QStringLiteral("routeSheetView"));
    m_app.directory.Register(kGroupDataViews, this);
    m_app.directory.Register(kGroupRouteSheetView, this);
}

CRsView::~CRsView() {
    m_app.directory.Unregister(this);
}

void CRsView::RebuildTable() {
    const int current = CurrentRow();
    SetTable(BuildRouteSheetTable(m_app.session.Doc()));
    // The same row number stays current when it still exists.
    if (current >= 1 && current < GetTable().RowCount())
        SetCurrentRow(current);
}

void CRsView::SelectEntryRow(int entryIndex) {
    if (const std::optional<int> row = RouteSheetRowForEntry(GetTable(), entryIndex))
        SetCurrentRow(*row);
}

std::string CRsView::ExportText() const {
    std::ostringstream text;
    WriteRouteSheetText(text, GetTable(), m_app.session.Doc(), kTextLineEnd);
    return text.str();
}

bool CRsView::event(QEvent* event) {
    if (event->type() != RsMessageEvent::kType)
        return TableScrollView::event(event);
    auto* message = static_cast<RsMessageEvent*>(event);
    switch (message->Message()) {
    case WM_RS_RECALC:
    case WM_RS_REFRESH:
        RebuildTable();
        break;
    case WM_RS_CURROW:
        SelectEntryRow(static_cast<int>(message->WParam()));
        break;
    default:
        break;
    }
    return true;
}

} // namespace vr
