// Drives the data-entry grid's rules with random edits, as a user typing
// anything anywhere would: the route must stay a sorted list that the file
// writes and reads back, and nothing may read outside it.
#include "editing/entry_grid.h"
#include "route/route_sheet_text.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace {

// Hands out the fuzz bytes in order. Once they run out, Byte returns 0, so every later choice
// still gets a value and nothing is read past size.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool More() const { return m_pos < m_size; }
    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    std::string Text() {
        // Length runs from 0 to 11 and ends early when the input does: a length of 5 with 2 bytes
        // left yields 2 characters.
        const std::size_t length = Byte() % 12;
        std::string text;
        for (std::size_t i = 0; i < length && More(); ++i)
            text += static_cast<char>(Byte());
        return text;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// A pick byte below 200 indexes this list modulo its size, so most stored cells get these fixed
// texts. A byte of 200 or more takes free text from the input.
const char* const kTexts[] = {"0",        "1",         "9",       "10",         "999",      "1000",
                              "12.5",     "0.00",      "999.99",  "999.995",    "-0.006",   "Speed",
                              "Reset To", "Free Time", "Break",   "Reset to 0", "Gas Stop", "Known",
                              "Start",    "Note",      "Free to", "End",        "",         "abc",
                              "1e30",     "nan",       " 3 "};

// Orders entries by loop, then by mile; equal keys are allowed. The throw makes the fuzzer report
// the input.
void CheckSorted(const vr::EntryList& entries) {
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const vr::RouteEntry& a = entries[i - 1];
        const vr::RouteEntry& b = entries[i];
        if (a.loop > b.loop || (a.loop == b.loop && a.mile > b.mile))
            throw std::logic_error("entries out of order");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    vr::RouteDocument document;
    // First-byte values 0, 4, 8 and so on (a quarter of them) start from an emptied route, and the
    // rest from the document as constructed.
    if (input.Byte() % 4 == 0) {
        vr::Route empty; // the route of a file of zero bytes
        empty.DeleteContents();
        document.Load(std::move(empty));
    }
    vr::EntryGrid grid(document);
    int steps = 0;
    // Caps each input at 199 edits.
    while (input.More() && ++steps < 200) {
        const int rows = grid.RowCount();
        if (rows != static_cast<int>(document.Doc().entries.size()) + 1)
            throw std::logic_error("row count is not entries plus the append row");
        // For example, with rows 3, byte % 5 gives 0..4, so row is -1..3: one before the first row
        // and one past the append row.
        const int row = static_cast<int>(input.Byte()) % (rows + 2) - 1; // one outside each end
        const int column = input.Byte() % 6;
        switch (input.Byte() % 8) {
        case 0:
        case 1: {
            const std::uint8_t pick = input.Byte();
            const std::string text = pick < 200 ? kTexts[pick % std::size(kTexts)] : input.Text();
            grid.StoreCell(row, column, text);
            break;
        }
        case 2:
            if (grid.StoreRow())
                CheckSorted(document.Doc().entries);
            break;
        case 3:
            grid.CancelRow();
            break;
        case 4:
            // Deletes from row to up to three rows further, and the order must hold afterwards.
            grid.DeleteRows({{row, row + input.Byte() % 4}}, row);
            CheckSorted(document.Doc().entries);
            break;
        case 5:
            grid.MoveRow(row, input.Byte() % 2 == 0 ? -1 : 1);
            break;
        case 6:
            grid.CurrentRow(row);
            grid.RedirectColumn(row, column);
            grid.StepColumn(row, input.Byte() % 6, column);
            break;
        default:
            // Reads every cell plus one row beyond each end and one column past the last, to catch
            // reads outside the route.
            for (int r = -1; r <= rows; ++r)
                for (int c = 0; c <= vr::kGridColumnCount; ++c)
                    grid.Cell(r, c);
            break;
        }
    }
    grid.StoreRow();
    // Whatever was typed, the file holds it and reads back without a bad line.
    const std::string written = vr::WriteRouteSheet(document.Doc());
    vr::Route again;
    const vr::RouteReadResult read = vr::ReadRouteSheet(written, again);
    if (read.badLine)
        throw std::logic_error("typed route does not read back: " + read.diagnostics.front());
    return 0;
}
