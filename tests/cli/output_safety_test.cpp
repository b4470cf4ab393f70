// Every way an output file can be named, for both programs that write one
// from the command line (`vavorazer-cli ... -o OUT` and `vavorazer
// --print-pdf ... OUT`): the status, the message and what is on disk after.
// The programs run as processes of their own, so that file-size limits and
// signals meet them as they would meet a user's run.
#include "test_util.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vr {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Finished {
    int status = -1; // the exit status, or 128 + the signal that ended it
    std::string out;
    std::string err;
};

fs::path ScratchDir(const std::string& name) {
    // One folder per process: other checkouts may run the same tests at once.
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("vr_out_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all); // fit for a runtime folder too
    return dir;
}

// Starts args[0] with the other arguments; standard output and error go to
// files in io. With a file-size limit the program meets a full disk.
pid_t Start(const std::vector<std::string>& args, const fs::path& io,
            std::optional<rlim_t> fileSize = std::nullopt,
            std::optional<rlim_t> addressSpace = std::nullopt) {
    const pid_t child = ::fork();
    if (child != 0)
        return child;
    const int out = ::open((io / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = ::open((io / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(out, 1);
    ::dup2(err, 2);
    ::setenv("HOME", io.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", io.c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", io.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // As a user's run from a terminal: the signals end the program.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    // No core file from a signal that dumps one.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // With a file-size limit the program meets a full disk: the write past
    // it fails (the program itself ignores the signal that would end it).
    std::signal(SIGXFSZ, SIG_DFL);
    if (fileSize) {
        const rlimit limit{*fileSize, *fileSize};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (addressSpace) {
        const rlimit limit{*addressSpace, *addressSpace};
        ::setrlimit(RLIMIT_AS, &limit);
    }
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
}

Finished Finish(pid_t child, const fs::path& io) {
    int status = 0;
    ::waitpid(child, &status, 0);
    Finished run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = test::ReadFile((io / "stdout").string());
    run.err = test::ReadFile((io / "stderr").string());
    return run;
}

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    ::lstat(path.c_str(), &info);
    return info.st_mode;
}

std::size_t FilesIn(const fs::path& dir) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
}

// One of the two programs, and how a whole output of it looks.
struct Writer {
    std::string name;
    std::function<std::vector<std::string>(const std::string& route, const std::string& out)> args;
    std::function<bool(const std::string& bytes)> whole;
};

std::vector<Writer> Writers() {
    std::vector<Writer> writers;
    const std::string sheet = [] {
        const fs::path io = ScratchDir("expected");
        return Finish(
                   Start({VR_CLI_PATH, "route-sheet", test::Sample("hollow_creek_enduro.rs")}, io),
                   io)
            .out;
    }();
    writers.push_back(
        {"cli",
         [](const std::string& route, const std::string& out) {
             return std::vector<std::string>{VR_CLI_PATH, "route-sheet", route, "-o", out};
         },
         [sheet](const std::string& bytes) { return bytes == sheet; }});
#ifdef VR_GUI_PATH
    writers.push_back(
        {"pdf",
         [](const std::string& route, const std::string& out) {
             return std::vector<std::string>{VR_GUI_PATH, "--print-pdf", "route-sheet", route, out};
         },
         [](const std::string& bytes) {
             return bytes.rfind("%PDF-", 0) == 0 &&
                    bytes.find("%%EOF", bytes.size() - 8) != std::string::npos;
         }});
#endif
    return writers;
}

// Reads a pipe while the program writes into it, so neither waits on the other.
class PipeReader {
public:
    explicit PipeReader(const std::string& fifo)
        : m_fd(::open(fifo.c_str(), O_RDONLY | O_NONBLOCK)), m_thread([this] { Read(); }) {}
    ~PipeReader() {
        Stop();
        ::close(m_fd);
    }
    std::string Stop() {
        m_writerDone = true;
        if (m_thread.joinable())
            m_thread.join();
        return m_bytes;
    }

private:
    void Read() {
        char buffer[65536];
        for (;;) {
            const bool last = m_writerDone;
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n > 0)
                m_bytes.append(buffer, static_cast<std::size_t>(n));
            else if (last)
                return;
            else
                std::this_thread::sleep_for(1ms);
        }
    }

    int m_fd;
    std::atomic<bool> m_writerDone{false};
    std::string m_bytes;
    std::thread m_thread;
};

// What a case finds on disk afterwards, for its check.
struct Outcome {
    const Writer& writer;
    const Finished& run;
    std::string target;
    std::string route;
    std::string routeBytes;
    std::string received; // what a reader of a pipe got
};

struct Case {
    std::string name;
    bool needsRoot;
    // Makes the target in dir (the route is dir/route.rs); returns its name.
    std::function<std::string(const fs::path& dir, const std::string& route)> prepare;
    std::optional<rlim_t> fileSize;
    int status;
    std::string message; // part of standard error; empty: nothing said
    std::function<void(const Outcome&)> check;
    bool readsPipe = false;
};

const std::string kOld = "the old file, which must survive a failed write\n";

std::string MakeFile(const fs::path& dir, const std::string& name, mode_t mode) {
    const std::string path = (dir / name).string();
    std::ofstream(path, std::ios::binary) << kOld;
    ::chmod(path.c_str(), mode);
    return path;
}

std::string MakePipe(const fs::path& dir, const std::string&) {
    const std::string fifo = (dir / "pipe").string();
    ::mkfifo(fifo.c_str(), 0600);
    return fifo;
}

void ExpectOldFile(const std::string& path, mode_t mode) {
    EXPECT_EQ(test::ReadFile(path), kOld);
    EXPECT_EQ(ModeOf(path) & 07777, mode);
}

std::vector<Case> Cases() {
    return {
        {"SymbolicLink", false,
         [](const fs::path& dir, const std::string&) {
             MakeFile(dir, "real.txt", 0640);
             fs::create_symlink("real.txt", dir / "link.txt");
             return (dir / "link.txt").string();
         },
         std::nullopt, 0, "",
         [](const Outcome& o) {
             EXPECT_TRUE(fs::is_symlink(o.target));
             const std::string real = (fs::path(o.target).parent_path() / "real.txt").string();
             EXPECT_TRUE(o.writer.whole(test::ReadFile(real)));
             EXPECT_EQ(ModeOf(real) & 07777, 0640u);
         }},
        {"PipeWithAReader", false, MakePipe, std::nullopt, 0, "",
         [](const Outcome& o) {
             EXPECT_TRUE(S_ISFIFO(ModeOf(o.target)));
             EXPECT_TRUE(o.writer.whole(o.received)) << o.received.size() << " bytes";
         },
         true},
        {"PipeNobodyReads", false, MakePipe, std::nullopt, 2, "no program is reading from the pipe",
         [](const Outcome& o) { EXPECT_TRUE(S_ISFIFO(ModeOf(o.target))); }},
        {"NullDevice", true,
         [](const fs::path& dir, const std::string&) {
             const std::string node = (dir / "null").string();
             ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 3));
             return node;
         },
         std::nullopt, 0, "", [](const Outcome& o) { EXPECT_TRUE(S_ISCHR(ModeOf(o.target))); }},
        {"FullDevice", true,
         [](const fs::path& dir, const std::string&) {
             const std::string node = (dir / "full").string();
             ::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7));
             return node;
         },
         std::nullopt, 2, "No space left on device",
         [](const Outcome& o) { EXPECT_TRUE(S_ISCHR(ModeOf(o.target))); }},
        {"TheInputItself", false, [](const fs::path&, const std::string& route) { return route; },
         std::nullopt, 2, "is the route sheet being read",
         [](const Outcome& o) { EXPECT_TRUE(test::ReadFile(o.route) == o.routeBytes); }},
        {"TheInputThroughALink", false,
         [](const fs::path& dir, const std::string& route) {
             fs::create_symlink(route, dir / "alias.txt");
             return (dir / "alias.txt").string();
         },
         std::nullopt, 2, "is the route sheet being read",
         [](const Outcome& o) { EXPECT_TRUE(test::ReadFile(o.route) == o.routeBytes); }},
        {"ReadOnlyFile", false,
         [](const fs::path& dir, const std::string&) { return MakeFile(dir, "ro.txt", 0444); },
         std::nullopt, 2, "the file is read-only",
         [](const Outcome& o) { ExpectOldFile(o.target, 0444); }},
        {"PrivateFileKeepsItsMode", false,
         [](const fs::path& dir, const std::string&) { return MakeFile(dir, "own.txt", 0600); },
         std::nullopt, 0, "",
         [](const Outcome& o) {
             EXPECT_TRUE(o.writer.whole(test::ReadFile(o.target)));
             EXPECT_EQ(ModeOf(o.target) & 07777, 0600u);
         }},
        {"FullDisk", false,
         [](const fs::path& dir, const std::string&) { return MakeFile(dir, "out.txt", 0644); },
         rlim_t{1000}, 2, "File too large",
         [](const Outcome& o) { ExpectOldFile(o.target, 0644); }},
        {"NoName", false, [](const fs::path&, const std::string&) { return std::string(); },
         std::nullopt, 2, "no file name given", [](const Outcome&) {}},
    };
}

