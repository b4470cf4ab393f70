/*
 * Tests DocumentSession, the keeper of the open route, its file name and its modified flag. A
 * fresh fixture is built for each test, with a new session and a private temporary folder. Write
 * puts exact bytes into that folder, and the tests drive New, Open, SaveBytes then Saved, and
 * ApplySetup, checking the route, PathName, GetDisplayTitle and IsModified afterwards. A failed
 * Open must leave the route, name and flag as they were. Saving comes in two steps: SaveBytes only
 * formats the route, and Saved commits the tidy-up and the new name once the bytes are written.
 */
#include "editing/document_session.h"

#include "test_util.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#ifndef _WIN32
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace vr {
namespace {

namespace fs = std::filesystem;

class DocumentSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder name joins the run's random seed with the test's own name, so each test in a
        // run gets its own folder, and TearDown removes it with everything written into it.
        dir = fs::temp_directory_path() /
              ("vr_session_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& bytes) {
        const fs::path path = dir / name;
        // The unnamed stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is handed to Open; binary mode keeps each newline byte as
        // given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path dir;
    DocumentSession session;
};

// Save As proposes the route's first title as a name a file may have.
TEST_F(DocumentSessionTest, SaveAsProposesTheFirstTitleAsAFileName) {
    // Each title maps to the expected name. Characters a file name may not hold become spaces,
    // spaces and dots at the ends are dropped, and a title left empty falls back to Untitled.
    // Example: "  Spring: Loop A/B?  " gives "Spring  Loop A B", with the colon's space kept
    // inside and the question mark gone with the trailing spaces. A non-ASCII byte passes through
    // unchanged.
    const struct {
        const char* title;
        const char* name;
    } cases[] = {
        {"", "Untitled.rs"},
        {"Hollow Creek Enduro", "Hollow Creek Enduro.rs"},
        {"  Spring: Loop A/B?  ", "Spring  Loop A B.rs"},
        {"Caf\xE9 Run", "Caf\xE9 Run.rs"},
        {"Round 3...", "Round 3.rs"},
        {"<>:\"/\\|?*", "Untitled.rs"},
    };
    for (const auto& c : cases) {
        // New between cases resets the route, so each title is checked on its own.
        session.New();
        session.Doc().title1 = c.title;
        EXPECT_EQ(session.ProposedFileName(), c.name) << c.title;
    }
    // A 300-character title is cut to 100 characters before the extension is added.
    session.Doc().title1 = std::string(300, 'x');
    EXPECT_EQ(session.ProposedFileName(), std::string(100, 'x') + ".rs");
}

TEST_F(DocumentSessionTest, NewGivesTheOneEntryUntitledRoute) {
    // The old title, key time and modified flag are set first, so the test shows New discarding
    // all of them.
    session.Doc().title1 = "Old";
    session.Doc().keyTime = 600;
    session.SetModifiedFlag();
    session.New();
    const Route& doc = session.Doc();
    EXPECT_EQ(doc.title1, "");
    // New gives a key time of 480 and a single speed entry of 18.
    EXPECT_EQ(doc.keyTime, 480);
    ASSERT_EQ(doc.entries.size(), 1u);
    EXPECT_EQ(doc.entries[0].action, kSpeed);
    EXPECT_EQ(doc.entries[0].speed, 18);
    EXPECT_EQ(session.PathName(), "Untitled");
    EXPECT_EQ(session.GetDisplayTitle(), "Untitled");
    EXPECT_FALSE(session.HasFile());
    EXPECT_FALSE(session.IsModified());
}

TEST_F(DocumentSessionTest, OpenReadsTheFileAndTakesItsName) {
    // The file holds a title, a speed at mile 0 and one known entry, hence two entries after
    // reading.
    const std::string path = Write("route.rs", "title A\nspeed 0 24\nknown 5\n");
    // The flag is set before opening, so the test shows a successful Open clearing it.
    session.SetModifiedFlag();
    const auto opened = session.Open(path);
    ASSERT_TRUE(opened.ok);
    EXPECT_TRUE(opened.diagnostics.empty());
    EXPECT_EQ(session.Doc().title1, "A");
    EXPECT_EQ(session.Doc().entries.size(), 2u);
    // PathName keeps the full path, while the display title shows only the file's name.
    EXPECT_EQ(session.PathName(), path);
    EXPECT_EQ(session.GetDisplayTitle(), "route.rs");
    EXPECT_FALSE(session.IsModified());
    EXPECT_FALSE(session.ReadOnlyUpToBadLine());
}

TEST_F(DocumentSessionTest, AFailedOpenLeavesTheDocumentAsItWas) {
    const std::string path = Write("mine.rs", "title Mine\nspeed 0 24\n");
    ASSERT_TRUE(session.Open(path).ok);
    session.Doc().title2 = "typed";
    session.SetModifiedFlag();
    // This copy is compared after each failed Open, to show the typed, unsaved change survives.
    const Route before = session.Doc();

    // Two ways to fail: a file that does not exist, and the test's folder itself.
    for (const std::string& bad : {(dir / "missing.rs").string(), dir.string()}) {
        const auto opened = session.Open(bad);
        EXPECT_FALSE(opened.ok) << bad;
        EXPECT_FALSE(opened.error.empty()) << bad;
        EXPECT_EQ(session.Doc(), before);
        EXPECT_EQ(session.PathName(), path);
        EXPECT_TRUE(session.IsModified());
    }
    const auto folder = session.Open(dir.string());
    EXPECT_NE(folder.error.find("folder"), std::string::npos) << folder.error;

#ifndef _WIN32 // Windows keeps its pipes out of the folders: there is none to name.
    // A pipe is refused before it is opened: opening it would wait for a
    // writer that never comes.
    const std::string pipe = (dir / "pipe.rs").string();
    // A named pipe, readable and writable by the owner only, stands where a route file would be.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const auto piped = session.Open(pipe);
    EXPECT_FALSE(piped.ok);
    EXPECT_NE(piped.error.find("pipe"), std::string::npos) << piped.error;
    EXPECT_EQ(session.Doc(), before);
#endif
}

#ifndef _WIN32
// Another program's write lease on the file: an ordinary open waits until
// the lease is broken, 45 seconds for a holder that does not answer. The
// open is refused at once instead, and the route shown is kept.
TEST_F(DocumentSessionTest, AFileUnderAnotherProgramsLeaseIsRefusedWithoutWaiting) {
    const std::string held = Write("held.rs", "title Held\nspeed 0 24\n");
    ASSERT_TRUE(session.Open(Write("mine.rs", "title Mine\nspeed 0 24\n")).ok);
    const Route before = session.Doc();

    // The child reports through this pipe whether it got the lease, so the parent opens the file
    // only once the lease is in place.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    // The forked child takes the lease and then sleeps in pause until the parent kills it.
    if (holder == 0) {
        // A holder that never lets go: the break request is ignored.
        ::signal(SIGIO, SIG_IGN);
        // The lease is asked for on a read-write descriptor, and 'y' is sent only when both the
        // open and the lease request succeed.
        const int fd = ::open(held.c_str(), O_RDWR);
        const char ok = fd >= 0 && ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0 ? 'y' : 'n';
        (void)!::write(ready[1], &ok, 1);
        ::pause();
        ::_exit(0);
    }
    // The read blocks until the child has written its one byte, which orders Open after the lease.
    char leased = 'n';
    (void)!::read(ready[0], &leased, 1);
    ::close(ready[0]);
    ::close(ready[1]);

    // The child is killed and reaped before any skip or expectation can return, so no process
    // outlives the test.
    DocumentSession::OpenResult opened;
    if (leased == 'y')
        opened = session.Open(held);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    if (leased != 'y')
        GTEST_SKIP() << "this file system takes no leases";

    EXPECT_FALSE(opened.ok);
    EXPECT_NE(opened.error.find("another program holds the file"), std::string::npos)
        << opened.error;
    EXPECT_EQ(session.Doc(), before);
}
#endif

TEST_F(DocumentSessionTest, AFileReadUpToABadLineIsRememberedUntilSaved) {
    const std::string path = Write("bad.rs", "speed 0 24\nknown 5\nknwon 6\nend 9\n");
    const auto opened = session.Open(path);
    ASSERT_TRUE(opened.ok);
    EXPECT_TRUE(opened.badLine);
    ASSERT_FALSE(opened.diagnostics.empty());
    EXPECT_EQ(opened.diagnostics.front(), "Route sheet file error\nline 3 'knwon 6'");
    EXPECT_EQ(session.Doc().entries.size(), 2u);
    EXPECT_TRUE(session.ReadOnlyUpToBadLine());
    // Saving under a new name ends the remembered bad-line state.
    session.Saved((dir / "fixed.rs").string());
    EXPECT_FALSE(session.ReadOnlyUpToBadLine());
}

TEST_F(DocumentSessionTest, OpeningWithoutASpeedAt0AddsOneAndStaysUnmodified) {
    // With no speed at mile 0, the reader adds one of 18 and says so. A tidy-up made while reading
    // does not count as a change.
    const auto opened = session.Open(Write("nospeed.rs", "known 5\n"));
    ASSERT_TRUE(opened.ok);
    ASSERT_EQ(opened.diagnostics.size(), 1u);
    EXPECT_EQ(opened.diagnostics[0], "Missing a speed at 0, using 18");
    EXPECT_EQ(session.Doc().entries.size(), 2u);
    EXPECT_FALSE(session.IsModified());
}

TEST_F(DocumentSessionTest, AZeroByteFileOpensAsAnEmptyRouteWithoutMessages) {
    // Unlike a file that merely lacks a speed, a file of zero bytes gets no added speed and no
    // message.
    const auto opened = session.Open(Write("empty.rs", ""));
    ASSERT_TRUE(opened.ok);
    EXPECT_TRUE(opened.diagnostics.empty());
    EXPECT_TRUE(session.Doc().entries.empty());
    EXPECT_EQ(session.Doc().keyTime, 480);
    EXPECT_FALSE(session.IsModified());
}

TEST_F(DocumentSessionTest, SaveChangesNothingUntilTheBytesAreSafe) {
    // The default speed entry is removed and a known entry at 500 hundredths is added. It is
    // written as "5.00", and the key time of 480 minutes as "8:00".
    session.Doc().entries.Erase(0);
    RouteEntry known;
    known.action = kKnown;
    known.mile = 500;
    session.Doc().entries.Add(known);
    session.SetModifiedFlag();
    const Route before = session.Doc();
    // SaveBytes leaves the route and flag alone, so a write that then fails loses nothing.
    const std::string bytes = session.SaveBytes();
    // The file holds the route as it is in memory, without the speed entry.
    EXPECT_EQ(bytes, "# Tarnova Route Sheet\n   keytime   8:00\n     known   5.00\n");
    EXPECT_EQ(session.Doc(), before);
    EXPECT_TRUE(session.IsModified());

    // Written: the tidy-up adds the speed in memory and the flag clears.
    const auto messages = session.Saved((dir / "saved.rs").string());
    // Only after Saved does the missing speed get added in memory, and its message is returned
    // here.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Missing a speed at 0, using 18");
    EXPECT_EQ(session.Doc().entries.size(), 2u);
    EXPECT_FALSE(session.IsModified());
    EXPECT_TRUE(session.HasFile());
    EXPECT_EQ(session.GetDisplayTitle(), "saved.rs");
}

TEST_F(DocumentSessionTest, SetupChangesTheDocumentOnlyWhenAValueDiffers) {
    session.Doc().title1 = "Spring run";
    // Applying the values as they already stand changes nothing, so ApplySetup returns false and
    // the flag stays clear.
    DocumentSession::SetupValues values = session.CurrentSetup();
    EXPECT_FALSE(session.ApplySetup(values));
    EXPECT_FALSE(session.IsModified());

    values.title1 = "Spring Run"; // case counts
    EXPECT_TRUE(session.ApplySetup(values));
    EXPECT_TRUE(session.IsModified());
    EXPECT_EQ(session.Doc().title1, "Spring Run");

    // The flag is cleared first, so the key time change alone is shown to set it again.
    session.SetModifiedFlag(false);
    values.keyTime = 425;
    EXPECT_TRUE(session.ApplySetup(values));
    EXPECT_EQ(session.Doc().keyTime, 425);
    EXPECT_TRUE(session.IsModified());
}

// A file as small as any route opens without a progress bar; a larger one
// shows it when slow, one over 1 MiB (or of unknown size) at once.
TEST(OpenPace, FollowsTheFileSize) {
    using Pace = DocumentSession::OpenPace;
    // The boundaries, inclusive: up to 64 KiB opens at once; above that, up to 1 MiB, the bar
    // shows when the open is slow; above 1 MiB, or when the size is unknown, it shows at once.
    const struct {
        std::optional<std::uintmax_t> bytes;
        Pace pace;
    } cases[] = {
        {0, Pace::AtOnce},
        {64 * 1024, Pace::AtOnce},
        {64 * 1024 + 1, Pace::ShowWhenSlow},
        {1024 * 1024, Pace::ShowWhenSlow},
        {1024 * 1024 + 1, Pace::ShowAtOnce},
        {8ull << 30, Pace::ShowAtOnce},
        {std::nullopt, Pace::ShowAtOnce},
    };
    // The size is printed only to name a failing case, with an unknown size printed as 0.
    for (const auto& c : cases)
        EXPECT_EQ(DocumentSession::PaceOfOpening(c.bytes), c.pace) << c.bytes.value_or(0);
}

} // namespace
} // namespace vr
