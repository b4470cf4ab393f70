/*
 * Turns a route document's entry list into the cells of the data-entry grid and carries the user's
 * typing back into it. Row i shows entry i, and one extra append row at the end shows defaults
 * built from the last entry. Typed text is first checked by CheckCell, then applied to a single
 * row buffer (m_buffer for m_editRow). StoreRow writes that buffer through
 * RouteDocument::EditEntries, which re-sorts the list, so row numbers can change after every
 * store. Paste, delete and move also go through EditEntries, each as one named history step.
 */
#include "editing/entry_grid.h"

#include "editing/recalculation.h"
#include "route/mile_text.h"
#include "route/number_scan.h"
#include "route/route_file.h"
#include "route/route_sheet_text.h"
#include "route/text_format.h"

#include <algorithm>
#include <cctype>
#include <span>

namespace vr {

namespace {

// True only when ScanInt reports Ok; every other status counts as a failed read.
bool ReadInt(std::string_view text, std::int32_t& value) {
    return ScanInt(text, value) == ScanStatus::Ok;
}

bool ReadDistance(std::string_view text, std::int32_t& hundredths) {
    return ScanDistance(text, hundredths);
}

// The units a typed value may carry after its number, in lower case.
using Units = std::span<const std::string_view>;
// An empty unit list: a cell that uses it accepts the bare number and nothing after it.
constexpr Units kNoUnit{};
constexpr std::string_view kMilesWords[] = {"mi", "mile", "miles"};
constexpr std::string_view kMphWords[] = {"mph"};
constexpr std::string_view kMinutesWords[] = {"min", "minute", "minutes"};
constexpr Units kMiles{kMilesWords};
constexpr Units kMph{kMphWords};
constexpr Units kMinutes{kMinutesWords};

// What is left after the number: nothing, or one of the cell's own units.
bool OnlyUnitLeft(std::string_view rest, Units units) {
    // Trimmed first, so trailing spaces alone count as nothing left. Otherwise the rest is lowered
    // with std::tolower and compared as a whole word: "Miles" and "MPH" match, "mi." does not.
    rest = Trim(rest);
    if (rest.empty())
        return true;
    std::string lower(rest);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(units.begin(), units.end(), lower) != units.end();
}

// Every condition must hold: a scan of Ok, nothing but one of the units left, and low <= value <=
// high inclusive. So for 1..999 both 1 and 999 pass, while 0 and 1000 fail.
bool ReadIntInRange(std::string_view text, std::int32_t low, std::int32_t high, std::int32_t& value,
                    Units units = kNoUnit) {
    return ScanInt(text, value) == ScanStatus::Ok && OnlyUnitLeft(text, units) && value >= low &&
           value <= high;
}

// A distance with at most a miles word after it; this function adds no range check of its own.
bool ReadWholeDistance(std::string_view text, std::int32_t& hundredths) {
    return ScanDistance(text, hundredths) && OnlyUnitLeft(text, kMiles);
}

// A number written with a decimal comma ("2,5"), as some desktops write
// them: the same number with a point, for the message; else nothing.
std::optional<std::string> DecimalCommaNumber(std::string_view text) {
    text = Trim(text);
    const std::size_t comma = text.find(',');
    // Needs a comma with a character on each side, so ",5" and "5," give nothing.
    if (comma == std::string_view::npos || comma == 0 || comma + 1 >= text.size())
        return std::nullopt;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // Both neighbours of the comma must be digits, so "a,b" or "2, 5" give nothing.
    if (!digit(text[comma - 1]) || !digit(text[comma + 1]))
        return std::nullopt;
    // Widened to the full run of digits on each side, and only the first comma is looked at:
    // "12,50 mi" gives "12.50", and "1,234,5" gives "1.234".
    std::size_t end = comma + 1;
    while (end < text.size() && digit(text[end]))
        ++end;
    std::size_t begin = comma;
    while (begin > 0 && digit(text[begin - 1]))
        --begin;
    return std::string(text.substr(begin, comma - begin)) + "." +
           std::string(text.substr(comma + 1, end - comma - 1));
}

// The decimal-comma hint, when it applies, replaces the cell's own warning; either way the value
// is refused.
CellCheck Refusal(std::string_view text, const char* warning) {
    if (const std::optional<std::string> number = DecimalCommaNumber(text))
        return {false, "Use a decimal point: " + *number};
    return {false, warning};
}

// Splits hundredths into whole miles and two zero-padded digits: 1234 gives "12.34", 5 gives
// "0.05".
std::string GridMile(std::int32_t hundredths) {
    return Format("%d.%02d", hundredths / 100, hundredths % 100);
}

// Below one minute, the bare number is shown without a unit. Otherwise it is padded to width two,
// with singular or plural: 1 gives " 1  minute", 45 gives "45  minutes".
std::string MinutesText(std::int32_t minutes) {
    if (minutes < 1)
        return Format("%d", minutes);
    return Format(minutes == 1 ? "%2d  minute" : "%2d  minutes", minutes);
}

// The value column's text for an entry; empty for actions without a value.
std::string ValueText(const RouteEntry& entry) {
    switch (entry.action) {
    case kSpeed:
        return Format("%2d  mph", entry.speed);
    case kFreeTime:
    case kBreak:
        return MinutesText(entry.minutes);
    // A reset shows the mileage the odometer is set to, not the entry's own mile.
    case kReset:
        return GridMile(entry.resetTo) + "  miles";
    case kNote:
        return entry.note;
    case kFreeZone:
        return GridMile(entry.zoneEnd) + "  miles";
    default:
        return {};
    }
}

// Lists the same actions that ValueText gives text for; it decides whether a Value cell is
// editable.
bool HasValue(std::int32_t action) {
    switch (action) {
    case kSpeed:
    case kFreeTime:
    case kBreak:
    case kReset:
    case kNote:
    case kFreeZone:
        return true;
    default:
        return false;
    }
}

} // namespace

EntryGrid::EntryGrid(RouteDocument& document) : m_document(document) {}

// AppendRow equals the entry count, so an empty route has one row: the append row, numbered 0.
int EntryGrid::RowCount() const {
    return AppendRow() + 1;
}

const char* EntryGrid::HeaderText(int column) {
    switch (column) {
    case kGridLoop:
        return "Loop";
    case kGridMile:
        return "Mile";
    case kGridAction:
        return "Action";
    default:
        return "";
    }
}

// The append row, or any row outside the route, clears the document's current entry; a stored row
// passes its index and route mile.
CurrentRowInfo EntryGrid::SetCurrentRow(int row) {
    const CurrentRowInfo info = CurrentRow(row);
    if (info.storedEntry)
        m_document.SetCurrentEntry(CurrentEntry{info.entryIndex, info.routeMile});
    else
        m_document.SetCurrentEntry(std::nullopt);
    return info;
}

bool EntryGrid::AllowsLoopEdit() const {
    // Asked for every Loop cell painted.
    return SpansSeveralLoops(Entries());
}

// An empty route gives a default RouteEntry turned into an 18 mph speed. Otherwise every field of
// the last entry is copied, note included. After a reset to zero, the next loop starts at mile 0;
// after a plain reset, the mile becomes the reset target, so a reset at 40.00 to 10.00 gives a new
// row at 10.00.
RouteEntry EntryGrid::NewEntryDefaults() const {
    RouteEntry entry;
    const EntryList& entries = Entries();
    if (!entries.empty()) {
        entry = entries[entries.size() - 1];
        if (entry.action == kReset0) {
            ++entry.loop;
            entry.mile = 0;
        } else if (entry.action == kReset) {
            entry.mile = entry.resetTo;
        }
    }
    entry.action = kSpeed;
    entry.speed = 18;
    return entry;
}

RouteEntry EntryGrid::RowEntry(int row) const {
    // The row buffer wins over the document, so an edited row shows the typed values; rows past
    // the route show the append defaults.
    if (m_editRow == row)
        return m_buffer;
    if (IsStoredRow(row))
        return Entries()[static_cast<std::size_t>(row)];
    return NewEntryDefaults();
}

bool EntryGrid::IsFixedRow(int row) const {
    // Only when row 0 is a stored entry: in an empty route, row 0 is the append row and is edited
    // like any new row.
    return row == 0 && IsStoredRow(0);
}

std::int32_t EntryGrid::ActionOfRow(int row) const {
    // The fixed row is treated as a speed whatever its stored action, so its Value cell is checked
    // and applied as a speed.
    return IsFixedRow(row) ? kSpeed : RowEntry(row).action;
}

GridCellLook EntryGrid::Cell(int row, int column) const {
    GridCellLook look;
    // Rows outside 0..RowCount()-1 get the default look: empty, left-aligned, white and not
    // editable.
    if (row < 0 || row >= RowCount())
        return look;
    const RouteEntry entry = RowEntry(row);
    const bool fixed = IsFixedRow(row);
    const bool appendRow = row == AppendRow();
    switch (column) {
    case kGridLoop:
        look.align = HAlign::Center;
        look.text = fixed ? "1" : Format("%d", entry.loop);
        // The Loop cell can be edited only once the route has a reset to 0, and never on the fixed
        // row.
        look.editable = !fixed && AllowsLoopEdit();
        look.background = look.editable ? kGridWhite : kGridLockedGrey;
        break;
    case kGridMile:
        look.align = HAlign::Right;
        look.text = fixed ? "0.00" : GridMile(entry.mile);
        look.editable = !fixed;
        look.background = fixed ? kGridLockedGrey : kGridWhite;
        break;
    case kGridAction: {
        look.align = HAlign::Center;
        ActionStyle(ActionOfRow(row), look.text, look.background);
        // The action can be chosen, from the drop-down, only on the append row; a stored entry
        // keeps its action.
        look.editable = appendRow;
        look.dropDown = appendRow;
        break;
    }
    case kGridValue:
        // The fixed row shows its speed directly. The append row leaves the value blank until
        // m_valueTyped, even though its buffer already holds defaults such as 18 mph.
        look.align = HAlign::Left;
        if (fixed)
            look.text = Format("%2d  mph", entry.speed);
        else if (!appendRow || m_valueTyped)
            look.text = ValueText(entry);
        // The fixed row's speed can be edited; other rows only when their action carries a value.
        look.editable = fixed || HasValue(entry.action);
        break;
    default:
        break;
    }
    return look;
}

int EntryGrid::RedirectColumn(int row, int column) const {
    if (IsStoredRow(row) && column == kGridAction)
        return kGridMile;
    if (column == kGridLoop && !AllowsLoopEdit())
        return kGridMile;
    return column;
}

int EntryGrid::StepColumn(int row, int fromColumn, int column) const {
    // The direction comes from the requested column against the start, and cells are tried one by
    // one from there. Example: Left from Mile to Loop in a single-loop route redirects, then runs
    // off the left edge, so the move stays at Mile.
    const int step = column > fromColumn ? 1 : -1;
    for (int c = column; c >= kGridLoop && c < kGridColumnCount; c += step)
        if (RedirectColumn(row, c) == c)
            return c;
    return fromColumn;
}

CurrentRowInfo EntryGrid::CurrentRow(int row) const {
    CurrentRowInfo info;
    // A row that is not stored gets the default info: no entry and no moves.
    if (!IsStoredRow(row))
        return info;
    const EntryList& entries = Entries();
    const auto a = static_cast<std::size_t>(row);
    const std::size_t n = entries.size();
    const auto samePlace = [&entries](std::size_t i, std::size_t j) {
        return entries[i].loop == entries[j].loop && entries[i].mile == entries[j].mile;
    };
    info.storedEntry = true;
    info.entryIndex = a;
    info.routeMile = entries[a].routeMile;
    // Row 0 is fixed and row 1 cannot pass above it, so moving up needs index 2 or more. Moving
    // down needs a stored row after this one and is never allowed from row 0. Both need the two
    // entries to share loop and mile, matching what MoveRow accepts.
    info.canMoveUp = a >= 2 && samePlace(a, a - 1);
    info.canMoveDown = a > 0 && a + 1 < n && samePlace(a + 1, a);
    return info;
}

CellCheck EntryGrid::CheckCell(int row, int column, std::string_view text) const {
    // Checked against the action the row shows now: the buffer's action while the row is edited.
    return CheckCellFor(ActionOfRow(row), column, text);
}

CellCheck EntryGrid::CheckCellFor(std::int32_t action, int column, std::string_view text) {
    std::int32_t value = 0;
    switch (column) {
    case kGridLoop:
        // Loop numbers run from 1 to 9, and no unit is allowed after them.
        if (!ReadIntInRange(text, 1, 9, value))
            return Refusal(text, kLoopWarning);
        return {};
    case kGridMile:
        if (!ReadWholeDistance(text, value))
            return Refusal(text, kDistanceWarning);
        return {};
    case kGridAction: {
        // Only a label of the list: an entry without an action would be
        // written as a line the file cannot read back.
        std::int32_t code = 0;
        // Refused silently, with an empty warning, when the text is not one of the action labels;
        // the code that was read is discarded.
        return {ActionFromLabel(text, code), {}};
    }
    case kGridValue:
        break;
    default:
        return {};
    }
    // Value cells are checked by the row's action.
    switch (action) {
    case kSpeed:
        if (!ReadIntInRange(text, 1, 999, value, kMph))
            return Refusal(text, kSpeedWarning);
        return {};
    case kFreeTime:
    case kBreak:
        if (!ReadIntInRange(text, 1, 999, value, kMinutes))
            return Refusal(text, kFreeTimeWarning);
        return {};
    case kReset:
    case kFreeZone:
        if (!ReadWholeDistance(text, value))
            return Refusal(text, kDistanceWarning);
        return {};
    case kNote:
        // Compared by text.size(): exactly kMaxNoteLength is accepted, one more is refused.
        if (text.size() > kMaxNoteLength)
            return {false, kNoteTooLongWarning};
        return {};
    // Actions without a value accept any text in the Value cell.
    case kReset0:
    case kGasStop:
    case kKnown:
    case kStart:
    case kEnd:
        return {};
    default:
        // An unknown action refuses silently.
        return {false, {}};
    }
}

void EntryGrid::BeginEdit(int row) {
    // Entering the same row again keeps the buffer and what was typed; only a different row
    // reloads the buffer and clears m_valueTyped.
    if (m_editRow == row)
        return;
    m_buffer = RowEntry(row);
    m_editRow = row;
    m_valueTyped = false;
}

CellCheck EntryGrid::StoreCell(int row, int column, std::string_view text) {
    // Cells that are not editable, and rows outside the grid, are refused silently.
    if (row < 0 || row >= RowCount() || !Cell(row, column).editable)
        return {false, {}};
    CellCheck check = CheckCell(row, column, text);
    if (!check.accepted)
        return check;
    if (m_editRow && m_editRow != row) {
        // Storing the other row sorts the route: the row may now show
        // another entry, whose cell is checked anew.
        StoreRow();
        // After the sort, the same row number may fall past the end or land on a cell that is no
        // longer editable.
        if (row >= RowCount() || !Cell(row, column).editable)
            return {false, {}};
        check = CheckCell(row, column, text);
        if (!check.accepted)
            return check;
    }
    // Starts the buffer from the row as it shows now, unless this row is already being edited.
    BeginEdit(row);
    // ActionOfRow reads the buffer's action, so a Value cell is applied with the action the row
    // has at this moment.
    ApplyCell(m_buffer, ActionOfRow(row), column, text);
    // Marks the value as typed, so Cell shows it on the append row and CheckRow stops asking for
    // it.
    if (column == kGridValue)
        m_valueTyped = true;
    return check;
}

// Assumes CheckCellFor accepted the text, so the results of the reads in the loop, mile, action
// and speed cases are not looked at.
void EntryGrid::ApplyCell(RouteEntry& entry, std::int32_t action, int column,
                          std::string_view text) {
    std::int32_t value = 0;
    switch (column) {
    case kGridLoop:
        ReadInt(text, entry.loop);
        break;
    case kGridMile:
        ReadDistance(text, entry.mile);
        break;
    case kGridAction:
        ActionFromLabel(text, entry.action);
        break;
    case kGridValue:
        switch (action) {
        case kSpeed:
            ReadInt(text, entry.speed);
            break;
        case kFreeTime:
        case kBreak:
            // A time that cannot be read becomes 0 minutes.
            entry.minutes = ReadInt(text, value) ? value : 0;
            break;
        case kReset:
            // Cleared first, so empty text leaves the target at 0.00 while the action stays a
            // plain reset. Text that reads as 0.00 turns the row into a reset to 0, which makes
            // the next appended row start a new loop.
            entry.resetTo = 0;
            if (!text.empty() && ReadDistance(text, entry.resetTo) && entry.resetTo == 0)
                entry.action = kReset0; // a reset to 0.00 ends the loop
            break;
        case kNote:
            entry.note = std::string(text);
            break;
        case kFreeZone:
            // Cleared first, so empty text gives a zone ending at 0.00.
            entry.zoneEnd = 0;
            if (!text.empty())
                ReadDistance(text, entry.zoneEnd);
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

std::optional<RowProblem> EntryGrid::CheckRow() const {
    // Nothing to report when no row is edited, when the row is a stored entry, or when its value
    // was typed.
    if (!m_editRow || IsStoredRow(*m_editRow) || m_valueTyped)
        return std::nullopt;
    // A new reset or free zone would take its distance from the row above
    // without a word: it has to be typed.
    if (m_buffer.action == kReset)
        return RowProblem{kGridValue, kResetTargetMissing};
    if (m_buffer.action == kFreeZone)
        return RowProblem{kGridValue, kZoneEndMissing};
    return std::nullopt;
}

bool EntryGrid::StoreRow() {
    // A row with a problem stays in its buffer, and nothing is written.
    if (!m_editRow || CheckRow())
        return false;
    const int row = *m_editRow;
    const bool stored = IsStoredRow(row);
    // Copied out before CancelRow ends the edit, so observers told during EditEntries see the row
    // as the document has it, not the buffer.
    const RouteEntry entry = m_buffer;
    CancelRow();
    // History steps name rows from 1, so row 4 is recorded as row 5.
    const EditName name(stored ? EditName::Kind::ChangeRow : EditName::Kind::AddRow,
                        static_cast<std::size_t>(row) + 1);
    // Returns false when the sorted list has no typed difference, for example a stored row saved
    // unchanged; the edit is dropped either way.
    return m_document.EditEntries(name, static_cast<std::size_t>(row), [&](EntryList& entries) {
        if (stored)
            entries[static_cast<std::size_t>(row)] = entry;
        else
            entries.Add(entry);
        entries.SortAndLink();
    });
}

std::size_t EntryGrid::PasteRoom() const {
    // Measures the whole route sheet as it would be written now; the room is zero when the sheet
    // is already at or over kMaxRouteFileBytes.
    const std::size_t bytes = WriteRouteSheet(m_document.Doc()).size();
    return bytes < kMaxRouteFileBytes ? kMaxRouteFileBytes - bytes : 0;
}

bool EntryGrid::PasteFits(const std::vector<RouteEntry>& pasted) const {
    // Each pasted line is taken from the room in turn. With a room of 100 and lines of 60 and 50
    // bytes, the second line does not fit and the paste is refused.
    std::size_t room = PasteRoom();
    for (const RouteEntry& entry : pasted) {
        const std::size_t bytes = RouteSheetLineBytes(entry);
        if (bytes > room)
            return false;
        room -= bytes;
    }
    return true;
}

bool EntryGrid::PasteEntries(const std::vector<RouteEntry>& pasted) {
    // An empty paste, or one that does not fit, changes nothing and returns false.
    if (pasted.empty() || !PasteFits(pasted))
        return false;
    // The step's row is the append row as it was before the paste.
    return m_document.EditEntries({EditName::Kind::PasteRows, pasted.size()},
                                  static_cast<std::size_t>(AppendRow()), [&](EntryList& entries) {
                                      for (const RouteEntry& entry : pasted) {
                                          // A speed at loop 1, mile 0 is not added but sets the
                                          // fixed row's speed; with several such entries, the last
                                          // one counts. In an empty route it is added as an
                                          // ordinary entry.
                                          if (entry.action == kSpeed && entry.loop == 1 &&
                                              entry.mile == 0 && !entries.empty()) {
                                              entries[0].speed = entry.speed; // the fixed row
                                              continue;
                                          }
                                          entries.Add(entry);
                                      }
                                      entries.SortAndLink();
                                  });
}

void EntryGrid::CancelRow() {
    m_editRow.reset();
    m_valueTyped = false;
}

std::optional<int> EntryGrid::DeleteRows(const std::vector<RowBlock>& blocks, int currentRow) {
    // n is the entry count, so marked covers the stored rows only.
    const int n = AppendRow();
    std::vector<bool> marked(static_cast<std::size_t>(n), false);
    bool any = false;
    int firstMarked = n;
    for (const RowBlock& block : blocks) {
        // Each block is put in order and clamped to 1..n-1, so row 0 and the append row are never
        // marked. A block given as {5, 2} with n = 4 marks rows 2 and 3.
        const int first = std::max(1, std::min(block.first, block.last));
        const int last = std::min(n - 1, std::max(block.first, block.last));
        for (int row = first; row <= last; ++row) {
            marked[static_cast<std::size_t>(row)] = true;
            any = true;
            firstMarked = std::min(firstMarked, row);
        }
    }
    if (!any)
        return std::nullopt;

    // A row being edited keeps its edits when it stays, under its new number.
    if (m_editRow) {
        const int edited = *m_editRow;
        // An edited row inside a block loses its edits. Otherwise its number drops by the marked
        // rows above it: editing row 6 with rows 2 and 4 marked makes it row 4. The append row
        // (edited == n) drops by every marked row.
        if (edited < n && marked[static_cast<std::size_t>(edited)]) {
            CancelRow();
        } else {
            const auto removedAbove =
                std::count(marked.begin(), marked.begin() + std::min(edited, n), true);
            m_editRow = edited - static_cast<int>(removedAbove);
        }
    }
    // Removing the marked entries and sorting gives the same list as moving
    // them to the end by the sort and cutting them off there.
    const auto count = std::count(marked.begin(), marked.end(), true);
    // A single row is named by its number counted from 1; several rows by their count.
    const EditName name =
        count == 1 ? EditName(EditName::Kind::DeleteRow, static_cast<std::size_t>(firstMarked) + 1)
                   : EditName(EditName::Kind::DeleteRows, static_cast<std::size_t>(count));
    m_document.EditEntries(name, static_cast<std::size_t>(firstMarked), [&](EntryList& entries) {
        // Erased from the back, so the indexes still to be erased keep pointing at the same
        // entries.
        for (int row = n - 1; row >= 1; --row)
            if (marked[static_cast<std::size_t>(row)])
                entries.Erase(static_cast<std::size_t>(row));
        entries.SortAndLink();
    });
    // Keeps the current row within the shortened grid, at most the new append row.
    return std::min(currentRow, AppendRow());
}

std::optional<int> EntryGrid::MoveRow(int currentRow, int direction) {
    // The edited row is stored first, so the exchange works on the document's entries; if CheckRow
    // finds a problem, that row stays in its buffer.
    if (m_editRow)
        StoreRow();
    const int n = AppendRow();
    const int r = currentRow + 1; // counted from 1, as the rules are written
    int upper = 0;                // the first of the two entries exchanged
    // With r counted from 1 and n entries, up needs 3 <= r <= n and exchanges 0-based entries r-2
    // and r-1; down needs 2 <= r < n and exchanges r-1 and r. Example: currentRow 3 moving up
    // swaps indexes 2 and 3.
    if (direction < 0 && r >= 3 && r <= n)
        upper = r - 2;
    else if (direction > 0 && r >= 2 && r < n)
        upper = r - 1;
    else
        return std::nullopt;
    const auto first = static_cast<std::size_t>(upper);
    const RouteEntry& a = Entries()[first];
    const RouteEntry& b = Entries()[first + 1];
    if (a.loop != b.loop || a.mile != b.mile)
        return std::nullopt;
    // The neighbour row is returned whatever EditEntries reports.
    const int target = currentRow + (direction < 0 ? -1 : 1);
    const EditName name(direction < 0 ? EditName::Kind::MoveRowUp : EditName::Kind::MoveRowDown,
                        static_cast<std::size_t>(currentRow) + 1);
    m_document.EditEntries(name, static_cast<std::size_t>(target), [&](EntryList& entries) {
        std::swap(entries[first], entries[first + 1]);
        entries.SortAndLink();
    });
    return target;
}

} // namespace vr
