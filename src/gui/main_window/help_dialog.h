#pragma once

class QWidget;

namespace vr {

// Help Topics: how to type a route, what the windows show, the keys.
void ShowHelpDialog(QWidget* parent);

} // namespace vr
