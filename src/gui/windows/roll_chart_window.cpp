#include "gui/windows/roll_chart_window.h"

#include "gui/app/app_context.h"
#include "gui/shell/table_export.h"
#include "gui/tables/roll_chart_print.h"
#include "gui/windows/roll_chart_view.h"
#include "layout/strip_layout.h"
#include "roll_chart/roll_chart_table.h"
#include "settings/settings_table.h"
#include "table/export_text.h"

namespace vr {

namespace {

OutputWindow::Setup RollChartSetup() {
    OutputWindow::Setup setup;
    setup.id = kRollChartFrame;
    setup.placementName = kRollChartPlacementSetting;
    setup.designDefault = kRollChartDefaultRect;
    setup.exportText = QObject::tr("&Export Vavo Razer");
    setup.otherWindowText = QObject::tr("&Route Sheet");
    setup.otherWindowKey = QKeySequence(Qt::ALT | Qt::Key_S);
    setup.otherWindowId = kRouteSheetFrame;
    return setup;
}

} // namespace

RollChartWindow::RollChartWindow(AppContext& app, DocumentCommands& commands, QWidget* owner)
    : OutputWindow(app, commands, RollChartSetup(), owner), m_rcView(new RollChartView(app, this)) {
    setObjectName(QStringLiteral("rollChartFrame"));
    SetView(m_rcView);
    Place();
    Retitle();
}

void RollChartWindow::Retitle() {
    setWindowTitle(QStringLiteral("Vavo Razer"));
}

void RollChartWindow::Export() {
    ExportText(this, m_app.document.Session(),
               {tr("Export Vavo Razer Text"), kRollChartExportSuffix, m_rcView->ExportText()});
}

std::unique_ptr<PrintedDocument> RollChartWindow::MakePrint(QSizeF printableMm) const {
    return std::make_unique<RollChartPrint>(m_app.document.Doc(), m_app.document.Settings(),
                                            printableMm, TableScrollView::ScreenDpi(),
                                            font().family());
}

} // namespace vr
