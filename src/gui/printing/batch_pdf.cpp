/*
 * Exports a route file to PDF from the command line. It checks the kind and page-size arguments,
 * reads the route file and recalculates it with the stored settings. It then draws the route sheet
 * or roll chart table into a temporary PDF in the target folder and renames that over the target.
 * Each problem goes to err as one line starting "vavorazer:". It returns 2 on bad arguments or a
 * failure to read or write, 1 when the PDF was written but read.badLine was set, and 0 otherwise.
 */
#include "gui/printing/batch_pdf.h"

#include "editing/recalculation.h"
#include "gui/printing/print_commands.h"
#include "gui/printing/roll_chart_print.h"
#include "gui/printing/route_sheet_print.h"
#include "gui/table_view/table_scroll_view.h"
#include "roll_chart/roll_chart_table.h"
#include "route/route_file.h"
#include "route/text_format.h"
#include "route_sheet/route_sheet_table.h"
#include "settings/rs_settings.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryFile>

#include <filesystem>
#include <ostream>

namespace vr {

namespace {

void OneLine(std::ostream& err, const std::string& message) {
    err << "vavorazer: " << ReplaceAll(message, "\n", ": ") << '\n';
}

} // namespace

int PrintPdf(const QString& kind, const QString& route, const QString& out, const QString& pageSize,
             const SettingsStore& store, std::ostream& err) {
    if (kind != QStringLiteral("route-sheet") && kind != QStringLiteral("roll-chart")) {
        err << "vavorazer: --print-pdf takes route-sheet or roll-chart, not '" << kind.toStdString()
            << "'\n";
        return 2;
    }
    // The paper Print would use, unless told.
    QPageSize size = DefaultPaperSize();
    // The comparison ignores case, so "a4" or "LETTER" are accepted. An empty value keeps the
    // default paper, and anything else is rejected with 2.
    if (pageSize.compare(QStringLiteral("Letter"), Qt::CaseInsensitive) == 0)
        size = QPageSize(QPageSize::Letter);
    else if (pageSize.compare(QStringLiteral("A4"), Qt::CaseInsensitive) == 0)
        size = QPageSize(QPageSize::A4);
    else if (!pageSize.isEmpty()) {
        err << "vavorazer: --page-size takes Letter or A4, not '" << pageSize.toStdString()
            << "'\n";
        return 2;
    }

    RouteFileRead read = ReadRouteFile(route.toStdString());
    if (!read.doc) {
        err << "vavorazer: cannot read '" << route.toStdString() << "': " << read.error << '\n';
        return 2;
    }
    // Diagnostics are reported but do not stop the export; only a missing document does.
    for (const std::string& message : read.diagnostics)
        OneLine(err, message);
    CRsDoc& doc = *read.doc;
    CRsSettings settings;
    settings.Load(store);
    Recalculate(doc, settings);

    // Drawn into a file beside the target, then renamed over it.
    const QFileInfo target(out);
    // QTemporaryFile replaces the XXXXXX with a unique suffix. Creating the file in the target's
    // own folder keeps the final rename within one file system.
    QTemporaryFile temporary(
        target.absoluteDir().filePath(QStringLiteral(".vavorazer-XXXXXX.pdf")));
    if (!target.absoluteDir().exists() || !temporary.open()) {
        err << "vavorazer: cannot write '" << out.toStdString() << "': "
            << (target.absoluteDir().exists() ? temporary.errorString().toStdString()
                                              : std::string("no such folder"))
            << '\n';
        return 2;
    }
    // Only the file's name is needed now; the printer writes to that name itself.
    temporary.close();

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(temporary.fileName());
    ApplyPageSetup(printer, size);
    printer.setDocName(QStringLiteral("Vavo Razer"));
    const QSizeF printable = PrintableMillimetres(printer);
    const QString family = QApplication::font().family();
    // Tables are laid out at screen resolution, and PrintDocument scales them to the printer's.
    const int dpi = TableScrollView::ScreenDpi();
    bool printed = false;
    if (kind == QStringLiteral("route-sheet")) {
        const Table table = BuildRouteSheetTable(doc);
        printed = PrintDocument(
            printer, RouteSheetPrint(table, PrintTitles(doc.m_title1, doc.m_title2, doc.m_title3),
                                     printable, dpi, family));
    } else {
        const Table table = BuildRollChartTable(doc, settings);
        printed = PrintDocument(printer, RollChartPrint(table, printable, dpi, family));
    }
    // A new PDF is readable by all, as files a user makes usually are; one
    // that is replaced keeps its permissions.
    const QFileDevice::Permissions permissions =
        target.exists() ? QFile::permissions(out)
                        : QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                              QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(temporary.fileName(), permissions);
    std::error_code code;
    if (printed)
        std::filesystem::rename(temporary.fileName().toStdString(), out.toStdString(), code);
    if (!printed || code) {
        err << "vavorazer: cannot write '" << out.toStdString()
            << "': " << (code ? code.message() : std::string("the PDF could not be made")) << '\n';
        return 2;
    }
    // After the rename the temporary name no longer exists, so auto-removal is turned off. On
    // every earlier return it stays on, and the temporary file is deleted.
    temporary.setAutoRemove(false);
    return read.badLine ? 1 : 0;
}

} // namespace vr
