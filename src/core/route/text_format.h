#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

// Locale-independent text helpers. The program never depends on the user's
// decimal separator: a route sheet printed in Munich must read like one
// printed in Ohio.
namespace vr {

// On Windows the C++ runtime formats with mingw-w64's own C99 printf, not the
// system's, so the compiler must check the format strings against that one.
#ifdef __MINGW_PRINTF_FORMAT
#define VR_PRINTF_FORMAT __MINGW_PRINTF_FORMAT
#else
#define VR_PRINTF_FORMAT printf
#endif

// printf for integer and string arguments only (no floating point: see FormatFixed).
std::string Format(const char* fmt, ...) __attribute__((format(VR_PRINTF_FORMAT, 1, 2)));

// The decimal digits of value (a minus sign in front when negative).
void AppendInt(std::string& out, std::int64_t value);
// value right-aligned in width characters, filled on the left: "%<width>d"
// with a blank fill, "%0<width>d" with '0' (for values that are not negative).
void AppendPadded(std::string& out, std::int64_t value, std::size_t width, char fill = ' ');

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
