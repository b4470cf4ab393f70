#include "editing/route_document.h"

#include "editing/entry_grid.h"
#include "test_util.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <new>
#include <string>
#include <vector>
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace vr {
namespace {

// Keeps every change the document announced.
struct Recorder : DocumentObserver {
    // An announcement comes before each change of rows, with the old rows still there.
    void DocumentAboutToChange(const DocumentChange&) override { ++announced; }
    void DocumentChanged(const DocumentChange& change) override { changes.push_back(change); }
    std::vector<DocumentChange> changes;
    int announced = 0;
};

class RouteDocumentTest : public ::testing::Test {
protected:
    RouteDocumentTest() {
        document.Load(test::DocFromText(test::ReadFile(test::Sample("practice_loop.rs"))));
        document.AddObserver(&recorder);
    }
    ~RouteDocumentTest() override { document.RemoveObserver(&recorder); }

    void Type(int row, int column, const std::string& text) {
        ASSERT_TRUE(grid.StoreCell(row, column, text).accepted) << text;
    }
    bool Modified() const { return document.Session().IsModified(); }

    RouteDocument document;
    EntryGrid grid{document};
    Recorder recorder;
};

TEST(CompareEntriesTest, FindsTheRowsBetweenTheEqualHeadAndTail) {
    const auto list = [](std::initializer_list<int> miles) {
        EntryList entries;
        for (int mile : miles) {
            RouteEntry entry;
            entry.mile = mile;
            entries.Add(entry);
        }
        return entries;
    };
    struct Case {
        EntryList before, after;
        ChangedRows rows;
    };
    const Case cases[] = {
        {list({1, 2, 3}), list({1, 2, 3}), {3, 0, 0}},
        {list({1, 2, 3}), list({1, 9, 3}), {1, 1, 1}},
        {list({1, 2, 3}), list({1, 2, 3, 4}), {3, 0, 1}},
        {list({1, 2, 3, 4, 5}), list({1, 4, 5}), {1, 2, 0}},
        {list({1, 2, 2, 3}), list({1, 2, 3}), {2, 1, 0}}, // a repeated row: the later one goes
        {list({}), list({7}), {0, 0, 1}},
        {list({1, 2}), list({2, 1}), {0, 2, 2}},
    };
    for (const Case& c : cases) {
        const ChangedRows rows = CompareEntries(c.before, c.after);
        EXPECT_EQ(rows, c.rows) << c.before.size() << " -> " << c.after.size();
    }
}

// Every kind of edit, undone and redone: at each state the file the
// document would write and its modified flag are those it had there.
TEST_F(RouteDocumentTest, UndoAndRedoReturnEveryKindOfChangeWithItsFileAndFlag) {
    struct Step {
        const char* undoText;
        std::function<void()> change;
    };
    const std::vector<Step> steps = {
        {"Add row 9",
         [&] {
             const int row = grid.AppendRow();
             Type(row, kGridAction, "Gas Stop");
             Type(row, kGridMile, "10");
             ASSERT_TRUE(grid.StoreRow());
         }},
        {"Change row 1",
         [&] {
             Type(0, kGridValue, "24");
             ASSERT_TRUE(grid.StoreRow());
         }},
        {"Delete 2 rows",
         [&] {
             ASSERT_TRUE(grid.DeleteRows({{2, 3}}, 2));
         }},
        {"Setup",
         [&] {
             ASSERT_TRUE(document.ApplySetup({"Practice Loop", "Sunday", "", 7 * 60 + 15},
                                             SetupSettings::Of(document.Settings())));
         }},
        {"Move row 5 down",
         [&] {
             ASSERT_EQ(grid.MoveRow(4, +1), 5); // the known and the gas stop, both at 10.00
         }},
        {"Setup", // the settings alone: the file stays as it is
         [&] {
             SetupSettings zone = SetupSettings::Of(document.Settings());
             zone.resetFreeZone = 1;
             ASSERT_TRUE(document.ApplySetup(document.Session().CurrentSetup(), zone));
         }},
    };
    std::vector<std::string> files = {document.SaveBytes()};
    std::vector<bool> flags = {Modified()};
    std::vector<std::int32_t> zones = {document.Settings().resetFreeZone};
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].change();
        EXPECT_EQ(document.UndoLabel(), steps[i].undoText);
        files.push_back(document.SaveBytes());
        flags.push_back(Modified());
        zones.push_back(document.Settings().resetFreeZone);
        if (i == 2) { // saved here: the clean mark moves along
            document.Saved("/saved/practice_loop.rs");
            flags.back() = false;
        }
    }
    EXPECT_EQ(flags, (std::vector<bool>{false, true, true, false, true, true, true}));
    EXPECT_EQ(files[5], files[6]) << "a settings-only Setup changes no byte of the file";
    // Against the file saved at state 3, every other state is a change.
    flags = {true, true, true, false, true, true, true};

    for (std::size_t i = steps.size(); i > 0; --i) {
        ASSERT_TRUE(document.Undo());
        EXPECT_EQ(document.SaveBytes(), files[i - 1]) << "undo to state " << i - 1;
        EXPECT_EQ(Modified(), flags[i - 1]) << "undo to state " << i - 1;
        EXPECT_EQ(document.Settings().resetFreeZone, zones[i - 1]);
    }
    EXPECT_FALSE(document.CanUndo());
    for (std::size_t i = 1; i <= steps.size(); ++i) {
        ASSERT_TRUE(document.Redo());
        EXPECT_EQ(document.SaveBytes(), files[i]) << "redo to state " << i;
        EXPECT_EQ(Modified(), flags[i]) << "redo to state " << i;
    }
    EXPECT_FALSE(document.Redo());
}

