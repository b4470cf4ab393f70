// Each command of vavorazer-cli on the largest route, against the floor of
// any such command: the program's own start-up (vavorazer-cli --version)
// plus a process that writes the same bytes (cat of the command's output).
// They are run turn about, so that all meet the same load.
#include "bench_routes.h"

#include "route/route_sheet_text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace vr::bench {
namespace {

struct Command {
    const char* name;
    double target; // times the floor
};

constexpr Command kCommands[] = {
    {"check", 3}, {"timeline", 3}, {"route-sheet", 3}, {"roll-chart", 5}, {"format", 3},
};

std::string TempPath(const std::string& name) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/vr_cli_bench_" + std::to_string(::getpid()) +
           "_" + name;
}

// Runs argv with standard output into outPath and standard error discarded;
// returns the seconds from the start to the end of the process.
double Run(const std::vector<std::string>& argv, const std::string& outPath) {
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int failed = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("cannot start " + argv[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        throw std::runtime_error(argv[0] + " failed");
    return took.count();
}

void CommandAgainstFloor(benchmark::State& state) {
    const Command& command = kCommands[state.range(0)];
    const std::string route = TempPath("largest.rs");
    const std::string output = TempPath(std::string(command.name) + ".out");
    {
        std::ofstream file(route, std::ios::binary);
        file << WriteRouteSheet(LargestRoute());
    }
    const std::vector<std::string> cli = {VR_CLI_PATH, command.name, route};
    Run(cli, output);
    const std::vector<std::string> startUp = {VR_CLI_PATH, "--version"};
    const std::vector<std::string> cat = {"cat", output};
    double cliTotal = 0;
    double floorTotal = 0;
    for (auto _ : state) {
        const double took = Run(cli, "/dev/null");
        cliTotal += took;
        floorTotal += Run(startUp, "/dev/null") + Run(cat, "/dev/null");
        state.SetIterationTime(took);
    }
    std::ifstream written(output, std::ios::binary | std::ios::ate);
    state.counters["output_KiB"] = static_cast<double>(written.tellg()) / 1024.0;
    state.counters["x_start_up_and_cat"] = cliTotal / std::max(floorTotal, 1e-12);
    state.counters["target_x"] = command.target;
    state.SetLabel(command.name);
    std::remove(route.c_str());
    std::remove(output.c_str());
}
BENCHMARK(CommandAgainstFloor)
    ->DenseRange(0, std::size(kCommands) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vr::bench

BENCHMARK_MAIN();
