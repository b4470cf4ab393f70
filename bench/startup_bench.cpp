// Start-up until every window shows its contents: the desktop program with
// all three windows against a bare Qt main window with a table view, both
// started as processes turn about (startup_probe, Qt's offscreen platform).
#include "bench_routes.h"

#include "route/rs_file.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>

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

void StartUpToContents(benchmark::State& state) {
    const std::string route = RouteFile(state.range(0));
    double program = 0;
    double minimal = 0;
    for (auto _ : state) {
        const double seconds = Run("program", route);
        const double floor = Run("minimal", route);
        if (seconds < 0 || floor < 0) {
            state.SkipWithError("the probe failed");
            break;
        }
        state.SetIterationTime(seconds);
        program += seconds;
        minimal += floor;
    }
    std::remove(route.c_str());
    state.counters["x_minimal_qt"] = minimal > 0 ? program / minimal : 0;
    state.counters["minimal_ms"] = minimal * 1000 / static_cast<double>(state.iterations());
    state.SetLabel(state.range(0) == 0 ? "realistic, target 1.5x" : "largest, target 1.8x");
}
BENCHMARK(StartUpToContents)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vr::bench

BENCHMARK_MAIN();
