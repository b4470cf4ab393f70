// The one writer of every file: whole or not at all, and never a file put in
// the place of a link, a device or a pipe.
#include "io/atomic_file.h"
#include "io/remove_on_signal.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vr {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = fs::path(::testing::TempDir()) /
                ("vr_atomic_" + std::to_string(::getpid()) + "_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    std::string Path(const std::string& name) const { return (m_dir / name).string(); }
    std::string Write(const std::string& name, const std::string& bytes, mode_t mode = 0644) {
        const std::string path = Path(name);
        std::ofstream(path, std::ios::binary) << bytes;
        ::chmod(path.c_str(), mode);
        return path;
    }
    std::size_t FilesInDir() const {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }
    static mode_t ModeOf(const std::string& path) {
        struct stat info {};
        ::lstat(path.c_str(), &info);
        return info.st_mode;
    }

    fs::path m_dir;
};

TEST_F(AtomicFileTest, LinksAreWrittenThroughToTheFileTheyName) {
    const std::string real = Write("real.txt", "old\n", 0640);
    fs::create_symlink("real.txt", Path("near"));        // relative
    fs::create_symlink(Path("near"), Path("far"));       // a link to a link
    fs::create_symlink("missing.txt", Path("dangling")); // leads to no file yet
    ASSERT_EQ(WriteFileAtomically(Path("far"), "through two links\n"), "");
    EXPECT_TRUE(fs::is_symlink(Path("far")));
    EXPECT_TRUE(fs::is_symlink(Path("near")));
    EXPECT_EQ(test::ReadFile(real), "through two links\n");
    EXPECT_EQ(ModeOf(real) & 07777, 0640u);

    ASSERT_EQ(WriteFileAtomically(Path("dangling"), "made\n"), "");
    EXPECT_TRUE(fs::is_symlink(Path("dangling")));
    EXPECT_EQ(test::ReadFile(Path("missing.txt")), "made\n");
    EXPECT_EQ(FilesInDir(), 5u) << "a temporary file was left behind";
}

TEST_F(AtomicFileTest, ThePermissionsStayAndSetIdBitsGo) {
    struct Case {
        mode_t before;
        mode_t after;
    };
    for (const Case c : {Case{0600, 0600}, Case{0640, 0640}, Case{0664, 0664}, Case{0755, 0755},
                         Case{04755, 0755}, Case{02750, 0750}}) {
        const std::string path = Write("mode.txt", "old\n", c.before);
        ASSERT_EQ(WriteFileAtomically(path, "new\n"), "") << std::oct << c.before;
        EXPECT_EQ(ModeOf(path) & 07777, c.after) << std::oct << c.before;
        EXPECT_EQ(test::ReadFile(path), "new\n");
    }
}

