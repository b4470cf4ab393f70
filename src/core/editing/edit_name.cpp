/*
 * Turns an edit name into the English menu words, filling in the row or count.
 */
#include "editing/edit_name.h"

namespace vr {

std::string EditName::English() const {
    const std::string n = std::to_string(number);
    switch (kind) {
    case Kind::Named:
        return text;
    case Kind::AddRow:
        return "Add row " + n;
    case Kind::ChangeRow:
        return "Change row " + n;
    case Kind::PasteRows:
        // Only pasting gets a singular: one row gives "Paste 1 row", and three give "Paste 3
        // rows".
        return number == 1 ? "Paste 1 row" : "Paste " + n + " rows";
    case Kind::DeleteRow:
        return "Delete row " + n;
    case Kind::DeleteRows:
        return "Delete " + n + " rows";
    case Kind::MoveRowUp:
        return "Move row " + n + " up";
    case Kind::MoveRowDown:
        return "Move row " + n + " down";
    case Kind::Setup:
        return "Setup";
    }
    // Reached only for a kind value outside the listed ones.
    return text;
}

} // namespace vr
