#include "settings/recent_files.h"
#include "settings/settings_table.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(SettingsTable, HoldsEveryValueTheProgramKeepsWithItsDefault) {
    struct Case {
        const char* name;
        SettingType type;
        std::int32_t integer;
    };
    const Case cases[] = {
        {"Tb3buttons", SettingType::Integer, 0},
        {"TimeOnLeft", SettingType::Integer, 0},
        {"ShowSpeeds", SettingType::Integer, 1},
        {"RsView", SettingType::Integer, 1},
        {"RcView", SettingType::Integer, 1},
        {"rsfz", SettingType::Integer, 0},
        {"rsfzx1", SettingType::Integer, 10},
        {"rsfzx2", SettingType::Integer, 20},
        {"first", SettingType::Integer, 1},
        {"PreviewPages", SettingType::Integer, 0},
        {"wpMain", SettingType::Text, 0},
        {"wpRs", SettingType::Text, 0},
        {"wpRc", SettingType::Text, 0},
        {"Recent File List/File1", SettingType::Text, 0},
        {"Recent File List/File9", SettingType::Text, 0},
    };
    for (const Case& c : cases) {
        const SettingSpec* spec = FindSetting(c.name);
        ASSERT_NE(spec, nullptr) << c.name;
        EXPECT_EQ(spec->type, c.type) << c.name;
        EXPECT_EQ(spec->integerDefault, c.integer) << c.name;
    }
    EXPECT_EQ(SettingsTable().size(), 22u);
    EXPECT_EQ(FindSetting("Recent File List/File10"), nullptr);
}

TEST(SettingsTable, StoredTextReadsAsAnIntegerOnlyWhenItIsOne) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    const Case cases[] = {{"12", 12},
                          {" 0 ", 0},
                          {"-3", -3},
                          {"+4", 4},
                          {"2147483647", 2147483647},
                          {"2147483648", std::nullopt},
                          {"", std::nullopt},
                          {"12a", std::nullopt},
                          {"1.0", std::nullopt},
                          {"- 3", std::nullopt},
                          {"true", std::nullopt}};
    for (const Case& c : cases)
        EXPECT_EQ(IntegerFromStoredText(c.text), c.value) << c.text;

    MemorySettingsStore store;
    store.values["first"] = std::string("0");
    store.values["PreviewPages"] = std::string("two");
    EXPECT_EQ(ReadIntegerSetting(store, "first", 1), 0);
    EXPECT_EQ(ReadIntegerSetting(store, "PreviewPages", 0), 0);
    EXPECT_EQ(ReadIntegerSetting(store, "missing", 7), 7);
    store.values["wpMain"] = 5;
    EXPECT_EQ(ReadTextSetting(store, "wpMain", "none"), "none");
}

TEST(RecentFiles, NewestFirstNineAtMostAndRoundTrips) {
    RecentFiles recent;
    for (int i = 1; i <= 11; ++i)
        recent.Add("/routes/r" + std::to_string(i) + ".rs");
    recent.Add("/routes/r5.rs");
    ASSERT_EQ(recent.Paths().size(), 9u);
    EXPECT_EQ(recent.Paths()[0], "/routes/r5.rs");
    EXPECT_EQ(recent.Paths()[1], "/routes/r11.rs");
    EXPECT_EQ(recent.Paths()[8], "/routes/r3.rs");

    MemorySettingsStore store;
    recent.Save(store);
    EXPECT_EQ(std::get<std::string>(store.values.at("Recent File List/File1")), "/routes/r5.rs");
    RecentFiles loaded;
    loaded.Load(store);
    EXPECT_EQ(loaded.Paths(), recent.Paths());

    recent.Remove("/routes/r11.rs");
    recent.Save(store);
    loaded.Load(store);
    EXPECT_EQ(loaded.Paths().size(), 8u);
}

TEST(RecentFiles, MenuTextIsShortenedTo30Characters) {
    EXPECT_EQ(RecentFiles::MenuText("/home/ann/spring.rs"), "/home/ann/spring.rs");
    const std::string longPath = "/home/ann/enduro/2026/club/hollow_creek.rs";
    const std::string shortened = RecentFiles::MenuText(longPath);
    EXPECT_EQ(shortened.size(), 30u);
    EXPECT_EQ(shortened, "/home/ann/e.../hollow_creek.rs");
    const std::string longName = RecentFiles::MenuText("/a/" + std::string(40, 'x') + ".rs");
    EXPECT_EQ(longName.size(), 30u);
    EXPECT_EQ(longName.substr(27), "...");
}

} // namespace
} // namespace vr
