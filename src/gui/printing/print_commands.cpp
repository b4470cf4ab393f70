#include "gui/printing/print_commands.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace vr {

QPrinter& SharedPrinter() {
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

QSizeF PrintableMillimetres(const QPrinter& printer) {
    return printer.pageLayout().paintRect(QPageLayout::Millimeter).size();
}

bool PrintDocument(QPagedPaintDevice& printer, const PrintedDocument& document) {
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const double scaleX = static_cast<double>(printer.logicalDpiX()) / document.ScreenDpi();
    const double scaleY = static_cast<double>(printer.logicalDpiY()) / document.ScreenDpi();
    painter.scale(scaleX, scaleY);
    const int pages = document.PageCount();
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            printer.newPage();
        document.PaintPage(painter, page);
    }
    return painter.end();
}

void PrintWithDialog(QWidget* parent, const PrintedDocumentMaker& make) {
    QPrinter& printer = SharedPrinter();
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::unique_ptr<PrintedDocument> document = make(PrintableMillimetres(printer));
    PrintDocument(printer, *document);
}

void PreviewWithDialog(QWidget* parent, const PrintedDocumentMaker& make) {
    QPrinter& printer = SharedPrinter();
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&make](QPrinter* target) {
            const std::unique_ptr<PrintedDocument> document = make(PrintableMillimetres(*target));
            PrintDocument(*target, *document);
        });
    preview.exec();
}

void PrintSetupDialog(QWidget* parent) {
    QPageSetupDialog dialog(&SharedPrinter(), parent);
    dialog.exec();
}

} // namespace vr
