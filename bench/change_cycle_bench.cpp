// The program's change cycle: after every edit the route is tidied, the key
// times computed, and both output tables rebuilt.
#include "alloc_counter.h"
#include "bench_routes.h"

#include "editing/entry_grid.h"
#include "editing/route_document.h"
#include "roll_chart/roll_chart_export.h"
#include "roll_chart/roll_chart_table.h"
#include "route/route_sheet_text.h"
#include "route_sheet/route_sheet_export.h"
#include "route_sheet/route_sheet_table.h"
#include "timing/key_times.h"
#include "timing/timeline_text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <vector>

namespace vr::bench {
namespace {

const Route& BenchRoute(std::int64_t which) {
    static const Route realistic = RealisticRoute();
    static const Route largest = LargestRoute();
    return which == 0 ? realistic : largest;
}

void SetLabel(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "realistic" : "largest");
}

void CalcKeyTimesCycle(benchmark::State& state) {
    Route doc = BenchRoute(state.range(0));
    std::size_t records = 0;
    for (auto _ : state) {
        CleanUpEntries(doc.entries);
        CalcKeyTimes(doc, ProgramSettings{}, [](const std::string&) {});
        records = doc.timeline.size();
        benchmark::DoNotOptimize(doc.timeline);
    }
    state.counters["records"] = static_cast<double>(records);
    SetLabel(state);
}
BENCHMARK(CalcKeyTimesCycle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The fair floor of any calculation: copying as many records of the same
// type into storage reserved beforehand, and letting them go.
void CopyIntoReservedStorage(std::size_t count) {
    static const RouteEntry record = BenchRoute(0).entries[0];
    EntryList list;
    list.Reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        list.Add(record);
    benchmark::DoNotOptimize(list);
}

// The route with its key times and timeline computed.
Route Calculated(std::int64_t which) {
    Route doc = BenchRoute(which);
    CalcKeyTimes(doc, ProgramSettings{}, {});
    return doc;
}

std::size_t TimelineRecords(std::int64_t which) {
    return Calculated(which).timeline.size();
}

void CopyRecordsBaseline(benchmark::State& state) {
    const std::size_t count = TimelineRecords(state.range(0));
    for (auto _ : state)
        CopyIntoReservedStorage(count);
    state.counters["records"] = static_cast<double>(count);
    SetLabel(state);
}
BENCHMARK(CopyRecordsBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The ratio targets hold for the largest route, where the records are many
// enough to be the work; on the realistic route the fixed work of its
// entries outweighs a copy of a few hundred records, and the change cycle's
// target there is in microseconds.
const char* OnLargest(const benchmark::State& state, const char* target) {
    return state.range(0) == 1 ? target : nullptr;
}
const char* OnRealistic(const benchmark::State& state, const char* target) {
    return state.range(0) == 0 ? target : nullptr;
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Runs body as the benchmark's loop, each time followed by the fair baseline
// for records, and reports the body's time per iteration and its ratio to
// the baseline's, with the target it is held to. Taking the two turn about
// puts them under the same load on a busy machine, so the ratio holds still
// where either time alone would not.
template <typename Body>
void AgainstBaseline(benchmark::State& state, std::size_t records, const char* target,
                     double targetValue, Body body) {
    double bodyTotal = 0;
    double baselineTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        body();
        const double bodyTime = Seconds(start);
        start = std::chrono::steady_clock::now();
        CopyIntoReservedStorage(records);
        baselineTotal += Seconds(start);
        bodyTotal += bodyTime;
        state.SetIterationTime(bodyTime);
    }
    state.counters["x_fair_baseline"] = bodyTotal / std::max(baselineTotal, 1e-12);
    if (target)
        state.counters[target] = targetValue;
    SetLabel(state);
}

// The first calculation after a file is opened: read the file into a fresh
// document, then compute (target: 4 times the fair baseline).
void ColdFirstCalculation(benchmark::State& state) {
    const std::string file = WriteRouteSheet(BenchRoute(state.range(0)));
    AgainstBaseline(state, TimelineRecords(state.range(0)), OnLargest(state, "target_x"), 4,
                    [&file] {
                        Route doc;
                        ReadRouteSheet(file, doc);
                        CalcKeyTimes(doc, ProgramSettings{}, {});
                        benchmark::DoNotOptimize(doc.timeline);
                    });
}
BENCHMARK(ColdFirstCalculation)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// An edit recalculated with the previous result in memory (target: 3 times).
void WarmCalculation(benchmark::State& state) {
    Route doc = Calculated(state.range(0));
    AgainstBaseline(state, doc.timeline.size(), OnLargest(state, "target_x"), 3, [&doc] {
        CalcKeyTimes(doc, ProgramSettings{}, {});
        benchmark::DoNotOptimize(doc.timeline);
    });
}
BENCHMARK(WarmCalculation)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The whole change cycle of an edit: tidy-up, calculation, both tables
// (target for the realistic route: 100 microseconds).
void WholeChangeCycle(benchmark::State& state) {
    Route doc = BenchRoute(state.range(0));
    AgainstBaseline(state, TimelineRecords(state.range(0)), OnRealistic(state, "target_us"), 100,
                    [&doc] {
                        CleanUpEntries(doc.entries);
                        CalcKeyTimes(doc, ProgramSettings{}, {});
                        Table sheet = BuildRouteSheetTable(doc);
                        Table chart = BuildRollChartTable(doc, ProgramSettings{});
                        benchmark::DoNotOptimize(sheet);
                        benchmark::DoNotOptimize(chart);
                    });
}
BENCHMARK(WholeChangeCycle)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A stored row as the program stores it: the grid's edit through the
// document (the edit on a copy, the rows compared, a step of the history,
// one calculation) and both tables, as the windows rebuild them (target for
// the realistic route: 100 microseconds, like the bare cycle above).
void StoredRowCycle(benchmark::State& state) {
    RouteDocument document;
    document.Load(BenchRoute(state.range(0)));
    EntryGrid grid(document);
    bool faster = false;
    AgainstBaseline(state, TimelineRecords(state.range(0)), OnRealistic(state, "target_us"), 100,
                    [&] {
                        faster = !faster; // a real change every time
                        grid.StoreCell(0, kGridValue, faster ? "21" : "20");
                        grid.StoreRow();
                        Table sheet = BuildRouteSheetTable(document.Doc());
                        Table chart = BuildRollChartTable(document.Doc(), document.Settings());
                        benchmark::DoNotOptimize(sheet);
                        benchmark::DoNotOptimize(chart);
                    });
}
BENCHMARK(StoredRowCycle)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Undo and Redo in turn, with both tables: as fast as a stored row.
void UndoRedoCycle(benchmark::State& state) {
    RouteDocument document;
    document.Load(BenchRoute(state.range(0)));
    EntryGrid grid(document);
    grid.StoreCell(0, kGridValue, "21");
    grid.StoreRow();
    bool undo = true;
    AgainstBaseline(state, TimelineRecords(state.range(0)), OnRealistic(state, "target_us"), 100,
                    [&] {
                        undo ? document.Undo() : document.Redo();
                        undo = !undo;
                        Table sheet = BuildRouteSheetTable(document.Doc());
                        Table chart = BuildRollChartTable(document.Doc(), document.Settings());
                        benchmark::DoNotOptimize(sheet);
                        benchmark::DoNotOptimize(chart);
                    });
}
BENCHMARK(UndoRedoCycle)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A stream that takes every byte and keeps none: what the text costs to make.
class DiscardBuffer : public std::streambuf {
protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};
class DiscardStream : public std::ostream {
public:
    DiscardStream() : std::ostream(&m_buffer) {}

private:
    DiscardBuffer m_buffer;
};

// The timeline as text, as the command line writes it.
void TimelineText(benchmark::State& state) {
    Route doc = Calculated(state.range(0));
    DiscardStream out;
    AgainstBaseline(state, doc.timeline.size(), nullptr, 0,
                    [&] { WriteTimelineText(out, doc.timeline); });
}
BENCHMARK(TimelineText)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The exclusion step alone, walking from the first record for every
// excluding entry (arg 0) or from the first record above the range (arg 1).
void ExclusionStep(benchmark::State& state) {
    Route doc = BenchRoute(1);
    BuildTimeline(doc, {});
    const EntryList timeline = doc.timeline;
    for (auto _ : state) {
        state.PauseTiming();
        doc.timeline = timeline;
        state.ResumeTiming();
        if (state.range(0) == 0) {
            for (const RouteEntry& entry : doc.entries)
                if (const auto range = ExclusionRange(entry, ProgramSettings{}))
                    ExcludePossibles(doc.timeline, range->first, range->second, entry.loop);
        } else {
            ApplyExclusions(doc, ProgramSettings{});
        }
        benchmark::DoNotOptimize(doc.timeline);
    }
    state.SetLabel(state.range(0) == 0 ? "largest, walk from the start" : "largest, fast walk");
}
BENCHMARK(ExclusionStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 100,000 free zones, each from its own mile to the end of a 999.99-mile
// loop: the literal walk would pass some ten thousand records for each.
void ManyFreeZones(benchmark::State& state) {
    std::string route = "speed 0 6\n";
    for (int mile = 0; mile < 100000; ++mile)
        route += "free_zone " + std::to_string(mile / 100) + "." + std::to_string(mile % 100 / 10) +
                 std::to_string(mile % 10) + " 999.99\n";
    route += "end 999.99\n";
    Route doc;
    ReadRouteSheet(route, doc);
    std::size_t records = 0;
    for (auto _ : state) {
        CalcKeyTimes(doc, ProgramSettings{}, {});
        records = doc.timeline.size();
        benchmark::DoNotOptimize(doc.timeline);
    }
    state.counters["entries"] = static_cast<double>(doc.entries.size());
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(ManyFreeZones)->Unit(benchmark::kMillisecond);

// Both tables of a calculated route, with the memory they take at their
// peak (targets for the largest route: 12 ms, 120 bytes a chart row).
void BuildBothTables(benchmark::State& state) {
    Route doc = Calculated(state.range(0));
    std::size_t peak = 0;
    int rows = 0;
    AgainstBaseline(state, doc.timeline.size(), OnLargest(state, "target_ms"), 12, [&] {
        const std::size_t before = HeldBytes();
        ResetPeak();
        Table sheet = BuildRouteSheetTable(doc);
        Table chart = BuildRollChartTable(doc, ProgramSettings{});
        peak = PeakBytes() - before;
        rows = chart.RowCount();
        benchmark::DoNotOptimize(sheet);
        benchmark::DoNotOptimize(chart);
    });
    state.counters["chart_rows"] = rows;
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["bytes_per_row"] = static_cast<double>(peak) / rows;
    if (state.range(0) == 1)
        state.counters["target_bytes_per_row"] = 120;
}
BENCHMARK(BuildBothTables)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The route sheet's text export from its table, as the window exports it.
void RouteSheetExport(benchmark::State& state) {
    Route doc = Calculated(state.range(0));
    const Table sheet = BuildRouteSheetTable(doc);
    DiscardStream out;
    AgainstBaseline(state, doc.timeline.size(), nullptr, 0,
                    [&] { WriteRouteSheetText(out, sheet, doc, "\n"); });
}
BENCHMARK(RouteSheetExport)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The roll chart's text export from its table, as the window exports it.
void RollChartExport(benchmark::State& state) {
    Route doc = Calculated(state.range(0));
    const Table chart = BuildRollChartTable(doc, ProgramSettings{});
    DiscardStream out;
    AgainstBaseline(state, doc.timeline.size(), nullptr, 0,
                    [&] { WriteRollChartText(out, chart, doc, "\n"); });
}
BENCHMARK(RollChartExport)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The roll chart text as the command line writes it: straight from the
// timeline, without the table.
void RollChartTextStreamed(benchmark::State& state) {
    Route doc = Calculated(state.range(0));
    DiscardStream out;
    AgainstBaseline(state, doc.timeline.size(), nullptr, 0,
                    [&] { WriteRollChartText(out, doc, ProgramSettings{}, "\n"); });
}
BENCHMARK(RollChartTextStreamed)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vr::bench

BENCHMARK_MAIN();
