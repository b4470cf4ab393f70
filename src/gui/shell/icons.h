#pragma once

#include <QIcon>

namespace vr {

// The program's own icons, drawn as vector shapes at every size asked for,
// so they stay crisp at any screen scale.
enum class IconKind { App, New, Open, Save, RouteSheet, RollChart, MoveUp, MoveDown, Undo, Redo };

QIcon MakeIcon(IconKind kind);

} // namespace vr
