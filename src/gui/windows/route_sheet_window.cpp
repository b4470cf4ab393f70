#include "gui/windows/route_sheet_window.h"
#include "gui/shell/path_name.h"

#include "gui/app/app_context.h"
#include "gui/shell/table_export.h"
#include "gui/tables/route_sheet_print.h"
#include "gui/windows/route_sheet_view.h"
#include "route_sheet/route_sheet_table.h"
#include "settings/settings_table.h"
#include "table/export_text.h"

namespace vr {

namespace {

OutputWindow::Setup RouteSheetSetup() {
    OutputWindow::Setup setup;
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

RouteSheetWindow::RouteSheetWindow(AppContext& app, DocumentCommands& commands, QWidget* owner)
    : OutputWindow(app, commands, RouteSheetSetup(), owner),
      m_rsView(new RouteSheetView(app, this)) {
    setObjectName(QStringLiteral("routeSheetFrame"));
    SetView(m_rsView);
    Place();
    Retitle();
}

void RouteSheetWindow::Retitle() {
    // The caption names the route: it shows the platform's modified mark.
    setWindowTitle(ShownPath(PathText(m_app.document.Session().GetDisplayTitle())) +
                   QStringLiteral("[*] - Route Sheet"));
    setWindowModified(m_app.document.Session().IsModified());
}

void RouteSheetWindow::Export() {
    ExportText(this, m_app.document.Session(),
               {tr("Export Route Sheet Text"), kRouteSheetExportSuffix, m_rsView->ExportText()});
}

std::unique_ptr<PrintedDocument> RouteSheetWindow::MakePrint(QSizeF printableMm) const {
    const Route& doc = m_app.document.Doc();
    return std::make_unique<RouteSheetPrint>(
        m_rsView->GetTable(), PrintTitles(doc.title1, doc.title2, doc.title3), printableMm,
        TableScrollView::ScreenDpi(), font().family());
}

} // namespace vr
