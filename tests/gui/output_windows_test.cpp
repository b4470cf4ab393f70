#include "gui_fixture.h"

#include "editing/entry_grid.h"
#include "gui/entry/data_entry_form.h"
#include "gui/entry/entry_grid_model.h"
#include "gui/entry/entry_grid_view.h"
#include "gui/main_window/main_window.h"
#include "gui/shell/prompts.h"
#include "gui/tables/print_commands.h"
#include "gui/tables/roll_chart_print.h"
#include "gui/tables/route_sheet_print.h"
#include "gui/tables/table_layout.h"
#include "gui/windows/roll_chart_view.h"
#include "gui/windows/roll_chart_window.h"
#include "gui/windows/route_sheet_view.h"
#include "gui/windows/route_sheet_window.h"
#include "gui/windows/top_level_window.h"
#include "layout/placement.h"
#include "roll_chart/roll_chart_table.h"
#include "route_sheet/route_sheet_table.h"
#include "settings/settings_table.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QWindow>

#include <filesystem>
#include <system_error>

using vr::test::BatchRun;
using vr::test::GuiFixture;
using vr::test::PrintPdf;

namespace vr {

namespace {

// The roll chart of the route shown, as one table (as printing makes it).
Table WholeChart(GuiFixture& gui) {
    const RouteDocument& document = gui.App().Context().document;
    return BuildRollChartTable(document.Doc(), document.Settings());
}

QString Sample(const char* name) {
    return QStringLiteral(VR_SAMPLES_DIR "/") + QString::fromLatin1(name);
}

QString Data(const char* name) {
    return QStringLiteral(VR_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

template <typename Frame> Frame* Find() {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* frame = qobject_cast<Frame*>(window); frame && frame->isVisible())
            return frame;
    return nullptr;
}

QAction* Action(QWidget* window, const char* name) {
    return window->findChild<QAction*>(QString::fromLatin1(name));
}

// What the command line writes for a route.
QString CliOutput(const QString& command, const QString& route) {
    QProcess cli;
    cli.start(QStringLiteral(VR_CLI_PATH), {command, route});
    cli.waitForFinished(10000);
    return QString::fromLatin1(cli.readAllStandardOutput());
}

} // namespace

class OutputWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void theRouteSheetCaptionShowsTheModifiedMark();
    void theWindowsOpenFromTheSettingsAndSwitchInListOrder();
    void theWindowsFollowTheGridAndRebuildAfterEveryChange();
    void exportsFromTheWindowsEqualTheCommandLines();
    void printedPagesCarryTitlesAndStripsSideBySide();
    void batchPdfWritesPagesOrSaysWhy();
    void aLongChartPaintsOnlyTheRowsInView();
    void theWindowsLayOutEveryRowAsTheWholeTableWould();
    void anExportOrPdfOverTheRouteItselfIsRefused();
    void threeTaskbarButtonsReopensTheWindowsOnTheirOwn();
    void aRepeatedTextIsLaidOutForEachWidthItMeets();
    void placementsHoldAcrossStartsWhateverTheStateAtClose();
    void aTitleBarSavedOffTheScreenComesBackOnIt();
    void theRouteSheetOpensShowingTheCurrentRow();
    void afterAPasteTheWindowsMarkWhatTheGridsRowNowShows();
    void aNewRouteSheetWindowShowsEveryColumnOnceARouteGrows();
};

// On a first start with an empty route the route sheet window is made wide
// enough for every column a route can fill: a reset typed afterwards does
// not hide End Time behind a scroll bar.
void OutputWindowsTest::aNewRouteSheetWindowShowsEveryColumnOnceARouteGrows() {
    GuiFixture gui;
    QVERIFY(gui.Start());
    QApplication::setActiveWindow(gui.Main());
    QTest::keyClick(gui.Grid(), Qt::Key_S, Qt::AltModifier);
    GuiFixture::Settle();
    RouteSheetView* sheet = Find<RouteSheetWindow>()->SheetView();
    QApplication::setActiveWindow(gui.Main());
    gui.Grid()->setFocus();
    gui.TypeInCell(1, kGridMile, QStringLiteral("12.5"), Qt::Key_Tab);
    gui.ChooseAction(QStringLiteral("Reset To"), Qt::Key_Tab);
    gui.TypeInCell(1, kGridValue, QStringLiteral("150.25"), Qt::Key_Return);
    GuiFixture::Settle();
    QCOMPARE(gui.App().Context().document.Doc().entries.size(), std::size_t{2});
    QVERIFY2(sheet->Layout().TotalWidth() <= sheet->viewport()->width(),
             qPrintable(QStringLiteral("%1 > %2")
                            .arg(sheet->Layout().TotalWidth())
                            .arg(sheet->viewport()->width())));
    QCOMPARE(sheet->horizontalScrollBar()->maximum(), 0);
}

// The route sheet window's caption names the route, so it carries the
// modified mark as the data-entry window's does: on with a typed change, off
// again with Ctrl+S.
void OutputWindowsTest::theRouteSheetCaptionShowsTheModifiedMark() {
    GuiFixture gui(true);
    const QString route = gui.Path(QStringLiteral("mark.rs"));
    QFile::copy(Sample("practice_loop.rs"), route);
    QVERIFY(gui.Start(route));
    RouteSheetWindow* sheet = Find<RouteSheetWindow>();
    QVERIFY(sheet);
    QVERIFY(sheet->windowTitle().contains(QStringLiteral("[*]")));
    QVERIFY(!sheet->isWindowModified());
    gui.TypeInCell(0, kGridValue, QStringLiteral("31"), Qt::Key_Return);
    QVERIFY(gui.Main()->isWindowModified());
    QVERIFY(sheet->isWindowModified());
    GuiFixture::PressKey(Qt::Key_S, Qt::ControlModifier);
    QTRY_VERIFY(!gui.Main()->isWindowModified());
    QVERIFY(!sheet->isWindowModified());
}

void OutputWindowsTest::theWindowsOpenFromTheSettingsAndSwitchInListOrder() {
    GuiFixture gui(true);
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    GuiFixture::Settle();
    auto* routeSheet = Find<RouteSheetWindow>();
    auto* rollChart = Find<RollChartWindow>();
    QVERIFY(routeSheet && rollChart);
    QCOMPARE(routeSheet->windowTitle(), QStringLiteral("practice_loop.rs[*] - Route Sheet"));
    QCOMPARE(rollChart->windowTitle(), QStringLiteral("Vavo Razer"));
    // Opened in the order route sheet, roll chart: newest first.
    const std::vector<int> order = {kRollChartFrame, kRouteSheetFrame, kDataEntryFrame};
    QVERIFY(FrameList::Instance().Ids() == order);
    QCOMPARE(FrameList::Instance().NextFrame(gui.Main()), rollChart);
    QCOMPARE(FrameList::Instance().NextFrame(rollChart), routeSheet);
    QCOMPARE(FrameList::Instance().NextFrame(routeSheet), gui.Main());
    // F6 and Ctrl+Tab go round in that order.
    QApplication::setActiveWindow(gui.Main());
    QTest::keyClick(gui.Main(), Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(rollChart));
    QTest::keyClick(rollChart, Qt::Key_Tab, Qt::ControlModifier);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(routeSheet));
    QTest::keyClick(routeSheet, Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(gui.Main()));
    // Shift+F6 and Ctrl+Shift+Tab go round backwards. Shift+Tab comes as
    // Backtab from most keyboards, as Tab with Shift from some.
    const auto back = [](int key) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key),
                        key == Qt::Key_F6 ? Qt::ShiftModifier
                                          : Qt::ControlModifier | Qt::ShiftModifier);
    };
    back(Qt::Key_F6);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(routeSheet));
    back(Qt::Key_Backtab);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(rollChart));
    back(Qt::Key_Tab);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(gui.Main()));
    QCOMPARE(FrameList::Instance().PreviousFrame(gui.Main()), routeSheet);

    // Without a saved place, the defaults scaled to this screen, frame
    // included: as high, and as wide as its table needs; each window whole
    // on the screen and clear of the others.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const WindowRect expected =
        ScaleToScreen(kRouteSheetDefaultRect, ScaleForScreen(screen.width(), screen.height()));
    QCOMPARE(routeSheet->frameGeometry().height(), expected.height);
    QVERIFY(routeSheet->frameGeometry().width() >= expected.width);
    QCOMPARE(routeSheet->SheetView()->horizontalScrollBar()->maximum(), 0);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (QWidget* window : QList<QWidget*>{gui.Main(), routeSheet, rollChart})
        QVERIFY2(available.contains(window->frameGeometry()), qPrintable(window->windowTitle()));
    QVERIFY(!routeSheet->frameGeometry().intersects(gui.Main()->frameGeometry()));

    // Opening again brings the open window forward; no second one.
    Action(gui.Main(), "actionRouteSheet")->trigger();
    GuiFixture::Settle();
    QCOMPARE(FrameList::Instance().Ids().size(), std::size_t{3});

    // Owned windows follow the main window.
    const QPoint before = rollChart->pos();
    gui.Main()->move(gui.Main()->pos() + QPoint(30, 10));
    GuiFixture::Settle();
    QCOMPARE(rollChart->pos(), before + QPoint(30, 10));

    // Ctrl+F4 closes the roll chart; closing the program records what was open.
    rollChart->CloseFrame();
    GuiFixture::Settle();
    QVERIFY(!FrameList::Instance().IsFrameOpen(kRollChartFrame));
    QVERIFY(gui.Close());
    ProgramSettings stored;
    stored.Load(gui.Store());
    QCOMPARE(stored.routeSheetOpen, 1);
    QCOMPARE(stored.rollChartOpen, 0);
    QVERIFY(!ReadTextSetting(gui.Store(), "wpRs").empty());
    QVERIFY(!ReadTextSetting(gui.Store(), "wpRc").empty());
}

