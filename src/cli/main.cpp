#include "cli/cli_app.h"
#include "cli/console.h"
#include "io/line_ends.h"
#include "io/remove_on_signal.h"

#include <exception>
#include <iostream>
#include <new>

namespace {

int Run(const std::vector<std::string>& args) {
    vr::UseBinaryStandardStreams();
    vr::ReportFileSizeLimitAsAnError();
    try {
        // A terminal is shown the text, never commands hidden in a note.
        if (vr::StandardOutputIsTerminal()) {
            vr::TerminalSafeBuffer safe(*std::cout.rdbuf());
            std::ostream terminal(&safe);
            const int status = vr::RunCli(args, terminal, std::cerr, vr::kTextLineEnd);
            terminal.flush();
            return status;
        }
        return vr::RunCli(args, std::cout, std::cerr, vr::kTextLineEnd);
    } catch (const std::bad_alloc&) {
        std::cerr << "vavorazer-cli: out of memory" << vr::kTextLineEnd;
    } catch (const std::exception& error) {
        std::cerr << "vavorazer-cli: " << error.what() << vr::kTextLineEnd;
    }
    return 2;
}

} // namespace

#ifdef _WIN32
// The arguments as the system has them, in UTF-16: a file name outside the
// user's code page reaches the program whole.
int wmain(int argc, wchar_t** argv) {
    return Run(vr::Utf8Arguments(argc, argv));
}
#else
int main(int argc, char** argv) {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
