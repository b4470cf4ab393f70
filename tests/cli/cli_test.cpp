/*
 * Runs the command line in this process through RunCliCaptured and checks its main paths: format
 * giving back a written file, bad lines and a missing speed, check totals and messages, timelines
 * with free-zone options, exports to standard output or a file, and usage and file errors. Each
 * test gets a fresh folder from the fixture, writes its route files there byte for byte, and the
 * folder is removed afterwards. The expected statuses are 0 for a clean run, 1 when the route has
 * problems but output is still made, and 2 when the run is refused.
 */
#include "cli/cli_app.h"
#include "cli/cli_run.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace vr {
namespace {

using Result = test::CliResult;

Result Cli(const std::vector<std::string>& args) {
    return test::RunCliCaptured(args);
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = test::FreshTestFolder("vr_cli_"); }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Binary mode keeps the bytes as given, so the CRLF copy below really holds carriage returns
    // on every platform.
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }

    std::filesystem::path m_dir;
};

TEST_F(CliTest, FormatReproducesTheWrittenFileWhateverTheLineEnds) {
    const std::string sample = test::Sample("spring_trail_run.rs");
    const std::string bytes = test::ReadFile(sample);
    Result r = Cli({"format", sample});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, bytes);
    EXPECT_EQ(r.err, "");

    // Every "\n" becomes "\r\n"; format must still write the sample's own bytes, so CR LF line
    // ends are read the same as LF.
    std::string crlf;
    for (char c : bytes)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_EQ(Cli({"format", Write("crlf.rs", crlf)}).out, bytes);

    Result toFile = Cli({"format", sample, "-o", Path("out.rs")});
    EXPECT_EQ(toFile.status, 0);
    EXPECT_EQ(toFile.out, "");
    EXPECT_EQ(test::ReadFile(Path("out.rs")), bytes);
}

TEST_F(CliTest, BadLineKeepsWhatCameBeforeAndExitsOne) {
    const std::string route = Write("bad.rs", "speed 0 24\nknown 3\nSpeed 4 30\nend 9\n");
    Result r = Cli({"format", route});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "Route sheet file error: line 3 'Speed 4 30'\n");
    EXPECT_EQ(
        r.out,
        "# Tarnova Route Sheet\n   keytime   8:00\n     speed   0.00  24\n     known   3.00\n");
}

TEST_F(CliTest, MissingSpeedIsReportedButLeavesTheStatusAlone) {
    // The missing speed is reported on standard error and 18 is used, but the status stays 0.
    Result r = Cli({"format", Write("nospeed.rs", "known 1\n")});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "Missing a speed at 0, using 18\n");
    EXPECT_NE(r.out.find("     speed   0.00  18\n     known   1.00\n"), std::string::npos);
}

TEST_F(CliTest, CheckPrintsMessagesThenTotals) {
    Result ok = Cli({"check", test::Sample("practice_loop.rs")});
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, "\nKey Time:  9:00\nEnd time: 9:29\nTotal Free Time: 2\nEnd Mileage: 10.50\n"
                      "Ground Miles: 9.50\nTotal Resets: 1.00\n");

    // The speed change at 0.70 is not on a possible point, so the status is 1; only the block up
    // to the first blank line is compared.
    Result messages = Cli({"check", Write("m.rs", "speed 0 18\nspeed 0.7 24\n")});
    EXPECT_EQ(messages.status, 1);
    EXPECT_EQ(messages.out.substr(0, messages.out.find("\n\n") + 2),
              "loop 1 mile  0.70 - speed change not on possible\n\n");

    // With a single speed line there is no end, so the end time and end mileage stay empty.
    Result single = Cli({"check", Write("one.rs", "speed 0 18\n")});
    EXPECT_NE(single.out.find("\nEnd time: \nTotal Free Time: 0\nEnd Mileage: \n"),
              std::string::npos);
}

