#pragma once

#include <QKeySequence>
#include <QList>

namespace vr {

// The platform's Save As keys; where the platform names none (Windows and
// some desktops), Ctrl+Shift+S, as riders know it from other programs.
inline QList<QKeySequence> SaveAsKeys() {
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::SaveAs);
    const QKeySequence usual(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    if (!keys.contains(usual))
        keys.append(usual);
    return keys;
}

} // namespace vr
