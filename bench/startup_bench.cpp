// Start-up until every window shows its contents: the desktop program with
// all three windows against a bare Qt main window with a table view, both
// started as processes turn about (startup_probe, Qt's offscreen platform).
#include "bench_routes.h"

#include "route/route_sheet_text.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vr::bench {
namespace {

std::string RouteFile(std::int64_t which) {
    const std::string path =
        "/tmp/vr-startup-bench-" + std::to_string(::getpid()) + "-" + std::to_string(which) + ".rs";
    std::ofstream(path, std::ios::binary)
        << WriteRouteSheet(which == 0 ? RealisticRoute() : LargestRoute());
    return path;
}

// Seconds from the start of the probe to its end; negative when it failed.
double Run(const char* mode, const std::string& route) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(VR_PROBE_PATH), const_cast<char*>(mode),
                    const_cast<char*>(route.c_str()), nullptr};
    if (posix_spawn(&pid, VR_PROBE_PATH, nullptr, nullptr, argv, environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Process start-up varies by a tenth from one start to the next on a
// machine doing anything else: the ratio is of the medians of the starts.
void StartUpToContents(benchmark::State& state) {
    const std::string route = RouteFile(state.range(0));
    std::vector<double> program;
    std::vector<double> minimal;
    for (auto _ : state) {
        const double seconds = Run("program", route);
        const double floor = Run("minimal", route);
        if (seconds < 0 || floor < 0) {
            state.SkipWithError("the probe failed");
            break;
        }
        state.SetIterationTime(seconds);
        program.push_back(seconds);
        minimal.push_back(floor);
    }
    std::remove(route.c_str());
    const double floor = Median(minimal);
    state.counters["x_minimal_qt"] = floor > 0 ? Median(program) / floor : 0;
    // Each start against the bare window's start right after it: a machine
    // that slows down for a while moves this one less.
    std::vector<double> paired;
    for (std::size_t i = 0; i < program.size() && i < minimal.size(); ++i)
        paired.push_back(program[i] / minimal[i]);
    state.counters["x_paired"] = Median(paired);
    state.counters["program_ms"] = Median(program) * 1000;
    state.counters["minimal_ms"] = floor * 1000;
    state.SetLabel(state.range(0) == 0 ? "realistic, target 1.5x" : "largest, target 1.8x");
}
BENCHMARK(StartUpToContents)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(31)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vr::bench

BENCHMARK_MAIN();
