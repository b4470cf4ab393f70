#include "editing/setup_values.h"

#include "route/mile_text.h"
#include "route/number_scan.h"
#include "route/text_format.h"

#include <cmath>
#include <cstdio>

namespace vr {

std::string FormatKeyTimeField(std::int32_t minutes) {
    return Format("%3d:%02d", minutes / 60, minutes % 60);
}

bool ReadKeyTimeField(std::string_view text, std::int32_t& minutes) {
    return ParseTimeOfDay(text, minutes);
}

std::string KeyTimeProblemMessage(std::string_view text) {
    return "keytime problem\n'" + std::string(text) + "'";
}

std::string FormatZoneField(std::int32_t hundredths) {
    const float miles = static_cast<float>(hundredths * 0.01);
    // Six significant digits, as a single-precision number is shown; the
    // C locale's decimal point is not involved ("%g" is only used on digits).
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", static_cast<double>(miles));
    std::string text = buffer;
    for (char& c : text)
        if (c == ',')
            c = '.';
    return text;
}

ZoneRead ReadZoneField(std::string_view text) {
    ZoneRead read;
    float miles = 0.0f;
    std::string_view rest = text;
    if (ScanFloat(rest, miles) != ScanStatus::Ok || !Trim(rest).empty()) {
        read.message = "Please enter a number.";
        return read;
    }
    if (!(miles >= kMinZoneMiles && miles <= kMaxZoneMiles)) {
        read.message = "Please enter a number between 0.01 and 10.";
        return read;
    }
    read.ok = true;
    read.hundredths = static_cast<std::int32_t>(static_cast<double>(miles) * 100.0 + 0.5);
    return read;
}

} // namespace vr