TEST(OutputSafetyTest, EveryKindOfTargetForEveryWriter) {
    const std::vector<Writer> writers = Writers();
    for (const Writer& writer : writers) {
        for (const Case& c : Cases()) {
            SCOPED_TRACE(writer.name + " onto " + c.name);
            if (c.needsRoot && ::getuid() != 0) {
                std::cout << "[ SKIPPED  ] " << writer.name << " onto " << c.name
                          << ": making device nodes (mknod) needs root\n";
                continue;
            }
            const fs::path dir = ScratchDir(writer.name + "_" + c.name);
            const fs::path io = ScratchDir(writer.name + "_" + c.name + "_io");
            const std::string route = (dir / "route.rs").string();
            fs::copy_file(test::Sample("hollow_creek_enduro.rs"), route);
            const std::string target = c.prepare(dir, route);
            const std::size_t files = FilesIn(dir);
            std::optional<PipeReader> reader;
            if (c.readsPipe)
                reader.emplace(target);
            const Finished run = Finish(Start(writer.args(route, target), io, c.fileSize), io);
            const std::string received = reader ? reader->Stop() : std::string();

            EXPECT_EQ(run.status, c.status) << run.err;
            if (c.message.empty()) {
                EXPECT_EQ(run.err, "");
            } else {
                EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
            }
            EXPECT_EQ(run.out, "");
            c.check({writer, run, target, route,
                     test::ReadFile(test::Sample("hollow_creek_enduro.rs")), received});
            EXPECT_EQ(FilesIn(dir), files) << "a file was left beside the target";
            fs::remove_all(dir);
            fs::remove_all(io);
        }
    }
}

