#include "route/number_scan.h"

#include "route/text_format.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace vr {

namespace {

// %f reads a number too small for a float as 0 (or the nearest tiny value):
// only a number too large is out of range. from_chars reports both alike.
bool Underflows(std::string_view number, std::chars_format format, float& value) {
    long double wide = 0.0L;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), wide, format);
    if (result.ec == std::errc{}) {
        if (std::fabs(wide) > std::numeric_limits<float>::max())
            return false;
        value = static_cast<float>(wide);
        return true;
    }
    // Beyond even a long double: the sign of the exponent tells which way.
    const char mark = format == std::chars_format::hex ? 'p' : 'e';
    const std::size_t at = number.find_last_of(std::string{mark, static_cast<char>(mark - 32)});
    if (at == std::string_view::npos || at + 1 >= number.size() || number[at + 1] != '-')
        return false;
    value = 0.0f;
    return true;
}

} // namespace

ScanStatus ScanFloat(std::string_view& text, float& value) {
    std::string_view rest = TrimLeft(text);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    // from_chars does not take a sign of its own or a hexadecimal prefix, both of which %f does.
    std::chars_format format = std::chars_format::general;
    if (rest.size() > 2 && rest[0] == '0' && (rest[1] == 'x' || rest[1] == 'X')) {
        const char next = rest[2];
        const bool hexDigit = (next >= '0' && next <= '9') || (next >= 'a' && next <= 'f') ||
                              (next >= 'A' && next <= 'F') || next == '.';
        if (hexDigit) {
            format = std::chars_format::hex;
            rest.remove_prefix(2);
        }
    }
    // A second sign is not a number ("--5"), although from_chars would take one.
    if (rest.empty() || rest.front() == '-' || rest.front() == '+')
        return ScanStatus::NoNumber;
    float parsed = 0.0f;
    const auto result = std::from_chars(rest.data(), rest.data() + rest.size(), parsed, format);
    if (result.ec == std::errc::invalid_argument)
        return ScanStatus::NoNumber;
    const std::string_view number =
        rest.substr(0, static_cast<std::size_t>(result.ptr - rest.data()));
    text = rest.substr(number.size());
    if (result.ec == std::errc::result_out_of_range && !Underflows(number, format, parsed))
        return ScanStatus::OutOfRange;
    if (!std::isfinite(parsed))
        return ScanStatus::OutOfRange;
    value = negative ? -parsed : parsed;
    return ScanStatus::Ok;
}

ScanStatus ScanInt(std::string_view& text, std::int32_t& value) {
    std::string_view rest = TrimLeft(text);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    std::size_t digits = 0;
    std::int64_t magnitude = 0;
    bool tooBig = false;
    while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
        if (magnitude <= INT64_C(1) << 40)
            magnitude = magnitude * 10 + (rest[digits] - '0');
        else
            tooBig = true;
        ++digits;
    }
    if (digits == 0)
        return ScanStatus::NoNumber;
    text = rest.substr(digits);
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    if (tooBig || signedValue < INT32_MIN || signedValue > INT32_MAX)
        return ScanStatus::OutOfRange;
    value = static_cast<std::int32_t>(signedValue);
    return ScanStatus::Ok;
}

} // namespace vr
