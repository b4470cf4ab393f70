#pragma once

class QWidget;

namespace vr {

// Help Topics: how to type a route, what the windows show, the keys. The
// table of keys is made from the program's own commands: every command of
// every window that has a key, by its name (the "helpName" property when
// its caption changes, else the caption), so that it cannot drift.
void ShowHelpDialog(QWidget* parent);
inline constexpr const char* kHelpName = "helpName";

} // namespace vr
