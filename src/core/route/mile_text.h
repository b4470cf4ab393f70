#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vr {

// "%3d.%02d" of a mileage in hundredths: 0 -> "  0.00", 1234 -> " 12.34".
// A negative value keeps one minus sign in front of the whole miles: -50 -> " -0.50".
std::string FormatMile(std::int32_t hundredths);

// Reads "H:M" as C's "%d:%d" does; hours 0-23, minutes 0-59. On success stores
// hours * 60 + minutes and returns true; otherwise leaves minutes alone.
bool ParseTimeOfDay(std::string_view text, std::int32_t& minutes);

// "%d:%02d:%02d" of seconds since midnight; hours are not wrapped at 24.
std::string FormatTimeOfDay(std::int32_t seconds);

} // namespace vr