TEST_F(RouteDocumentTest, OneStoredRowIsOneCalculationAndOneNotice) {
    const std::uint64_t before = document.RecalculationCount();
    Type(3, kGridValue, "3");
    EXPECT_TRUE(recorder.changes.empty()) << "the row buffer is not the document";
    ASSERT_TRUE(grid.StoreRow());
    EXPECT_EQ(document.RecalculationCount(), before + 1);
    ASSERT_EQ(recorder.changes.size(), 1u);
    const DocumentChange& change = recorder.changes.front();
    EXPECT_TRUE(change.Has(DocumentChange::kEntries));
    EXPECT_TRUE(change.Has(DocumentChange::kRecalculated));
    EXPECT_TRUE(change.Has(DocumentChange::kModified));
    EXPECT_FALSE(change.Has(DocumentChange::kReplaced));
    EXPECT_EQ(change.rows, (ChangedRows{3, 1, 1}));

    // Storing a row unchanged is no change at all.
    Type(3, kGridValue, "3");
    EXPECT_FALSE(grid.StoreRow());
    EXPECT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(document.RecalculationCount(), before + 1);
}

TEST_F(RouteDocumentTest, UndoFindsTheRowItTouchedAndTellsTheRowsItChanged) {
    ASSERT_TRUE(grid.DeleteRows({{1, 7}}, 1)); // everything but the fixed first row
    EXPECT_EQ(document.Doc().entries.size(), 1u);
    recorder.changes.clear();
    ASSERT_TRUE(document.Undo());
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_EQ(recorder.changes[0].focusRow, std::optional<std::size_t>(1));
    EXPECT_EQ(recorder.changes[0].rows, (ChangedRows{1, 0, 7}));
    EXPECT_EQ(document.RedoLabel(), "Delete 7 rows");
    EXPECT_EQ(document.SaveBytes(), test::ReadFile(test::Sample("practice_loop.rs")));
    EXPECT_FALSE(Modified());
}

TEST_F(RouteDocumentTest, NewAndOpenStartAFreshHistoryAndAFailedOpenKeepsIt) {
    Type(0, kGridValue, "25");
    ASSERT_TRUE(grid.StoreRow());
    const std::uint64_t generation = document.Generation();
    EXPECT_FALSE(document.Open("/no/such/folder/route.rs").ok);
    EXPECT_TRUE(document.CanUndo());
    EXPECT_EQ(document.Generation(), generation);

    recorder.changes.clear();
    recorder.announced = 0;
    document.New();
    EXPECT_FALSE(document.CanUndo());
    EXPECT_FALSE(Modified());
    EXPECT_GT(document.Generation(), generation);
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_TRUE(recorder.changes[0].Has(DocumentChange::kReplaced));
    EXPECT_TRUE(recorder.changes[0].Has(DocumentChange::kEntries));
    EXPECT_EQ(recorder.announced, 1);
}

TEST_F(RouteDocumentTest, AVeryLargeFileIsOpenedOnlyWhenTheUserAgrees) {
    const std::string path = ::testing::TempDir() + "/many_entries.rs";
    {
        std::ofstream file(path, std::ios::binary);
        file << "speed 0 24\n";
        for (std::size_t i = 0; i < DocumentSession::kUnusuallyManyEntries; ++i)
            file << "known " << (i % 999) << "\n";
    }
    const std::string before = document.SaveBytes();
    std::size_t asked = 0;
    const DocumentSession::OpenResult declined = document.Open(path, [&](std::size_t entries) {
        asked = entries;
        return false;
    });
    EXPECT_TRUE(declined.declined);
    EXPECT_FALSE(declined.ok);
    EXPECT_EQ(asked, DocumentSession::kUnusuallyManyEntries + 1);
    EXPECT_EQ(document.SaveBytes(), before) << "the route shown stays";
    EXPECT_TRUE(document.Open(path, [](std::size_t) { return true; }).ok);
    EXPECT_EQ(document.Doc().entries.size(), DocumentSession::kUnusuallyManyEntries + 1);
    // A route of ordinary size is never asked about.
    EXPECT_TRUE(document
                    .Open(test::Sample("practice_loop.rs"),
                          [](std::size_t) {
                              ADD_FAILURE() << "asked about a small route";
                              return false;
                          })
                    .ok);
    std::remove(path.c_str());
}

