/*
 * Checks ProgramSettings against an in-memory store. Load reads each field under its stored name.
 * It falls back to the settings table's default when a value is missing, or is text that is not a
 * whole number. Save writes every field back as an integer, so a later Load gives back the same
 * record.
 */
#include "settings/program_settings.h"
#include "settings/settings_table.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

// With nothing stored every value takes the table's default, whatever the
// record held before; a fresh record holds the same.
TEST(ProgramSettings, NothingStoredGivesTheTablesDefaults) {
    MemorySettingsStore empty;
    ProgramSettings s;
    s.timeOnLeft = 1;
    s.freeZoneBeforeReset = 77;
    s.routeSheetOpen = 5;
    // Load must overwrite every field set above, not only those it finds in the store.
    s.Load(empty);
    EXPECT_EQ(s, ProgramSettings{});
    MemorySettingsStore saved;
    s.Save(saved);
    // Each saved name must be in the settings table, and a default record saves each value equal
    // to its table default.
    for (const auto& [name, value] : saved.values) {
        const SettingSpec* spec = FindSetting(name);
        ASSERT_NE(spec, nullptr) << name;
        EXPECT_EQ(std::get<std::int32_t>(value), spec->integerDefault) << name;
    }
}

TEST(ProgramSettings, SaveAndLoadRoundTripUnderTheStoredNames) {
    ProgramSettings s;
    s.separateTaskbarButtons = 1;
    s.timeOnLeft = 1;
    s.showSpeeds = 0;
    s.routeSheetOpen = 0;
    s.rollChartOpen = 0;
    s.resetFreeZone = 1;
    s.freeZoneBeforeReset = 25;
    s.freeZoneAfterReset = 1000;
    MemorySettingsStore store;
    s.Save(store);
    // Eight values written, one per field.
    EXPECT_EQ(store.values.size(), 8u);
    EXPECT_EQ(std::get<std::int32_t>(store.values.at("rsfzx2")), 1000);
    EXPECT_EQ(std::get<std::int32_t>(store.values.at("Tb3buttons")), 1);
    ProgramSettings loaded;
    loaded.Load(store);
    EXPECT_EQ(loaded, s);
}

// A store that keeps everything as text hands integers back as text.
TEST(ProgramSettings, TextThatIsAWholeNumberReadsAsItAndOtherTextKeepsTheDefault) {
    MemorySettingsStore store;
    store.values["ShowSpeeds"] = std::string("0");
    // Blanks around a whole number are accepted.
    store.values["rsfzx1"] = std::string(" 35 ");
    store.values["rsfzx2"] = std::string("-7");
    store.values["RsView"] = std::string("zero");
    store.values["RcView"] = std::string("1.5");
    store.values["TimeOnLeft"] = std::string("");
    // Past the 32-bit range, so the default 0 stays.
    store.values["Tb3buttons"] = std::string("99999999999");
    // Stored as an integer rather than text, and read as it is.
    store.values["rsfz"] = 1;
    ProgramSettings s;
    s.Load(store);
    EXPECT_EQ(s.showSpeeds, 0);
    EXPECT_EQ(s.freeZoneBeforeReset, 35);
    EXPECT_EQ(s.freeZoneAfterReset, -7);
    EXPECT_EQ(s.routeSheetOpen, 1);
    EXPECT_EQ(s.rollChartOpen, 1);
    EXPECT_EQ(s.timeOnLeft, 0);
    EXPECT_EQ(s.separateTaskbarButtons, 0);
    EXPECT_EQ(s.resetFreeZone, 1);
}

} // namespace
} // namespace vr
