// The command line on broken, hostile and huge input: a clear message, the
// right status, no lost file, bounded work.
#include "cli/cli_app.h"
#include "cli/cli_run.h"
#include "io/atomic_file.h"
#include "route/route_file.h"
#include "test_util.h"
#include "timing/key_times.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#endif

namespace vr {
namespace {

namespace fs = std::filesystem;

using Result = test::CliResult;

Result Cli(const std::vector<std::string>& args, std::ostream* out = nullptr) {
    return test::RunCliCaptured(args, "\n", out);
}

// Takes limit bytes, then fails as a full disk does.
class FailAfter : public std::streambuf {
public:
    explicit FailAfter(std::size_t limit) : m_limit(limit) {}

protected:
    int_type overflow(int_type c) override {
        if (m_written >= m_limit)
            return traits_type::eof();
        ++m_written;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize count) override {
        const auto room = static_cast<std::streamsize>(m_limit - m_written);
        const std::streamsize taken = std::min(room, count);
        m_written += static_cast<std::size_t>(taken);
        return taken;
    }

private:
    std::size_t m_limit;
    std::size_t m_written = 0;
};

#ifdef _WIN32
// A full disk on demand needs RLIMIT_FSIZE, which Windows does not have.
#define VR_SKIP_WITHOUT_FILE_SIZE_LIMIT()                                                          \
    GTEST_SKIP() << "needs RLIMIT_FSIZE (a full disk on demand), which Windows lacks"
struct FileSizeLimit {
    explicit FileSizeLimit(unsigned long) {}
};
using rlim_t = unsigned long;
#else
#define VR_SKIP_WITHOUT_FILE_SIZE_LIMIT() static_cast<void>(0)

// Regular files of this process may not grow past limit bytes while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = m_before;
        small.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_before{};
    void (*m_handler)(int) = nullptr;
};
#endif

class CliHardeningTest : public ::testing::Test {
protected:
    void SetUp() override { m_dir = test::FreshTestFolder("vr_hard_"); }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (m_dir / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    std::size_t FilesInDir() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

TEST_F(CliHardeningTest, AFullDiskLeavesTheExistingOutputWhole) {
    VR_SKIP_WITHOUT_FILE_SIZE_LIMIT();
    const std::string sample = test::Sample("hollow_creek_enduro.rs");
    const std::string old = test::ReadFile(sample);
    const std::string target = Write("out.rs", old);
    const std::size_t before = FilesInDir();
    for (const rlim_t limit : {rlim_t{0}, rlim_t{100}, rlim_t{1000}}) {
        Result r;
        {
            FileSizeLimit disk(limit);
            r = Cli({"route-sheet", sample, "-o", target});
        }
        EXPECT_EQ(r.status, 2) << limit;
        EXPECT_NE(r.err.find("File error"), std::string::npos) << r.err;
        EXPECT_EQ(test::ReadFile(target), old) << limit;
        EXPECT_EQ(FilesInDir(), before) << "a temporary file was left behind";
    }
    // With room, the same command replaces the file whole.
    EXPECT_EQ(Cli({"route-sheet", sample, "-o", target}).status, 0);
    EXPECT_NE(test::ReadFile(target), old);
}

TEST_F(CliHardeningTest, WriteFileAtomicallyReportsWhyAndKeepsTheOldFile) {
    const std::string target = Write("keep.txt", "old contents\n");
    EXPECT_NE(WriteFileAtomically(Path("missing/folder/x.txt"), "x"), "");
    EXPECT_EQ(WriteFileAtomically(m_dir.string(), "x"), "it is a folder");
    EXPECT_EQ(WriteFileAtomically(target, "new\n"), "");
    EXPECT_EQ(test::ReadFile(target), "new\n");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(CliHardeningTest, WriteFileAtomicallyOnAFullDiskKeepsTheOldFile) {
    VR_SKIP_WITHOUT_FILE_SIZE_LIMIT();
    const std::string target = Write("keep.txt", "old contents\n");
    {
        FileSizeLimit disk(4);
        EXPECT_NE(WriteFileAtomically(target, "new contents that do not fit\n"), "");
    }
    EXPECT_EQ(test::ReadFile(target), "old contents\n");
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(CliHardeningTest, FormatRefusesToOverwriteAFileItReadOnlyPartly) {
    const std::string bytes = "speed 0 24\nknown 5\nknwon 6\nend 9\n";
    const std::string route = Write("typo.rs", bytes);
    const Result r = Cli({"format", route, "-o", route});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("nothing was written"), std::string::npos) << r.err;
    EXPECT_EQ(test::ReadFile(route), bytes);
    // Into another file it writes what it read, and says the file had a bad line.
    const Result other = Cli({"format", route, "-o", Path("fixed.rs")});
    EXPECT_EQ(other.status, 1);
    EXPECT_NE(test::ReadFile(Path("fixed.rs")).find("known"), std::string::npos);
}

// format writes only what reads back: 3 MiB of "end 0" lines become a file
// larger than a route sheet may be, which is refused with status 2, over
// itself, into another file or to standard output; nothing is written.
TEST_F(CliHardeningTest, FormatRefusesAFileThatWouldNotReadBack) {
    std::string ends;
    for (std::size_t size = 0; size + 6 <= 3u << 20; size += 6)
        ends += "end 0\n";
    const std::string route = Write("ends.rs", ends);
    const std::string other = Write("other.rs", "old contents\n");
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"format", route, "-o", route},
          std::vector<std::string>{"format", route, "-o", other},
          std::vector<std::string>{"format", route}}) {
        SCOPED_TRACE(args.size());
        const Result r = Cli(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("could not be opened again; nothing was written"), std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "");
    }
    EXPECT_EQ(test::ReadFile(route), ends);
    EXPECT_EQ(test::ReadFile(other), "old contents\n");
}

TEST_F(CliHardeningTest, AFailingStandardOutputIsReported) {
    for (const std::size_t limit : {std::size_t{0}, std::size_t{10}, std::size_t{500}}) {
        FailAfter sink(limit);
        std::ostream out(&sink);
        const Result r = Cli({"roll-chart", test::Sample("hollow_creek_enduro.rs")}, &out);
        EXPECT_EQ(r.status, 2) << limit;
        EXPECT_NE(r.err.find("cannot write to standard output"), std::string::npos) << r.err;
    }
}

TEST_F(CliHardeningTest, UnreadableRoutesSayWhy) {
    const Result folder = Cli({"check", m_dir.string()});
    EXPECT_EQ(folder.status, 2);
    EXPECT_NE(folder.err.find("folder"), std::string::npos) << folder.err;

    // Larger than any route sheet: refused before it is read.
    const std::string huge = Path("huge.rs");
    {
        std::ofstream file(huge, std::ios::binary);
        const std::string line = "note 1.00 " + std::string(1000, 'x') + "\n";
        for (std::uintmax_t written = 0; written <= kMaxRouteFileBytes; written += line.size())
            file << line;
    }
    const Result big = Cli({"check", huge});
    EXPECT_EQ(big.status, 2);
    EXPECT_NE(big.err.find("too large"), std::string::npos) << big.err;

    // A device without end, and a pipe no program writes into: refused before
    // they are opened, so neither is waited on.
    std::vector<std::string> paths = {"/dev/zero"};
#ifndef _WIN32
    // (Windows keeps its pipes out of the folders: there is none to name.)
    const std::string fifo = Path("pipe.rs");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    paths.push_back(fifo);
#endif
    for (const std::string& path : paths) {
        if (!fs::exists(path))
            continue;
        const Result r = Cli({"check", path});
        EXPECT_EQ(r.status, 2) << path;
        EXPECT_NE(r.err.find("device, pipe or socket"), std::string::npos) << r.err;
    }
}

TEST_F(CliHardeningTest, ABadLineIsQuotedShortAndReadable) {
    std::string junk = "speed 0 18\nbogus ";
    junk += std::string(1 << 20, 'y');
    junk += '\x01';
    const Result longLine = Cli({"check", Write("long.rs", junk)});
    EXPECT_EQ(longLine.status, 1);
    EXPECT_LT(longLine.err.size(), 300u);
    EXPECT_NE(longLine.err.find("...'"), std::string::npos) << longLine.err;

    const Result control = Cli(
        {"check", Write("ctl.rs", std::string("speed 0 18\nbad\x01\x1b[2J\x7f zero\0x\n", 29))});
    EXPECT_EQ(control.status, 1);
    EXPECT_NE(control.err.find("'bad\\x01\\x1B[2J\\x7F zero\\x00x'"), std::string::npos)
        << control.err;
    for (const char c : control.err)
        EXPECT_TRUE(c == '\n' || static_cast<unsigned char>(c) >= 0x20) << int(c);

    // The C1 controls of Latin-1 too (0x9B starts a terminal command as ESC [
    // does); the letters above them stay as they are.
    const Result c1 = Cli({"check", Write("c1.rs", "speed 0 18\nbad \x80\x9B"
                                                   "2J\x9F\xA0\xE9\n")});
    EXPECT_NE(c1.err.find("'bad \\x80\\x9B2J\\x9F\xA0\xE9'"), std::string::npos) << c1.err;
}

TEST_F(CliHardeningTest, HelpVersionAndOptionsWithoutEffect) {
    const Result help = Cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: vavorazer-cli"), std::string::npos);
    const Result version = Cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "vavorazer-cli 3.1.1\n");
    const Result idle = Cli({"check", test::Sample("practice_loop.rs"), "--rsfzx1", "30"});
    EXPECT_EQ(idle.status, 0);
    EXPECT_NE(idle.err.find("no effect without --rsfz"), std::string::npos) << idle.err;
    const Result used =
        Cli({"check", test::Sample("practice_loop.rs"), "--rsfz", "--rsfzx1", "30"});
    EXPECT_EQ(used.err.find("no effect"), std::string::npos);
}

