#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace vr {

// Route sheet files hold one byte a character: titles and notes are shown and
// edited as Latin-1, so every file reads and writes back byte for byte.
inline QString FromLatin1(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The bytes of text, or nothing when a character does not fit in Latin-1.
inline std::optional<std::string> ToLatin1(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() > 0xFF)
            return std::nullopt;
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The first character of text that Latin-1 cannot hold, for the message.
inline QString FirstNonLatin1(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).unicode() > 0xFF) {
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
            return text.mid(i, pair ? 2 : 1);
        }
    }
    return {};
}

inline QString Latin1Refusal(const QString& text) {
    return QStringLiteral("The character \u201C%1\u201D cannot be stored in a route sheet file.\n"
                          "Route sheets hold Western European (Latin-1) letters only.")
        .arg(FirstNonLatin1(text));
}

} // namespace vr
