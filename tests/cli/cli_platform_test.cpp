// What the command line does the same on every platform although the
// platforms differ: the line ends of the text it writes, and file names
// outside any single-byte character set.
#include "cli/cli_app.h"
#include "cli/cli_run.h"
#include "cli/console.h"
#include "io/path_text.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vr {
namespace {

namespace fs = std::filesystem;

using Result = test::CliResult;

Result Cli(const std::vector<std::string>& args, std::string_view lineEnd) {
    return test::RunCliCaptured(args, lineEnd);
}

std::string Crlf(const std::string& text) {
    std::string converted;
    for (const char c : text)
        converted += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return converted;
}

class CliPlatformTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = test::FreshTestFolder("vr_platform_"); }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Utf8Path(const std::string& utf8Name) const {
        return Utf8FromPath(m_dir / PathFromUtf8(utf8Name));
    }

    fs::path m_dir;
};

TEST_F(CliPlatformTest, TextGetsTheLineEndAskedForAndRouteSheetFilesKeepTheirs) {
    const std::string sample = test::Sample("hollow_creek_enduro.rs");
    const std::string bad = Utf8Path("bad.rs");
    std::ofstream(PathFromUtf8(bad), std::ios::binary) << "speed 0 24\nknown 3\nbogus\n";
    const std::vector<std::vector<std::string>> runs = {
        {"check", sample},
        {"timeline", sample},
        {"route-sheet", sample},
        {"roll-chart", sample, "--time-on-left"},
        {"check", bad},          // a message on standard error
        {"--help"},              // the usage text
        {"check", sample, "-x"}, // a usage error
    };
    for (const auto& args : runs) {
        const Result lf = Cli(args, "\n");
        const Result crlf = Cli(args, "\r\n");
        EXPECT_EQ(crlf.status, lf.status) << args[0];
        EXPECT_EQ(crlf.out, Crlf(lf.out)) << args[0];
        EXPECT_EQ(crlf.err, Crlf(lf.err)) << args[0];
    }
    EXPECT_NE(Cli({"check", bad}, "\r\n").err, "");

    // A route sheet file is the same bytes everywhere, on standard output or in a file.
    const Result format = Cli({"format", sample}, "\r\n");
    EXPECT_EQ(format.out, test::ReadFile(sample));
    EXPECT_EQ(Cli({"format", sample, "-o", Utf8Path("out.rs")}, "\r\n").status, 0);
    EXPECT_EQ(test::ReadFile(Utf8Path("out.rs")), test::ReadFile(sample));

    // An export written to a file takes the line end like standard output.
    for (const char* command : {"route-sheet", "roll-chart"}) {
        const std::string out = Utf8Path(std::string(command) + ".txt");
        ASSERT_EQ(Cli({command, sample, "-o", out}, "\r\n").status, 0);
        EXPECT_EQ(test::ReadFile(out), Crlf(Cli({command, sample}, "\n").out)) << command;
    }
}

// What goes to a terminal shows a note's control bytes instead of obeying
// them; text, tabs, line ends and Latin-1 letters pass as they are.
TEST(TerminalSafeBuffer, ShowsControlBytesAndPassesTheRest) {
    std::stringstream shown;
    TerminalSafeBuffer safe(*shown.rdbuf());
    std::ostream terminal(&safe);
    terminal << std::string("Turn\x1B[2J left\x07\0!\tcaf\xE9\x9B\x7F\r\n", 25);
    terminal.flush();
    EXPECT_TRUE(terminal.good());
    EXPECT_EQ(shown.str(), "Turn\\x1B[2J left\\x07\\x00!\tcaf\xE9\\x9B\\x7F\r\n");
}

TEST_F(CliPlatformTest, FilesWrittenWithEitherLineEndReadTheSame) {
    const std::string sample = test::Sample("spring_trail_run.rs");
    const std::string lf = test::ReadFile(sample);
    std::ofstream(m_dir / "crlf.rs", std::ios::binary) << Crlf(lf);
    for (const char* command : {"check", "timeline", "route-sheet", "roll-chart", "format"}) {
        const Result fromLf = Cli({command, sample}, "\r\n");
        const Result fromCrlf = Cli({command, Utf8Path("crlf.rs")}, "\r\n");
        EXPECT_EQ(fromCrlf.out, fromLf.out) << command;
        EXPECT_EQ(fromCrlf.status, fromLf.status) << command;
    }
}

// Characters that no single-byte code page holds together: on Windows such
// a name survives only as UTF-16.
TEST_F(CliPlatformTest, ANameOutsideEveryCodePageIsReadWrittenAndReplaced) {
    const std::string name =
        "\xC5\x81\xC3\xB3\x64\xC5\xBA \xE6\x9D\xB1\xE4\xBA\xAC.rs"; // Łódź 東京.rs
    const std::string path = Utf8Path(name);
    std::ofstream(PathFromUtf8(path), std::ios::binary) << "speed 0 24\r\nknown 3\r\nend 9\r\n";

    const Result check = Cli({"check", path}, "\n");
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_NE(check.out.find("End Mileage: 9.00\n"), std::string::npos) << check.out;

    const Result replaced = Cli({"format", path, "-o", path}, "\n");
    EXPECT_EQ(replaced.status, 0) << replaced.err;
    const std::string bytes = test::ReadFile(path);
    EXPECT_EQ(bytes, Cli({"format", path}, "\n").out);
    EXPECT_EQ(bytes.find('\r'), std::string::npos);

    // The folder holds that one name, spelt as given, and nothing beside it.
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(m_dir))
        names.push_back(Utf8FromPath(item.path().filename()));
    EXPECT_EQ(names, std::vector<std::string>{name});

    // A missing file of such a name is reported by that name.
    const std::string missing = Utf8Path("\xE6\x9D\xB1\xE4\xBA\xAC missing.rs");
    const Result notThere = Cli({"check", missing}, "\n");
    EXPECT_EQ(notThere.status, 2);
    EXPECT_NE(notThere.err.find("'" + missing + "'"), std::string::npos) << notThere.err;
}

} // namespace
} // namespace vr
