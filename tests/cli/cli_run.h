#pragma once

#include "cli/cli_app.h"

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vr::test {

// What one run of the command line gave.
struct CliResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the command line in this process; its output goes to out when given
// (then the result's out stays empty), else it is kept in the result.
inline CliResult RunCliCaptured(const std::vector<std::string>& args,
                                std::string_view lineEnd = "\n", std::ostream* out = nullptr) {
    std::ostringstream captured, err;
    CliResult result;
    result.status = RunCli(args, out ? *out : captured, err, lineEnd);
    result.out = captured.str();
    result.err = err.str();
    return result;
}

} // namespace vr::test
