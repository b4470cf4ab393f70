// The application's style loads the icon of the menu bar's and toolbar's
// overflow button only when it is drawn; drawn, it must look as the style's
// own. Run at scale factors 1, 2 and 1.5.
#include "gui/shell/deferred_icons_style.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <functional>

namespace vr {

namespace {

// The overflow button of a menu bar and of a toolbar, each with more items
// than its narrow window has room for, as painted under the style the
// application has now.
QList<QImage> OverflowButtons() {
    QMainWindow window;
    QToolBar* toolBar = window.addToolBar(QStringLiteral("Tools"));
    for (int i = 0; i < 12; ++i) {
        window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(i));
        toolBar->addAction(QStringLiteral("Tool %1").arg(i));
    }
    window.resize(160, 120);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    QList<QImage> shown;
    for (const char* name : {"qt_menubar_ext_button", "qt_toolbar_ext_button"}) {
        auto* button = window.findChild<QToolButton*>(QLatin1String(name));
        if (!button || !button->isVisible())
            return {};
        shown.append(button->grab().toImage());
    }
    return shown;
}

} // namespace

class DeferredIconsStyleTest : public QObject {
    Q_OBJECT

private slots:
    void theOverflowButtonsLookAsTheStylesOwn() {
        QApplication::setStyle(QStringLiteral("Fusion"));
        const QList<QImage> own = OverflowButtons();
        QCOMPARE(own.size(), 2);
        DeferredIconsStyle::Use();
        QVERIFY(qobject_cast<DeferredIconsStyle*>(QApplication::style()));
        QCOMPARE(DeferredIconsStyle::Underlying(QApplication::style())->name().toLower(),
                 QStringLiteral("fusion"));
        const QList<QImage> deferred = OverflowButtons();
        QCOMPARE(deferred.size(), 2);
        for (int i = 0; i < 2; ++i)
            QCOMPARE(deferred[i], own[i]);
        // Used again, it keeps the one style it made.
        const QStyle* made = QApplication::style();
        DeferredIconsStyle::Use();
        QCOMPARE(QApplication::style(), made);
    }
};

} // namespace vr

QTEST_MAIN(vr::DeferredIconsStyleTest)
#include "deferred_icons_style_test.moc"
