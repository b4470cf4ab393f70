/*
 * Measures Latin-1 text in a font and remembers each width and height by its text, so laying out a
 * table again costs lookups instead of Qt measurements. Each font is built once for its family,
 * pixel size and weight.
 */
#include "gui/table_view/text_measure.h"

#include "gui/shell/latin1.h"

#include <QRect>

#include <algorithm>

namespace vr {

namespace {

constexpr std::size_t kMaxRemembered = 200'000;

// Returns the remembered value, or else measures once and stores the result. At 200,000 entries
// the whole map is dropped, which bounds memory without evicting entries one at a time.
template <typename Measure>
int Remembered(std::unordered_map<std::string, int>& known, std::string key, Measure measure) {
    const auto found = known.find(key);
    if (found != known.end())
        return found->second;
    if (known.size() >= kMaxRemembered)
        known.clear();
    const int value = measure();
    known.emplace(std::move(key), value);
    return value;
}

} // namespace

int TextMeasure::Font::LineWidth(std::string_view text) const {
    return Remembered(m_widths, std::string(text),
                      [&] { return metrics.horizontalAdvance(FromLatin1(text)); });
}

int TextMeasure::Font::LaidOutHeight(std::string_view text, bool wrap, int width) const {
    // The key joins the width, a wrap flag and the text; a wrapped "A B" at 120 gives "120wA B",
    // so one text laid out at two widths gets two entries.
    std::string key = std::to_string(width);
    key += wrap ? 'w' : 'n';
    key += text;
    return Remembered(m_heights, std::move(key), [&] {
        const int flags = Qt::AlignLeft | Qt::AlignTop | (wrap ? Qt::TextWordWrap : 0);
        // A width below 1 is measured as 1, and the box is made so tall that the text's height is
        // never cut short.
        return metrics
            .boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), flags, FromLatin1(text))
            .height();
    });
}

const TextMeasure::Font& TextMeasure::FontFor(const QString& family, int pixelSize, bool bold) {
    auto& slot = m_fonts[{family, pixelSize, bold}];
    if (!slot) {
        QFont font(family);
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        const QFontMetrics metrics(font);
        // Takes the widest of the digits, point, colon, minus and space, and never less than 1.
        int digitWidth = 1;
        for (const char c : std::string_view("0123456789.:- "))
            digitWidth = std::max(digitWidth, metrics.horizontalAdvance(QLatin1Char(c)));
        slot = std::make_unique<Font>(font, metrics, metrics.lineSpacing(), digitWidth);
    }
    return *slot;
}

} // namespace vr