void OutputWindowsTest::theWindowsFollowTheGridAndRebuildAfterEveryChange() {
    GuiFixture gui(true);
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    GuiFixture::Settle();
    RouteSheetView* sheet = Find<RouteSheetWindow>()->SheetView();
    RollChartView* chart = Find<RollChartWindow>()->ChartView();
    QCOMPARE(sheet->GetTable().RowCount(), 9); // header and eight entries

    // The grid's current row: highlighted in the route sheet, at the top of the roll chart.
    EntryGridView* grid = gui.Grid();
    QApplication::setActiveWindow(gui.Main());
    grid->setCurrentIndex(grid->model()->index(6, EntryGridModel::ViewColumn(kGridMile)));
    GuiFixture::Settle();
    QCOMPARE(sheet->CurrentRow(), 7); // the known check at 10.00
    const int chartRow = *RollChartRowForRouteMile(WholeChart(gui), 1000);
    QCOMPARE(chart->CurrentRow(), chartRow);
    QCOMPARE(chart->TopRow(), chartRow);
    QCOMPARE(QApplication::focusWidget() == grid || !QApplication::focusWidget(), true);

    // A stored change rebuilds both.
    gui.TypeInCell(0, kGridValue, QStringLiteral("30"), Qt::Key_Return);
    GuiFixture::Settle();
    QCOMPARE(QString::fromStdString(std::string(sheet->GetTable().Text(1, kRsDetail))),
             QStringLiteral("30 mph"));
    QCOMPARE(QString::fromStdString(std::string(WholeChart(gui).Text(kRcFirstChartRow, 3))),
             QStringLiteral("30"));
}

