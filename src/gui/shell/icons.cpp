/*
 * Draws each IconKind with QPainter calls on a 16 x 16 grid, so one QIcon serves every size and
 * screen scale. MakeIcon wraps a DrawnIconEngine; Qt asks that engine for pixmaps, which it paints
 * through PaintIcon, with the grey look when the mode is Disabled. The engine keeps up to 16 drawn
 * pixmaps per icon, keyed by size, mode and scale, and hands back a kept one instead of painting
 * again. A clone starts with no kept pixmaps.
 */
#include "gui/shell/icons.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>
#include <map>

namespace vr {

namespace {

// Paints the icon in a 16 x 16 design square scaled to the rectangle.
void PaintIcon(QPainter& p, IconKind kind, const QRectF& rect, bool enabled) {
    // Saved so that the scale, pen and brush set here and in each case, the mirror for Redo among
    // them, are undone by restore, leaving the caller's painter as it was.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(rect.topLeft());
    // From here one design unit is rect.width() / 16 pixels: at 32 x 32 a point at 8 lands at 16.
    // Coordinates ending in .5 put a 1-unit line on the middle of a design pixel.
    p.scale(rect.width() / 16.0, rect.height() / 16.0);
    const QColor ink = enabled ? QColor(0x30, 0x30, 0x30) : QColor(0xA0, 0xA0, 0xA0);
    QPen pen(ink, 1.0);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
    // In the disabled look every tinted fill becomes the same light grey, while white fills stay
    // white.
    const auto tint = [enabled](QColor c) { return enabled ? c : QColor(0xE0, 0xE0, 0xE0); };
    switch (kind) {
    case IconKind::New: {
        QPainterPath page;
        page.moveTo(3.5, 1.5);
        page.lineTo(9.5, 1.5);
        page.lineTo(12.5, 4.5);
        page.lineTo(12.5, 14.5);
        page.lineTo(3.5, 14.5);
        page.closeSubpath();
        p.setBrush(Qt::white);
        p.drawPath(page);
        // The folded corner: the crease drawn over the page's cut corner.
        p.drawPolyline(QPolygonF({{9.5, 1.5}, {9.5, 4.5}, {12.5, 4.5}}));
        break;
    }
    case IconKind::Open: {
        p.setBrush(tint(QColor(0xF2, 0xC9, 0x4C)));
        p.drawPolygon(
            QPolygonF({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
        p.setBrush(tint(QColor(0xF8, 0xDD, 0x80)));
        // The open flap, drawn after the back so that it covers the folder's lower part.
        p.drawPolygon(QPolygonF({{1.5, 13.5}, {4, 7.5}, {15.5, 7.5}, {13.5, 13.5}}));
        break;
    }
    case IconKind::Save: {
        p.setBrush(tint(QColor(0x3A, 0x6E, 0xC4)));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4, 1.5, 8, 5));
        p.setBrush(tint(QColor(0xD0, 0xD0, 0xD0)));
        p.drawRect(QRectF(4, 9.5, 8, 5));
        break;
    }
    case IconKind::RouteSheet: {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setBrush(tint(QColor(0xCC, 0xFF, 0xCC)));
        p.drawRect(QRectF(1.5, 2.5, 13, 3));
        for (double y : {8.5, 11.0})
            p.drawLine(QPointF(1.5, y), QPointF(14.5, y));
        for (double x : {5.5, 10.5})
            p.drawLine(QPointF(x, 2.5), QPointF(x, 13.5));
        break;
    }
    // RollChart and App share the chart; App adds a blue clock face over its lower left corner.
    case IconKind::RollChart:
    case IconKind::App: {
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 0.5, 7, 15));
        // The coloured bands have no outline; the pen comes back for the short rules below.
        p.setPen(Qt::NoPen);
        p.setBrush(tint(QColor(0xFF, 0xCC, 0xCC)));
        p.drawRect(QRectF(5, 4, 6, 2.5));
        p.setBrush(tint(QColor(0xCC, 0xFF, 0xCC)));
        p.drawRect(QRectF(5, 10, 6, 2.5));
        p.setPen(pen);
        for (double y : {2.5, 8.5, 14.0})
            p.drawLine(QPointF(6, y), QPointF(10, y));
        if (kind == IconKind::App) {
            p.setBrush(tint(QColor(0x3A, 0x6E, 0xC4)));
            p.drawEllipse(QRectF(0.5, 9.5, 6, 6));
            p.drawLine(QPointF(3.5, 12.5), QPointF(3.5, 10.5));
            p.drawLine(QPointF(3.5, 12.5), QPointF(5, 12.5));
        }
        break;
    }
    case IconKind::Undo:
    case IconKind::Redo: {
        // A curved arrow turning back (undo) or on (redo).
        if (kind == IconKind::Redo) {
            // Redo is Undo mirrored: x becomes 16 - x, so the arrowhead drawn on the left ends up
            // on the right.
            p.translate(16, 0);
            p.scale(-1, 1);
        }
        QPen arc(ink, 2.0);
        arc.setCapStyle(Qt::RoundCap);
        p.setPen(arc);
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(4, 7);
        path.cubicTo(7, 3.5, 14, 4, 13.5, 10);
        path.lineTo(12.5, 13);
        p.drawPath(path);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        // The filled head at the arc's start, drawn without a pen so that its points stay sharp.
        p.drawPolygon(QPolygonF({{1, 4}, {7.5, 3}, {4.5, 10}}));
        break;
    }
    case IconKind::MoveUp:
    case IconKind::MoveDown: {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        const bool up = kind == IconKind::MoveUp;
        // Up: the triangle tips at y 2 with its base at 9 and the stem below it; down swaps tip,
        // base and stem.
        const double tip = up ? 2 : 14;
        const double base = up ? 9 : 7;
        p.drawPolygon(QPolygonF({{8, tip}, {14, base}, {2, base}}));
        p.drawRect(up ? QRectF(5.5, 9, 5, 5) : QRectF(5.5, 2, 5, 5));
        break;
    }
    }
    p.restore();
}

class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(IconKind kind) : m_kind(kind) {}