TEST_F(CliHardeningTest, ASpeedOf0GetsAMessageAndStatusOne) {
    const Result r = Cli({"check", Write("zero.rs", "speed 0 18\nspeed 6 0\nknown 8\nend 12\n")});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("speed 0: the route after it has no times"), std::string::npos) << r.out;
    const Result sheet = Cli({"route-sheet", Path("zero.rs")});
    EXPECT_EQ(sheet.out.find("0:00:00"), std::string::npos) << sheet.out;
}

TEST_F(CliHardeningTest, WorstCaseRoutesStayBounded) {
    // 5,000 loops of 999.99 miles: far more check points than the limit.
    std::string loops;
    for (int loop = 0; loop < 5000; ++loop)
        loops += "speed 0 6\nreset_0 999.99\n";
    const Result r = Cli({"check", Write("loops.rs", loops)});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("route too long to time"), std::string::npos);
    const Result chart = Cli({"roll-chart", Path("loops.rs")});
    EXPECT_EQ(chart.status, 1);
    // The chart holds at most about one line a check point.
    EXPECT_LT(static_cast<std::size_t>(std::count(chart.out.begin(), chart.out.end(), '\n')),
              kMaxTimelineRecords + 100000);

    // The largest files the size limit admits, each entry where the last one
    // is: past the record limit at one grid point, and past the clock by free
    // time alone. Each says so at the entry where it stopped; nothing after
    // it gets a time, wrapped or not.
    struct Case {
        std::string line;
        std::string message;
        std::string endTime;
    };
    for (const Case& c :
         {Case{"end 0\n",
               "loop 1 mile  0.00 - route too long to time: stopped after 500000 check points",
               "End time: 8:00\n"},
          Case{"free 0 999\n",
               "loop 1 mile  0.00 - times past 9999:59:59: the route after it has no times",
               "End time: 9998:00\n"}}) {
        std::string file;
        for (std::size_t size = 0; size + c.line.size() <= kMaxRouteFileBytes;
             size += c.line.size())
            file += c.line;
        const Result r = Cli({"check", Write("big.rs", file)});
        EXPECT_EQ(r.status, 1) << c.line << r.err;
        EXPECT_EQ(r.out.rfind(c.message + "\n\n", 0), 0u) << r.out;
        EXPECT_NE(r.out.find(c.endTime), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find('-', c.message.size()), std::string::npos) << r.out;
    }
}

} // namespace
} // namespace vr
