// Writes the benchmark routes as route sheet files into the folder given, so
// that scripts can run the command line on them: realistic.rs, largest.rs.
#include "bench_routes.h"
#include "route/route_sheet_text.h"

#include <filesystem>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: write_bench_routes FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    const std::pair<const char*, vr::Route> routes[] = {
        {"realistic.rs", vr::bench::RealisticRoute()},
        {"largest.rs", vr::bench::LargestRoute()},
    };
    for (const auto& [name, doc] : routes) {
        std::ofstream file(folder / name, std::ios::binary);
        file << vr::WriteRouteSheet(doc);
        if (!file.flush()) {
            std::cerr << "write_bench_routes: cannot write " << (folder / name) << '\n';
            return 1;
        }
    }
    return 0;
}
