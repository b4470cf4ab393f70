/*
 * Checks the settings table that names every stored value with its type, and the helpers that read
 * values from a store. IntegerFromStoredText accepts only text holding a whole 32-bit number.
 * ReadIntegerSetting and ReadTextSetting return the given default when a value is absent or of the
 * wrong kind. RecentFiles keeps recently used paths newest first and saves and loads them through
 * the same store. It also shortens paths for menu text.
 */
#include "settings/program_settings.h"
#include "settings/recent_files.h"
#include "settings/settings_table.h"

#include <gtest/gtest.h>

#include <variant>

namespace vr {
namespace {

// Whatever the program writes to the store is a value of the table, of the
// table's type: a name written that the table does not know would never be
// read back with its default.
TEST(SettingsTable, EveryValueTheProgramWritesIsInTheTableWithItsType) {
    MemorySettingsStore store;
    ProgramSettings{}.Save(store);
    RecentFiles recent;
    // More paths than kRecentFileCount are added, so only the capped list reaches the store.
    for (int i = 1; i <= kRecentFileCount + 3; ++i)
        recent.Add("/routes/r" + std::to_string(i) + ".rs");
    recent.Save(store);
    // The remaining names are filled in by hand with the kind of value each should hold.
    for (const char* placement :
         {kMainPlacementSetting, kRouteSheetPlacementSetting, kRollChartPlacementSetting})
        store.values[placement] = std::string("0,0,10,10");
    store.values[kFirstOpenSetting] = 0;
    store.values[kPreviewPagesSetting] = 0;
    // The store now holds exactly as many names as the table lists, so no table entry is left
    // unwritten.
    ASSERT_EQ(store.values.size(), SettingsTable().size());
    for (const auto& [name, value] : store.values) {
        const SettingSpec* spec = FindSetting(name);
        ASSERT_NE(spec, nullptr) << name;
        EXPECT_EQ(spec->type == SettingType::Integer, std::holds_alternative<std::int32_t>(value))
            << name;
    }
    // One past the recent list's capacity has no table entry.
    EXPECT_EQ(FindSetting(RecentFileSetting(kRecentFileCount + 1)), nullptr);
}

TEST(SettingsTable, StoredTextReadsAsAnIntegerOnlyWhenItIsOne) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Blanks around the number and a leading plus are allowed. 2147483648 overflows int32 and
    // gives no value. So does any other character, including a decimal point or a blank after the
    // sign.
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
    // "two" is not a number, so the default 0 comes back.
    EXPECT_EQ(ReadIntegerSetting(store, "PreviewPages", 0), 0);
    EXPECT_EQ(ReadIntegerSetting(store, "missing", 7), 7);
    store.values["wpMain"] = 5;
    // An integer stored under a text name yields the default text.
    EXPECT_EQ(ReadTextSetting(store, "wpMain", "none"), "none");
}

TEST(RecentFiles, NewestFirstNineAtMostAndRoundTrips) {
    RecentFiles recent;
    for (int i = 1; i <= 11; ++i)
        recent.Add("/routes/r" + std::to_string(i) + ".rs");
    // Adding a path already listed moves it to the front instead of adding it twice. With 11 added
    // and a cap of nine, r1 and r2 have dropped and r3 is last.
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

    // Saving a shorter list and loading gives 8 paths, so no entry from the earlier save of nine
    // is read back.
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
    // Long paths keep their start and their file name, joined by "..." to make exactly 30
    // characters.
    EXPECT_EQ(shortened, "/home/ann/e.../hollow_creek.rs");
    const std::string longName = RecentFiles::MenuText("/a/" + std::string(40, 'x') + ".rs");
    EXPECT_EQ(longName.size(), 30u);
    // When the file name alone is too long, the text is cut to 27 characters followed by "...".
    EXPECT_EQ(longName.substr(27), "...");
}

} // namespace
} // namespace vr