void OutputWindowsTest::exportsFromTheWindowsEqualTheCommandLines() {
    GuiFixture gui(true);
    QVERIFY(gui.Start(Data("spring_run.rs")));
    GuiFixture::Settle();
    const QString sheetPath = gui.Path(QStringLiteral("sheet"));
    Prompts::SetNextFileName(sheetPath);
    Action(Find<RouteSheetWindow>(), "actionExport")->trigger();
    QCOMPARE(GuiFixture::ReadAll(sheetPath + QStringLiteral(".txt")),
             CliOutput(QStringLiteral("route-sheet"), Data("spring_run.rs")));
    // Absolute the platform's way (on a drive on Windows).
    QCOMPARE(Prompts::LastDialogStart(),
             QFileInfo(Data("spring_run_Route_Sheet.txt")).absoluteFilePath());

    const QString chartPath = gui.Path(QStringLiteral("chart.txt"));
    Prompts::SetNextFileName(chartPath);
    Action(Find<RollChartWindow>(), "actionExport")->trigger();
    QCOMPARE(GuiFixture::ReadAll(chartPath),
             CliOutput(QStringLiteral("roll-chart"), Data("spring_run.rs")));

    // A file that cannot be written says so in the program's words.
    Prompts::Shown().clear();
    Prompts::SetNextFileName(gui.Path(QStringLiteral("no/such/folder/chart.txt")));
    Action(Find<RollChartWindow>(), "actionExport")->trigger();
    QCOMPARE(Prompts::Shown().size(), 1);
    QVERIFY(Prompts::Shown().front().startsWith(QStringLiteral("File error\n'")));
}

