#pragma once

#include <QScrollBar>

namespace vr {

// A vertical scroll bar that paints itself in bands less than 96 pixel rows
// tall. Qt's raster engine hands any fill of 96 rows or more to its thread
// pool and waits for it; for a bar that paints again after every change the
// hand-off costs more than the fill (see window_cycle_bench). It paints as
// QScrollBar does, hover and press included, only clipped band by band; at
// a fractional device pixel ratio, where bands would not meet exactly, it
// paints in one piece.
class BandedScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit BandedScrollBar(QWidget* parent = nullptr);

    // Device pixel rows a band may have: below Qt's threshold.
    static constexpr int kBandRows = 88;
    // In how many bands the last paint went.
    int BandsPaintedLast() const { return m_bands; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_bands = 0;
};

} // namespace vr
