/*
 * Picks the choice-list label that matches keys typed in quick succession. A typed prefix selects
 * the first label beginning with it, while one letter, even repeated, steps through the labels
 * beginning with that letter.
 */
#include "editing/label_typing.h"

#include <algorithm>

namespace vr {

namespace {

// Lowers ASCII capitals only; every other char passes through unchanged.
char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool BeginsWith(std::string_view label, std::string_view typed) {
    return label.size() >= typed.size() &&
           std::equal(typed.begin(), typed.end(), label.begin(),
                      [](char a, char b) { return Lower(a) == Lower(b); });
}

} // namespace

std::optional<std::size_t> LabelForTyping(const std::vector<std::string>& labels,
                                          std::string_view typed, std::size_t current) {
    if (typed.empty() || labels.empty())
        return std::nullopt;
    // True for "b", "bb" or "Bb": every key repeats the first letter, case ignored.
    const bool oneLetter = std::all_of(typed.begin(), typed.end(),
                                       [&typed](char c) { return Lower(c) == Lower(typed[0]); });
    if (!oneLetter) {
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (BeginsWith(labels[i], typed))
                return i;
        return std::nullopt;
    }
    // One letter, once or again and again: the next label after current
    // that begins with it, so that each key moves on.
    const std::string_view letter = typed.substr(0, 1);
    const std::size_t n = labels.size();
    // A current index past the end starts from the last label, so the search begins at label 0.
    // Step n comes back to current itself, so a lone match stays put.
    const std::size_t start = current < n ? current : n - 1;
    for (std::size_t step = 1; step <= n; ++step) {
        const std::size_t i = (start + step) % n;
        if (BeginsWith(labels[i], letter))
            return i;
    }
    return std::nullopt;
}

} // namespace vr
