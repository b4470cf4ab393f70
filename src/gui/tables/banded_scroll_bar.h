#pragma once

#include <QRect>
#include <QRegion>
#include <QScrollBar>
#include <QStyle>

namespace vr {

// A vertical scroll bar for a view that changes often.
// - It paints itself in bands less than 96 pixel rows tall. Qt's raster
//   engine hands any fill of 96 rows or more to its thread pool and waits
//   for it; for a bar that paints again after every change the hand-off
//   costs more than the fill (see window_cycle_bench). It paints as
//   QScrollBar does, hover and press included, only clipped band by band;
//   at a fractional device pixel ratio, where bands would not meet exactly,
//   it paints in one piece.
// - Under the Fusion style, whose groove looks the same all along, a new
//   value, range or step paints again only where the handle was and is and
//   the two arrows, not the whole groove.
class BandedScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit BandedScrollBar(QWidget* parent = nullptr);

    // Device pixel rows a band may have: below Qt's threshold.
    static constexpr int kBandRows = 88;
    // In how many bands the last paint went, and what it painted.
    int BandsPaintedLast() const { return m_bands; }
    const QRegion& PaintedLast() const { return m_paintedLast; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void sliderChange(SliderChange change) override;

private:
    QRect Part(QStyle::SubControl part) const;
    bool GrooveIsUniform() const;

    int m_bands = 0;
    QRegion m_paintedLast;
    QRect m_paintedHandle;
};

} // namespace vr
