/*
 * Tests EntryGrid, the table view over a RouteDocument, together with reading pasted rows and
 * checking that written text reads back. The grid shows one row per entry, then an append row for
 * a new entry. StoreCell checks text and keeps it in a row buffer. StoreRow, or typing into
 * another row, writes the buffer to the document, which sorts the entries into place. The
 * fixture's helpers type into cells and expect either acceptance or an exact warning with nothing
 * changed. Several tests save the result and read it back, to show every edit stays within what
 * the file reader accepts.
 */
#include "editing/entry_grid.h"
#include "editing/row_clipboard.h"

#include "route/route_file.h"
#include "route/route_sheet_text.h"
#include "test_util.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// Warnings are compared as exact strings, line breaks included, so these must match the grid's
// text character for character.
constexpr const char* kSpeedWarning = "The speed average must be a number from 1 to 999\n";
constexpr const char* kDistanceWarning = "The distance must be a number from\n0.00 to 999.99";
constexpr const char* kLoopWarning = "The loop must be a number from\n1 to 9";
constexpr const char* kFreeTimeWarning = "The free time must be a number from 1 to 999\n";

class EntryGridTest : public ::testing::Test {
protected:
    // Loading parsed text replaces the whole route, as opening a file would.
    void Load(const std::string& text) { document.Load(test::DocFromText(text)); }

    // Types into a cell and expects it taken.
    void Type(int row, int column, const std::string& text) {
        // StoreCell both checks the text and, when it is accepted, puts it into the row buffer.
        const CellCheck check = grid.StoreCell(row, column, text);
        ASSERT_TRUE(check.accepted) << "row " << row << " column " << column << ": " << text;
    }
    // Types into a cell and expects the warning.
    void Refused(int row, int column, const std::string& text, const std::string& warning) {
        // The entries and the edited row are snapshotted so a refused cell is shown to leave both
        // the document and the row buffer untouched.
        const auto before = document.Doc().entries;
        const auto edited = grid.EditedRow();
        const CellCheck check = grid.StoreCell(row, column, text);
        EXPECT_FALSE(check.accepted) << text;
        EXPECT_EQ(check.warning, warning) << text;
        EXPECT_EQ(document.Doc().entries, before);
        EXPECT_EQ(grid.EditedRow(), edited);
    }
    // Fills the append row and leaves it.
    void Append(const std::string& label, const std::string& mile, const std::string& value = {}) {
        // The append row's index equals the entry count, so it always follows the last entry.
        const int row = grid.AppendRow();
        Type(row, kGridAction, label);
        Type(row, kGridMile, mile);
        if (!value.empty())
            Type(row, kGridValue, value);
        // Storing the row is what turns the append row into an entry.
        ASSERT_TRUE(grid.StoreRow());
    }
    std::string Text(int row, int column) const { return grid.Cell(row, column).text; }

    // Changes the route from outside the grid, as a freshly read file.
    template <typename Change> void Reload(Change change) {
        // The route is copied, changed, and loaded back whole, so the grid must follow a route
        // replaced underneath it, not one edited through it.
        Route doc = document.Doc();
        change(doc);
        document.Load(std::move(doc));
    }
    bool Modified() const { return document.Session().IsModified(); }

    RouteDocument document;
    // Members are built in declaration order, so the document exists before the grid that is built
    // on it.
    EntryGrid grid{document};
};

// A value typed into another row while a new row waits: the new row is
// stored first and sorts in above, so the value is checked against the entry
// the row shows then (here a speed, not the note it showed when typed).
TEST_F(EntryGridTest, AValueIsCheckedAgainstTheRowItLandsOnAfterThePendingRowIsStored) {
    // Before the value is typed, row 1 is the note at 5. The pending append row at mile 3 defaults
    // to a speed and sorts in as row 1, so "1000" meets the speed limit of 999.
    Load("speed 0 18\nnote 5 Gate\nend 9\n");
    Type(grid.AppendRow(), kGridMile, "3");
    ASSERT_EQ(Text(1, kGridAction), "Note");
    const CellCheck check = grid.StoreCell(1, kGridValue, "1000");
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.warning, kSpeedWarning);
    // The refused value leaves the stored route able to be written and read back, with the same
    // entries.
    grid.StoreRow();
    const std::string written = WriteRouteSheet(document.Doc());
    Route again;
    EXPECT_FALSE(ReadRouteSheet(written, again).badLine) << written;
    EXPECT_TRUE(SameTypedEntries(again.entries, document.Doc().entries));
}

