#include "roll_chart/chart_rows.h"

#include "route/text_format.h"

#include <vector>

namespace vr {

namespace {

// "%1.1f" of hundredths * 0.01 for 0 to 9999. Only a hundredth ending in 5
// is a tie, whose rounding follows the binary value: those are formatted;
// the others round to the nearer tenth.
std::string TenthsText(std::int32_t hundredths) {
    if (hundredths % 10 == 5)
        return FormatFixed(static_cast<double>(hundredths) * 0.01, 1);
    const std::int32_t tenths = (hundredths + 5) / 10;
    std::string text = std::to_string(tenths / 10);
    text += '.';
    text += static_cast<char>('0' + tenths % 10);
    return text;
}

} // namespace

ChartColumns ChartColumnsFor(const ProgramSettings& settings) {
    return settings.timeOnLeft ? ChartColumns{1, 2} : ChartColumns{2, 1};
}

std::string WithLineBreaks(const std::string& text) {
    return ReplaceAll(text, "\\n", "\n");
}

// The product lies far closer to the hundredths than any rounding boundary
// of two decimals, so the digits are the hundredths' own: no floating-point
// formatting is needed.
std::string ChartMilesText(std::int32_t hundredths) {
    std::string out;
    AppendMileTrimmed(out, hundredths);
    return out;
}

std::string ChartMileageText(std::int32_t mile) {
    if (mile < 0)
        return FormatFixed(mile * 0.01, 1);
    if (mile < 10000)
        return TenthsText(mile);
    return PadLeft(TenthsText(mile % 10000), 4, '0');
}

std::string ChartMinuteText(std::int32_t time) {
    const std::int32_t minute = (time / 60) % 60;
    if (minute < 0)
        return Format("%02d", minute);
    std::string out;
    AppendPadded(out, minute, 2, '0');
    return out;
}

} // namespace vr
