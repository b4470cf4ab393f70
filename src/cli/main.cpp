#include "cli/cli_app.h"

#include <iostream>

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    return vr::RunCli(args, std::cout, std::cerr);
}
