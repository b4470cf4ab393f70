/*
 * Breaks text into display lines with QTextLayout. Each newline-separated paragraph is
 * word-wrapped at the width, and a line still wider than the width plus the overflow allowance is
 * laid out again wrapping at any character. An empty paragraph, and so also empty text, keeps one
 * empty line, and trailing whitespace is dropped from every line.
 */
#include "gui/tables/text_lines.h"

#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace vr {

namespace {

QString WithoutTrailingBlanks(QString line) {
    qsizetype end = line.size();
    while (end > 0 && line.at(end - 1).isSpace())
        --end;
    line.truncate(end);
    return line;
}

} // namespace

namespace {

// Appends the lines of one paragraph laid out at width in the wrap mode.
template <typename OnLine>
void LayOut(const QFont& font, const QString& paragraph, int width, QTextOption::WrapMode mode,
            OnLine&& onLine) {
    QTextOption option;
    option.setWrapMode(mode);
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A zero or negative width is raised to 1, so each line still takes at least one
        // character.
        line.setLineWidth(std::max(1, width));
        onLine(paragraph.mid(line.textStart(), line.textLength()), line.naturalTextWidth());
    }
    layout.endLayout();
}

} // namespace

QStringList BreakIntoLines(const QFont& font, const QString& text, int width, int overflow) {
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            lines.append(QString());
            continue;
        }
        LayOut(font, paragraph, width, QTextOption::WordWrap, [&](const QString& line, qreal used) {
            if (used <= width + overflow) {
                lines.append(WithoutTrailingBlanks(line));
                return;
            }
            // A word too long for the width: broken where it must be.
            LayOut(font, line, width, QTextOption::WrapAnywhere,
                   [&](const QString& part, qreal) { lines.append(WithoutTrailingBlanks(part)); });
        });
    }
    return lines;
}

} // namespace vr
