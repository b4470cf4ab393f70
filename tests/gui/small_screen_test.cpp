/*
 * Checks window placements saved on a larger screen when they are restored on an 800 x 600 screen.
 * Each data row writes the three saved frames into the fixture's store, then starts and closes the
 * program twice with the same store. On every start, each of the three frames must lie wholly
 * inside the screen's available area and be no smaller than the least frame size.
 */
#include "gui_fixture.h"

#include "gui/main_window/main_window.h"
#include "gui/windows/top_level_window.h"
#include "settings/settings_table.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

using vr::test::GuiFixture;

namespace vr {

// Run on an 800 x 600 screen (the offscreen platform's configuration file
// small_screen.json), as on a small laptop after a large monitor.
class SmallScreenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void placementsSavedOnALargeScreenComeBackWholeOnThisOne_data();
    void placementsSavedOnALargeScreenComeBackWholeOnThisOne();
};

// Each row's frames only test anything relative to an 800 x 600 screen, so on any other screen
// every test here is skipped.
void SmallScreenTest::initTestCase() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    if (screen.size() != QSize(800, 600))
        QSKIP("Runs on an 800 x 600 screen only (QT_QPA_PLATFORM=offscreen:configfile=...)");
}

// Each placement is stored as the text "x,y,width,height".
void SmallScreenTest::placementsSavedOnALargeScreenComeBackWholeOnThisOne_data() {
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("routeSheet");
    QTest::addColumn<QString>("rollChart");
    // The default frames of a 1600 x 1200 screen.
    QTest::newRow("saved on a large screen") << "400,0,500,675"
                                             << "400,675,500,425"
                                             << "900,0,240,1100";
    // Partly off to either side, and one saved larger than this screen.
    QTest::newRow("hanging over the edges") << "-200,300,500,500"
                                            << "600,-30,400,300"
                                            << "700,100,900,900";
    // Frames too small to use: each window at its default instead.
    QTest::newRow("zero or too small") << "100000,100000,0,0"
                                       << "10,10,40,20"
                                       << "0,0,0,0";
}

void SmallScreenTest::placementsSavedOnALargeScreenComeBackWholeOnThisOne() {
    QFETCH(QString, main);
    QFETCH(QString, routeSheet);
    QFETCH(QString, rollChart);
    // True opens all three windows, so the route sheet and roll chart frames exist to be found and
    // checked.
    GuiFixture gui(true);
    gui.Store().Write(kMainPlacementSetting, SettingValue{main.toStdString()});
    gui.Store().Write(kRouteSheetPlacementSetting, SettingValue{routeSheet.toStdString()});
    gui.Store().Write(kRollChartPlacementSetting, SettingValue{rollChart.toStdString()});
    // The available area leaves out what the platform reserves, so frames are held to that and not
    // to the full 800 x 600.
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Every start, not only the first.
    for (int start = 1; start <= 2; ++start) {
        QVERIFY(gui.Start(QStringLiteral(VR_SAMPLES_DIR "/hollow_creek_enduro.rs")));
        GuiFixture::Settle();
        for (const int id : {kDataEntryFrame, kRouteSheetFrame, kRollChartFrame}) {
            TopLevelWindow* frame = FrameList::Instance().Find(id);
            QVERIFY(frame && frame->isVisible());
            // The frame geometry includes the title bar and borders, so the whole outer window
            // must fit.
            const QRect placed = frame->frameGeometry();
            const QString what = QStringLiteral("%1 at start %2: %3,%4 %5x%6")
                                     .arg(frame->objectName())
                                     .arg(start)
                                     .arg(placed.x())
                                     .arg(placed.y())
                                     .arg(placed.width())
                                     .arg(placed.height());
            QVERIFY2(available.contains(placed), qPrintable(what));
            // The too-small rows must come back at a usable size; for example, the 40 x 20 route
            // sheet must return at its default frame.
            QVERIFY2(placed.width() >= kLeastFrameWidth && placed.height() >= kLeastFrameHeight,
                     qPrintable(what));
        }
        QVERIFY(gui.Close());
    }
}

} // namespace vr

QTEST_MAIN(vr::SmallScreenTest)
#include "small_screen_test.moc"