// Every way a route grows ends within what the reader accepts: a paste that
// would make the file larger than a route sheet file may be is refused whole,
// and whatever the grid holds then saves and reads back as it is.
TEST_F(EntryGridTest, APasteThatWouldMakeTheFileTooLargeIsRefusedWhole) {
    // Each note is 1,000 letters long. Miles cycle through 0 to 99,998 hundredths, so no note
    // passes the largest distance a file takes.
    const auto notes = [](std::size_t count, char letter) {
        std::vector<RouteEntry> entries(count);
        for (std::size_t i = 0; i < count; ++i) {
            entries[i].action = kNote;
            entries[i].mile = static_cast<std::int32_t>(i % 99'999);
            entries[i].note = std::string(1000, letter);
        }
        return entries;
    };
    // As many such lines as a route sheet file may hold.
    const std::size_t capacity = kMaxRouteFileBytes / RouteSheetLineBytes(notes(1, 'x')[0]);
    // With 150 lines of room and 100 pasted, the route stays 50 lines under the limit. With 50
    // lines of room, the same paste ends 50 lines over, so nothing at all is added.
    const struct {
        const char* name;
        std::size_t held;   // notes of 1,000 characters in the route
        std::size_t pasted; // and pasted
        bool fits;
    } cases[] = {
        {"a few rows", 0, 10, true},
        {"up to just under the limit", capacity - 150, 100, true},
        {"past the limit", capacity - 50, 100, false},
        {"many times the limit", 0, 4 * capacity, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Route doc = test::DocFromText("speed 0 18\n");
        for (RouteEntry& entry : notes(c.held, 'h'))
            doc.entries.Add(std::move(entry));
        // The held notes are sorted and linked before loading, as a route read from a file would
        // be.
        doc.entries.SortAndLink();
        document.Load(std::move(doc));
        const auto before = document.Doc().entries;
        const std::vector<RouteEntry> pasted = notes(c.pasted, 'p');
        // Read as pasted text, the rows stop as soon as they no longer fit.
        std::string text;
        // Hundredths become text by digits. For example, 1234 gives "12.34" and 5 gives "0.05".
        for (const RouteEntry& entry : pasted)
            text += std::to_string(entry.mile / 100) + "." + std::to_string(entry.mile % 100 / 10) +
                    std::to_string(entry.mile % 10) + "\tNote\t" + entry.note.Str() + "\n";
        // PasteRoom is the room left before the file limit. A paste that would not fit yields no
        // entries and only the tooLarge mark.
        const PasteRead read = ReadPastedRows(text, grid.PasteRoom());
        EXPECT_EQ(read.tooLarge, !c.fits);
        EXPECT_EQ(read.entries.size(), c.fits ? c.pasted : 0);
        // PasteFits and PasteEntries must agree: a paste is taken whole or not at all.
        EXPECT_EQ(grid.PasteFits(pasted), c.fits);
        EXPECT_EQ(grid.PasteEntries(pasted), c.fits);
        EXPECT_EQ(document.Doc().entries.size(), before.size() + (c.fits ? c.pasted : 0));
        if (!c.fits) {
            EXPECT_EQ(document.Doc().entries, before);
        }
        // Whatever the grid holds afterwards must save without complaint and read back as the same
        // entries.
        const std::string saved = WriteRouteSheet(document.Doc());
        EXPECT_EQ(WhyNotReadBack(saved), "");
        Route again;
        EXPECT_FALSE(ReadRouteSheet(saved, again).badLine);
        EXPECT_TRUE(SameTypedEntries(again.entries, document.Doc().entries));
    }
}

// What would not read back is named before anything is written.
TEST(WhyNotReadBack, NamesWhatWouldNotReadBack) {
    // A speed of 1000 can be written, but the reader would refuse it.
    Route fast = test::DocFromText("speed 0 18\nend 5\n");
    fast.entries[0].speed = 1000;
    EXPECT_NE(WhyNotReadBack(WriteRouteSheet(fast)).find("could not be read back"),
              std::string::npos);
    // Each "end 0" line is 6 bytes. The loop stops once another line would pass 3 MiB, and the
    // formatted text is then checked to be over the file limit.
    std::string ends;
    for (std::size_t size = 0; size + 6 <= 3u << 20; size += 6)
        ends += "end 0\n";
    const std::string formatted = WriteRouteSheet(test::DocFromText(ends));
    EXPECT_GT(formatted.size(), kMaxRouteFileBytes);
    EXPECT_NE(WhyNotReadBack(formatted).find("could not be opened again"), std::string::npos);
    // An empty answer means the text would read back; the sample file is the case with nothing to
    // report.
    EXPECT_EQ(WhyNotReadBack(test::ReadFile(test::Sample("hollow_creek_enduro.rs"))), "");
}

// Typed into a cell, a number takes its cell's unit after it, in any case,
// and nothing else; a decimal comma is named. The file reader is unchanged.
TEST_F(EntryGridTest, ATypedNumberTakesOnlyItsCellsUnit) {
    // Rows 0 to 3 are the speed, the free time, the reset and the end.
    Load("speed 0 18\nfree 2 5\nreset 3 10\nend 9\n");
    const int speed = 0, freeTime = 1, reset = 2;
    // A decimal comma gets its own warning, with the number rewritten using a point.
    Refused(1, kGridMile, "1,5", "Use a decimal point: 1.5");
    Refused(1, kGridMile, "2 km", kDistanceWarning);
    Refused(speed, kGridValue, "30 kph", kSpeedWarning);
    Refused(speed, kGridValue, "30 miles", kSpeedWarning);
    Refused(freeTime, kGridValue, "5 hours", kFreeTimeWarning);
    Refused(reset, kGridValue, "25 mph", kDistanceWarning);
    Refused(reset, kGridValue, "2,25", "Use a decimal point: 2.25");
    // Each value column takes only its own unit, in any case, with or without spaces: mph for a
    // speed, minutes for free time, miles for a distance.
    for (const char* good : {"30", "30 mph", "30 MPH", "30mph", " 30  Mph "})
        EXPECT_TRUE(grid.CheckCell(speed, kGridValue, good).accepted) << good;
    for (const char* good : {"5", "5 min", "5 Minute", "5  minutes"})
        EXPECT_TRUE(grid.CheckCell(freeTime, kGridValue, good).accepted) << good;
    for (const char* good : {"2.5", "2.5 mi", "2.5 MILE", "2.50  miles"})
        EXPECT_TRUE(grid.CheckCell(1, kGridMile, good).accepted) << good;
    Type(speed, kGridValue, "30 Mph");
    ASSERT_TRUE(grid.StoreRow());
    EXPECT_EQ(document.Doc().entries[0].speed, 30);
    // What the grid shows a value as is taken back as it stands.
    EXPECT_TRUE(grid.CheckCell(freeTime, kGridValue, Text(freeTime, kGridValue)).accepted);
    EXPECT_TRUE(grid.CheckCell(reset, kGridValue, Text(reset, kGridValue)).accepted);
}

TEST_F(EntryGridTest, ANoteLongerThanTheFileTakesIsRefused) {
    Load("speed 0 18\nnote 1 x\nend 2\n");
    // The longest note is taken as typed, and one character more is refused.
    Type(1, kGridValue, std::string(kMaxNoteLength, 'n'));
    Refused(1, kGridValue, std::string(kMaxNoteLength + 1, 'n'), EntryGrid::kNoteTooLongWarning);
    // Pasted text over the length goes to the refused list, not the entries.
    const PasteRead pasted = ReadPastedRows("3\tNote\t" + std::string(kMaxNoteLength + 1, 'n'));
    EXPECT_TRUE(pasted.entries.empty());
    ASSERT_EQ(pasted.refused.size(), 1u);
}

TEST_F(EntryGridTest, ARouteTypedCellByCellSavesAsTheSameRouteWrittenByHand) {
    // The setup values give a title and a key time of 9 × 60 = 540 minutes.
    document.ApplySetup({"Practice Loop", "", "", 9 * 60}, SetupSettings::Of(document.Settings()));
    Refused(0, kGridValue, "0", kSpeedWarning);
    Type(0, kGridValue, "20");
    EXPECT_TRUE(grid.StoreRow());
    // A stored speed shows with two spaces before its unit.
    EXPECT_EQ(Text(0, kGridValue), "20  mph");

    Append("Start", "0");
    Append("Note", "2.50", "Gate - close it behind you");
    const int row = grid.AppendRow();
    Type(row, kGridAction, "Free Time");
    Type(row, kGridMile, "5");
    Refused(row, kGridValue, "abc", kFreeTimeWarning);
    Refused(row, kGridValue, "1000", kFreeTimeWarning);
    Type(row, kGridValue, "2");
    ASSERT_TRUE(grid.StoreRow());
    Append("Speed", "6", "30");
    Append("Reset To", "8", "9");
    // The refused distance is left unstored in the append row, and the next Append types over it.
    Refused(grid.AppendRow(), kGridMile, "1000", kDistanceWarning);
    Append("Known", "10");
    Append("End", "10.5");

    EXPECT_TRUE(Modified());
    // The typed route must save byte for byte as the sample file.
    EXPECT_EQ(document.SaveBytes(), test::ReadFile(test::Sample("practice_loop.rs")));
}

TEST_F(EntryGridTest, RowsShowTheirEntriesWithTheFixedFirstRowAndTheAppendRow) {
    // One line per action, so each value format is seen once.
    Load("speed 0 24\nfree_time 1 1\nbreak 2 5\nfree_time 3 0\nreset 4 12.5\nnote 5 Gate\n"
         "free_zone 6 8.25\ngas_stop 7\nknown 8\nstart 9\nend 10\n");
    // Eleven entries plus the append row make twelve rows.
    ASSERT_EQ(grid.RowCount(), 12);
    EXPECT_EQ(grid.AppendRow(), 11);
    // A free time of 1 shows the singular unit, padded to two digits. A free time of 0 shows a
    // bare 0. Actions without a value show an empty cell.
    const char* values[] = {"24  mph",
                            " 1  minute",
                            " 5  minutes",
                            "0",
                            "12.50  miles",
                            "Gate",
                            "8.25  miles",
                            "",
                            "",
                            "",
                            ""};
    for (int row = 0; row < 11; ++row)
        EXPECT_EQ(Text(row, kGridValue), values[row]) << row;

    // The first row's loop and mile are fixed at 1 and 0.00, so both are locked and greyed.
    const GridCellLook loop0 = grid.Cell(0, kGridLoop);
    const GridCellLook mile0 = grid.Cell(0, kGridMile);
    EXPECT_EQ(loop0.text, "1");
    EXPECT_EQ(mile0.text, "0.00");
    EXPECT_FALSE(loop0.editable || mile0.editable);
    EXPECT_EQ(loop0.background, kGridLockedGrey);
    EXPECT_EQ(mile0.background, kGridLockedGrey);
    EXPECT_EQ(Text(0, kGridAction), "Speed");
    EXPECT_TRUE(grid.Cell(0, kGridValue).editable);

    EXPECT_EQ(Text(4, kGridMile), "4.00");
    EXPECT_EQ(grid.Cell(4, kGridMile).align, HAlign::Right);
    // A reset row's action is locked and has its own background colour.
    const GridCellLook reset = grid.Cell(4, kGridAction);
    EXPECT_EQ(reset.text, "Reset To");
    EXPECT_EQ(reset.background, (Rgb{0xFF, 0xCC, 0xCC}));
    EXPECT_FALSE(reset.editable);
    EXPECT_FALSE(grid.Cell(7, kGridValue).editable); // a gas stop has no value

    // One loop: the Loop column is locked on grey.
    EXPECT_FALSE(grid.Cell(3, kGridLoop).editable);
    EXPECT_EQ(grid.Cell(3, kGridLoop).background, kGridLockedGrey);

    // The append row starts after the last entry, as a speed entry.
    const GridCellLook action = grid.Cell(11, kGridAction);
    // The append row offers its action in a drop-down, starting as a speed at the last entry's
    // mile.
    EXPECT_TRUE(action.dropDown && action.editable);
    EXPECT_EQ(action.text, "Speed");
    EXPECT_EQ(Text(11, kGridMile), "10.00");
    EXPECT_EQ(Text(11, kGridValue), "");
}

TEST_F(EntryGridTest, TheLoopColumnOpensWithASecondLoop) {
    // The reset to 0 at mile 10 ends loop 1, so the speed after it opens loop 2, and the Loop
    // column becomes editable from that row.
    Load("speed 0 24\nreset_0 10\nspeed 0 30\n");
    EXPECT_TRUE(grid.Cell(2, kGridLoop).editable);
    EXPECT_EQ(grid.Cell(2, kGridLoop).background, kGridWhite);
    EXPECT_EQ(Text(2, kGridLoop), "2");
    EXPECT_FALSE(grid.Cell(0, kGridLoop).editable);
    // An editable loop cell keeps the current cell where it is.
    EXPECT_EQ(grid.RedirectColumn(2, kGridLoop), kGridLoop);
    Refused(2, kGridLoop, "10", kLoopWarning);
    Refused(2, kGridLoop, "0", kLoopWarning);
    Refused(2, kGridLoop, "x", kLoopWarning);
    Type(2, kGridLoop, "3");
    ASSERT_TRUE(grid.StoreRow());
    EXPECT_EQ(document.Doc().entries[2].loop, 3);
}

TEST_F(EntryGridTest, TheCurrentCellSkipsTheActionOfStoredRowsAndTheLockedLoopColumn) {
    // Clicking a stored row's action, or a locked loop cell, moves the current cell onto the mile.
    // The append row keeps its action choice.
    Load("speed 0 24\nknown 5\n");
    EXPECT_EQ(grid.RedirectColumn(1, kGridAction), kGridMile);
    EXPECT_EQ(grid.RedirectColumn(1, kGridLoop), kGridMile);
    EXPECT_EQ(grid.RedirectColumn(1, kGridValue), kGridValue);
    EXPECT_EQ(grid.RedirectColumn(2, kGridAction), kGridAction); // the append row's choice
    EXPECT_EQ(grid.RedirectColumn(2, kGridLoop), kGridMile);
    // The keyboard steps over them in the direction of the move.
    EXPECT_EQ(grid.StepColumn(1, kGridMile, kGridAction), kGridValue);
    EXPECT_EQ(grid.StepColumn(1, kGridValue, kGridAction), kGridMile);
    EXPECT_EQ(grid.StepColumn(1, kGridMile, kGridLoop), kGridMile);
    EXPECT_EQ(grid.StepColumn(2, kGridMile, kGridAction), kGridAction);
}

TEST_F(EntryGridTest, DistancesReadAsTheFileReadsThem) {
    // Distances follow the file reader. Digits past the hundredths are dropped, not rounded:
    // 999.995 gives 99999, 1.155 gives 115 and 2.675 gives 267. A tiny negative reads as 0. A km
    // suffix, 1000, a whole negative, an overflowing exponent and nan are refused.
    Load("speed 0 24\nknown 5\n");
    struct Case {
        const char* text;
        bool accepted;
        std::int32_t hundredths;
    };
    const Case cases[] = {
        {"999.99", true, 99999}, {"999.995", true, 99999}, {"1.155", true, 115},
        {"2.675", true, 267},    {"-0.006", true, 0},      {" 3.5mi", true, 350},
        {" 3.5km", false, 0},    {"1000", false, 0},       {"abc", false, 0},
        {"", false, 0},          {"-1", false, 0},         {"1e30", false, 0},
        {"nan", false, 0},
    };
    for (const Case& c : cases) {
        const CellCheck check = grid.StoreCell(1, kGridMile, c.text);
        EXPECT_EQ(check.accepted, c.accepted) << c.text;
        if (c.accepted) {
            // Each accepted case is stored, so the next case starts from a stored row.
            grid.StoreRow();
            EXPECT_EQ(document.Doc().entries[1].mile, c.hundredths) << c.text;
        } else {
            EXPECT_EQ(check.warning, kDistanceWarning) << c.text;
        }
    }
}

TEST_F(EntryGridTest, TheFirstRowTakesOnlyASpeedFrom1To999AndIsNeverDeleted) {
    Load("speed 0 24\nknown 5\n");
    Refused(0, kGridValue, "0", kSpeedWarning);
    Refused(0, kGridValue, "1000", kSpeedWarning);
    // The first row's mile and loop refuse any text, even the value they already hold.
    EXPECT_FALSE(grid.StoreCell(0, kGridMile, "3").accepted);
    EXPECT_FALSE(grid.StoreCell(0, kGridLoop, "1").accepted);
    Type(0, kGridValue, "999");
    grid.StoreRow();
    EXPECT_EQ(document.Doc().entries[0].speed, 999);

    // Reloading unchanged clears the modified flag, so the refused delete is shown not to set it.
    Reload([](Route&) {});
    EXPECT_FALSE(grid.DeleteRows({{0, 0}}, 0));
    EXPECT_EQ(document.Doc().entries.size(), 2u);
    EXPECT_FALSE(Modified());
}

TEST_F(EntryGridTest, AResetToZeroEndsTheLoopAndTheNextRowStartsTheNextLoop) {
    Load("speed 0 24\n");
    // Typing 0 into a reset relabels the row at once, and storing it makes it a reset to 0.
    const int row = grid.AppendRow();
    Type(row, kGridAction, "Reset To");
    Type(row, kGridMile, "22.10");
    Type(row, kGridValue, "0");
    // The relabel shows in the row buffer before the row is stored.
    EXPECT_EQ(Text(row, kGridAction), "Reset to 0");
    ASSERT_TRUE(grid.StoreRow());
    EXPECT_EQ(document.Doc().entries[1].action, kReset0);
    EXPECT_EQ(Text(2, kGridLoop), "2");
    EXPECT_EQ(Text(2, kGridMile), "0.00");
    EXPECT_EQ(Text(2, kGridAction), "Speed");
}

TEST_F(EntryGridTest, AfterAResetTheAppendRowStartsAtItsTarget) {
    Load("speed 0 24\nreset 10 12.5\n");
    // After a reset from 10 to 12.5, a new entry starts at 1250 hundredths, the reset's target, as
    // a speed of 18.
    const RouteEntry next = grid.NewEntryDefaults();
    EXPECT_EQ(next.mile, 1250);
    EXPECT_EQ(next.action, kSpeed);
    EXPECT_EQ(next.speed, 18);
    EXPECT_EQ(Text(2, kGridMile), "12.50");
}

TEST_F(EntryGridTest, ValueChecksFollowTheRowsAction) {
    // Rows 1 to 5 are a reset, a free zone, a note, a known and a break, so each kind of value
    // check is met.
    Load("speed 0 24\nreset 4 12.5\nfree_zone 6 8\nnote 7 x\nknown 8\nbreak 9 5\n");
    // Resets and free zones take distances, and a break takes free time.
    Refused(1, kGridValue, "1000", kDistanceWarning);
    Refused(2, kGridValue, "x", kDistanceWarning);
    Refused(5, kGridValue, "0", kFreeTimeWarning);
    EXPECT_TRUE(grid.CheckCell(3, kGridValue, "anything at all").accepted);
    EXPECT_TRUE(grid.CheckCell(4, kGridValue, "anything").accepted);
    Type(3, kGridValue, "Water crossing");
    grid.StoreRow();
    EXPECT_EQ(document.Doc().entries[3].note, "Water crossing");
    // An action that is not one of the list's labels is refused without a word.
    const CellCheck bogus = grid.StoreCell(grid.AppendRow(), kGridAction, "Bogus");
    EXPECT_FALSE(bogus.accepted);
    EXPECT_EQ(bogus.warning, "");
    EXPECT_FALSE(grid.EditedRow());
    // A label that is not in the list is refused without a word.
    Reload([](Route& doc) { doc.entries[4].action = kPossible; });
    // Here the stored entry's action has no label in the list, so its value is refused with no
    // warning.
    const CellCheck check = grid.CheckCell(4, kGridValue, "1");
    EXPECT_FALSE(check.accepted);
    EXPECT_EQ(check.warning, "");
}

TEST_F(EntryGridTest, EditsStayInTheRowBufferUntilTheRowIsLeftOrDropped) {
    // The grid shows the typed mile, but the entry keeps 500 and the route stays unmodified until
    // the row is stored.
    Load("speed 0 24\nknown 5\n");
    Type(1, kGridMile, "6");
    EXPECT_EQ(Text(1, kGridMile), "6.00");
    EXPECT_EQ(document.Doc().entries[1].mile, 500);
    EXPECT_FALSE(Modified());
    // Cancelling drops the buffer, so the next StoreRow has nothing to store.
    grid.CancelRow();
    EXPECT_EQ(Text(1, kGridMile), "5.00");
    EXPECT_FALSE(grid.StoreRow());

    // Typing into another row stores the one being edited first.
    Type(1, kGridMile, "7");
    // Typing into row 0 first writes the pending mile of row 1.
    Type(0, kGridValue, "30");
    EXPECT_EQ(document.Doc().entries[1].mile, 700);
    EXPECT_TRUE(Modified());
}

TEST_F(EntryGridTest, AStoredRowIsSortedIntoPlace) {
    // The end's new mile of 1 sorts it above the known at 5.
    Load("speed 0 24\nknown 5\nend 9\n");
    Type(2, kGridMile, "1");
    ASSERT_TRUE(grid.StoreRow());
    const EntryList& entries = document.Doc().entries;
    EXPECT_EQ(entries[1].action, kEnd);
    EXPECT_EQ(entries[1].mile, 100);
    EXPECT_EQ(entries[2].action, kKnown);
}

TEST_F(EntryGridTest, MoveButtonsOnlyReorderEntriesThatShareAPlace) {
    // Rows 1 and 2 are both at mile 0, so only they can swap. Row 3 is alone at its mile, and row
    // 4 is the append row.
    Load("speed 0 24\nnote 0 a\nnote 0 b\nknown 5\n");
    struct Case {
        int row;
        bool up;
        bool down;
    };
    // Entry 0 never moves, entry 1 never moves up, the append row has neither.
    const Case cases[] = {{0, false, false},
                          {1, false, true},
                          {2, true, false},
                          {3, false, false},
                          {4, false, false}};
    for (const Case& c : cases) {
        const CurrentRowInfo info = grid.CurrentRow(c.row);
        EXPECT_EQ(info.canMoveUp, c.up) << c.row;
        EXPECT_EQ(info.canMoveDown, c.down) << c.row;
    }
    EXPECT_FALSE(grid.CurrentRow(4).storedEntry);
    EXPECT_EQ(grid.CurrentRow(3).routeMile, 500);
    EXPECT_EQ(grid.CurrentRow(3).entryIndex, 3u);

    EXPECT_FALSE(grid.MoveRow(1, -1)); // would move entry 1 above entry 0
    EXPECT_FALSE(grid.MoveRow(2, +1)); // would move the note past the known
    EXPECT_FALSE(Modified());
    // MoveRow returns the row the entry lands on.
    EXPECT_EQ(grid.MoveRow(2, -1), 1);
    EXPECT_EQ(document.Doc().entries[1].note, "b");
    EXPECT_EQ(document.Doc().entries[2].note, "a");
    EXPECT_TRUE(Modified());
    // A sort after the move keeps the swapped order of entries at the same mile.
    Reload([](Route& doc) { doc.entries.SortAndLink(); }); // the order survives later sorts
    EXPECT_EQ(document.Doc().entries[1].note, "b");
    EXPECT_EQ(grid.MoveRow(1, +1), 2);
    EXPECT_EQ(document.Doc().entries[1].note, "a");
}

TEST_F(EntryGridTest, DeletingBlocksOfRowsSparesTheFirstRowAndKeepsTheCurrentRow) {
    Load("speed 0 24\nknown 1\nknown 2\nknown 3\nknown 4\nknown 5\n");
    // Row 0 in the first block is spared, so only the knowns at 1 and 3 go.
    const auto deleted = grid.DeleteRows({{0, 1}, {3, 3}}, 2);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(*deleted, 2);
    const EntryList& entries = document.Doc().entries;
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].action, kSpeed);
    EXPECT_EQ(entries[1].mile, 200);
    EXPECT_EQ(entries[2].mile, 400);
    EXPECT_TRUE(Modified());

    // Deleting up to the end puts the current row on the append row;
    // the append row itself is not an entry.
    const auto tail = grid.DeleteRows({{2, 9}}, 3);
    ASSERT_TRUE(tail);
    EXPECT_EQ(*tail, 2);
    EXPECT_EQ(document.Doc().entries.size(), 2u);
    // Row 2 is now the append row, so there is nothing to delete.
    EXPECT_FALSE(grid.DeleteRows({{2, 2}}, 2));
}

