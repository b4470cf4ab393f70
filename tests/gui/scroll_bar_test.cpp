#include "gui/table_view/banded_scroll_bar.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>

namespace vr {

// The banded bar must look exactly as Qt's own bar in every state, whichever
// way the window is painted; it is run at scale factors 1, 2 and 1.5.
class ScrollBarTest : public QObject {
    Q_OBJECT

private slots:
    void paintsAsQtsOwnBar_data();
    void paintsAsQtsOwnBar();
    void followsChangesAsQtsOwnBar();
};

void ScrollBarTest::paintsAsQtsOwnBar_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("pressed");
    QTest::newRow("short, top") << 60 << 0 << false;
    QTest::newRow("just below a band") << 44 << 500 << false;
    QTest::newRow("tall, top") << 686 << 0 << false;
    QTest::newRow("tall, middle") << 686 << 6000 << false;
    QTest::newRow("tall, bottom, pressed") << 686 << 13000 << true;
    QTest::newRow("taller than the screen") << 1300 << 2000 << true;
}

void ScrollBarTest::paintsAsQtsOwnBar() {
    QFETCH(int, height);
    QFETCH(int, value);
    QFETCH(bool, pressed);
    QWidget window;
    window.resize(80, height + 20);
    QScrollBar plain(Qt::Vertical, &window);
    BandedScrollBar banded(&window);
    int left = 5;
    for (QScrollBar* bar : {&plain, static_cast<QScrollBar*>(&banded)}) {
        bar->setGeometry(left, 10, 16, height);
        bar->setRange(0, 13000);
        bar->setPageStep(680);
        left += 30;
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QScrollBar* bar : {&plain, static_cast<QScrollBar*>(&banded)}) {
        bar->setValue(value);
        if (pressed) {
            // On the handle: the value sits where the handle is drawn.
            const int y = 10 + 16 + (height - 32) * value / 13680 + 4;
            QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(8, std::min(y, height - 20)));
        }
        bar->repaint();
    }

    const qreal ratio = banded.devicePixelRatio();
    const int scale = static_cast<int>(std::lround(ratio));
    const int devicePixels = static_cast<int>(std::ceil(height * ratio));
    const int expected = ratio == scale && devicePixels > BandedScrollBar::kBandRows
                             ? (height + BandedScrollBar::kBandRows / scale - 1) /
                                   (BandedScrollBar::kBandRows / scale)
                             : 1;
    QCOMPARE(banded.BandsPaintedLast(), expected);

    // As grabbed, and as on screen (the window's backing store). The
    // offscreen platform's screen grab ignores a scale factor, so that one
    // is compared where it has the window's size in device pixels.
    QList<QImage> images{window.grab().toImage()};
    const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
    if (screen.size() == window.size() * ratio)
        images.append(screen);
    for (const QImage& image : images) {
        const auto part = [&](const QScrollBar& bar) {
            const QRect area = bar.geometry();
            return image.convertToFormat(QImage::Format_RGB32)
                .copy(QRect(area.topLeft() * ratio, area.size() * ratio));
        };
        QVERIFY(!image.isNull());
        QVERIFY(part(plain) == part(banded));
    }
    if (pressed) {
        QTest::mouseRelease(&plain, Qt::LeftButton);
        QTest::mouseRelease(&banded, Qt::LeftButton);
    }
}

// A new value, range or step paints again only part of the bar; what the
// window shows must still be what Qt's own bar shows after the same changes.
void ScrollBarTest::followsChangesAsQtsOwnBar() {
    QWidget window;
    window.resize(80, 706);
    QScrollBar plain(Qt::Vertical, &window);
    BandedScrollBar banded(&window);
    const std::array<QScrollBar*, 2> bars{&plain, &banded};
    int left = 5;
    for (QScrollBar* bar : bars) {
        bar->setGeometry(left, 10, 16, 686);
        bar->setRange(0, 13000);
        bar->setPageStep(680);
        left += 30;
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The offscreen platform grabs the window's backing store (what the
    // window shows) only at a scale factor of 1.
    if (window.devicePixelRatio() != 1)
        QSKIP("the screen grab of the offscreen platform ignores a scale factor");

    const std::function<void(QScrollBar*)> steps[] = {
        [](QScrollBar* bar) { bar->setValue(6000); },
        [](QScrollBar* bar) { bar->setValue(13000); },
        [](QScrollBar* bar) { bar->setRange(0, 3000); },  // a longer handle, at the end
        [](QScrollBar* bar) { bar->setRange(0, 30000); }, // a shorter one
        [](QScrollBar* bar) { bar->setPageStep(20000); },
        [](QScrollBar* bar) { bar->setValue(0); },
        [](QScrollBar* bar) { bar->setRange(0, 0); }, // nothing to scroll
        [](QScrollBar* bar) {
            bar->setRange(0, 13000);
            bar->setValue(388);
        },
    };
    int step = 0;
    for (const auto& change : steps) {
        ++step;
        for (QScrollBar* bar : bars)
            change(bar);
        QCoreApplication::processEvents();
        const QImage screen = window.screen()->grabWindow(window.winId()).toImage();
        const auto part = [&](const QScrollBar& bar) {
            return screen.convertToFormat(QImage::Format_RGB32).copy(bar.geometry());
        };
        QVERIFY2(part(plain) == part(banded), qPrintable(QStringLiteral("step %1").arg(step)));
        // Only where the handle was and is, and the arrows; with nothing to
        // scroll the handle fills the groove (steps 7 and 8).
        long painted = 0;
        for (const QRect& rect : banded.PaintedLast())
            painted += static_cast<long>(rect.width()) * rect.height();
        QVERIFY2(step == 7 || step == 8 || painted < 16 * 686 / 2,
                 qPrintable(QStringLiteral("step %1 painted %2 pixels").arg(step).arg(painted)));
    }
}

} // namespace vr

QTEST_MAIN(vr::ScrollBarTest)
#include "scroll_bar_test.moc"