void OutputWindowsTest::printedPagesCarryTitlesAndStripsSideBySide() {
    GuiFixture gui;
    QVERIFY(gui.Start(Sample("hollow_creek_enduro.rs")));
    const Route& doc = gui.App().Context().document.Doc();
    const QSizeF letter(203.2, 266.7); // Letter less quarter-inch margins
    const RollChartPrint strips(doc, gui.App().Context().document.Settings(), letter, 96,
                                QApplication::font().family());
    QCOMPARE(strips.Strips().stripsPerSheet, 3);
    QCOMPARE(strips.PageCount(), (strips.StripCount() + 2) / 3);
    QVERIFY(strips.StripCount() >= 4);

    // Drawn as an image: the first sheet holds three framed strips, the
    // gaps between them white.
    QImage sheet(QSize(768, 1008), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    {
        QPainter painter(&sheet);
        strips.PaintPage(painter, 1);
    }
    const StripLayout& layout = strips.Strips();
    for (int k = 0; k < 3; ++k) {
        const StripPlace place = PlaceStrip(k + 1, layout);
        QCOMPARE(place.top, kStripGap);
        QCOMPARE(sheet.pixelColor(place.left, 400), QColor(Qt::black)); // the strip's frame
        QCOMPARE(sheet.pixelColor(place.left + layout.stripWidth + 2, 400), QColor(Qt::white));
    }
    QCOMPARE(sheet.pixelColor(layout.leftMargin - 2, 400), QColor(Qt::white));

    // The route sheet: every page has the titles and the header row.
    const Table table = BuildRouteSheetTable(doc);
    const RouteSheetPrint pages(table, PrintTitles(doc.title1, doc.title2, doc.title3),
                                QSizeF(203.2, 120), 96, QApplication::font().family());
    QVERIFY(pages.PageCount() >= 2);
    QCOMPARE(pages.PageStarts().front(), std::size_t{1});
    QVERIFY(pages.PageStarts().back() < static_cast<std::size_t>(table.RowCount()));
}

void OutputWindowsTest::batchPdfWritesPagesOrSaysWhy() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    GuiFixture gui;
    const QString pdf = gui.Path(QStringLiteral("chart.pdf"));
    QCOMPARE(PrintPdf(gui, "roll-chart", Sample("hollow_creek_enduro.rs"), pdf,
                      {QStringLiteral("--page-size"), QStringLiteral("Letter")})
                 .status,
             0);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(10000);
    const QString text = QString::fromLatin1(info.readAllStandardOutput());
    QVERIFY2(text.contains(QStringLiteral("Pages:           3")), qPrintable(text));

    // A route that cannot be read: a clear message, no file.
    const QString none = gui.Path(QStringLiteral("none.pdf"));
    const BatchRun failed =
        PrintPdf(gui, "route-sheet", gui.Path(QStringLiteral("missing.rs")), none);
    QCOMPARE(failed.status, 2);
    QVERIFY(failed.errors.contains(QStringLiteral("cannot read")));
    QVERIFY(!QFile::exists(none));
}

