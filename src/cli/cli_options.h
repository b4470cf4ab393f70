#pragma once

#include "settings/program_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace vr {

struct CliOptions {
    std::string command;
    std::string route;
    std::optional<std::string> output;
    ProgramSettings settings; // defaults unless options say otherwise
};

// Parses the command line; an error text on a usage error.
struct CliParse {
    std::optional<CliOptions> options;
    std::string error;
    // Said on standard error, the run goes on.
    std::vector<std::string> warnings;
    // --help or --version: print this and stop.
    std::optional<std::string> info;
};
CliParse ParseCliOptions(const std::vector<std::string>& args);

extern const char* const kCliUsage;
inline constexpr const char* kCliVersion = "vavorazer-cli 3.1.1\n";

} // namespace vr
