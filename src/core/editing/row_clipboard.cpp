/*
 * Turns grid rows into tab-separated text and reads such text back into route entries. RowsAsText
 * writes the shown text of each chosen stored row. ReadPastedRows splits pasted text into lines,
 * passes over blank lines and a leading heading, and gives each line's cells to ReadRow. ReadRow
 * checks and applies them through EntryGrid's own cell checks, in the same column order each time.
 * Lines that fail are kept with their line number and reason, and PasteRefusalMessage joins them
 * into one message.
 */
#include "editing/row_clipboard.h"

#include "editing/entry_grid.h"
#include "route/action_vocabulary.h"
#include "route/text_format.h"

#include <algorithm>

namespace vr {

namespace {

// Only the ASCII letters A to Z are lowered, so every other byte, UTF-8 included, passes
// unchanged.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A label of the list or a file keyword, case ignored; 0 when neither.
std::int32_t ActionOfText(std::string_view text) {
    // The list's labels are tried before the file keywords, each compared in lower case, so a text
    // matching both gives the label's code.
    const std::string wanted = Lower(Trim(text));
    for (const std::string_view label : ActionLabels()) {
        std::int32_t code = 0;
        if (Lower(label) == wanted && ActionFromLabel(label, code))
            return code;
    }
    const std::int32_t code = ActionFromKeyword(wanted);
    return ActionLabel(code) == "error" ? 0 : code; // only actions the grid can show
}

// Each tab starts a new cell, so "a\t\tb" gives three cells with an empty middle one, and a line
// without tabs gives one cell; every cell is trimmed.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> cells;
    while (true) {
        const std::size_t tab = line.find('\t');
        cells.push_back(Trim(line.substr(0, tab)));
        if (tab == std::string_view::npos)
            return cells;
        line.remove_prefix(tab + 1);
    }
}

// Any cell reading "mile" in any case makes the line a heading; the caller only asks this before
// the first row is read or refused.
bool IsHeading(const std::vector<std::string_view>& cells) {
    return std::any_of(cells.begin(), cells.end(),
                       [](std::string_view cell) { return Lower(cell) == "mile"; });
}

// Grid warnings may span several lines; newlines become spaces so each refusal stays on one line
// of the message.
std::string OneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return std::string(TrimRight(text));
}

// The entry of one line's cells, or why it does not read.
std::string ReadRow(const std::vector<std::string_view>& cells, RouteEntry& entry) {
    if (cells.size() < 2)
        return kTooFewCells;
    // Mile and Action alone are a row of an action without a value.
    const bool hasLoop = cells.size() >= 4;
    // Four or more cells put Loop first and ignore any cell past the fourth; two or three cells
    // start at Mile, so a third cell is the value.
    const std::string_view loop = hasLoop ? cells[0] : std::string_view();
    const std::string_view mile = cells[hasLoop ? 1 : 0];
    const std::string_view action = cells[hasLoop ? 2 : 1];
    const std::string_view value = cells.size() >= 3 ? cells[hasLoop ? 3 : 2] : std::string_view();
    // Cleared so only this line's cells fill the entry the caller passed in.
    entry = RouteEntry{};
    entry.action = ActionOfText(action);
    if (entry.action == 0) {
        // Appended piece by piece: GCC 12 at -O3 warns wrongly about "x" + s.
        std::string reason = "\"";
        reason += action;
        reason += "\" is not an action";
        return reason;
    }
    // An empty Loop is checked as "1". Loop is checked and applied before Mile, and the first
    // refused cell ends the row with that cell's warning.
    const std::pair<int, std::string_view> checks[] = {
        {kGridLoop, loop.empty() ? std::string_view("1") : loop},
        {kGridMile, mile},
    };
    for (const auto& [column, text] : checks) {
        const CellCheck check = EntryGrid::CheckCellFor(entry.action, column, text);
        if (!check.accepted)
            return OneLine(check.warning);
        EntryGrid::ApplyCell(entry, entry.action, column, text);
    }
    // These two actions need a value, so an empty one is refused with the grid's own message
    // before the general value check runs.
    if (value.empty() && entry.action == kReset)
        return EntryGrid::kResetTargetMissing;
    if (value.empty() && entry.action == kFreeZone)
        return EntryGrid::kZoneEndMissing;
    const CellCheck check = EntryGrid::CheckCellFor(entry.action, kGridValue, value);
    if (!check.accepted)
        return OneLine(check.warning);
    EntryGrid::ApplyCell(entry, entry.action, kGridValue, value);
    return {};
}

} // namespace

