/*
 * Runs the command-line PDF print without a window. It checks the kind and paper arguments, then
 * reads the route through ReadRouteForOutput and recalculates it with the stored settings. It
 * draws the chosen printout into an in-memory PDF with the same page layout that Print and Preview
 * use, and hands the bytes to WriteFileAtomically. Each refusal or failure writes one message,
 * prefixed with the program name, to err and returns 2. Diagnostics from reading are passed on but
 * do not stop the run.
 */
#include "gui/tables/batch_pdf.h"

#include "editing/recalculation.h"
#include "gui/shell/atomic_file.h"
#include "gui/tables/print_commands.h"
#include "gui/tables/roll_chart_print.h"
#include "gui/tables/route_sheet_print.h"
#include "gui/tables/table_scroll_view.h"
#include "io/atomic_file.h"
#include "output/route_output.h"
#include "route/route_file.h"
#include "route/text_format.h"
#include "route_sheet/route_sheet_table.h"
#include "settings/program_settings.h"

#include <QApplication>
#include <QPageLayout>
#include <QPageSize>

#include <optional>
#include <ostream>
#include <string_view>

namespace vr {

namespace {

// Flattens a multi-line message onto one output line, each line break becoming ": ".
void OneLine(std::ostream& err, const std::string& message) {
    err << "vavorazer: " << ReplaceAll(message, "\n", ": ") << '\n';
}

} // namespace

int PrintPdf(const QString& kind, const QString& route, const QString& out, const QString& pageSize,
             const SettingsStore& store, std::ostream& err) {
    // Any kind but these two exact strings is a usage error; unlike the page size below, the match
    // is case-sensitive.
    if (kind != QStringLiteral("route-sheet") && kind != QStringLiteral("roll-chart")) {
        err << "vavorazer: --print-pdf takes route-sheet or roll-chart, not '" << kind.toStdString()
            << "'\n";
        return 2;
    }
    // The paper Print would use, unless told.
    QPageSize size = DefaultPaperSize();
    // Paper names match in any case, so "letter" and "a4" work; an empty string keeps the default
    // paper, and anything else is refused.
    if (pageSize.compare(QStringLiteral("Letter"), Qt::CaseInsensitive) == 0)
        size = QPageSize(QPageSize::Letter);
    else if (pageSize.compare(QStringLiteral("A4"), Qt::CaseInsensitive) == 0)
        size = QPageSize(QPageSize::A4);
    else if (!pageSize.isEmpty()) {
        err << "vavorazer: --page-size takes Letter or A4, not '" << pageSize.toStdString()
            << "'\n";
        return 2;
    }

    const std::filesystem::path outPath = FileSystemPath(out);
    const OutputKind outputKind =
        kind == QStringLiteral("route-sheet") ? OutputKind::RouteSheet : OutputKind::RollChart;
    // The output path goes in too, so the read can refuse an output that names the route file
    // itself, which the write would replace.
    RouteForOutput loaded = ReadRouteForOutput(FileSystemPath(route), outPath, outputKind);
    if (loaded.refusal == RouteForOutput::Refusal::OutputIsTheRoute) {
        err << "vavorazer: '" << out.toStdString()
            << "' is the route sheet being read; nothing was written\n";
        return 2;
    }
    if (loaded.refusal == RouteForOutput::Refusal::CannotRead) {
        err << "vavorazer: cannot read '" << route.toStdString() << "': " << loaded.error << '\n';
        return 2;
    }
    const RouteFileRead& read = loaded.read;
    // Reading problems are reported but do not stop the printout; they only change the exit status
    // at the end.
    for (const std::string& message : read.diagnostics)
        OneLine(err, message);
    Route& doc = *loaded.read.doc;
    ProgramSettings settings;
    settings.Load(store);
    // The printed tables come from calculated values, so the route is recalculated with the stored
    // settings before any table is built.
    Recalculate(doc, settings);

    // Drawn in memory, then handed to the one writer of every file: whole
    // or not at all, links followed, a device written directly.
    const QPageLayout layout = StandardPageLayout(size); // what Print and Preview use
    // The paper less the 6.35 mm margins on each side: A4's 210 mm width gives 197.3 mm.
    const QSizeF printable = layout.paintRect(QPageLayout::Millimeter).size();
    const QString family = QApplication::font().family();
    const int dpi = TableScrollView::ScreenDpi();
    // The PDF resolution does not depend on the screen: PrintDocument scales the screen-pixel
    // drawing by the writer's dpi over the screen dpi, for example 1200 / 96 = 12.5.
    constexpr int kPdfDpi = 1200;
    std::optional<QByteArray> pdf;
    if (outputKind == OutputKind::RouteSheet) {
        const Table table = BuildRouteSheetTable(doc);
        pdf = PdfPages(RouteSheetPrint(table, PrintTitles(doc.title1, doc.title2, doc.title3),
                                       printable, dpi, family),
                       layout, kPdfDpi);
    } else {
        pdf = PdfPages(RollChartPrint(doc, settings, printable, dpi, family), layout, kPdfDpi);
    }
    // An empty reason means the file was written; a PDF that could not be made gets its own
    // reason, so both failures share one message and status 2.
    const std::string reason =
        pdf ? WriteFileAtomically(outPath, std::string_view(pdf->constData(),
                                                            static_cast<std::size_t>(pdf->size())))
            : std::string("the PDF could not be made");
    if (!reason.empty()) {
        err << "vavorazer: cannot write '" << out.toStdString() << "': " << reason << '\n';
        return 2;
    }
    // The file is written either way; 1 tells a caller that the route it came from had a bad line.
    return read.badLine ? 1 : 0;
}

} // namespace vr
