// The program's change cycle: after every edit the route is tidied, the key
// times computed, and both output tables rebuilt.
#include "alloc_counter.h"
#include "bench_routes.h"

#include "roll_chart/roll_chart_export.h"
#include "roll_chart/roll_chart_table.h"
#include "route/rs_file.h"
#include "route_sheet/route_sheet_export.h"
#include "route_sheet/route_sheet_table.h"
#include "timing/key_times.h"

#include <benchmark/benchmark.h>

#include <sstream>

namespace vr::bench {
namespace {

const CRsDoc& Route(std::int64_t which) {
    static const CRsDoc realistic = RealisticRoute();
    static const CRsDoc largest = LargestRoute();
    return which == 0 ? realistic : largest;
}

void SetLabel(benchmark::State& state) {
    state.SetLabel(state.range(0) == 0 ? "realistic" : "largest");
}

void CalcKeyTimesCycle(benchmark::State& state) {
    CRsDoc doc = Route(state.range(0));
    std::size_t records = 0;
    for (auto _ : state) {
        CleanUpEntries(doc.m_entries);
        CalcKeyTimes(doc, CRsSettings{}, [](const std::string&) {});
        records = doc.m_timeline.GetSize();
        benchmark::DoNotOptimize(doc.m_timeline);
    }
    state.counters["records"] = static_cast<double>(records);
    SetLabel(state);
}
BENCHMARK(CalcKeyTimesCycle)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The least any calculation must do: copy as many records into a fresh list.
void CopyRecordsBaseline(benchmark::State& state) {
    CRsDoc doc = Route(state.range(0));
    CalcKeyTimes(doc, CRsSettings{}, {});
    const std::size_t count = doc.m_timeline.GetSize();
    const CRsEntry record = doc.m_entries[0];
    for (auto _ : state) {
        CRsEntryArray list;
        for (std::size_t i = 0; i < count; ++i)
            list.Add(record);
        benchmark::DoNotOptimize(list);
    }
    state.counters["records"] = static_cast<double>(count);
    SetLabel(state);
}
BENCHMARK(CopyRecordsBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The exclusion step alone, walking from the first record for every
// excluding entry (arg 0) or from the first record above the range (arg 1).
void ExclusionStep(benchmark::State& state) {
    CRsDoc doc = Route(1);
    BuildTimeline(doc, {});
    const CRsEntryArray timeline = doc.m_timeline;
    for (auto _ : state) {
        state.PauseTiming();
        doc.m_timeline = timeline;
        state.ResumeTiming();
        if (state.range(0) == 0) {
            for (const CRsEntry& entry : doc.m_entries)
                if (const auto range = ExclusionRange(entry, CRsSettings{}))
                    ExcludePossibles(doc.m_timeline, range->first, range->second, entry.loop);
        } else {
            ApplyExclusions(doc, CRsSettings{});
        }
        benchmark::DoNotOptimize(doc.m_timeline);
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
    CRsDoc doc;
    ReadRouteSheet(route, doc);
    std::size_t records = 0;
    for (auto _ : state) {
        CalcKeyTimes(doc, CRsSettings{}, {});
        records = doc.m_timeline.GetSize();
        benchmark::DoNotOptimize(doc.m_timeline);
    }
    state.counters["entries"] = static_cast<double>(doc.m_entries.GetSize());
    state.counters["records"] = static_cast<double>(records);
}
BENCHMARK(ManyFreeZones)->Unit(benchmark::kMillisecond);

void BuildBothTables(benchmark::State& state) {
    CRsDoc doc = Route(state.range(0));
    CalcKeyTimes(doc, CRsSettings{}, {});
    std::size_t peak = 0;
    int rows = 0;
    for (auto _ : state) {
        const std::size_t before = HeldBytes();
        ResetPeak();
        Table sheet = BuildRouteSheetTable(doc);
        Table chart = BuildRollChartTable(doc, CRsSettings{});
        peak = PeakBytes() - before;
        rows = chart.RowCount();
        benchmark::DoNotOptimize(sheet);
        benchmark::DoNotOptimize(chart);
    }
    state.counters["chart_rows"] = rows;
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1024.0 * 1024.0);
    state.counters["bytes_per_row"] = static_cast<double>(peak) / rows;
    SetLabel(state);
}
BENCHMARK(BuildBothTables)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void ExportBothTables(benchmark::State& state) {
    CRsDoc doc = Route(state.range(0));
    CalcKeyTimes(doc, CRsSettings{}, {});
    const Table sheet = BuildRouteSheetTable(doc);
    const Table chart = BuildRollChartTable(doc, CRsSettings{});
    for (auto _ : state) {
        std::ostringstream out;
        WriteRouteSheetText(out, sheet, doc, "\n");
        WriteRollChartText(out, chart, doc, "\n");
        benchmark::DoNotOptimize(out);
    }
    SetLabel(state);
}
BENCHMARK(ExportBothTables)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vr::bench

BENCHMARK_MAIN();
