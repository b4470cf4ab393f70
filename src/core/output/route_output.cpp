/*
 * Maps command-line output names to kinds, decides whether a route may be read for an output
 * written where asked, and produces each kind's text. ReadRouteForOutput yields the route that
 * WriteOutput or OutputText then turns into text, the latter passing it through a line-end buffer.
 */
#include "output/route_output.h"

#include "io/atomic_file.h"
#include "io/line_ends.h"
#include "roll_chart/roll_chart_export.h"
#include "route_sheet/route_sheet_export.h"
#include "route_sheet/route_sheet_table.h"
#include "timing/timeline_text.h"

#include <sstream>

namespace vr {

namespace {

// Each message goes on its own line, then a blank line, then the totals, one labelled value a
// line.
void WriteCheck(std::ostream& out, const Recalculation& recalc) {
    for (const std::string& message : recalc.messages)
        out << message << '\n';
    out << '\n';
    const RouteTotals& totals = recalc.totals;
    out << "Key Time: " << totals.keyTime << '\n'
        << "End time: " << totals.endTime << '\n'
        << "Total Free Time: " << totals.totalFreeTime << '\n'
        << "End Mileage: " << totals.endMileage << '\n'
        << "Ground Miles: " << totals.groundMiles << '\n'
        << "Total Resets: " << totals.totalResets << '\n';
}

} // namespace

std::optional<OutputKind> OutputKindNamed(std::string_view name) {
    // Names must match exactly, case included; the route file kind is named format.
    if (name == "check")
        return OutputKind::Check;
    if (name == "timeline")
        return OutputKind::Timeline;
    if (name == "route-sheet")
        return OutputKind::RouteSheet;
    if (name == "roll-chart")
        return OutputKind::RollChart;
    if (name == "format")
        return OutputKind::RouteFile;
    return std::nullopt;
}

RouteForOutput ReadRouteForOutput(const std::filesystem::path& route,
                                  const std::optional<std::filesystem::path>& output,
                                  OutputKind kind) {
    RouteForOutput result;
    // Checked before reading, so a refused output never opens the route; with no output file this
    // stays false.
    result.writesOverItself = output && IsSameFile(route, *output);
    // Only a route file may replace its route: any other output over it
    // would replace it with text that cannot be read back.
    if (result.writesOverItself && kind != OutputKind::RouteFile) {
        result.refusal = RouteForOutput::Refusal::OutputIsTheRoute;
        return result;
    }
    result.read = ReadRouteFile(route);
    if (!result.read.doc) {
        result.refusal = RouteForOutput::Refusal::CannotRead;
        result.error = result.read.error;
        return result;
    }
    // Only a route read whole may be written back over itself.
    if (result.read.badLine && result.writesOverItself)
        result.refusal = RouteForOutput::Refusal::PartlyReadOverItself;
    return result;
}

void WriteOutput(std::ostream& out, OutputKind kind, const Route& route,
                 const Recalculation& recalc, const ProgramSettings& settings) {
    switch (kind) {
    case OutputKind::Check:
        WriteCheck(out, recalc);
        break;
    case OutputKind::Timeline:
        WriteTimelineText(out, route.timeline);
        break;
    case OutputKind::RouteSheet:
        WriteRouteSheetText(out, BuildRouteSheetTable(route), route, "\n");
        break;
    case OutputKind::RollChart:
        WriteRollChartText(out, route, settings, "\n");
        break;
    case OutputKind::RouteFile: {
        const std::string bytes = WriteRouteSheet(route);
        // Written as raw bytes with write, so the text goes out exactly as WriteRouteSheet made
        // it; recalc and settings are not used here.
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        break;
    }
    }
}

std::string ProposedPdfName(const std::string& route, OutputKind kind) {
#ifdef _WIN32
    const std::size_t slash = route.find_last_of("/\\");
#else
    const std::size_t slash = route.find_last_of('/');
#endif
    const std::string folder =
        slash == std::string::npos ? std::string() : route.substr(0, slash + 1);
    std::string name = slash == std::string::npos ? route : route.substr(slash + 1);
    // Only a name longer than the ending loses it, so a file named just .rs keeps it; for example,
    // routes/trip.rs gives routes/trip - Route Sheet.pdf.
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".rs") == 0)
        name.resize(name.size() - 3);
    if (name.empty())
        name = "Untitled";
    const char* ending = kind == OutputKind::RollChart ? "_Rado_Voroz.pdf" : " - Route Sheet.pdf";
    return folder + name + ending;
}

std::string OutputText(OutputKind kind, const Route& route, const Recalculation& recalc,
                       const ProgramSettings& settings) {
    std::ostringstream text;
    LineEndBuffer lineEnds(*text.rdbuf(), kTextLineEnd);
    std::ostream out(&lineEnds);
    WriteOutput(out, kind, route, recalc, settings);
    // Flushed before text is read, since everything written reaches text only through lineEnds.
    out.flush();
    return text.str();
}

Table WidestRouteSheetTable() {
    Route route;
    // The parse result is not checked; the route is then recalculated with default settings so the
    // table's computed columns are filled.
    ReadRouteSheet("keytime 10:00\n"
                   "speed 0 36\n"
                   "reset 188.88 199.99\n"
                   "free 200.00 99\n"
                   "break 210.00 99\n"
                   "gas_stop 220.00\n"
                   "known 230.00\n"
                   "free_zone 240.00 250.00\n"
                   "speed 260.00 24\n"
                   "end 399.99\n",
                   route);
    Recalculate(route, ProgramSettings{});
    return BuildRouteSheetTable(route);
}

} // namespace vr
