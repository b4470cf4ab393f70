#pragma once

#include "settings/rs_settings.h"

#include <optional>
#include <string>
#include <vector>

namespace vr {

struct CliOptions {
    std::string command;
    std::string route;
    std::optional<std::string> output;
    CRsSettings settings; // defaults unless options say otherwise
};

// Parses the command line; an error text on a usage error.
struct CliParse {
    std::optional<CliOptions> options;
    std::string error;
};
CliParse ParseCliOptions(const std::vector<std::string>& args);

extern const char* const kCliUsage;

} // namespace vr