void OutputWindowsTest::aLongChartPaintsOnlyTheRowsInView() {
    GuiFixture gui(true);
    // 200 miles at 6 mph: nearly two thousand chart rows.
    const QString route = gui.Path(QStringLiteral("long.rs"));
    GuiFixture::WriteAll(route, "speed 0 6\nend 200\n");
    QVERIFY(gui.Start(route));
    GuiFixture::Settle();
    RollChartView* chart = Find<RollChartWindow>()->ChartView();
    QVERIFY(WholeChart(gui).RowCount() > 1900);
    chart->viewport()->repaint();
    QVERIFY(chart->RowsPaintedLast() > 0);
    QVERIFY(chart->RowsPaintedLast() < 40);
}

// The text export and a PDF printed from a window are made from the route
// shown: chosen over its own file (also through a link), they are refused
// with a message and the route sheet stays as it was.
void OutputWindowsTest::anExportOrPdfOverTheRouteItselfIsRefused() {
    GuiFixture gui(true);
    const QString route = gui.Path(QStringLiteral("mine.rs"));
    GuiFixture::WriteAll(route, GuiFixture::ReadAll(Sample("practice_loop.rs")).toLatin1());
    const QString link = gui.Path(QStringLiteral("link.txt"));
#ifdef Q_OS_WIN
    // A link of QFile's is a shortcut there, a file of its own: a hard link
    // is the route's file under another name.
    std::error_code error;
    std::filesystem::create_hard_link(route.toStdWString(), link.toStdWString(), error);
    QVERIFY2(!error, error.message().c_str());
#else
    QVERIFY(QFile::link(route, link));
#endif
    QVERIFY(gui.Start(route));
    GuiFixture::Settle();
    const QString before = GuiFixture::ReadAll(route);

    for (const QString& target : {route, link}) {
        Prompts::Shown().clear();
        Prompts::SetNextFileName(target);
        Action(Find<RouteSheetWindow>(), "actionExport")->trigger();
        QCOMPARE(Prompts::Shown().size(), 1);
        QVERIFY2(Prompts::Shown().front().contains(QStringLiteral("route sheet itself")),
                 qPrintable(Prompts::Shown().front()));
        QCOMPARE(GuiFixture::ReadAll(route), before);
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(link);
    const RouteDocument& document = gui.App().Context().document;
    const RollChartPrint chart(document.Doc(), document.Settings(), PrintableMillimetres(printer),
                               96, QApplication::font().family());
    Prompts::Shown().clear();
    QVERIFY(!PrintOrSay(gui.Main(), printer, chart, document.Session().PathName()));
    QCOMPARE(Prompts::Shown().size(), 1);
    QVERIFY2(Prompts::Shown().front().contains(QStringLiteral("the route sheet file shown")),
             qPrintable(Prompts::Shown().front()));
    QCOMPARE(GuiFixture::ReadAll(route), before);
}

void OutputWindowsTest::theWindowsLayOutEveryRowAsTheWholeTableWould() {
    GuiFixture gui(true);
    const QString route = gui.Path(QStringLiteral("notes.rs"));
    // Notes of one and of three lines, a note that wraps, events of every kind.
    QByteArray text = GuiFixture::ReadAll(Sample("hollow_creek_enduro.rs")).toLatin1();
    text += "note 3.05 Water crossing\\nkeep left\\nof the posts\n"
            "note 4.15 A long note that cannot stand on one line of the strip at all\n";
    GuiFixture::WriteAll(route, text);
    QVERIFY(gui.Start(route));
    GuiFixture::Settle();
    RollChartView* chart = Find<RollChartWindow>()->ChartView();
    RouteSheetView* sheet = Find<RouteSheetWindow>()->SheetView();
    for (int pass = 0; pass < 2; ++pass) {
        // The chart's rows laid out by their shapes, as the whole table lays them out.
        const Table whole = WholeChart(gui);
        const TableLayout expected(whole, TableScrollView::ScreenDpi(), chart->font().family());
        QCOMPARE(chart->Layout().RowCount(), expected.RowCount());
        for (int row = 0; row < expected.RowCount(); ++row)
            QVERIFY2(chart->Layout().RowHeight(row) == expected.RowHeight(row),
                     qPrintable(QString::number(row)));
        QCOMPARE(chart->Layout().TotalWidth(), expected.TotalWidth());

        // Numbers fitted by their characters' advances are never cut.
        const Table& table = sheet->GetTable();
        const TableLayout& layout = sheet->Layout();
        int numbers = 0;
        for (int row = 0; row < table.RowCount(); ++row)
            for (int column = 1; column < table.ColumnCount(); ++column) {
                const std::string_view cell = table.Text(row, column);
                if (cell.empty() || cell.find_first_not_of("0123456789.:- ") != cell.npos ||
                    table.SpanAt(row, column).columns > 1 || table.SpanAt(row, column).covered)
                    continue;
                ++numbers;
                const QFontMetrics metrics(layout.Font(table, table.StyleId(row, column)));
                QVERIFY2(metrics.horizontalAdvance(QString::fromLatin1(cell)) +
                                 2 * TableLayout::kPadX <=
                             layout.ColumnWidth(column),
                         cell.data());
            }
        QVERIFY(numbers > 100);
        // Again after a change that moves every time and shows the speeds.
        RouteDocument& document = gui.App().Context().document;
        QVERIFY(
            document.EditEntries("Typing", 0, [](EntryList& entries) { entries[0].speed += 7; }));
        ProgramSettings settings = document.Settings();
        settings.showSpeeds = 1;
        document.UseSettings(settings);
        GuiFixture::Settle();
    }
}

void OutputWindowsTest::threeTaskbarButtonsReopensTheWindowsOnTheirOwn() {
    GuiFixture gui(true);
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    GuiFixture::Settle();
    // Owned: transient for the main window, of a kind that every window
    // system keeps in front of it without a taskbar entry of its own.
    for (QWidget* frame : QList<QWidget*>{Find<RouteSheetWindow>(), Find<RollChartWindow>()}) {
        QCOMPARE(frame->parentWidget(), gui.Main());
        QVERIFY(frame->windowHandle());
        QCOMPARE(frame->windowHandle()->transientParent(), gui.Main()->windowHandle());
        QCOMPARE(frame->windowType(), Qt::Dialog);
        QVERIFY(frame->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }
    QVERIFY(!Find<RouteSheetWindow>()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(Find<RollChartWindow>()->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    Action(gui.Main(), "actionTaskbarButtons")->trigger();
    GuiFixture::Settle();
    QVERIFY(Find<RouteSheetWindow>() && Find<RollChartWindow>());
    for (QWidget* frame : QList<QWidget*>{Find<RouteSheetWindow>(), Find<RollChartWindow>()}) {
        QCOMPARE(frame->parentWidget(), nullptr); // a window of its own
        QCOMPARE(frame->windowHandle()->transientParent(), nullptr);
        QCOMPARE(frame->windowType(), Qt::Window);
    }
    QCOMPARE(FrameList::Instance().Ids().size(), std::size_t{3});
    // Unowned windows stay where they are when the main window moves.
    const QPoint before = Find<RollChartWindow>()->pos();
    gui.Main()->move(gui.Main()->pos() + QPoint(40, 0));
    GuiFixture::Settle();
    QCOMPARE(Find<RollChartWindow>()->pos(), before);
    QVERIFY(gui.Close());
    QCOMPARE(Find<RouteSheetWindow>(), nullptr); // closed with the program
}

void OutputWindowsTest::aRepeatedTextIsLaidOutForEachWidthItMeets() {
    // The layout keeps what it measured; the same text in a narrow and in a
    // wide column must still get the height of each.
    const std::string text = "Water crossing at the old mill,\nkeep left of the posts";
    Table table(5, 3);
    CellStyle wrapped = table.StandardStyle();
    wrapped.pointSize = 12;
    wrapped.wordWrap = true;
    table.SetStandardStyle(wrapped);
    table.SetColumnWidth(1, {Extent::Pixels, 60});
    table.SetColumnWidth(2, {Extent::Pixels, 900});
    for (const int row : {1, 3})
        table.SetText(row, 2, text);
    for (const int row : {2, 4})
        table.SetText(row, 1, text);
    const TableLayout layout(table, 96, QApplication::font().family());
    QVERIFY(layout.RowHeight(2) > layout.RowHeight(1));
    QCOMPARE(layout.RowHeight(3), layout.RowHeight(1));
    QCOMPARE(layout.RowHeight(4), layout.RowHeight(2));
    Table narrowOnly(2, 3);
    narrowOnly.SetStandardStyle(wrapped);
    narrowOnly.SetColumnWidth(1, {Extent::Pixels, 60});
    narrowOnly.SetText(1, 1, text);
    QCOMPARE(TableLayout(narrowOnly, 96, QApplication::font().family()).RowHeight(1),
             layout.RowHeight(2));
}

void OutputWindowsTest::placementsHoldAcrossStartsWhateverTheStateAtClose() {
    // The offscreen platform gives windows a frame, as a window manager does.
    GuiFixture gui(true);
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    GuiFixture::Settle();
    QVERIFY(gui.Main()->frameGeometry() != gui.Main()->geometry());
    const auto frames = [] {
        std::vector<QRect> rects;
        for (TopLevelWindow* frame : {FrameList::Instance().Find(kDataEntryFrame),
                                      FrameList::Instance().Find(kRouteSheetFrame),
                                      FrameList::Instance().Find(kRollChartFrame)})
            rects.push_back(frame->frameGeometry());
        return rects;
    };
    const std::vector<QRect> first = frames();
    QVERIFY(gui.Close());
    for (const Qt::WindowState state :
         {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowNoState}) {
        QVERIFY(gui.Start(Sample("practice_loop.rs")));
        GuiFixture::Settle();
        QCOMPARE(frames(), first); // no window moved or changed its size
        for (const int id : {kDataEntryFrame, kRouteSheetFrame, kRollChartFrame})
            FrameList::Instance().Find(id)->setWindowState(state);
        GuiFixture::Settle();
        QVERIFY(gui.Close());
        const QRect main = first.front();
        QCOMPARE(QString::fromStdString(ReadTextSetting(gui.Store(), "wpMain")),
                 QStringLiteral("%1,%2,%3,%4")
                     .arg(main.x())
                     .arg(main.y())
                     .arg(main.width())
                     .arg(main.height()));
    }
}

void OutputWindowsTest::aTitleBarSavedOffTheScreenComesBackOnIt() {
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const char* saved : {"319,-20,489,576", "100,5000,300,300", "-2000,40,400,300"}) {
        GuiFixture gui;
        gui.Store().Write("wpMain", SettingValue{std::string(saved)});
        QVERIFY(gui.Start(Sample("practice_loop.rs")));
        GuiFixture::Settle();
        const QRect frame = gui.Main()->frameGeometry();
        QVERIFY2(frame.top() >= available.top(), saved);
        QVERIFY2(frame.top() + 20 <= available.bottom(), saved);
        QVERIFY2(frame.right() >= available.left() + 50, saved);
        QVERIFY2(frame.left() <= available.right() - 50, saved);
    }
    // A frame on the screen is used as it is.
    GuiFixture gui;
    gui.Store().Write("wpMain", SettingValue{std::string("30,40,500,400")});
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    GuiFixture::Settle();
    QCOMPARE(gui.Main()->frameGeometry().topLeft(), QPoint(30, 40));
}

// A route longer than the window: the route sheet opens with its first
// entry current and at the top, not scrolled past it; opened later on the
// grid's row 20, with that row in view.
void OutputWindowsTest::theRouteSheetOpensShowingTheCurrentRow() {
    GuiFixture gui;
    const QString route = gui.Path(QStringLiteral("long.rs"));
    QByteArray text = "speed 0 24\n";
    for (int i = 1; i <= 21; ++i)
        text += "known " + QByteArray::number(i) + ".00\n";
    text += "end 22.00\n";
    GuiFixture::WriteAll(route, text);
    QVERIFY(gui.Start(route));
    QCOMPARE(gui.App().Context().document.Doc().entries.size(), std::size_t{23});
    QApplication::setActiveWindow(gui.Main());
    QTest::keyClick(gui.Grid(), Qt::Key_S, Qt::AltModifier);
    GuiFixture::Settle();
    RouteSheetView* sheet = Find<RouteSheetWindow>()->SheetView();
    QVERIFY(sheet->verticalScrollBar()->maximum() > 0); // longer than the window
    QCOMPARE(sheet->CurrentRow(), 1);
    QCOMPARE(sheet->TopRow(), 1);
    QCOMPARE(sheet->verticalScrollBar()->value(), 0);

    // Closed, the grid moved down to row 20, opened again: row 20 in view.
    Find<RouteSheetWindow>()->CloseFrame();
    GuiFixture::Settle();
    QApplication::setActiveWindow(gui.Main());
    gui.Grid()->setFocus();
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(gui.Grid(), Qt::Key_Down);
    QTest::keyClick(gui.Grid(), Qt::Key_S, Qt::AltModifier);
    GuiFixture::Settle();
    sheet = Find<RouteSheetWindow>()->SheetView();
    QCOMPARE(sheet->CurrentRow(), 21);
    const int top = sheet->TopRow();
    QVERIFY2(top <= 21 && sheet->BottomRow() >= 21, qPrintable(QString::number(top)));
}

// Rows pasted above the grid's current row: the row goes down with its
// entry, and both windows mark the entry the grid's row shows, not the row
// number it had (the route sheet marked the speed at 6.00 instead).
void OutputWindowsTest::afterAPasteTheWindowsMarkWhatTheGridsRowNowShows() {
    GuiFixture gui(true);
    QVERIFY(gui.Start(Sample("practice_loop.rs")));
    GuiFixture::Settle();
    RouteSheetView* sheet = Find<RouteSheetWindow>()->SheetView();
    RollChartView* chart = Find<RollChartWindow>()->ChartView();
    EntryGridView* grid = gui.Grid();
    QApplication::setActiveWindow(gui.Main());
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, EntryGridModel::ViewColumn(kGridMile)));
    for (int i = 0; i < 6; ++i)
        GuiFixture::PressKey(Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 6); // the known check at 10.00
    QCOMPARE(sheet->CurrentRow(), *RouteSheetRowForEntry(sheet->GetTable(), 6));
    QCOMPARE(chart->CurrentRow(), *RollChartRowForRouteMile(WholeChart(gui), 1000));

    QApplication::clipboard()->setText(QStringLiteral("1.00\tKnown\n2.00\tKnown\n"));
    GuiFixture::PressKey(Qt::Key_V, Qt::ControlModifier);
    GuiFixture::Settle();
    const Route& doc = gui.App().Context().document.Doc();
    QCOMPARE(doc.entries.size(), std::size_t{10});
    QCOMPARE(grid->currentIndex().row(), 8);
    QCOMPARE(doc.entries[8].routeMile, 1000);
    QCOMPARE(sheet->CurrentRow(), *RouteSheetRowForEntry(sheet->GetTable(), 8));
    QCOMPARE(chart->CurrentRow(), *RollChartRowForRouteMile(WholeChart(gui), 1000));
    QCOMPARE(chart->TopRow(), chart->CurrentRow());
}

} // namespace vr

QTEST_MAIN(vr::OutputWindowsTest)
#include "output_windows_test.moc"