// Rows the grid does not hold as stored are skipped. Each other row gives one line of every column
// from kGridLoop on, with tabs between cells and a newline after the last.
std::string RowsAsText(const EntryGrid& grid, const std::vector<int>& rows) {
    std::string text;
    for (int row : rows) {
        if (!grid.IsStoredRow(row))
            continue;
        for (int column = kGridLoop; column < kGridColumnCount; ++column) {
            std::string cell = grid.Cell(row, column).text;
            std::replace(cell.begin(), cell.end(), '\t', ' '); // a note's tab would split it
            text += Trim(cell);
            text += column + 1 < kGridColumnCount ? '\t' : '\n';
        }
    }
    return text;
}

PasteRead ReadPastedRows(std::string_view text, std::size_t roomBytes,
                         const ReadProgress& progress) {
    PasteRead read;
    const std::size_t total = text.size();
    std::size_t number = 0;
    std::size_t fileBytes = 0;
    constexpr std::size_t kLinesBetweenReports = 4096;
    // Progress is asked before the first line and then every 4096 lines, with the bytes consumed
    // so far and the total; a false answer returns what was read until then, flagged stopped.
    while (!text.empty()) {
        if (progress && number % kLinesBetweenReports == 0 &&
            !progress(total - text.size(), total)) {
            read.stopped = true;
            return read;
        }
        // find gives npos when no newline is left; the min turns that into the text's end, so the
        // last line needs no newline.
        const std::size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        // Blank and heading lines are counted too, so refusal numbers match the lines of the
        // pasted text.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (Trim(line).empty())
            continue;
        const std::vector<std::string_view> cells = SplitTabs(line);
        // Only a heading before any row is read or refused is passed over; a later one is read as
        // a row and refused.
        if (read.entries.empty() && read.refused.empty() && IsHeading(cells))
            continue;
        RouteEntry entry;
        std::string reason = ReadRow(cells, entry);
        if (!reason.empty()) {
            read.refused.push_back(
                {number, std::string(line.substr(0, kRefusedTextKept)), std::move(reason)});
            continue;
        }
        // Running total of the accepted rows' route sheet bytes. Once it passes roomBytes, all
        // accepted rows are dropped while the refusals are kept; with roomBytes 0 the first
        // readable row already sets tooLarge.
        fileBytes += RouteSheetLineBytes(entry);
        if (fileBytes > roomBytes) {
            read.tooLarge = true;
            read.entries.clear();
            return read;
        }
        read.entries.push_back(std::move(entry));
    }
    return read;
}

std::string PasteRefusalMessage(const PasteRead& read) {
    if (read.refused.empty())
        return {};
    std::string message = read.refused.size() == 1 ? "One pasted line was not taken:\n"
                                                   : std::to_string(read.refused.size()) +
                                                         " pasted lines were not taken:\n";
    constexpr std::size_t kShown = 20;
    for (std::size_t i = 0; i < read.refused.size() && i < kShown; ++i) {
        const PasteRead::Refusal& refusal = read.refused[i];
        std::string shown = refusal.text;
        std::replace(shown.begin(), shown.end(), '\t', ' ');
        // Longer texts are cut to 37 bytes plus "...", so no shown text exceeds 40 bytes.
        if (shown.size() > 40)
            shown = shown.substr(0, 37) + "...";
        message +=
            "\nline " + std::to_string(refusal.line) + " \"" + shown + "\": " + refusal.reason;
    }
    // With 25 refusals, 20 are listed, followed by "... and 5 more".
    if (read.refused.size() > kShown)
        message += "\n... and " + std::to_string(read.refused.size() - kShown) + " more";
    return message;
}

} // namespace vr
