/*
 * Provides shared printing helpers: choosing the paper, applying a portrait layout with fixed
 * margins, painting a PrintedDocument page by page, and running the print, preview and page setup
 * dialogs. Those dialogs share one QPrinter, set up on first use, so the printer and paper chosen
 * in one carry over to the next. Each document is built after the dialog, from the printable size
 * then in effect.
 */
#include "gui/printing/print_commands.h"

#include "gui/shell/prompts.h"

#include <QDir>
#include <QLocale>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace vr {

QPageSize DefaultPaperSize() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    // The default printer's own paper wins. Without a printer, or with an invalid size, the locale
    // decides: US imperial gets Letter and everything else A4.
    if (!printer.isNull() && printer.defaultPageSize().isValid())
        return printer.defaultPageSize();
    return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
               ? QPageSize(QPageSize::Letter)
               : QPageSize(QPageSize::A4);
}

QPageLayout StandardPageLayout(const QPageSize& size) {
    // 6.35 mm is a quarter inch on each side. On A4 (210 by 297 mm) that leaves 197.3 by 284.3 mm
    // to paint.
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(6.35, 6.35, 6.35, 6.35),
                       QPageLayout::Millimeter);
}

void ApplyPageSetup(QPrinter& printer, const QPageSize& size) {
    printer.setPageLayout(StandardPageLayout(size));
}

QPrinter& SharedPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    // The lambda runs only on the first call, so later choices made in the dialogs are not
    // overwritten.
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

bool PrintDocument(QPagedPaintDevice& printer, const PrintedDocument& document) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Pages are laid out at the document's screen DPI. A 1200-dpi printer and a 96-dpi document
    // give a scale of 12.5.
    const double scaleX = static_cast<double>(printer.logicalDpiX()) / document.ScreenDpi();
    const double scaleY = static_cast<double>(printer.logicalDpiY()) / document.ScreenDpi();
    painter.scale(scaleX, scaleY);
    const int pages = document.PageCount();
    for (int page = 1; page <= pages; ++page) {
        // A new page is started only between pages; if that fails, painting ends and false is
        // returned.
        if (page > 1 && !printer.newPage()) {
            painter.end();
            return false;
        }
        document.PaintPage(painter, page);
    }
    const bool ended = painter.end();
    const auto* real = dynamic_cast<const QPrinter*>(&printer);
    // Only a real QPrinter has a state to check; any other paged device counts as printed once
    // painting has ended.
    return ended && (!real || real->printerState() != QPrinter::Error);
}

bool PrintOrSay(QWidget* parent, QPrinter& printer, const PrintedDocument& document) {
    if (PrintDocument(printer, document))
        return true;
    const QString target = printer.outputFormat() == QPrinter::PdfFormat
                               ? QDir::toNativeSeparators(printer.outputFileName())
                               : printer.printerName();
    Prompts::Warning(parent,
                     QObject::tr("Cannot print to '%1'.\nNothing was printed.").arg(target));
    return false;
}

void PrintWithDialog(QWidget* parent, const PrintedDocumentMaker& make) {
    QPrinter& printer = SharedPrinter();
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::unique_ptr<PrintedDocument> document = make(PrintableMillimetres(printer));
    PrintOrSay(parent, printer, *document);
}

void PreviewWithDialog(QWidget* parent, const PrintedDocumentMaker& make) {
    QPrinter& printer = SharedPrinter();
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&make](QPrinter* target) {
            const std::unique_ptr<PrintedDocument> document = make(PrintableMillimetres(*target));
            // The preview redraws on each request and ignores the result; failures are reported
            // only by PrintOrSay.
            PrintDocument(*target, *document);
        });
    preview.exec();
}

void PrintSetupDialog(QWidget* parent) {
    QPageSetupDialog dialog(&SharedPrinter(), parent);
    dialog.exec();
}

} // namespace vr
