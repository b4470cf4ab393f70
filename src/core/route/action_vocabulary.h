#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The closed vocabulary of actions: file keywords, grid labels and colours.
namespace vr {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Keyword of the first keyword-table row with this code; "invalid" when none.
std::string_view ActionKeyword(std::int32_t code);
// Code of the keyword (exact, case-sensitive); 0 when unknown.
std::int32_t ActionFromKeyword(std::string_view keyword);
// Grid label of the code; "error" for a code without one.
std::string_view ActionLabel(std::int32_t code);
// Code of the grid label (exact, case-sensitive); stores 0 and returns false when unknown.
bool ActionFromLabel(std::string_view label, std::int32_t& code);
// Label and background colour; "error" on grey and false for a code without a label.
bool ActionStyle(std::int32_t code, std::string& label, Rgb& colour);
// Appends the eleven labels, in choice-list order, separated by "\n".
void ActionLabelList(std::string& text);
// The eleven labels, in choice-list order.
std::vector<std::string_view> ActionLabels();

} // namespace vr