// Out of memory is said, with status 2, and never ends in an abort.
TEST(OutputSafetyTest, RunningOutOfMemoryIsReported) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit leaves";
#endif
    const fs::path dir = ScratchDir("memory");
    const fs::path io = ScratchDir("memory_io");
    // The largest file the size limit admits, all entries at one point.
    std::string file;
    for (std::size_t size = 0; size + 6 <= 8u << 20; size += 6)
        file += "end 0\n";
    const std::string route = (dir / "big.rs").string();
    std::ofstream(route, std::ios::binary) << file;
    const Finished run =
        Finish(Start({VR_CLI_PATH, "check", route}, io, std::nullopt, rlim_t{64} << 20), io);
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("vavorazer-cli: out of memory"), std::string::npos) << run.err;
    fs::remove_all(dir);
    fs::remove_all(io);
}

// Under any address-space limit a run that writes a file either writes it
// whole or says "out of memory" with status 2 and leaves the old file as it
// was: a text made in memory that could not grow was once written cut off,
// with status 0.
TEST(OutputSafetyTest, OutOfMemoryWhileMakingAnOutputLeavesTheOldFile) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limits leave";
#endif
    const fs::path dir = ScratchDir("memory_output");
    const fs::path io = ScratchDir("memory_output_io");
    // 9 loops of 20,000 known checks each (2.2 MB), and 1 MiB of "end 0".
    std::string knowns;
    for (int loop = 0; loop < 9; ++loop) {
        knowns += "speed 0 30\n";
        for (int i = 1; i <= 20000; ++i)
            knowns += "known " + std::to_string(i / 100) + "." + std::to_string(10 + i % 90) + "\n";
        knowns += loop < 8 ? "reset_0 300\n" : "end 300\n";
    }
    std::string ends;
    for (std::size_t size = 0; size + 6 <= 1u << 20; size += 6)
        ends += "end 0\n";
    struct Case {
        const char* name;
        const std::string& route;
        const char* command;
        bool overItself;
    };
    for (const Case& c : {Case{"format over itself", knowns, "format", true},
                          Case{"route sheet", ends, "route-sheet", false},
                          Case{"roll chart", knowns, "roll-chart", false}}) {
        SCOPED_TRACE(c.name);
        const std::string route = (dir / "route.rs").string();
        const std::string target = c.overItself ? route : (dir / "out.txt").string();
        const std::string whole = (dir / "whole.txt").string();
        std::ofstream(route, std::ios::binary) << c.route;
        ASSERT_EQ(Finish(Start({VR_CLI_PATH, c.command, route, "-o", whole}, io), io).status, 0);
        const std::string expected = test::ReadFile(whole);
        int refused = 0;
        for (const rlim_t megabytes : {20, 24, 28, 32, 40, 48, 64, 96, 128, 192}) {
            SCOPED_TRACE(std::to_string(megabytes) + " MB");
            std::ofstream(route, std::ios::binary) << c.route;
            if (!c.overItself)
                std::ofstream(target, std::ios::binary) << kOld;
            const Finished run = Finish(Start({VR_CLI_PATH, c.command, route, "-o", target}, io,
                                              std::nullopt, megabytes << 20),
                                        io);
            const std::string now = test::ReadFile(target);
            if (run.status == 0 || run.status == 1) {
                EXPECT_EQ(now, expected);
            } else {
                ++refused;
                EXPECT_EQ(run.status, 2) << run.err;
                EXPECT_NE(run.err.find("out of memory"), std::string::npos) << run.err;
                EXPECT_EQ(now, c.overItself ? c.route : std::string(kOld));
            }
        }
        EXPECT_GT(refused, 0) << "no limit was low enough to fail";
    }
    fs::remove_all(dir);
    fs::remove_all(io);
}