// Opening in steps, as the window does with its progress dialog: nothing
// touches the route shown until Adopt, and a stopped reading, a failed one
// and one that ran out of memory leave it, its history and its observers alone.
TEST_F(RouteDocumentTest, AnOpeningInStepsChangesTheRouteOnlyWhenAdopted) {
    const std::string path = ::testing::TempDir() + "/opening_in_steps.rs";
    {
        std::ofstream file(path, std::ios::binary);
        file << "title Steps\nspeed 0 24\n";
        for (int i = 0; i < 50'000; ++i)
            file << "known " << (i % 900) << "\n";
    }
    Type(0, kGridValue, "25");
    ASSERT_TRUE(grid.StoreRow());
    recorder.changes.clear();
    recorder.announced = 0;
    const std::string before = document.SaveBytes();
    const std::uint64_t generation = document.Generation();
    const auto untouched = [&](const char* what) {
        EXPECT_EQ(document.SaveBytes(), before) << what;
        EXPECT_TRUE(Modified()) << what;
        EXPECT_TRUE(document.CanUndo()) << what;
        EXPECT_EQ(document.Generation(), generation) << what;
        EXPECT_TRUE(recorder.changes.empty()) << what;
        EXPECT_EQ(recorder.announced, 0) << what;
    };

    struct Case {
        const char* what;
        std::string path;
        ReadProgress progress;
        std::string error;
    };
    const Case failures[] = {
        {"stopped", path, [](std::size_t, std::size_t) { return false; }, ""},
        {"out of memory", path, [](std::size_t, std::size_t) -> bool { throw std::bad_alloc(); },
         RouteDocument::kNoMemoryToOpen},
        {"missing", "/no/such/folder/route.rs", {}, "No such file or directory"},
    };
    for (const Case& failure : failures) {
        RouteDocument::Opening opening = RouteDocument::ReadToOpen(failure.path, failure.progress);
        EXPECT_FALSE(opening.read.doc) << failure.what;
        EXPECT_EQ(opening.read.stopped, failure.error.empty()) << failure.what;
        EXPECT_EQ(opening.read.error, failure.error) << failure.what;
        RouteDocument::CalculateToOpen(opening, document.Settings());
        const DocumentSession::OpenResult result = document.Adopt(std::move(opening));
        EXPECT_FALSE(result.ok) << failure.what;
        untouched(failure.what);
    }

    // Read and calculated, but not adopted (the user cancelled during the
    // calculation): still nothing changed.
    RouteDocument::Opening opening = RouteDocument::ReadToOpen(path);
    ASSERT_TRUE(opening.read.doc);
    RouteDocument::CalculateToOpen(opening, document.Settings());
    ASSERT_TRUE(opening.recalc);
    untouched("calculated");

    // Adopted: one announcement, one change, the calculation made beforehand.
    const std::uint64_t calculations = document.RecalculationCount();
    ASSERT_TRUE(document.Adopt(std::move(opening)).ok);
    EXPECT_EQ(document.Doc().title1, "Steps");
    EXPECT_EQ(document.Doc().entries.size(), 50'001u);
    EXPECT_EQ(document.Session().PathName(), path);
    EXPECT_FALSE(Modified());
    EXPECT_FALSE(document.CanUndo());
    EXPECT_EQ(recorder.announced, 1);
    ASSERT_EQ(recorder.changes.size(), 1u);
    EXPECT_TRUE(recorder.changes[0].Has(DocumentChange::kReplaced));
    EXPECT_TRUE(recorder.changes[0].Has(DocumentChange::kRecalculated));
    EXPECT_EQ(document.RecalculationCount(), calculations + 1);
    // The same as opening it in one go.
    RouteDocument whole;
    ASSERT_TRUE(whole.Open(path).ok);
    EXPECT_EQ(document.Doc(), whole.Doc());
    EXPECT_EQ(document.LastRecalculation().messages, whole.LastRecalculation().messages);
    std::remove(path.c_str());
}

#if !defined(_WIN32) && !defined(__SANITIZE_ADDRESS__)
// Adopting a large route copies it for undo and the windows make their
// tables of it: without the memory for that the route shown stays, as for
// any other opening that runs out of memory, rather than the program ending
// with the windows half made. Run in a child under an address-space limit
// that leaves room to read and calculate, but not to adopt.
TEST_F(RouteDocumentTest, AdoptingWithoutTheMemoryForTheWindowsKeepsTheRouteShown) {
    const std::string path = ::testing::TempDir() + "/adopt_without_room.rs";
    {
        std::ofstream file(path, std::ios::binary);
        file << "title Room\nspeed 0 24\n";
        for (int i = 0; i < 100'000; ++i)
            file << "known " << (i % 900) << "\n";
    }
    Type(0, kGridValue, "25");
    ASSERT_TRUE(grid.StoreRow());
    const std::string before = document.SaveBytes();
    RouteDocument::Opening opening = RouteDocument::ReadToOpen(path);
    RouteDocument::CalculateToOpen(opening, document.Settings());
    ASSERT_TRUE(opening.read.doc);
    std::remove(path.c_str());

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        // Far less than the 200,000 items' tables need, more than a few
        // small allocations do.
        const rlim_t room = static_cast<rlim_t>(pages) * ::sysconf(_SC_PAGESIZE) + (8u << 20);
        const rlimit limit{room, room};
        ::setrlimit(RLIMIT_AS, &limit);
        const DocumentSession::OpenResult result = document.Adopt(std::move(opening));
        const bool kept = !result.ok && result.error == RouteDocument::kNoMemoryToOpen &&
                          document.SaveBytes() == before && document.CanUndo();
        ::_exit(kept ? 0 : result.ok ? 1 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: adopted without the room for it; 2: not kept";
    // With the memory there, the same opening is adopted.
    EXPECT_TRUE(document.Adopt(std::move(opening)).ok);
}
#endif

TEST(DocumentHistoryTest, KeepsItsStepsWithinTheBudgetAndForgetsALostSavedState) {
    DocumentHistory history;
    DocumentContent content;
    history.Reset(content);
    for (int i = 0; i < 300; ++i) {
        content.keyTime = i + 1;
        history.Push("step", 0, content);
    }
    EXPECT_EQ(history.StateCount(), DocumentHistory::kMaxSteps + 1);
    EXPECT_TRUE(history.IsModified());
    while (history.CanUndo())
        history.Undo();
    EXPECT_TRUE(history.IsModified()) << "the saved state was dropped";

    // However large the route, a step keeps only the rows it changed: every
    // one of 150 one-row steps on a route of 30,000 rows (where whole states
    // once gave room for 33) is kept, and undone
    // and redone exactly.
    DocumentContent large;
    for (int i = 0; i < 30'000; ++i)
        large.entries.Add(RouteEntry{});
    large.entries.SortAndLink();
    history.Reset(large);
    const EntryList first = large.entries;
    for (int i = 1; i <= 150; ++i) {
        RouteEntry added;
        added.action = kKnown;
        added.loop = 2;
        added.mile = i;
        large.entries.Add(added);
        large.entries.SortAndLink();
        history.Push("paste " + std::to_string(i), 0, large);
    }
    const EntryList last = large.entries;
    EXPECT_EQ(history.StateCount(), 151u);
    for (int i = 150; i >= 1; --i) {
        ASSERT_EQ(history.UndoLabel(), "paste " + std::to_string(i));
        history.Undo();
        const EntryList& now = history.Current().entries;
        ASSERT_EQ(now.size(), 30'000u + static_cast<std::size_t>(i - 1));
        if (i > 1) {
            EXPECT_EQ(now[now.size() - 1].mile, i - 1);
        }
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Current().entries, first);
    EXPECT_FALSE(history.IsModified());
    while (history.CanRedo())
        history.Redo();
    EXPECT_EQ(history.Current().entries, last);

    // Steps that change very many rows are dropped beyond the row budget,
    // but the last kMinSteps always stay.
    DocumentContent changing;
    RouteEntry note;
    note.action = kNote;
    for (int k = 0; k < 10'000; ++k)
        changing.entries.Add(note);
    history.Reset(changing);
    for (int i = 1; i <= 120; ++i) {
        for (RouteEntry& entry : changing.entries)
            entry.note = std::to_string(i); // every row changes: 20,000 rows a step
        history.Push("all rows", 0, changing);
    }
    EXPECT_EQ(history.StateCount(), DocumentHistory::kMinSteps + 1);

    // A step after undoing drops the redo branch and, with it, the saved state.
    history.Reset(content);
    content.keyTime = 1;
    history.Push("a", 0, content);
    history.MarkClean();
    history.Undo();
    content.keyTime = 2;
    history.Push("b", 0, content);
    EXPECT_FALSE(history.CanRedo());
    history.Undo();
    EXPECT_TRUE(history.IsModified());
}

} // namespace
} // namespace vr
