/*
 * Builds and trims text without the C locale's number formatting. Integers and fixed-point doubles
 * go through std::to_chars, padding and trimming count bytes, and Format wraps vsnprintf for
 * integer and string arguments only.
 */
#include "route/text_format.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <vector>

namespace vr {

std::string Format(const char* fmt, ...) {
    // One pass into a buffer on the stack; only a long result takes a second.
    char buffer[256];
    va_list args;
    va_start(args, fmt);
    // vsnprintf consumes args, so a copy is kept for the second pass that a result of 256 bytes or
    // more needs.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    std::string out;
    // needed is the length without the terminator; zero or a negative error code leaves out empty.
    if (needed > 0 && static_cast<std::size_t>(needed) < sizeof buffer) {
        out.assign(buffer, static_cast<std::size_t>(needed));
    } else if (needed > 0) {
        out.resize(static_cast<std::size_t>(needed));
        // The size plus one lets vsnprintf write its terminator into the slot std::string keeps
        // past its last character.
        std::vsnprintf(out.data(), out.size() + 1, fmt, copy);
    }
    va_end(copy);
    return out;
}

void AppendInt(std::string& out, std::int64_t value) {
    // 24 bytes hold any int64: the longest, the minimum value, takes 20 characters with its sign.
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    out.append(digits, result.ptr);
}

void AppendPadded(std::string& out, std::int64_t value, std::size_t width, char fill) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits, value);
    const auto length = static_cast<std::size_t>(result.ptr - digits);
    // The fill goes in front of any minus sign: -5 in width 4 with blanks gives "  -5".
    if (length < width)
        out.append(width - length, fill);
    out.append(digits, length);
}

std::string FormatFixed(double v, int precision) {
    // Large enough for any double in fixed notation with a small precision.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, precision);
    // to_chars fails only when the text does not fit in the 400 bytes, which a very high precision
    // can cause.
    if (result.ec != std::errc{})
        return "?";
    return std::string(buffer, result.ptr);
}

std::string PadLeft(std::string_view text, std::size_t width, char fill) {
    std::string out;
    if (text.size() < width)
        out.assign(width - text.size(), fill);
    out.append(text);
    return out;
}

std::string PadRight(std::string_view text, std::size_t width) {
    std::string out(text);
    if (out.size() < width)
        out.append(width - out.size(), ' ');
    return out;
}

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

std::string_view TrimLeft(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsWhiteSpace(text[i]))
        ++i;
    return text.substr(i);
}

std::string_view TrimRight(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && IsWhiteSpace(text[n - 1]))
        --n;
    return text.substr(0, n);
}

std::string_view Trim(std::string_view text) {
    return TrimRight(TrimLeft(text));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    // An empty pattern would match at every position and never advance, so the text comes back
    // unchanged.
    if (from.empty())
        return std::string(text);
    std::size_t pos = 0;
    while (true) {
        const std::size_t hit = text.find(from, pos);
        if (hit == std::string_view::npos)
            break;
        out.append(text.substr(pos, hit - pos));
        out.append(to);
        // The search goes on after the replaced match, so matches never overlap: "aaa" with "aa"
        // replaced by "b" gives "ba".
        pos = hit + from.size();
    }
    out.append(text.substr(pos));
    return out;
}

} // namespace vr
