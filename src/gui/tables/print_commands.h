#pragma once

#include "gui/tables/printed_document.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QPageLayout;
class QPageSize;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace vr {

// Makes the printed form of a window's table for a printable area in mm.
using PrintedDocumentMaker = std::function<std::unique_ptr<PrintedDocument>(QSizeF printableMm)>;

// The paper of the default printer, else the usual paper where the user
// lives (Letter in the US, A4 elsewhere).
QPageSize DefaultPaperSize();
// The one page set-up of every printout, in a window or from the command
// line: the paper upright with quarter-inch margins. So the batch PDF gives
// the pages that the preview shows.
// The one page set-up of every printout: upright, quarter-inch margins.
QPageLayout StandardPageLayout(const QPageSize& size);
void ApplyPageSetup(QPrinter& printer, const QPageSize& size);
// The program's one printer: Print Setup changes it, Print and Preview use it.
QPrinter& SharedPrinter();
// The printable area of the printer's page, in millimetres.
QSizeF PrintableMillimetres(const QPrinter& printer);
// Told before each page its number and the count of pages; false stops the
// printout there.
using PageProgress = std::function<bool(int page, int pages)>;
// What a printer does with a printout stopped by its progress: a real
// printer drops the job; a preview keeps the pages made so far.
enum class WhenStopped { DropJob, KeepPagesMade };
// Draws every page on the printer (or a PDF writer), screen pixels scaled to
// its resolution; false when it could not be started or finished, or was
// stopped.
bool PrintDocument(QPagedPaintDevice& printer, const PrintedDocument& document,
                   const PageProgress& progress = {},
                   WhenStopped whenStopped = WhenStopped::DropJob);
// The pages drawn into a PDF in memory, with the layout and resolution
// given, to be handed to the one writer of every file; nothing when it
// could not be made or was stopped.
std::optional<QByteArray> PdfPages(const PrintedDocument& document, const QPageLayout& layout,
                                   int resolution, const PageProgress& progress = {});
// Prints with a progress bar and Cancel when it takes longer than half a
// second; a PDF is made in memory and written whole or not at all. When the
// printer or PDF cannot be started or written, says so in a message. False
// then, and when the user cancelled (a printer's job dropped, no PDF
// written).
// route: the file of the route printed (empty when it has none), which a
// PDF is never written over.
bool PrintOrSay(QWidget* parent, QPrinter& printer, const PrintedDocument& document,
                const std::string& route = {});

// pdfName: the PDF proposed when the printer prints to a file.
void PrintWithDialog(QWidget* parent, const PrintedDocumentMaker& make, const std::string& route,
                     const QString& pdfName);
void PreviewWithDialog(QWidget* parent, const PrintedDocumentMaker& make);
void PrintSetupDialog(QWidget* parent);

} // namespace vr
