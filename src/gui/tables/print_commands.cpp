#include "gui/tables/print_commands.h"

#include "gui/shell/atomic_file.h"
#include "gui/shell/prompts.h"
#include "io/atomic_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProgressDialog>

namespace vr {

QPageSize DefaultPaperSize() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid())
        return printer.defaultPageSize();
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

QPageLayout StandardPageLayout(const QPageSize& size) {
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                       QPageLayout::Millimeter);
}

void ApplyPageSetup(QPrinter& printer, const QPageSize& size) {
    printer.setPageLayout(StandardPageLayout(size));
}

QPrinter& SharedPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    static const bool setUp = [] {
        ApplyPageSetup(printer, DefaultPaperSize());
        return true;
    }();
    static_cast<void>(setUp);
    return printer;
}

QSizeF PrintableMillimetres(const QPrinter& printer) {
    return printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

namespace {

// The progress of a printout, with Cancel, shown as soon as it looks to take
// longer than half a second (and after half a second at the latest): a long
// roll chart runs to hundreds of sheets.
class PrintProgress {
public:
    explicit PrintProgress(QWidget* parent) : m_dialog(parent) {
        m_dialog.setObjectName(QStringLiteral("printProgress"));
        m_dialog.setWindowTitle(QObject::tr("Printing"));
        m_dialog.setWindowModality(Qt::ApplicationModal);
        m_dialog.setAutoReset(false);
        m_dialog.setAutoClose(false);
        m_dialog.setMinimumDuration(kShowAfterMs);
        m_dialog.setMinimumWidth(m_dialog.fontMetrics().averageCharWidth() * 40);
        m_dialog.hide();
        m_clock.start();
    }

    bool operator()(int page, int pages) {
        m_dialog.setRange(0, pages);
        m_dialog.setLabelText(QObject::tr("Printing page %1 of %2\u2026").arg(page).arg(pages));
        if (!m_dialog.isVisible() && m_clock.elapsed() >= kShowAfterMs)
            m_dialog.show();
        // A modal progress dialog takes its events (a click on Cancel) here.
        m_dialog.setValue(page - 1);
        return !m_dialog.wasCanceled();
    }

    bool Cancelled() const { return m_dialog.wasCanceled(); }
    // Gone before a message about the printout shows, which must not sit
    // under a progress that no longer moves.
    void Close() { m_dialog.hide(); }

private:
    static constexpr int kShowAfterMs = 500;
    QProgressDialog m_dialog;
    QElapsedTimer m_clock;
};

} // namespace

bool PrintDocument(QPagedPaintDevice& printer, const PrintedDocument& document,
                   const PageProgress& progress, WhenStopped whenStopped) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scaleX = static_cast<double>(printer.logicalDpiX()) / document.ScreenDpi();
    const double scaleY = static_cast<double>(printer.logicalDpiY()) / document.ScreenDpi();
    painter.scale(scaleX, scaleY);
    const int pages = document.PageCount();
    for (int page = 1; page <= pages; ++page) {
        if (progress && !progress(page, pages)) {
            // A printer drops the job. A preview keeps the pages made so far:
            // its engine's abort frees them but leaves them listed for the
            // preview to draw.
            if (auto* real = dynamic_cast<QPrinter*>(&printer);
                real && whenStopped == WhenStopped::DropJob)
                real->abort();
            painter.end();
            return false;
        }
        if (page > 1 && !printer.newPage()) {
            painter.end();
            return false;
        }
        document.PaintPage(painter, page);
    }
    const bool ended = painter.end();
    const auto* real = dynamic_cast<const QPrinter*>(&printer);
    return ended && (!real || real->printerState() != QPrinter::Error);
}

std::optional<QByteArray> PdfPages(const PrintedDocument& document, const QPageLayout& layout,
                                   int resolution, const PageProgress& progress) {
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    QPdfWriter writer(&pdf);
    writer.setResolution(resolution);
    writer.setPageLayout(layout);
    writer.setTitle(QStringLiteral("Vavo Razer"));
    writer.setCreator(QCoreApplication::applicationName());
    if (!PrintDocument(writer, document, progress))
        return std::nullopt;
    return pdf.data();
}

