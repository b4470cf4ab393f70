/*
 * Converts file names between UTF-8 text, std::filesystem::path and UTF-16. On Windows the UTF-8
 * bytes reach path as char8_t, so the library decodes them as UTF-8 and not through the narrow
 * code page; elsewhere the bytes pass through unchanged. TextFromNameBytes decodes valid UTF-8 and
 * maps every other byte to the unit kEscapeBase plus the byte. NameBytesFromText turns those units
 * back into bytes and encodes the rest as UTF-8. ShownNameText only changes how escaped bytes
 * look.
 */
#include "io/path_text.h"

namespace vr {

std::filesystem::path PathFromUtf8(std::string_view text) {
#ifdef _WIN32
    return std::filesystem::path(std::u8string(text.begin(), text.end()));
#else
    return std::filesystem::path(std::string(text));
#endif
}

std::string Utf8FromPath(const std::filesystem::path& path) {
#ifdef _WIN32
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
#else
    return path.string();
#endif
}

namespace {

// Escaped bytes use kEscapeBase+0x80 through kEscapeBase+0xFF only, because a byte below 0x80 is
// always a valid one-byte sequence.
constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at the start of bytes, with its
// code point; 0 when the first byte does not begin one.
std::size_t Utf8Sequence(std::string_view bytes, char32_t& code) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = at(0);
    std::size_t length = 0;
    char32_t min = 0;
    if (lead < 0x80) {
        code = lead;
        return 1;
    }
    // Lead bytes C0 and C1 could only start overlong two-byte forms, and F5 and above would pass
    // U+10FFFF, so they fall to the final else.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the name is not decoded, so its lead byte is escaped
    // instead.
    if (bytes.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(i) & 0xC0u) != 0x80)
            return 0;
        // For E2 82 AC the code starts as 0x2, becomes 0x82 after the second byte, then 0x20AC
        // after the third.
        code = (code << 6) | (at(i) & 0x3Fu);
    }
    // Overlong forms, encoded surrogates and code points past Unicode are not text.
    if (code < min || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
        return 0;
    return length;
}

bool IsEscapedByte(char16_t unit) {
    return unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF;
}

} // namespace

std::u16string TextFromNameBytes(std::string_view bytes) {
    std::u16string text;
    while (!bytes.empty()) {
        char32_t code = 0;
        std::size_t length = Utf8Sequence(bytes, code);
        if (length == 0) {
            // An undecodable byte advances by only one, so the bytes after it are tried again; the
            // Latin-1 E9 at the end of "caf\xE9" becomes U+DCE9.
            text += static_cast<char16_t>(kEscapeBase + static_cast<unsigned char>(bytes[0]));
            length = 1;
        } else if (code >= 0x10000) {
            // Code points above the BMP become a surrogate pair: U+1F600 less 0x10000 is 0xF600,
            // which gives D83D and DE00.
            code -= 0x10000;
            text += static_cast<char16_t>(0xD800 + (code >> 10));
            text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            text += static_cast<char16_t>(code);
        }
        bytes.remove_prefix(length);
    }
    return text;
}

std::string NameBytesFromText(std::u16string_view text) {
    std::string bytes;
    const auto put = [&bytes](unsigned value) { bytes += static_cast<char>(value); };
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        // This is checked before pairs are joined, so each escaped unit yields exactly its one
        // byte.
        if (IsEscapedByte(text[i])) {
            put(code - kEscapeBase);
            continue;
        }
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[++i] - 0xDC00);
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD; // a lone surrogate no name can hold
        }
        // Encodes by range: one byte below 0x80, two below 0x800, three below 0x10000, four above.
        if (code < 0x80) {
            put(code);
        } else if (code < 0x800) {
            put(0xC0 | (code >> 6));
            put(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            put(0xE0 | (code >> 12));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        } else {
            put(0xF0 | (code >> 18));
            put(0x80 | ((code >> 12) & 0x3F));
            put(0x80 | ((code >> 6) & 0x3F));
            put(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

// Each escaped unit becomes the Latin-1 letter of its byte, so U+DCE9 shows as U+00E9; that result
// no longer gives the original bytes back through NameBytesFromText.
std::u16string ShownNameText(std::u16string_view text) {
    std::u16string shown(text);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // U+10080 is D800 DC80, and its low half lies in the escape range, which is why the unit
        // after a high surrogate is skipped.
        if (shown[i] >= 0xD800 && shown[i] <= 0xDBFF)
            ++i; // the second half of a pair is never an escaped byte
        else if (IsEscapedByte(shown[i]))
            shown[i] = static_cast<char16_t>(shown[i] - kEscapeBase);
    }
    return shown;
}

} // namespace vr
