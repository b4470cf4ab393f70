#include "gui/tables/text_measure.h"

#include "gui/shell/latin1.h"
#include "gui/tables/text_lines.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace vr {

namespace {

constexpr std::size_t kMaxRemembered = 200'000;

template <typename Value, typename Measure>
Value Remembered(TextMeasure::Known<Value>& known, std::string_view key, Measure measure) {
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    if (known.size() >= kMaxRemembered)
        known.clear();
    Value value = measure();
    known.emplace(std::string(key), value);
    return value;
}

} // namespace

int TextMeasure::Font::LineWidth(std::string_view text) const {
    if (IsNumber(text)) {
        qreal width = 0;
        for (const char c : text)
            width += m_advances[static_cast<unsigned char>(c)];
        return static_cast<int>(std::ceil(width));
    }
    return Remembered(m_widths, text, [&] { return metrics.horizontalAdvance(FromLatin1(text)); });
}

QStringList TextMeasure::Font::Lines(std::string_view text, bool wrap, int width,
                                     int overflow) const {
    std::string key = std::to_string(width);
    key += wrap ? 'w' : 'n';
    key += text;
    return Remembered(m_lines, key, [&] {
        return wrap ? BreakIntoLines(font, FromLatin1(text), width, overflow)
                    : FromLatin1(text).split(QLatin1Char('\n'));
    });
}

const TextMeasure::Font& TextMeasure::FontFor(const QString& family, int pixelSize, bool bold) {
    auto& slot = m_fonts[{family, pixelSize, bold}];
    if (!slot) {
        QFont font(family);
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        const QFontMetrics metrics(font);
        int digitWidth = 1;
        for (const char c : Font::kNumberCharacters)
            digitWidth = std::max(digitWidth, metrics.horizontalAdvance(QLatin1Char(c)));
        slot = std::make_unique<Font>(font, metrics, metrics.lineSpacing(), digitWidth);
        const QFontMetricsF exact(font);
        for (const char c : Font::kNumberCharacters)
            slot->m_advances[static_cast<unsigned char>(c)] =
                exact.horizontalAdvance(QLatin1Char(c));
    }
    return *slot;
}

} // namespace vr