// Interrupted at any moment, a run leaves the old file or the whole new one,
// and nothing beside it; killed outright, whatever it leaves beside is no
// more readable than the file it was to replace.
TEST(OutputSafetyTest, AnInterruptedRunLeavesNoTemporaryFileForOthersToRead) {
    const fs::path dir = ScratchDir("interrupted");
    const fs::path io = ScratchDir("interrupted_io");
    // 9 loops of 999.99 miles at 6 mph: a roll chart of most of a megabyte.
    std::string loops;
    for (int loop = 0; loop < 9; ++loop)
        loops += "speed 0 6\nreset_0 999.99\n";
    const std::string route = (dir / "route.rs").string();
    std::ofstream(route) << loops;
    const std::string target = MakeFile(dir, "chart.txt", 0600);
    const std::vector<std::string> args{VR_CLI_PATH, "roll-chart", route, "-o", target};

    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(Finish(Start(args, io), io).status, 0);
    const auto whole = std::chrono::steady_clock::now() - started;
    const std::string chart = test::ReadFile(target);

    // Every signal that ends a program removes the temporary file; SIGKILL
    // cannot be caught.
    for (const int signal :
         {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGPIPE, SIGKILL}) {
        for (int step = 0; step <= 20; ++step) {
            SCOPED_TRACE(std::to_string(signal) + " at step " + std::to_string(step));
            MakeFile(dir, "chart.txt", 0600);
            const pid_t child = Start(args, io);
            std::this_thread::sleep_for(whole * step / 16);
            ::kill(child, signal);
            const Finished run = Finish(child, io);
            const std::string now = test::ReadFile(target);
            EXPECT_TRUE(now == kOld || now == chart);
            EXPECT_EQ(ModeOf(target) & 07777, 0600u);
            for (const auto& entry : fs::directory_iterator(dir)) {
                if (entry.path() == route || entry.path() == target)
                    continue;
                EXPECT_EQ(signal, SIGKILL) << entry.path() << " left behind";
                EXPECT_EQ(ModeOf(entry.path().string()) & 077, 0u) << entry.path();
                fs::remove(entry.path());
            }
            if (run.status == 0) {
                EXPECT_EQ(now, chart);
            }
        }
    }
    fs::remove_all(dir);
    fs::remove_all(io);
}

} // namespace
} // namespace vr
