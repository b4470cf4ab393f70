/*
 * Maps action codes to words through two constant tables searched from the top. The keyword table
 * serves the route file in both directions, and the label table gives the grid's labels, their
 * choice-list order and their background colours. A code absent from a table gets "invalid", or
 * "error" on grey.
 */
#include "route/action_vocabulary.h"

#include "route/route_entry.h"

#include <array>

namespace vr {

namespace {

// A code may have several keywords, as kFreeTime has free_time and free: ActionFromKeyword accepts
// either, while ActionKeyword(kFreeTime) gives free_time.
struct KeywordRow {
    std::int32_t code;
    std::string_view keyword;
};

// Searched from the top: the first keyword of a code is the one written.
constexpr std::array<KeywordRow, 19> kKeywords{{
    {kPossible, "possible"},  {kSpeed, "speed"},   {kReset, "reset"},     {kReset0, "reset_0"},
    {kFreeTime, "free_time"}, {kFreeTime, "free"}, {kBreak, "break"},     {kGasStop, "gas_stop"},
    {kFreeZone, "free_zone"}, {kKnown, "known"},   {kStart, "start"},     {kNote, "note"},
    {kTitle1, "title"},       {kTitle1, "title1"}, {kTitle2, "title2"},   {kTitle3, "title3"},
    {kKeyTime, "keytime"},    {kEnd, "end"},       {kInvalid, "invalid"},
}};

// Each code appears once in kLabels; codes such as kPossible or kTitle1 have no label and get the
// error label.
struct LabelRow {
    std::int32_t code;
    std::string_view label;
    Rgb colour;
};

// The order of the grid's choice list.
constexpr std::array<LabelRow, 11> kLabels{{
    {kSpeed, "Speed", {0xCC, 0xFF, 0xCC}},
    {kReset, "Reset To", {0xFF, 0xCC, 0xCC}},
    {kFreeTime, "Free Time", {0xCC, 0xCC, 0xFF}},
    {kBreak, "Break", {0xCC, 0xCC, 0xFF}},
    {kReset0, "Reset to 0", {0xFF, 0xFF, 0xCC}},
    {kGasStop, "Gas Stop", {0xFF, 0xFF, 0xCC}},
    {kKnown, "Known", {0xCC, 0xFF, 0xFF}},
    {kStart, "Start", {0xCC, 0xFF, 0xFF}},
    {kNote, "Note", {0xFF, 0xFF, 0xFF}},
    {kFreeZone, "Free to", {0xFF, 0xFF, 0xCC}},
    {kEnd, "End", {0xFF, 0xFF, 0xFF}},
}};

constexpr std::string_view kErrorLabel = "error";
constexpr Rgb kErrorGrey{0xCC, 0xCC, 0xCC};

const LabelRow* FindLabelRow(std::int32_t code) {
    for (const LabelRow& row : kLabels)
        if (row.code == code)
            return &row;
    return nullptr;
}

} // namespace

std::string_view ActionKeyword(std::int32_t code) {
    for (const KeywordRow& row : kKeywords)
        if (row.code == code)
            return row.keyword;
    // An unlisted code is written as the keyword of kInvalid, so reading it back gives kInvalid.
    return "invalid";
}

std::int32_t ActionFromKeyword(std::string_view keyword) {
    for (const KeywordRow& row : kKeywords)
        if (row.keyword == keyword)
            return row.code;
    return kInvalid;
}

std::string_view ActionLabel(std::int32_t code) {
    const LabelRow* row = FindLabelRow(code);
    return row ? row->label : kErrorLabel;
}

bool ActionFromLabel(std::string_view label, std::int32_t& code) {
    for (const LabelRow& row : kLabels) {
        if (row.label == label) {
            code = row.code;
            return true;
        }
    }
    // The code is set on failure too, so a caller never keeps a stale value.
    code = kInvalid;
    return false;
}

bool ActionStyle(std::int32_t code, std::string& label, Rgb& colour) {
    const LabelRow* row = FindLabelRow(code);
    // Both outputs are set on failure as well, so a caller can draw the cell either way.
    if (!row) {
        label = kErrorLabel;
        colour = kErrorGrey;
        return false;
    }
    label = row->label;
    colour = row->colour;
    return true;
}

std::vector<std::string_view> ActionLabels() {
    std::vector<std::string_view> labels;
    for (const LabelRow& row : kLabels)
        labels.push_back(row.label);
    return labels;
}

// Appends without clearing text, with "\n" only between labels and none after the last.
void ActionLabelList(std::string& text) {
    bool first = true;
    for (const LabelRow& row : kLabels) {
        if (!first)
            text += '\n';
        text += row.label;
        first = false;
    }
}

} // namespace vr
