#pragma once

#include <string>
#include <string_view>

// Locale-independent text helpers. The program never depends on the user's
// decimal separator: a route sheet printed in Munich must read like one
// printed in Ohio.
namespace vr {

// printf for integer and string arguments only (no floating point: see FormatFixed).
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// "%.<precision>f" of v, rounded as printf rounds the exact binary value.
std::string FormatFixed(double v, int precision);

// Right-aligns text in a field of width characters; longer text is kept whole.
std::string PadLeft(std::string_view text, std::size_t width, char fill = ' ');
// Left-aligns text in a field of width characters; longer text is kept whole.
std::string PadRight(std::string_view text, std::size_t width);

// Blank, tab, carriage return, line feed, vertical tab, form feed.
bool IsWhiteSpace(char c);
std::string_view TrimLeft(std::string_view text);
std::string_view TrimRight(std::string_view text);
std::string_view Trim(std::string_view text);

// Replaces every occurrence of from by to.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace vr
