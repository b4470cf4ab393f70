#pragma once

#include <cstddef>
#include <string>

namespace vr {

// The document's changes by name: what the history calls each step, and so
// what Undo and Redo are called in the menu. The windows turn a name into
// their own translatable words; English() gives the core's.
struct EditName {
    enum class Kind {
        Named,       // a name given as text (tests, tools)
        AddRow,      // number: the row, counted from 1
        ChangeRow,   // number: the row
        PasteRows,   // number: how many rows
        DeleteRow,   // number: the row
        DeleteRows,  // number: how many rows
        MoveRowUp,   // number: the row
        MoveRowDown, // number: the row
        Setup,
    };

    EditName() = default;
    EditName(Kind kind, std::size_t number = 0) : kind(kind), number(number) {}
    // A step named by its text.
    EditName(std::string name) : text(std::move(name)) {}
    EditName(const char* name) : text(name) {}

    // "Change row 5", "Paste 33 rows", "Setup".
    std::string English() const;

    Kind kind = Kind::Named;
    std::size_t number = 0;
    std::string text; // Named only
};

} // namespace vr
