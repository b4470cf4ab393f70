#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vr {

// "%3d.%02d" of a mileage in hundredths: 0 -> "  0.00", 1234 -> " 12.34".
// A negative value keeps one minus sign in front of the whole miles: -50 -> " -0.50".
std::string FormatMile(std::int32_t hundredths);

// Reads a distance typed in miles, as C's "%f" does (single precision), into
// hundredths: miles * 100 + 0.5, the product taken in double precision from the
// single-precision value and truncated toward zero. So 1.155 (held as
// 1.15499997) gives 115 and -0.006 gives 0. True when the text starts with a
// number and the result lies from 0 to kMaxMile; a result out of that range
// is stored as 0. The text is advanced past what was read. The file and the
// data-entry grid both read distances with this.
bool ScanDistance(std::string_view& text, std::int32_t& hundredths);
inline constexpr std::int32_t kMaxMile = 99999;

// Reads "H:M" as C's "%d:%d" does; hours 0-23, minutes 0-59. On success stores
// hours * 60 + minutes and returns true; otherwise leaves minutes alone.
bool ParseTimeOfDay(std::string_view text, std::int32_t& minutes);

// "%d:%02d:%02d" of seconds since midnight; hours are not wrapped at 24.
std::string FormatTimeOfDay(std::int32_t seconds);
void AppendTimeOfDay(std::string& out, std::int32_t seconds);
// FormatMile without its leading blanks, appended.
void AppendMileTrimmed(std::string& out, std::int32_t hundredths);

} // namespace vr