    // Every mode but Disabled, Active and Selected included, paints the enabled look; the state is
    // not used.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        PaintIcon(*painter, m_kind, rect, mode != QIcon::Disabled);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        // A plain pixmap request is a scale-1 one, so it shares the kept pixmaps.
        return scaledPixmap(size, mode, state, 1.0);
    }
    // Drawn once per size, look and scale: a button paints again whenever
    // its action changes, the Undo button after every stored row.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        // Scale enters the key in hundredths, so 1.25 and 1.2500001 share one entry.
        const Key key{size.width(), size.height(), static_cast<int>(mode),
                      static_cast<int>(std::lround(scale * 100))};
        if (const auto found = m_drawn.find(key); found != m_drawn.end())
            return found->second;
        // The pixmap holds size times scale device pixels but paints in logical size: a 16 x 16
        // icon at scale 2 is drawn on 32 x 32 pixels.
        QPixmap pixmap(size * scale);
        pixmap.setDevicePixelRatio(scale);
        // Filled transparent first, since only the shapes are painted over it.
        pixmap.fill(Qt::transparent);
        {
            // The painter ends with its scope, before the pixmap is kept or returned.
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        }
        // Past 16 entries new sizes are still drawn and returned, only not kept, so the map never
        // grows beyond 16.
        if (m_drawn.size() < kMostDrawn)
            m_drawn.emplace(key, pixmap);
        return pixmap;
    }
    QIconEngine* clone() const override { return new DrawnIconEngine(m_kind); }

private:
    using Key = std::array<int, 4>;
    static constexpr std::size_t kMostDrawn = 16;
    IconKind m_kind;
    // Kept pixmaps by width, height, mode and scale in hundredths.
    std::map<Key, QPixmap> m_drawn;
};

} // namespace

QIcon MakeIcon(IconKind kind) {
    // The QIcon takes ownership of the engine.
    return QIcon(new DrawnIconEngine(kind));
}

} // namespace vr
