#pragma once

#include <cstdint>
#include <string_view>

// Number scanning with the semantics of C's "%f" and "%d" conversions
// (leading white space skipped, longest valid prefix taken, the rest left),
// but independent of the locale and free of undefined behaviour on overflow.
namespace vr {

enum class ScanStatus {
    Ok,         // a number was read and fits
    NoNumber,   // no number at the front of the text
    OutOfRange, // a number was read but does not fit the target type
};

// "%f": a single-precision number; text is advanced past what was read.
ScanStatus ScanFloat(std::string_view& text, float& value);
// "%d": a 32-bit signed integer; text is advanced past what was read.
ScanStatus ScanInt(std::string_view& text, std::int32_t& value);

} // namespace vr
