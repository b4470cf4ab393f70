// The desktop program as the rider feels it (Qt's offscreen platform): a row
// stored through the real grid until all three windows have painted what
// changed, against a repaint of the same windows with nothing changed; Page
// Down in the grid (the other windows follow) against a plain Qt table.
// Each pair runs turn about in one run, so both meet the same load.
#include "bench_routes.h"
#include "paint_watch.h"

#include "gui/entry/data_entry_form.h"
#include "gui/entry/entry_grid_model.h"
#include "gui/entry/entry_grid_view.h"
#include "gui/main_window/main_window.h"
#include "gui/program/application.h"
#include "gui/shell/prompts.h"
#include "gui/shell/qt_settings_store.h"
#include "gui/tables/banded_scroll_bar.h"
#include "gui/tables/table_scroll_view.h"
#include "gui/windows/top_level_window.h"
#include "route/route_sheet_text.h"

#include <QApplication>
#include <QFile>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace vr::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The program with all three windows open on a route.
class Program {
public:
    explicit Program(const Route& route) {
        const QString path = m_dir.filePath(QStringLiteral("route.rs"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray::fromStdString(WriteRouteSheet(route)));
        file.close();
        m_store = std::make_unique<QtSettingsStore>(m_dir.filePath(QStringLiteral("s.ini")));
        m_store->Write("RsView", SettingValue{1});
        m_store->Write("RcView", SettingValue{1});
        m_app = std::make_unique<Application>(*m_store);
        if (!m_app->Start(path) || !FrameList::Instance().Find(kRollChartFrame))
            qFatal("the program did not open the route with its windows");
        for (TopLevelWindow* frame : {FrameList::Instance().Find(kDataEntryFrame),
                                      FrameList::Instance().Find(kRouteSheetFrame),
                                      FrameList::Instance().Find(kRollChartFrame)})
            (void)QTest::qWaitForWindowExposed(frame);
        m_watch.Watch(Grid()->viewport());
        for (int id : {kRouteSheetFrame, kRollChartFrame})
            m_watch.Watch(
                FrameList::Instance().Find(id)->findChild<TableScrollView*>()->viewport());
        QTest::qWait(50);
    }

    EntryGridView* Grid() const { return m_app->MainFrame()->Form()->Grid(); }
    PaintWatch& Watch() { return m_watch; }

    // Every watched window repaints with nothing changed.
    double PlainRepaint() {
        m_watch.Reset();
        const auto start = Clock::now();
        Grid()->viewport()->update();
        for (int id : {kRouteSheetFrame, kRollChartFrame})
            FrameList::Instance().Find(id)->findChild<TableScrollView*>()->viewport()->update();
        m_watch.WaitAll();
        return Seconds(start);
    }

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QtSettingsStore> m_store;
    std::unique_ptr<Application> m_app;
    PaintWatch m_watch;
};

// Types a speed of 21 or 20 into the current cell, stores it with Enter and
// waits until every window painted. Kept apart so that a profiler can count
// the cycle alone (valgrind --toggle-collect).
[[gnu::noinline]] bool StoreSpeedAndWait(Program& program, bool faster) {
    QTest::keyClick(program.Grid(), Qt::Key_2);
    QTest::keyClick(QApplication::focusWidget(), faster ? Qt::Key_1 : Qt::Key_0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return program.Watch().WaitAll();
}

// The first row's speed typed anew and stored with Enter, as a rider does.
void StoredRowToAllWindowsPainted(benchmark::State& state) {
    Program program(state.range(0) == 0 ? RealisticRoute() : LargestRoute());
    EntryGridView* grid = program.Grid();
    const QModelIndex speed = grid->model()->index(0, EntryGridModel::ViewColumn(kGridValue));
    double body = 0;
    double plain = 0;
    long paints = 0;
    bool faster = false;
    for (auto _ : state) {
        grid->setCurrentIndex(speed);
        QCoreApplication::processEvents();
        program.Watch().Reset();
        const long before = program.Watch().Paints();
        faster = !faster;
        const auto start = Clock::now();
        if (!StoreSpeedAndWait(program, faster))
            state.SkipWithError("a window did not paint");
        const double seconds = Seconds(start);
        // Paints that come after the last window first painted count too.
        QCoreApplication::processEvents();
        paints += program.Watch().Paints() - before;
        state.SetIterationTime(seconds);
        body += seconds;
        plain += program.PlainRepaint();
    }
    state.counters["paints_per_change"] =
        static_cast<double>(paints) / static_cast<double>(state.iterations());
    state.counters["x_plain_repaint"] = body / plain;
    state.counters["plain_repaint_ms"] = plain * 1000 / static_cast<double>(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "realistic, target 1.5x" : "largest, targets 16.7 ms, 2x");
}
BENCHMARK(StoredRowToAllWindowsPainted)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A file far larger than any route, opened after the question whether to:
// how long the opening takes until every window painted, each stored row,
// and its undo.
void StoredRowOnAHugeRoute(benchmark::State& state) {
    Prompts::SetTesting(true);
    Prompts::SetNextAnswer(QMessageBox::Yes);
    const Route route = HugeRoute();
    const auto opening = Clock::now();
    Program program(route);
    state.counters["open_s"] = Seconds(opening);
    EntryGridView* grid = program.Grid();
    const QModelIndex speed = grid->model()->index(0, EntryGridModel::ViewColumn(kGridValue));
    bool faster = false;
    double undo = 0;
    for (auto _ : state) {
        grid->setCurrentIndex(speed);
        QCoreApplication::processEvents();
        program.Watch().Reset();
        faster = !faster;
        const auto start = Clock::now();
        if (!StoreSpeedAndWait(program, faster))
            state.SkipWithError("a window did not paint");
        state.SetIterationTime(Seconds(start));
        // And taken back.
        program.Watch().Reset();
        const auto undoing = Clock::now();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        if (!program.Watch().WaitAll())
            state.SkipWithError("a window did not paint after Undo");
        undo += Seconds(undoing);
    }
    state.counters["undo_s"] = undo / static_cast<double>(state.iterations());
    state.counters["entries"] = static_cast<double>(route.entries.size());
    state.SetLabel("nothing may hold the window a second");
    Prompts::SetTesting(false);
}
BENCHMARK(StoredRowOnAHugeRoute)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Page Down in the grid of the largest route, down and back up, against a
// plain table of as many rows.
void PageDownInTheGrid(benchmark::State& state) {
    Program program(LargestRoute());
    EntryGridView* grid = program.Grid();
    const int rows = grid->model()->rowCount();
    QStandardItemModel plainModel(rows, 4);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < 4; ++c)
            plainModel.setItem(r, c,
                               new QStandardItem(grid->model()->index(r, c).data().toString()));
    QTableView plain;
    plain.setModel(&plainModel);
    plain.resize(grid->size());
    plain.show();
    (void)QTest::qWaitForWindowExposed(&plain);
    PaintWatch plainWatch;
    plainWatch.Watch(plain.viewport());
    grid->setFocus();
    double body = 0;
    double baseline = 0;
    int step = 0;
    for (auto _ : state) {
        const Qt::Key key = (step++ / 4) % 2 == 0 ? Qt::Key_PageDown : Qt::Key_PageUp;
        program.Watch().Reset();
        auto start = Clock::now();
        QTest::keyClick(grid, key);
        program.Watch().WaitAll();
        const double seconds = Seconds(start);
        state.SetIterationTime(seconds);
        body += seconds;
        plainWatch.Reset();
        start = Clock::now();
        QTest::keyClick(&plain, key);
        plainWatch.WaitAll();
        baseline += Seconds(start);
    }
    state.counters["x_plain_table"] = body / baseline;
    state.counters["grid_rows"] = rows;
    state.SetLabel("largest, target 1.3x");
}
BENCHMARK(PageDownInTheGrid)->UseManualTime()->Unit(benchmark::kMillisecond);

// One vertical scroll bar of the given height painted again, as the roll
// chart's is after most stored rows: Qt's raster engine hands a fill of 96
// rows or more to its thread pool and waits for it, unless the bar paints in
// bands (second argument 1, as the output windows' bars do).
void ScrollBarRepaint(benchmark::State& state) {
    QWidget window;
    window.resize(100, static_cast<int>(state.range(0)) + 20);
    std::unique_ptr<QScrollBar> owned = state.range(1) != 0
                                            ? std::make_unique<BandedScrollBar>(&window)
                                            : std::make_unique<QScrollBar>(Qt::Vertical, &window);
    QScrollBar& bar = *owned;
    bar.setGeometry(0, 0, 14, static_cast<int>(state.range(0)));
    bar.setRange(0, 13000);
    bar.setPageStep(680);
    window.show();
    (void)QTest::qWaitForWindowExposed(&window);
    int value = 0;
    for (auto _ : state) {
        value = value == 0 ? 388 : 0;
        bar.setValue(value);
        bar.repaint();
    }
    state.SetLabel(state.range(1) != 0 ? "pixels tall, in bands" : "pixels tall");
}
BENCHMARK(ScrollBarRepaint)
    ->Args({95, 0})
    ->Args({96, 0})
    ->Args({686, 0})
    ->Args({686, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vr::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
