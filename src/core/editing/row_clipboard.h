#pragma once

#include "route/route_entry.h"
#include "route/route_sheet_text.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

class EntryGrid;

// The grid's rows as the text spreadsheets exchange: a line a row, the Loop,
// Mile, Action and value cells as the grid shows them, a tab between them.
std::string RowsAsText(const EntryGrid& grid, const std::vector<int>& rows);

// Pasted text read by the grid's own rules.
struct PasteRead {
    std::vector<RouteEntry> entries; // the lines that read, in their order
    struct Refusal {
        std::size_t line = 0; // counted from 1
        std::string text;     // at most kRefusedTextKept bytes of the line
        std::string reason;
    };
    std::vector<Refusal> refused;
    // The rows would make the route sheet file larger than it may be: the
    // reading stopped there, and nothing is to be pasted.
    bool tooLarge = false;
    // The progress callback stopped the reading.
    bool stopped = false;
};
inline constexpr std::size_t kRefusedTextKept = 100;

// Reads a line a row: Loop, Mile, Action and value separated by tabs (or
// Mile, Action and value: loop 1). The action is a label of the grid's list
// or a keyword of the route sheet file, case ignored; miles may carry
// " miles", speeds " mph", times " minutes". Empty lines and a heading line
// are passed over; every other line that does not read is refused with the
// grid's own reason. The reading stops (tooLarge) once the rows read would
// take more than roomBytes of the route sheet file; progress hears how many
// bytes of the text were read, and may stop it.
PasteRead ReadPastedRows(std::string_view text, std::size_t roomBytes = SIZE_MAX,
                         const ReadProgress& progress = {});
inline constexpr const char* kTooFewCells =
    "a row needs Mile and Action (and the value, when the action has one), or Loop, Mile, "
    "Action and value";

// The refusals as one message for the user; empty when there were none.
std::string PasteRefusalMessage(const PasteRead& read);

} // namespace vr
