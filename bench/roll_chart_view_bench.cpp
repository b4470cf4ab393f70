// The roll chart on the largest route: the whole table's build (what
// printing and export make), the window's way to its first screen after a
// change (the index of the rows, the layout from one row of each shape, the
// rows in view made and painted), and one page of scrolling (the rows in
// view made and painted). Qt's offscreen platform; the figures are the
// window's, without a display server's cost.
#include "bench_routes.h"

#include "gui/tables/chart_layout.h"
#include "gui/tables/table_layout.h"
#include "gui/tables/table_painter.h"
#include "roll_chart/chart_index.h"
#include "roll_chart/roll_chart_table.h"
#include "timing/key_times.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace vr::bench {
namespace {

constexpr int kDpi = 96;
const QSize kWindow(240, 1100); // the roll chart window on the design screen

Route& Largest() {
    static Route doc = [] {
        Route route = LargestRoute();
        CalcKeyTimes(route, ProgramSettings{}, {});
        return route;
    }();
    return doc;
}

// Makes the rows a window of kWindow shows from pixel top down and paints them.
int PaintScreen(QImage& image, const RollChartIndex& index, const TableLayout& layout,
                std::int64_t top) {
    QPainter painter(&image);
    const int first = layout.RowAt(top);
    const int last = layout.RowAt(top + kWindow.height() - 1);
    const Table rows = index.Band(Largest(), ProgramSettings{}, first, last);
    TablePaintOptions options;
    options.dottedColumnLines = true;
    PaintTableRows(painter, rows, layout, first, last,
                   QPoint(0, static_cast<int>(layout.RowTop(first) - top)), 1, options);
    return last - first + 1;
}

void RollChartTableBuild(benchmark::State& state) {
    const Route& doc = Largest();
    int rows = 0;
    for (auto _ : state) {
        Table table = BuildRollChartTable(doc, ProgramSettings{});
        rows = table.RowCount();
        benchmark::DoNotOptimize(table);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(RollChartTableBuild)->Unit(benchmark::kMillisecond);

void RollChartRebuildToFirstScreen(benchmark::State& state) {
    const Route& doc = Largest();
    QImage image(kWindow, QImage::Format_RGB32);
    const QString family = QApplication::font().family();
    int painted = 0;
    for (auto _ : state) {
        const RollChartIndex index(doc, ProgramSettings{});
        const TableLayout layout =
            LayOutChart(index, index.ShapeTable(doc, ProgramSettings{}), kDpi, family);
        image.fill(Qt::white);
        painted = PaintScreen(image, index, layout, 0);
        benchmark::DoNotOptimize(image);
    }
    state.counters["rows_painted"] = painted;
}
BENCHMARK(RollChartRebuildToFirstScreen)->Unit(benchmark::kMillisecond);

void RollChartScrollOnePage(benchmark::State& state) {
    const Route& doc = Largest();
    const RollChartIndex index(doc, ProgramSettings{});
    const TableLayout layout = LayOutChart(index, index.ShapeTable(doc, ProgramSettings{}), kDpi,
                                           QApplication::font().family());
    QImage image(kWindow, QImage::Format_RGB32);
    std::int64_t top = 0;
    int painted = 0;
    for (auto _ : state) {
        top += kWindow.height();
        if (top + kWindow.height() > layout.TotalHeight())
            top = 0;
        image.fill(Qt::white);
        painted = PaintScreen(image, index, layout, top);
        benchmark::DoNotOptimize(image);
    }
    state.counters["rows_painted"] = painted;
}
BENCHMARK(RollChartScrollOnePage)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vr::bench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
