/*
 * Holds the list of per-user settings, with their types and defaults, and reads values from a
 * SettingsStore with a fallback. The table is built once on first use: its fixed entries come
 * first, then the recent-file names. FindSetting searches that table entry by entry. An integer
 * read accepts a stored integer as it is, or a stored text that parses whole as one, so a store
 * that keeps only text reads the same as a typed one.
 */
#include "settings/settings_table.h"

#include "route/number_scan.h"
#include "route/text_format.h"

namespace vr {

const std::vector<SettingSpec>& SettingsTable() {
    // A function-local static builds the table on the first call only, so the reference returned
    // stays valid for the life of the program.
    static const std::vector<SettingSpec> table = [] {
        std::vector<SettingSpec> specs = {
            {"Tb3buttons", SettingType::Integer, 0, {}},
            {"RsView", SettingType::Integer, 1, {}},
            {"RcView", SettingType::Integer, 1, {}},
            {"TimeOnLeft", SettingType::Integer, 0, {}},
            {"ShowSpeeds", SettingType::Integer, 1, {}},
            {"rsfz", SettingType::Integer, 0, {}},
            {"rsfzx1", SettingType::Integer, 10, {}},
            {"rsfzx2", SettingType::Integer, 20, {}},
            {kFirstOpenSetting, SettingType::Integer, 1, {}},
            {kPreviewPagesSetting, SettingType::Integer, 0, {}},
            {kMainPlacementSetting, SettingType::Text, 0, {}},
            {kRouteSheetPlacementSetting, SettingType::Text, 0, {}},
            {kRollChartPlacementSetting, SettingType::Text, 0, {}},
        };
        // Recent-file entries follow the fixed ones, numbered 1 through kRecentFileCount, each a
        // Text setting with an empty default.
        for (int number = 1; number <= kRecentFileCount; ++number)
            specs.push_back({RecentFileSetting(number), SettingType::Text, 0, {}});
        return specs;
    }();
    return table;
}

// The pointer returned points into the static table, so it stays valid.
const SettingSpec* FindSetting(std::string_view name) {
    for (const SettingSpec& spec : SettingsTable())
        if (spec.name == name)
            return &spec;
    return nullptr;
}

std::string RecentFileSetting(int number) {
    return "Recent File List/File" + std::to_string(number);
}

std::optional<std::int32_t> IntegerFromStoredText(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    std::string_view rest = trimmed;
    std::int32_t value = 0;
    // ScanInt must use up the whole trimmed text. A text such as "12a" leaves rest non-empty and
    // so is no integer.
    if (ScanInt(rest, value) != ScanStatus::Ok || !rest.empty())
        return std::nullopt;
    // "%d" would skip blanks between a sign and its digits; a stored number has none.
    if ((trimmed.front() == '+' || trimmed.front() == '-') &&
        (trimmed.size() < 2 || trimmed[1] < '0' || trimmed[1] > '9'))
        return std::nullopt;
    return value;
}

std::int32_t ReadIntegerSetting(const SettingsStore& store, const std::string& name,
                                std::int32_t fallback) {
    const std::optional<SettingValue> value = store.Read(name);
    if (!value)
        return fallback;
    // A value stored as an integer is taken as it is. A text goes through IntegerFromStoredText:
    // "abc" with fallback 10 gives 10.
    if (const auto* integer = std::get_if<std::int32_t>(&*value))
        return *integer;
    return IntegerFromStoredText(std::get<std::string>(*value)).value_or(fallback);
}

std::string ReadTextSetting(const SettingsStore& store, const std::string& name,
                            const std::string& fallback) {
    const std::optional<SettingValue> value = store.Read(name);
    // A value stored as an integer is not turned into text; it gives the fallback, just as an
    // absent value does.
    if (value)
        if (const auto* text = std::get_if<std::string>(&*value))
            return *text;
    return fallback;
}

} // namespace vr
