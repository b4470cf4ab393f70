#include "cli/cli_app.h"

#include <exception>
#include <iostream>
#include <new>

int main(int argc, char** argv) {
    try {
        std::vector<std::string> args(argv + 1, argv + argc);
        return vr::RunCli(args, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        std::cerr << "vavorazer-cli: out of memory\n";
    } catch (const std::exception& error) {
        std::cerr << "vavorazer-cli: " << error.what() << '\n';
    }
    return 2;
}
