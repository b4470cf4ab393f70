#include "gui/shell/deferred_icons_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace vr {

namespace {

// An icon of the style, asked of it when first drawn or measured.
class DeferredIconEngine : public QIconEngine {
public:
    DeferredIconEngine(QStyle* style, QStyle::StandardPixmap which)
        : m_style(style), m_which(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Real().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        // Before Qt 6.8 the icon asks for the size in device pixels.
        const QSize asked = (QSizeF(size) / scale).toSize();
#else
        const QSize asked = size;
#endif
        return Real().pixmap(asked, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Real().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Real().availableSizes(mode, state);
    }
    QIconEngine* clone() const override {
        return new DeferredIconEngine(*this);
    }
    QString key() const override {
        return QStringLiteral("DeferredIconEngine");
    }

private:
    const QIcon& Real() {
        if (!m_loaded) {
            m_loaded = true;
            if (m_style)
                m_real = m_style->standardIcon(m_which);
        }
        return m_real;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_which;
    bool m_loaded = false;
    QIcon m_real;
};

} // namespace

QIcon DeferredIconsStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                       const QWidget* widget) const {
    if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton)
        return QIcon(new DeferredIconEngine(baseStyle(), which));
    return QProxyStyle::standardIcon(which, option, widget);
}

void DeferredIconsStyle::Use() {
    if (!qobject_cast<DeferredIconsStyle*>(QApplication::style()))
        QApplication::setStyle(new DeferredIconsStyle(QApplication::style()));
}

const QStyle* DeferredIconsStyle::Underlying(const QStyle* style) {
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
        return proxy->baseStyle();
    return style;
}

} // namespace vr
