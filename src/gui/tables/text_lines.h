#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace vr {

// Breaks text into the lines it takes in width pixels of the font: at its
// line breaks, then between words. A line may stand out over the width by
// overflow pixels (a cell's padding) before a word too long for it is broken
// where it must be, so no line is wider than width + overflow. Blanks at a
// line's end go.
// The screen, the printer and a PDF draw these same lines, one by one, so
// that a note takes on paper exactly the lines it takes in the window.
QStringList BreakIntoLines(const QFont& font, const QString& text, int width, int overflow);

} // namespace vr
