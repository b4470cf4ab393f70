#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

// Which label a choice list shows after the user typed keys quickly one
// after another (typed: every key since the last pause). The first label
// that begins with what was typed, case ignored; a first letter typed again
// and again steps through the labels that begin with it, from the one after
// current, round to the first. Nothing when no label fits.
std::optional<std::size_t> LabelForTyping(const std::vector<std::string>& labels,
                                          std::string_view typed, std::size_t current);

} // namespace vr
