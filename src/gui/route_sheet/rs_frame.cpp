#include "gui/route_sheet/rs_frame.h"
#include "gui/shell/path_name.h"

#include "gui/app/app_context.h"
#include "gui/printing/route_sheet_print.h"
#include "gui/route_sheet/rs_view.h"
#include "gui/shell/table_export.h"
#include "route_sheet/route_sheet_table.h"
#include "settings/settings_table.h"
#include "table/export_text.h"

namespace vr {

namespace {

COutputFrame::Setup RouteSheetSetup() {
    COutputFrame::Setup setup;
    setup.id = kRouteSheetFrame;
    setup.placementName = kRouteSheetPlacementSetting;
    setup.designDefault = kRouteSheetDefaultRect;
    setup.exportText = QObject::tr("&Export Route Sheet");
    setup.otherWindowText = QObject::tr("Vavo &Razer");
    setup.otherWindowKey = QKeySequence(Qt::ALT | Qt::Key_C);
    setup.otherWindowId = kRollChartFrame;
    setup.maximizeBox = false;
    return setup;
}

} // namespace

CRsFrame::CRsFrame(AppContext& app, DocumentCommands& commands, QWidget* owner)
    : COutputFrame(app, commands, RouteSheetSetup(), owner), m_rsView(new CRsView(app, this)) {
    setObjectName(QStringLiteral("routeSheetFrame"));
    SetView(m_rsView);
    Place();
    Retitle();
}

void CRsFrame::Retitle() {
    setWindowTitle(ShownPath(PathText(m_app.document.Session().GetDisplayTitle())) +
                   QStringLiteral(" - Route Sheet"));
}

void CRsFrame::Export() {
    ExportText(this, m_app.document.Session(),
               {tr("Export Route Sheet Text"), kRouteSheetExportSuffix, m_rsView->ExportText()});
}

std::unique_ptr<PrintedDocument> CRsFrame::MakePrint(QSizeF printableMm) const {
    const CRsDoc& doc = m_app.document.Doc();
    return std::make_unique<RouteSheetPrint>(
        m_rsView->GetTable(), PrintTitles(doc.m_title1, doc.m_title2, doc.m_title3), printableMm,
        TableScrollView::ScreenDpi(), font().family());
}

} // namespace vr
