#include "gui/table_view/banded_scroll_bar.h"

#include <QPaintEngine>
#include <QPainter>
#include <QTransform>

#include <cmath>

namespace vr {

BandedScrollBar::BandedScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

void BandedScrollBar::paintEvent(QPaintEvent* event) {
    // The engine the paint goes to, and the part of the device it may touch
    // (in device pixels), as Qt set them up for this paint.
    QPaintEngine* engine = nullptr;
    {
        QPainter probe(this);
        engine = probe.paintEngine();
    }
    m_bands = 1;
    const QRegion device = engine ? engine->systemClip() : QRegion();
    const QRect box = device.boundingRect();
    const qreal ratio = devicePixelRatio();
    const int scale = static_cast<int>(std::lround(ratio));
    if (box.height() <= kBandRows || scale < 1 || ratio != scale) {
        QScrollBar::paintEvent(event);
        return;
    }
    // The engine scales the clip it is given by the ratio; a whole ratio
    // maps the region back exactly. Should it not, the bar paints in one.
    const QRegion base = QTransform::fromScale(1.0 / scale, 1.0 / scale).map(device);
    engine->setSystemClip(base);
    if (engine->systemClip() != device) {
        engine->setSystemClip(device);
        QScrollBar::paintEvent(event);
        return;
    }
    const QRect whole = base.boundingRect();
    const int band = kBandRows / scale;
    m_bands = 0;
    for (int top = whole.top(); top <= whole.bottom(); top += band, ++m_bands) {
        engine->setSystemClip(base & QRect(whole.left(), top, whole.width(), band));
        QScrollBar::paintEvent(event);
    }
    engine->setSystemClip(base);
}

} // namespace vr
