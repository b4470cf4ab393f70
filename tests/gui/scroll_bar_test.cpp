#include "gui/tables/banded_scroll_bar.h"

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QPaintDevice>
#include <QScreen>
#include <QTest>

#include <array>
#include <cmath>
#include <functional>

namespace vr {

namespace {

// What the window shows: its backing store, in device pixels.
QImage Shown(QWidget& window) {
    QPaintDevice* device = window.backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    return static_cast<QImage*>(device)->convertToFormat(QImage::Format_RGB32);
}

// A widget's part of an image of its window.
QImage PartOf(const QImage& image, const QWidget& widget, qreal ratio) {
    const QRect area = widget.geometry();
    return image.copy(
        QRect((QPointF(area.topLeft()) * ratio).toPoint(), (QSizeF(area.size()) * ratio).toSize()));
}

} // namespace

// The banded bar must look exactly as Qt's own bar in every state, on
// screen and when grabbed; it is run at scale factors 1, 2 and 1.5.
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
    window.resize(100, height + 20);
    QScrollBar plain(Qt::Vertical, &window);
    BandedScrollBar banded(&window);
    int left = 5;
    for (QScrollBar* bar : {&plain, static_cast<QScrollBar*>(&banded)}) {
        bar->setGeometry(left, 10, 16, height);
        bar->setRange(0, 13000);
        bar->setPageStep(680);
        left += 40;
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

    // As on screen, and as grabbed.
    for (const QImage& image :
         {Shown(window), window.grab().toImage().convertToFormat(QImage::Format_RGB32)}) {
        QVERIFY(!image.isNull());
        QVERIFY(PartOf(image, plain, ratio) == PartOf(image, banded, ratio));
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
    window.resize(100, 706);
    QScrollBar plain(Qt::Vertical, &window);
    BandedScrollBar banded(&window);
    const std::array<QScrollBar*, 2> bars{&plain, &banded};
    int left = 5;
    for (QScrollBar* bar : bars) {
        bar->setGeometry(left, 10, 16, 686);
        bar->setRange(0, 13000);
        bar->setPageStep(680);
        left += 40;
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = window.devicePixelRatio();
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
            bar->setPageStep(680);
            bar->setValue(388);
        },
        // Moves of a few pixels, as a stored row makes.
        [](QScrollBar* bar) { bar->setValue(500); },
        [](QScrollBar* bar) { bar->setValue(620); },
        [](QScrollBar* bar) { bar->setValue(560); },
        [](QScrollBar* bar) { bar->setRange(0, 12900); },
    };
    int step = 0;
    for (const auto& change : steps) {
        ++step;
        for (QScrollBar* bar : bars)
            change(bar);
        QCoreApplication::processEvents();
        const QImage shown = Shown(window);
        QVERIFY(!shown.isNull());
        QVERIFY2(PartOf(shown, plain, ratio) == PartOf(shown, banded, ratio),
                 qPrintable(QStringLiteral("step %1").arg(step)));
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
