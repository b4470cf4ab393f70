#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace vr {

// Fonts and text sizes, measured once for as long as a view lives: its
// table is built anew after every change and meets the same fonts and
// mostly the same texts again, and measuring is what laying out costs.
class TextMeasure {
public:
    // Texts looked up by view, so that a text already measured costs no copy.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept {
            return std::hash<std::string_view>{}(text);
        }
    };
    template <typename Value>
    using Known = std::unordered_map<std::string, Value, TextHash, std::equal_to<>>;

    struct Font {
        Font(const QFont& f, const QFontMetrics& m, int line, int digit)
            : font(f), metrics(m), lineHeight(line), digitWidth(digit) {}

        QFont font;
        QFontMetrics metrics;
        int lineHeight = 0;
        int digitWidth = 0; // the widest of the digits, '.', ':', '-' and the blank

        // The characters of numbers and times, whose advances are added up
        // instead of laying the text out: no font kerns them.
        static constexpr std::string_view kNumberCharacters = "0123456789.:- ";
        static bool IsNumber(std::string_view text) {
            return text.find_first_not_of(kNumberCharacters) == std::string_view::npos;
        }
        // The width of one line.
        int LineWidth(std::string_view text) const;
        // The lines of a text in a width: at its line breaks, and wrapped
        // when asked (BreakIntoLines, a cell's padding for overflow).
        QStringList Lines(std::string_view text, bool wrap, int width, int overflow) const;

    private:
        friend class TextMeasure;
        // The advance of each number character, by its code (0 for others).
        std::array<qreal, 128> m_advances{};
        // Chart texts repeat a lot; the maps are emptied when they grow
        // past any real route's worth of texts.
        mutable Known<int> m_widths;
        mutable Known<QStringList> m_lines;
    };

    const Font& FontFor(const QString& family, int pixelSize, bool bold);

private:
    // Held by pointer: layouts keep the addresses.
    std::map<std::tuple<QString, int, bool>, std::unique_ptr<Font>> m_fonts;
};

} // namespace vr
