#include "gui/tables/banded_scroll_bar.h"

#include "gui/shell/deferred_icons_style.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTransform>

#include <cmath>

namespace vr {

BandedScrollBar::BandedScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {}

QRect BandedScrollBar::Part(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this);
}

bool BandedScrollBar::GrooveIsUniform() const {
    return DeferredIconsStyle::Underlying(style())->name().compare(QStringLiteral("fusion"),
                                                                   Qt::CaseInsensitive) == 0;
}

void BandedScrollBar::sliderChange(SliderChange change) {
    if (!GrooveIsUniform() || !m_paintedHandle.isValid()) {
        QScrollBar::sliderChange(change);
        return;
    }
    // What QAbstractSlider does (paint again), only where something changes;
    // two pixels more around each part for its edges, which the style draws
    // up to a pixel and a half outside (at a device pixel ratio of 2).
    QRegion changed;
    for (const QRect& part : {m_paintedHandle, Part(QStyle::SC_ScrollBarSlider),
                              Part(QStyle::SC_ScrollBarSubLine), Part(QStyle::SC_ScrollBarAddLine)})
        changed += part.adjusted(-2, -2, 2, 2);
    update(changed & rect());
}

void BandedScrollBar::paintEvent(QPaintEvent* event) {
    m_paintedHandle = Part(QStyle::SC_ScrollBarSlider);
    m_paintedLast = event->region();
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
    for (int top = whole.top(); top <= whole.bottom(); top += band) {
        // An empty clip would mean no clip at all: such a band is skipped.
        const QRegion part = base & QRect(whole.left(), top, whole.width(), band);
        if (part.isEmpty())
            continue;
        engine->setSystemClip(part);
        QScrollBar::paintEvent(event);
        ++m_bands;
    }
    engine->setSystemClip(base);
}

} // namespace vr
