#pragma once

#include "editing/recalculation.h"
#include "route/route.h"
#include "route/route_file.h"
#include "settings/program_settings.h"
#include "table/table.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

// The one way from a route sheet file to an output of it, for the command
// line, the batch PDF and the windows' exports: which outputs there are,
// the rules of reading a route to make one, and the text of each.
namespace vr {

enum class OutputKind {
    Check,      // the route's messages, then its totals
    Timeline,   // every computed record, one a line
    RouteSheet, // the route sheet table as text
    RollChart,  // the roll chart as text
    RouteFile,  // the route sheet file as the program writes it
};

// By the command line's name: check, timeline, route-sheet, roll-chart,
// format.
std::optional<OutputKind> OutputKindNamed(std::string_view name);

// A route read to make an output of, or why not.
struct RouteForOutput {
    enum class Refusal {
        None,
        OutputIsTheRoute,     // only a route file may be written over its route
        CannotRead,           // error says why
        PartlyReadOverItself, // a route read up to a bad line, written over itself
    };
    Refusal refusal = Refusal::None;
    std::string error;
    // The file as read; the route is there when nothing was refused.
    RouteFileRead read;
    bool writesOverItself = false;
};

// Reads the route for an output written to output (none: standard output).
// An output is never written over the route it is made of, but a route
// file read whole may replace its own file.
RouteForOutput ReadRouteForOutput(const std::filesystem::path& route,
                                  const std::optional<std::filesystem::path>& output,
                                  OutputKind kind);

// Writes the output's text, "\n" line ends. recalc is the route's
// calculation with the settings (not used for a route file).
void WriteOutput(std::ostream& out, OutputKind kind, const Route& route,
                 const Recalculation& recalc, const ProgramSettings& settings);

// The route sheet table of a route with a row of every action, each value
// as wide as a real route's get (three-digit miles, a two-digit hour): the
// width a route sheet window needs to show every column, whatever the route
// in it holds yet.
Table WidestRouteSheetTable();

// The PDF that Print proposes for an output of the route whose file is
// route (UTF-8; empty for a route without a file): "NAME - Route Sheet.pdf"
// or "NAME_Rado_Voroz.pdf" beside the route, NAME its file name without
// ".rs" ("Untitled" without a file).
std::string ProposedPdfName(const std::string& route, OutputKind kind);

// The output's text with the line ends of text files on this system, as a
// window exports it.
std::string OutputText(OutputKind kind, const Route& route, const Recalculation& recalc,
                       const ProgramSettings& settings);

} // namespace vr
