#pragma once

#include <QSizeF>

class QPainter;

namespace vr {

// Something printed page by page: sized for the printable area of the paper
// (in millimetres), drawn in screen pixels that the painter scales.
class PrintedDocument {
public:
    virtual ~PrintedDocument() = default;
    virtual int PageCount() const = 0;
    // Draws page (from 1) with the painter's origin at the printable area's
    // top left, in screen pixels.
    virtual void PaintPage(QPainter& painter, int page) const = 0;
    virtual int ScreenDpi() const = 0;
};

} // namespace vr
