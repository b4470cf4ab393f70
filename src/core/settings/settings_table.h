#pragma once

#include "settings/settings_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Every value the program keeps per user, with its type and default. Names
// are relative to the "Settings" group; a name with a group of its own
// ("Recent File List/File1") says so.
namespace vr {

enum class SettingType { Integer, Text };

struct SettingSpec {
    std::string name;
    SettingType type = SettingType::Integer;
    std::int32_t integerDefault = 0;
    std::string textDefault;
};

const std::vector<SettingSpec>& SettingsTable();
// The entry of a name; nothing for a name the program does not keep.
const SettingSpec* FindSetting(std::string_view name);

inline constexpr const char* kFirstOpenSetting = "first";
inline constexpr const char* kPreviewPagesSetting = "PreviewPages";
inline constexpr const char* kMainPlacementSetting = "wpMain";
inline constexpr const char* kRouteSheetPlacementSetting = "wpRs";
inline constexpr const char* kRollChartPlacementSetting = "wpRc";
inline constexpr int kRecentFileCount = 9;
// "Recent File List/File1" to "Recent File List/File9".
std::string RecentFileSetting(int number);

// A store that keeps values as text (an INI file) hands integers back as
// text: a text that is a whole decimal integer in range, blanks around it
// allowed ("12", "-3"), reads as that integer; any other text is no integer.
std::optional<std::int32_t> IntegerFromStoredText(std::string_view text);

// The integer stored under name, by the rule above; else the default.
std::int32_t ReadIntegerSetting(const SettingsStore& store, const std::string& name,
                                std::int32_t fallback);
// The text stored under name; else the default.
std::string ReadTextSetting(const SettingsStore& store, const std::string& name,
                            const std::string& fallback = {});

} // namespace vr