TEST_F(EntryGridTest, DeletingKeepsTheEditsOfARowThatStays) {
    // The edit to row 3 stays pending while row 1 is deleted above it.
    Load("speed 0 24\nknown 1\nknown 2\nknown 3\n");
    Type(3, kGridMile, "3.5");
    // The buffer follows its row, which moves up from 3 to 2.
    grid.DeleteRows({{1, 1}}, 1);
    ASSERT_EQ(grid.EditedRow(), 2);
    EXPECT_EQ(Text(2, kGridMile), "3.50");
    grid.StoreRow();
    EXPECT_EQ(document.Doc().entries[2].mile, 350);

    // Deleting the edited row drops its buffer along with it.
    Type(2, kGridMile, "9");
    grid.DeleteRows({{2, 2}}, 2);
    EXPECT_FALSE(grid.EditedRow());
}

TEST_F(EntryGridTest, AnEmptyRouteShowsOnlyTheAppendRowAndTakesAFirstEntry) {
    // With no entries at all, the only row is the append row.
    Reload([](Route& doc) { doc.DeleteContents(); }); // a file of zero bytes
    // Every column of that row must be drawable, even with no stored entry behind it.
    EXPECT_EQ(grid.RowCount(), 1);
    for (int column = kGridLoop; column < kGridColumnCount; ++column)
        (void)grid.Cell(0, column);
    EXPECT_EQ(Text(0, kGridAction), "Speed");
    EXPECT_EQ(Text(0, kGridMile), "0.00");
    EXPECT_FALSE(grid.CurrentRow(0).storedEntry);
    EXPECT_FALSE(grid.MoveRow(0, -1));
    EXPECT_FALSE(grid.DeleteRows({{0, 5}}, 0));
    // The first value typed makes the first entry, and the append row moves down to row 1.
    Type(0, kGridValue, "20");
    ASSERT_TRUE(grid.StoreRow());
    ASSERT_EQ(document.Doc().entries.size(), 1u);
    EXPECT_EQ(document.Doc().entries[0].speed, 20);
    EXPECT_EQ(grid.RowCount(), 2);
}

} // namespace
} // namespace vr
