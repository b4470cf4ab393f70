/*
 * Turns vavorazer-cli's arguments into a CliParse that holds help or version text, an error
 * message, or options plus warnings. The first argument names the command and must be in
 * kCommands. Each later argument is either an option that command takes, read with its value where
 * it needs one, or the single route path. The free-zone distances must be whole hundredths from 0
 * to 1000, and changing them without --rsfz adds a warning. Parsing stops at the first error, so
 * at most one error is reported.
 */
#include "cli/cli_options.h"

#include "route/number_scan.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vr {

// Handed back as the info text for --help and -h.
const char* const kCliUsage =
    "usage: vavorazer-cli COMMAND ROUTE.rs [options]\n"
    "commands:\n"
    "  check        route messages, then the totals\n"
    "  timeline     the computed timeline, one record a line\n"
    "  route-sheet  the route sheet text export         [-o OUT]\n"
    "  roll-chart   the roll chart text export          [-o OUT] [--time-on-left] [--no-speeds]\n"
    "  format       the file as the program writes it   [-o OUT]\n"
    "options of every command:\n"
    "  --rsfz       free zone around resets\n"
    "  --rsfzx1 N   ... hundredths of a mile before a reset (0 to 1000, default 10)\n"
    "  --rsfzx2 N   ... hundredths of a mile after a reset (0 to 1000, default 20)\n"
    "  --help, --version\n";

namespace {

constexpr std::array<std::string_view, 5> kCommands{"check", "timeline", "route-sheet",
                                                    "roll-chart", "format"};

// -o is accepted by three commands and the two chart flags only by roll-chart, while the free-zone
// options work with every command. Anything else returns false, so it is reported as an unknown
// option for that command.
bool Takes(std::string_view command, std::string_view option) {
    if (option == "-o")
        return command == "route-sheet" || command == "roll-chart" || command == "format";
    if (option == "--time-on-left" || option == "--no-speeds")
        return command == "roll-chart";
    return option == "--rsfz" || option == "--rsfzx1" || option == "--rsfzx2";
}

// The whole text must scan as one integer: "10x" leaves rest non-empty and fails. The range check
// comes after the scan, so "1001" is stored into value and still fails.
bool ParseHundredths(const std::string& text, std::int32_t& value) {
    std::string_view rest = text;
    if (ScanInt(rest, value) != ScanStatus::Ok || !rest.empty())
        return false;
    return value >= 0 && value <= 1000;
}

} // namespace

CliParse ParseCliOptions(const std::vector<std::string>& args) {
    CliParse parse;
    if (args.empty()) {
        parse.error = "no command given";
        return parse;
    }
    // Help and version count only as the first argument; later, Takes rejects them as unknown
    // options.
    if (args[0] == "--help" || args[0] == "-h") {
        parse.info = kCliUsage;
        return parse;
    }
    if (args[0] == "--version") {
        parse.info = kCliVersion;
        return parse;
    }
    CliOptions options;
    options.command = args[0];
    if (std::find(kCommands.begin(), kCommands.end(), options.command) == kCommands.end()) {
        parse.error = "unknown command '" + options.command + "'";
        return parse;
    }
    bool haveRoute = false;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is one character long, so it is taken as the route path, not as an option.
        if (arg.size() > 1 && arg[0] == '-') {
            if (!Takes(options.command, arg)) {
                parse.error = "unknown option '" + arg + "' for " + options.command;
                return parse;
            }
            const bool needsValue = arg == "-o" || arg == "--rsfzx1" || arg == "--rsfzx2";
            // A value option given as the last argument is an error rather than an index past the
            // end of args.
            if (needsValue && i + 1 >= args.size()) {
                parse.error = "option " + arg + " needs a value";
                return parse;
            }
            if (arg == "-o") {
                options.output = args[++i];
            } else if (arg == "--time-on-left") {
                options.settings.timeOnLeft = 1;
            } else if (arg == "--no-speeds") {
                options.settings.showSpeeds = 0;
            } else if (arg == "--rsfz") {
                options.settings.resetFreeZone = 1;
            } else {
                // Binds the setting that the scanned value is written into.
                std::int32_t& target = arg == "--rsfzx1" ? options.settings.freeZoneBeforeReset
                                                         : options.settings.freeZoneAfterReset;
                if (!ParseHundredths(args[++i], target)) {
                    parse.error = "option " + arg + " takes hundredths of a mile, 0 to 1000";
                    return parse;
                }
            }
        } else if (!haveRoute) {
            options.route = arg;
            haveRoute = true;
        } else {
            parse.error = "more than one route file given";
            return parse;
        }
    }
    if (!haveRoute) {
        parse.error = "no route file given";
        return parse;
    }
    // The warning compares with a default ProgramSettings, so a distance given equal to its
    // default draws no warning.
    if (options.settings.resetFreeZone == 0) {
        const ProgramSettings defaults;
        if (options.settings.freeZoneBeforeReset != defaults.freeZoneBeforeReset ||
            options.settings.freeZoneAfterReset != defaults.freeZoneAfterReset)
            parse.warnings.push_back("--rsfzx1 and --rsfzx2 have no effect without --rsfz");
    }
    parse.options = std::move(options);
    return parse;
}

} // namespace vr
