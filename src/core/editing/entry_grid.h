#pragma once

#include "editing/route_document.h"
#include "route/action_vocabulary.h"
#include "table/table.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

// Columns of the data-entry grid; 0 is the row-header column.
enum EntryGridColumn : int {
    kGridLoop = 1,
    kGridMile = 2,
    kGridAction = 3,
    kGridValue = 4,
    kGridColumnCount = 5,
};

// Widths in pixels at 96 dots per inch, row-header column first.
inline constexpr int kGridColumnWidths[kGridColumnCount] = {25, 35, 42, 77, 98};
inline constexpr Rgb kGridLockedGrey{0xCC, 0xCC, 0xCC};
inline constexpr Rgb kGridWhite{0xFF, 0xFF, 0xFF};

// How one cell of the grid shows.
struct GridCellLook {
    std::string text;
    HAlign align = HAlign::Left;
    Rgb background = kGridWhite;
    bool editable = false;
    bool dropDown = false; // a choice from the eleven action labels only
};

// What a refused value shows: a warning text, or nothing for a silent refusal.
struct CellCheck {
    bool accepted = true;
    std::string warning;
};

// Why a row cannot be stored yet, and the cell to mend.
struct RowProblem {
    int column = kGridValue;
    std::string message;
};

// The current row's place for the other windows and the move buttons.
struct CurrentRowInfo {
    bool storedEntry = false; // false on the append row
    std::size_t entryIndex = 0;
    std::int32_t routeMile = 0;
    bool canMoveUp = false;
    bool canMoveDown = false;
};

// The rules of the data-entry grid over a document: one row per route entry
// (row i shows entry i) and the append row after the last entry; each row is
// edited in a row buffer, checked cell by cell, and written back to the
// document when the user leaves it. The window shows what this says and
// forwards what the user does.
class EntryGrid {
public:
    // What a refused value or row says.
    static constexpr const char* kLoopWarning = "The loop must be a number from\n1 to 9";
    // A number may carry its cell's unit after it and nothing else: "mi",
    // "mile" or "miles" for a distance, "mph" for a speed, "min", "minute"
    // or "minutes" for a time, in any case.
    static constexpr const char* kDistanceWarning =
        "The distance must be a number from\n0.00 to 999.99";
    static constexpr const char* kSpeedWarning =
        "The speed average must be a number from 1 to 999\n";
    static constexpr const char* kFreeTimeWarning =
        "The free time must be a number from 1 to 999\n";
    static constexpr const char* kNoteTooLongWarning =
        "A note may have at most 10000 characters.\nShorten it or split it over two notes.";
    static constexpr const char* kResetTargetMissing =
        "Type the mileage the odometer is reset to (0 for a new loop).";
    static constexpr const char* kZoneEndMissing = "Type the mileage where the free zone ends.";

    explicit EntryGrid(RouteDocument& document);

    // Entries plus the append row.
    int RowCount() const;
    int AppendRow() const { return static_cast<int>(Entries().size()); }
    bool IsStoredRow(int row) const { return row >= 0 && row < AppendRow(); }

    GridCellLook Cell(int row, int column) const;
    static const char* HeaderText(int column);

    // Where the current cell really goes when the user moves it to (row,
    // column): the Action cell of a stored entry, and the Loop cell while
    // the route has a single loop, send it to the Mile cell.
    int RedirectColumn(int row, int column) const;
    // A keyboard move from fromColumn to column of the same row steps over
    // a cell the current cell may not take, on in the direction of the move
    // (Mile, Right: the value of a stored row); at the edge it stays where it was.
    int StepColumn(int row, int fromColumn, int column) const;
    CurrentRowInfo CurrentRow(int row) const;
    // The grid stands on row now: the document hears which entry that is
    // (for the windows that follow it). Returns the row's place.
    CurrentRowInfo SetCurrentRow(int row);
    // Whether the Loop column can be edited: the route has a second loop.
    bool AllowsLoopEdit() const;

    // The check of a typed value; the value is not stored.
    CellCheck CheckCell(int row, int column, std::string_view text) const;
    // The same check for a row whose action is given.
    static CellCheck CheckCellFor(std::int32_t action, int column, std::string_view text);
    // Puts an accepted value into an entry, as typing it into the row does.
    static void ApplyCell(RouteEntry& entry, std::int32_t action, int column,
                          std::string_view text);
    // Checks the value and, when accepted, stores it into the row buffer
    // (starting the buffer when the row was not being edited).
    CellCheck StoreCell(int row, int column, std::string_view text);

    // The row being edited, if any.
    std::optional<int> EditedRow() const { return m_editRow; }
    // What keeps the edited row from being stored: a new Reset To or Free
    // Zone row whose distance was never typed.
    std::optional<RowProblem> CheckRow() const;
    // Writes the edited row over its entry or appends it and sorts, as one
    // step of the document's history. True when the document changed; false
    // too while CheckRow finds a problem (the row stays in its buffer).
    bool StoreRow();
    // Drops the row buffer's edits.
    void CancelRow();

    // Adds pasted entries as one step of the history and sorts them into
    // place; a speed at 0.00 of loop 1 gives the fixed first row its speed.
    // True when the route changed.
    bool PasteEntries(const std::vector<RouteEntry>& pasted);
    // Whether the route with the pasted entries added still makes a file
    // that a route sheet file may be (and so can be opened again once
    // saved); PasteEntries refuses a paste that does not fit.
    bool PasteFits(const std::vector<RouteEntry>& pasted) const;
    // How many bytes of the route sheet file rows may still take.
    std::size_t PasteRoom() const;
    static constexpr const char* kPasteTooLarge =
        "Nothing was pasted: with these rows the route would be larger than a route "
        "sheet file may be (8 MiB), and could not be opened again once saved.";

    // An inclusive block of selected rows.
    struct RowBlock {
        int first = 0;
        int last = 0;
    };
    // Removes the entries of the blocks, never entry 0 and never the append
    // row. Returns the row to make current when anything was removed.
    std::optional<int> DeleteRows(const std::vector<RowBlock>& blocks, int currentRow);

    // Exchanges the entry of the current row with its neighbour (direction
    // -1 up, +1 down) when both stand at the same loop and mile. Returns the
    // row the entry moved to, or nothing when it did not move.
    std::optional<int> MoveRow(int currentRow, int direction);

    // The defaults of an appended entry: a copy of the last entry, moved on
    // past a reset, as an 18 mph speed entry.
    RouteEntry NewEntryDefaults() const;

private:
    const EntryList& Entries() const { return m_document.Doc().entries; }
    // The entry a row shows: the row buffer while the row is edited.
    RouteEntry RowEntry(int row) const;
    void BeginEdit(int row);
    // Row 0 of a route that has entries: always Loop 1, Mile 0.00, Speed.
    bool IsFixedRow(int row) const;
    std::int32_t ActionOfRow(int row) const;

    RouteDocument& m_document;
    std::optional<int> m_editRow;
    RouteEntry m_buffer;
    bool m_valueTyped = false; // the append row's value cell stays empty until typed
};

} // namespace vr