namespace {

bool PrintsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

QString ShownFileName(const QPrinter& printer) {
    return QDir::toNativeSeparators(printer.outputFileName());
}

QString RouteRefusal(const QPrinter& printer) {
    return QObject::tr("The PDF cannot be saved as \u201C%1\u201D: that is the route sheet file "
                       "shown, which it would replace. Nothing was printed. Print again and "
                       "choose another name for the PDF.")
        .arg(ShownFileName(printer));
}

// A PDF aimed at the route's own file is refused before any page is made.
bool RefusedAsRoute(QWidget* parent, const QPrinter& printer, const std::string& route) {
    if (!PrintsToFile(printer) || !IsRouteFile(route, printer.outputFileName()))
        return false;
    Prompts::Warning(parent, RouteRefusal(printer));
    return true;
}

} // namespace

bool PrintOrSay(QWidget* parent, QPrinter& printer, const PrintedDocument& document,
                const std::string& route) {
    if (RefusedAsRoute(parent, printer, route))
        return false;
    PrintProgress progress(parent);
    const bool toFile = PrintsToFile(printer);
    QString text;
    if (toFile) {
        // Nothing is written when cancelled.
        const std::optional<QByteArray> pdf =
            PdfPages(document, printer.pageLayout(), printer.resolution(), std::ref(progress));
        if (!pdf && progress.Cancelled())
            return false;
        progress.Close();
        if (!pdf) {
            text = QObject::tr("The pages for \u201C%1\u201D could not be made. Nothing was "
                               "printed.")
                       .arg(ShownFileName(printer));
        } else {
            const QString reason = WriteOutputOf(
                route, printer.outputFileName(),
                std::string_view(pdf->constData(), static_cast<std::size_t>(pdf->size())));
            if (reason.isEmpty())
                return true;
            text =
                reason == QString::fromLatin1(kOutputIsTheRoute)
                    ? RouteRefusal(printer)
                    : QObject::tr("The PDF could not be written to \u201C%1\u201D. %2 Nothing was "
                                  "printed. Print again and choose another folder or name for the "
                                  "PDF.")
                          .arg(ShownFileName(printer), ReasonSentence(reason));
        }
    } else {
        if (PrintDocument(printer, document, std::ref(progress)))
            return true;
        if (progress.Cancelled())
            return false;
        progress.Close();
        const QString name = printer.printerName();
        text = name.isEmpty()
                   ? QObject::tr("The printer could not be started. Nothing was printed. Check "
                                 "the printer in Print Setup, then print again.")
                   : QObject::tr("The printer \u201C%1\u201D could not be started. Nothing was "
                                 "printed. Check that it is on and ready, then print again.")
                         .arg(name);
    }
    Prompts::Warning(parent, text);
    return false;
}

void PrintWithDialog(QWidget* parent, const PrintedDocumentMaker& make, const std::string& route,
                     const QString& pdfName) {
    QPrinter& printer = SharedPrinter();
    // A PDF is proposed under this output's own name, never under the last
    // PDF's, which may be the other window's.
    printer.setDocName(QFileInfo(pdfName).completeBaseName());
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(pdfName);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Told before the pages are made, not after.
    if (RefusedAsRoute(parent, printer, route))
        return;
    const std::unique_ptr<PrintedDocument> document = make(PrintableMillimetres(printer));
    PrintOrSay(parent, printer, *document, route);
}

void PreviewWithDialog(QWidget* parent, const PrintedDocumentMaker& make) {
    QPrinter& printer = SharedPrinter();
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview,
        [&make, &preview, parent](QPrinter* target) {
            const std::unique_ptr<PrintedDocument> document = make(PrintableMillimetres(*target));
            // While the pages are made again the preview still
            // holds the old ones, which the printer has already
            // freed: it must not paint until it has the new ones.
            preview.setUpdatesEnabled(false);
            // Cancelled, the preview shows the pages made so far.
            PrintProgress progress(parent);
            PrintDocument(*target, *document, std::ref(progress), WhenStopped::KeepPagesMade);
            preview.setUpdatesEnabled(true);
        });
    preview.exec();
}

void PrintSetupDialog(QWidget* parent) {
    QPageSetupDialog dialog(&SharedPrinter(), parent);
    dialog.exec();
}

} // namespace vr
