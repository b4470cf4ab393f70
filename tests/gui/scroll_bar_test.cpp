#include "gui/table_view/banded_scroll_bar.h"

#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include <cmath>

namespace vr {

// The banded bar must look exactly as Qt's own bar in every state, whichever
// way the window is painted; it is run at scale factors 1, 2 and 1.5.
class ScrollBarTest : public QObject {
    Q_OBJECT

private slots:
    void paintsAsQtsOwnBar_data();
    void paintsAsQtsOwnBar();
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

} // namespace vr

QTEST_MAIN(vr::ScrollBarTest)
#include "scroll_bar_test.moc"
