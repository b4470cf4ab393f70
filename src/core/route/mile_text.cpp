/*
 * Turns mileages in hundredths and times of day into text and back, in the fixed widths of the
 * route sheet and its printouts. Negative values are formatted from their magnitude held in 64
 * bits, so INT32_MIN cannot overflow, and the sign is placed by hand. ScanDistance and
 * ParseTimeOfDay read through the number scanners and report failure by returning false.
 */
#include "route/mile_text.h"

#include "route/number_scan.h"
#include "route/text_format.h"

#include <cstdlib>

namespace vr {

std::string FormatMile(std::int32_t hundredths) {
    const std::int64_t value = hundredths;
    const std::int64_t magnitude = value < 0 ? -value : value;
    const std::int64_t whole = magnitude / 100;
    std::string out;
    if (value < 0) {
        // One minus sign in front of the whole miles, the whole padded to three.
        std::string signedWhole = "-";
        AppendInt(signedWhole, whole);
        out = PadLeft(signedWhole, 3);
    } else {
        AppendPadded(out, whole, 3);
    }
    out += '.';
    AppendPadded(out, magnitude % 100, 2, '0');
    return out;
}

bool ScanDistance(std::string_view& text, std::int32_t& hundredths) {
    float miles = 0.0f;
    if (ScanFloat(text, miles) != ScanStatus::Ok)
        return false;
    // The + 0.5 rounds half up before the truncating cast: 2.347 gives about 234.7 + 0.5 = 235.2,
    // stored as 235.
    const double scaled = static_cast<double>(miles) * 100.0 + 0.5;
    // Far outside the range is still outside it; the test keeps the cast defined.
    const bool inRange = scaled > -1.0 && scaled < kMaxMile + 1.0;
    // A scaled value of 99999.9 truncates to 99999 and is kept; 100000.0 is refused, and so is
    // -1.0.
    hundredths = inRange ? static_cast<std::int32_t>(scaled) : 0;
    return inRange;
}

bool ParseTimeOfDay(std::string_view text, std::int32_t& minutes) {
    std::int32_t hours = 0;
    std::int32_t mins = 0;
    if (ScanInt(text, hours) != ScanStatus::Ok)
        return false;
    if (text.empty() || text.front() != ':')
        return false;
    // Only the minutes are read after the colon, and nothing after them is looked at, so "7:05pm"
    // gives 425.
    text.remove_prefix(1);
    if (ScanInt(text, mins) != ScanStatus::Ok)
        return false;
    if (hours < 0 || hours > 23 || mins < 0 || mins > 59)
        return false;
    minutes = hours * 60 + mins;
    return true;
}

void AppendTimeOfDay(std::string& out, std::int32_t seconds) {
    if (seconds < 0) { // printf's signs on every field
        out += Format("%d:%02d:%02d", seconds / 3600, (seconds % 3600) / 60, seconds % 60);
        return;
    }
    // 3725 seconds gives "1:02:05"; 90000 gives "25:00:00".
    AppendInt(out, seconds / 3600);
    out += ':';
    AppendPadded(out, (seconds % 3600) / 60, 2, '0');
    out += ':';
    AppendPadded(out, seconds % 60, 2, '0');
}

std::string FormatTimeOfDay(std::int32_t seconds) {
    std::string out;
    AppendTimeOfDay(out, seconds);
    return out;
}

void AppendMileTrimmed(std::string& out, std::int32_t hundredths) {
    const std::int64_t value = hundredths;
    const std::int64_t magnitude = value < 0 ? -value : value;
    if (value < 0)
        out += '-';
    AppendInt(out, magnitude / 100);
    out += '.';
    AppendPadded(out, magnitude % 100, 2, '0');
}

} // namespace vr