TEST_F(AtomicFileTest, TheOwnerStaysWhereTheWriterMaySetIt) {
    if (::getuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs root";
    const std::string path = Write("owned.txt", "old\n", 0640);
    ASSERT_EQ(::chown(path.c_str(), 12345, 23456), 0);
    ASSERT_EQ(WriteFileAtomically(path, "new\n"), "");
    struct stat info {};
    ::stat(path.c_str(), &info);
    EXPECT_EQ(info.st_uid, 12345u);
    EXPECT_EQ(info.st_gid, 23456u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(AtomicFileTest, RefusalsLeaveTheOldFileAndNothingBeside) {
    const std::string readOnly = Write("ro.txt", "keep\n", 0444);
    struct Case {
        std::string path;
        std::string reason;
    };
    for (const Case& c : {Case{readOnly, "read-only"}, Case{m_dir.string(), "folder"},
                          Case{"", "no file name"}, Case{Path("no/such/folder.txt"), "No such"}}) {
        const std::string reason = WriteFileAtomically(c.path, "new\n");
        EXPECT_NE(reason.find(c.reason), std::string::npos) << c.path << ": " << reason;
    }
    EXPECT_EQ(test::ReadFile(readOnly), "keep\n");
    EXPECT_EQ(ModeOf(readOnly) & 07777, 0444u);
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(AtomicFileTest, APipeIsWrittenIntoNotReplaced) {
    const std::string fifo = Path("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Nobody reads: refused at once instead of waiting for ever.
    EXPECT_NE(WriteFileAtomically(fifo, "lost\n").find("no program is reading"), std::string::npos);

    std::string received;
    std::thread reader([&] { received = test::ReadFile(fifo); });
    // The reader opens the pipe in its own time; until then the write is refused.
    std::string reason = "not tried";
    for (int attempt = 0; attempt < 500 && !reason.empty(); ++attempt) {
        reason = WriteFileAtomically(fifo, std::string(200000, 'x'));
        if (!reason.empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reader.join();
    EXPECT_EQ(reason, "");
    EXPECT_EQ(received, std::string(200000, 'x'));
    EXPECT_TRUE(S_ISFIFO(ModeOf(fifo)));
    EXPECT_EQ(FilesInDir(), 1u);
}

TEST_F(AtomicFileTest, DevicesAreWrittenIntoNotReplaced) {
    if (::getuid() != 0)
        GTEST_SKIP() << "making device nodes (mknod) needs root";
    // Nodes of our own for the null and the always-full device.
    const std::string null = Path("null");
    const std::string full = Path("full");
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    ASSERT_EQ(::mknod(full.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
    const mode_t before = ModeOf(null);
    EXPECT_EQ(WriteFileAtomically(null, "gone\n"), "");
    EXPECT_NE(WriteFileAtomically(full, "no room\n").find("No space"), std::string::npos);
    EXPECT_TRUE(S_ISCHR(ModeOf(null)));
    EXPECT_TRUE(S_ISCHR(ModeOf(full)));
    EXPECT_EQ(ModeOf(null), before);
    EXPECT_EQ(FilesInDir(), 2u);
}

TEST_F(AtomicFileTest, SameFileSeesThroughLinksAndNames) {
    const std::string file = Write("a.rs", "x\n");
    fs::create_symlink(file, Path("link.rs"));
    EXPECT_TRUE(IsSameFile(file, Path("link.rs")));
    EXPECT_TRUE(IsSameFile(file, (m_dir / "." / "a.rs").string()));
    EXPECT_FALSE(IsSameFile(file, Path("other.rs"))); // does not exist
    EXPECT_FALSE(IsSameFile(file, ""));
}

// What is made from a route (an export, a PDF) never replaces the route's
// own file, by its name or through a link; any other file is written.
TEST_F(AtomicFileTest, AnOutputOverItsRouteIsRefused) {
    const std::string route = Write("a.rs", "speed 0 18\n");
    fs::create_symlink(route, Path("link.txt"));
    for (const std::string& target : {route, Path("link.txt")}) {
        EXPECT_EQ(WriteOutputOf(route, target, "text"), kOutputIsTheRoute) << target;
        EXPECT_EQ(test::ReadFile(route), "speed 0 18\n");
    }
    EXPECT_EQ(WriteOutputOf(route, Path("a.txt"), "text"), "");
    EXPECT_EQ(test::ReadFile(Path("a.txt")), "text");
    EXPECT_EQ(WriteOutputOf("", Path("b.txt"), "text"), ""); // a route without a file
}

// An interrupt while a file is being written removes the unfinished copy and
// still ends the program as the signal says.
TEST_F(AtomicFileTest, AnInterruptRemovesTheUnfinishedFile) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        const std::string temporary = Write("out.txt.tmp-1", "half", 0600);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::signal(signal, SIG_DFL); // even when the test runs with it ignored
            const RemoveOnSignal guard(temporary);
            ::raise(signal);
            ::_exit(0); // not reached
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << signal;
        EXPECT_FALSE(fs::exists(temporary)) << signal;
    }
    // Once the file is in place the guard is gone and the signal's old
    // handling is back.
    const std::string kept = Write("kept.txt", "whole", 0600);
    { const RemoveOnSignal guard(kept); }
    struct sigaction now {};
    ::sigaction(SIGINT, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_DFL);
    EXPECT_TRUE(fs::exists(kept));
}

} // namespace
} // namespace vr
