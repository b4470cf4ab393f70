#include "cli/cli_app.h"

#include "cli/cli_options.h"
#include "editing/recalculation.h"
#include "io/atomic_file.h"
#include "io/line_ends.h"
#include "io/path_text.h"
#include "output/route_output.h"
#include "roll_chart/roll_chart_export.h"
#include "roll_chart/roll_chart_table.h"
#include "route/action_vocabulary.h"
#include "route/mile_text.h"
#include "route/route.h"
#include "route/route_file.h"
#include "route/text_format.h"
#include "route_sheet/route_sheet_export.h"
#include "route_sheet/route_sheet_table.h"
#include "table/export_text.h"
#include "timing/timeline_text.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace vr {

namespace {

// A message's line break is shown as ": " on the one line it gets.
std::string OneLine(const std::string& message) {
    return ReplaceAll(message, "\n", ": ");
}

class Cli {
public:
    // out takes bytes as they are, textOut and err take text.
    Cli(const CliOptions& options, std::ostream& out, std::ostream& textOut, std::ostream& err,
        std::string_view lineEnd)
        : m_options(options), m_out(out), m_textOut(textOut), m_err(err), m_lineEnd(lineEnd) {}

    int Run() {
        const OutputKind kind = *OutputKindNamed(m_options.command);
        std::optional<std::filesystem::path> output;
        if (m_options.output)
            output = PathFromUtf8(*m_options.output);
        RouteForOutput loaded = ReadRouteForOutput(PathFromUtf8(m_options.route), output, kind);
        switch (loaded.refusal) {
        case RouteForOutput::Refusal::OutputIsTheRoute:
            m_err << "vavorazer-cli: '" << *m_options.output
                  << "' is the route sheet being read; nothing was written (give -o another "
                     "file)\n";
            return 2;
        case RouteForOutput::Refusal::CannotRead:
            m_err << "vavorazer-cli: cannot read '" << m_options.route << "': " << loaded.error
                  << '\n';
            return 2;
        case RouteForOutput::Refusal::PartlyReadOverItself:
            Diagnose(loaded.read.diagnostics);
            m_err << "vavorazer-cli: '" << m_options.route
                  << "' was read only up to its bad line; writing it over itself would lose the "
                     "lines after that, so nothing was written (give -o another file)\n";
            return 2;
        case RouteForOutput::Refusal::None:
            break;
        }
        Diagnose(loaded.read.diagnostics);
        Route& doc = *loaded.read.doc;
        int status = loaded.read.badLine ? 1 : 0;

        // Standard output takes the text as it is made; a file gets it whole
        // or not at all, so it is made in memory first.
        // A route sheet file ends its lines with "\n" everywhere.
        const bool routeFile = kind == OutputKind::RouteFile;
        const bool whole = m_options.output || routeFile;
        std::ostringstream buffered;
        LineEndBuffer bufferedLineEnds(*buffered.rdbuf(), m_lineEnd);
        std::ostream bufferedText(&bufferedLineEnds);
        std::ostream& text = !whole ? m_textOut : routeFile ? buffered : bufferedText;
        // A text made in memory that cannot grow must not be taken for the
        // whole: the failed allocation goes on up as "out of memory" (a
        // stream would keep it to itself and stop short).
        buffered.exceptions(std::ios::badbit);
        bufferedText.exceptions(std::ios::badbit);
        errno = 0;
        Recalculation recalc;
        if (!routeFile) {
            recalc = Recalculate(doc, m_options.settings);
            if (!recalc.messages.empty())
                status = 1;
        }
        WriteOutput(text, kind, doc, recalc, m_options.settings);
        text.flush();
        // A route sheet the programs could not open again is not written.
        if (routeFile) {
            if (const std::string why = WhyNotReadBack(buffered.view()); !why.empty()) {
                if (m_options.output)
                    m_err << OneLine(FileErrorMessage(why, *m_options.output)) << '\n';
                else
                    m_err << "vavorazer-cli: cannot write to standard output: " << why << '\n';
                return 2;
            }
        }
        if (m_options.output)
            return WriteOutputFile(buffered.view()) ? status : 2;
        if (whole)
            m_out.write(buffered.view().data(),
                        static_cast<std::streamsize>(buffered.view().size()));
        return EndStandardOutput() ? status : 2;
    }

private:
    void Diagnose(const std::vector<std::string>& diagnostics) {
        for (const std::string& message : diagnostics)
            m_err << OneLine(message) << '\n';
    }

    bool EndStandardOutput() {
        m_textOut.flush();
        m_out.flush();
        if (!m_out || !m_textOut) {
            const char* reason = errno != 0 ? std::strerror(errno) : "write failed";
            m_err << "vavorazer-cli: cannot write to standard output: " << reason << '\n';
            return false;
        }
        return true;
    }

    bool WriteOutputFile(std::string_view text) {
        const std::string& path = *m_options.output;
        const std::string reason = WriteFileAtomically(PathFromUtf8(path), text);
        if (!reason.empty()) {
            m_err << OneLine(FileErrorMessage(reason, path)) << '\n';
            return false;
        }
        return true;
    }

    const CliOptions& m_options;
    std::ostream& m_out;
    std::ostream& m_textOut;
    std::ostream& m_err;
    std::string_view m_lineEnd;
};

// Run with text streams whose "\n" are written as lineEnd.
int RunWithText(const std::vector<std::string>& args, std::ostream& out, std::ostream& textOut,
                std::ostream& err, std::string_view lineEnd) {
    const CliParse parse = ParseCliOptions(args);
    if (parse.info) {
        textOut << *parse.info;
        return 0;
    }
    for (const std::string& warning : parse.warnings)
        err << "vavorazer-cli: " << warning << '\n';
    if (!parse.options) {
        err << "vavorazer-cli: " << parse.error << '\n' << kCliUsage;
        return 2;
    }
    return Cli(*parse.options, out, textOut, err, lineEnd).Run();
}

} // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           std::string_view lineEnd) {
    if (lineEnd == "\n")
        return RunWithText(args, out, out, err, lineEnd);
    LineEndBuffer outLineEnds(*out.rdbuf(), lineEnd);
    LineEndBuffer errLineEnds(*err.rdbuf(), lineEnd);
    std::ostream textOut(&outLineEnds);
    std::ostream textErr(&errLineEnds);
    const int status = RunWithText(args, out, textOut, textErr, lineEnd);
    textErr.flush();
    return status;
}

} // namespace vr
