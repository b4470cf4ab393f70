#pragma once

#include <QProxyStyle>

namespace vr {

// The application's style with one change: the icon of the button a menu bar
// or toolbar shows when its items do not fit is loaded when it is first
// drawn. Qt loads it for every menu bar and toolbar as it is made (several
// images read and decoded each time), and it is seldom shown.
class DeferredIconsStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes the style over, as QProxyStyle does.
    explicit DeferredIconsStyle(QStyle* base) : QProxyStyle(base) {}

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override;

    // Makes the application's style one of these, unless it is already.
    static void Use();
    // The style a widget draws with, under this one if it is one.
    static const QStyle* Underlying(const QStyle* style);
};

} // namespace vr
