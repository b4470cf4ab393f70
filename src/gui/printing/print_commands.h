#pragma once

#include "gui/printing/printed_document.h"

#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace vr {

// Makes the printed form of a window's table for a printable area in mm.
using PrintedDocumentMaker = std::function<std::unique_ptr<PrintedDocument>(QSizeF printableMm)>;

// The program's one printer: Print Setup changes it, Print and Preview use it.
QPrinter& SharedPrinter();
// The printable area of the printer's page, in millimetres.
QSizeF PrintableMillimetres(const QPrinter& printer);
// Draws every page on the printer (or a PDF writer), screen pixels scaled to
// its resolution; false when it could not be started or finished.
bool PrintDocument(QPagedPaintDevice& printer, const PrintedDocument& document);

void PrintWithDialog(QWidget* parent, const PrintedDocumentMaker& make);
void PreviewWithDialog(QWidget* parent, const PrintedDocumentMaker& make);
void PrintSetupDialog(QWidget* parent);

} // namespace vr