TEST_F(CliTest, TimelineAndFreeZoneOptions) {
    const std::string route = Write("r.rs", "speed 0 30\nreset 8 9\nend 12\n");
    // At 30 mph from key time 8:00, mile 8.00 is 16 minutes out, hence 8:16:00; 7.50 gives
    // 8:15:00.
    Result plain = Cli({"timeline", route});
    EXPECT_EQ(plain.status, 0);
    EXPECT_NE(plain.out.find("possible\t8:16:00\t1\t8.00\t8.00\t30\n"), std::string::npos);
    Result zone = Cli({"timeline", route, "--rsfz", "--rsfzx1", "50", "--rsfzx2", "0"});
    // (7.50, 9.00) open: the ends stay possible.
    EXPECT_NE(zone.out.find("possible\t8:15:00\t1\t7.50\t7.50\t30\n"), std::string::npos);
    EXPECT_NE(zone.out.find("excluded\t8:16:00\t1\t8.00\t8.00\t30\n"), std::string::npos);
    EXPECT_NE(zone.out.find("excluded\t8:17:00\t1\t8.50\t8.50\t30\n"), std::string::npos);
    EXPECT_NE(zone.out.find("possible\t8:18:00\t1\t9.00\t9.00\t30\n"), std::string::npos);
}

TEST_F(CliTest, ExportsGoToStandardOutputOrAFile) {
    const std::string route = test::Data("spring_run.rs");
    Result sheet = Cli({"route-sheet", route});
    EXPECT_EQ(sheet.status, 0);
    EXPECT_EQ(sheet.out, test::ReadFile(test::Data("spring_run_route_sheet.txt")));

    Result chart = Cli({"roll-chart", test::Sample("practice_loop.rs"), "--no-speeds",
                        "--time-on-left", "-o", Path("chart.txt")});
    EXPECT_EQ(chart.status, 0);
    const std::string text = test::ReadFile(Path("chart.txt"));
    // The text is compared up to the end of the "Start" line: a title row, two empty rows and the
    // start, each with three tab-separated columns.
    EXPECT_EQ(text.substr(0, text.find("\n", text.find("Start"))),
              "Practice Loop\t\t\n\t\t\n\t\t\nStart 20 mph\t\t");
    EXPECT_NE(text.find("\n09\t3.0\t\n"), std::string::npos);
}

TEST_F(CliTest, UsageErrorsAndUnreadableOrUnwritableFiles) {
    const std::string sample = test::Sample("practice_loop.rs");
    // Each is a usage error: no arguments, an unknown command, no route, an option the command
    // does not take, -o without a name, a value that is not a number, one out of range, a second
    // route, and an unknown option.
    const std::vector<std::vector<std::string>> usage = {
        {},
        {"frobnicate", sample},
        {"check"},
        {"check", sample, "--time-on-left"},
        {"timeline", sample, "-o", "x"},
        {"format", sample, "-o"},
        {"check", sample, "--rsfzx1", "ten"},
        {"check", sample, "--rsfzx2", "1001"},
        {"check", sample, sample},
        {"roll-chart", sample, "--bogus"},
    };
    for (const auto& args : usage) {
        Result r = Cli(args);
        // An empty argument list has no args[0], so an empty label is used for it.
        EXPECT_EQ(r.status, 2) << (args.empty() ? "" : args[0]);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("usage: vavorazer-cli"), std::string::npos);
    }
    Result missing = Cli({"check", Path("nowhere.rs")});
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos);

    // The folder does not exist, so the write fails; the message quotes the system's error text
    // and the target as given.
    const std::string target = Path("no/such/folder/out.txt");
    Result unwritable = Cli({"route-sheet", sample, "-o", target});
    EXPECT_EQ(unwritable.status, 2);
    EXPECT_EQ(unwritable.err, "File error: 'No such file or directory': file '" + target + "'\n");
}

} // namespace
} // namespace vr
