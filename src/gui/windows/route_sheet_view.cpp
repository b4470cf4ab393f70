#include "gui/windows/route_sheet_view.h"

#include "gui/app/app_context.h"
#include "output/route_output.h"
#include "route_sheet/route_sheet_export.h"
#include "route_sheet/route_sheet_table.h"
#include "table/export_text.h"

#include <algorithm>
#include <sstream>

namespace vr {

RouteSheetView::RouteSheetView(AppContext& app, QWidget* parent)
    : OutputView(app, CurrentLook::Highlight, true, parent) {
    setObjectName(QStringLiteral("routeSheetView"));
    Build();
}

void RouteSheetView::RebuildTable() {
    const int current = CurrentRow();
    SetTable(BuildRouteSheetTable(m_app.document.Doc()));
    // The same row number stays current when it still exists.
    if (current >= 1 && current < GetTable().RowCount())
        SetCurrentRow(current);
}

void RouteSheetView::SelectEntryRow(int entryIndex) {
    if (const std::optional<int> row = RouteSheetRowForEntry(GetTable(), entryIndex))
        SetCurrentRow(*row);
}

int RouteSheetView::DefaultTableWidth() const {
    const TableLayout widest(WidestRouteSheetTable(), ScreenDpi(), font().family(), Measure());
    return std::max(TableScrollView::DefaultTableWidth(), widest.TotalWidth());
}

std::string RouteSheetView::ExportText() const {
    const RouteDocument& document = m_app.document;
    return OutputText(OutputKind::RouteSheet, document.Doc(), document.LastRecalculation(),
                      document.Settings());
}

} // namespace vr
