#include "settings/program_settings.h"

#include <gtest/gtest.h>

namespace vr {
namespace {

TEST(ProgramSettings, NothingStoredGivesTheDefaults) {
    MemorySettingsStore store;
    ProgramSettings s;
    s.TimeOnLeft = 1;
    s.rsfzx1 = 77;
    s.Load(store);
    EXPECT_EQ(s, ProgramSettings{});
    EXPECT_EQ(s.Tb3buttons, 0);
    EXPECT_EQ(s.TimeOnLeft, 0);
    EXPECT_EQ(s.ShowSpeeds, 1);
    EXPECT_EQ(s.RsView, 1);
    EXPECT_EQ(s.RcView, 1);
    EXPECT_EQ(s.rsfz, 0);
    EXPECT_EQ(s.rsfzx1, 10);
    EXPECT_EQ(s.rsfzx2, 20);
}

TEST(ProgramSettings, SaveAndLoadRoundTripUnderTheStoredNames) {
    ProgramSettings s;
    s.Tb3buttons = 1;
    s.TimeOnLeft = 1;
    s.ShowSpeeds = 0;
    s.RsView = 0;
    s.RcView = 0;
    s.rsfz = 1;
    s.rsfzx1 = 25;
    s.rsfzx2 = 1000;
    MemorySettingsStore store;
    s.Save(store);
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
    store.values["rsfzx1"] = std::string(" 35 ");
    store.values["rsfzx2"] = std::string("-7");
    store.values["RsView"] = std::string("zero");
    store.values["RcView"] = std::string("1.5");
    store.values["TimeOnLeft"] = std::string("");
    store.values["Tb3buttons"] = std::string("99999999999");
    store.values["rsfz"] = 1;
    ProgramSettings s;
    s.Load(store);
    EXPECT_EQ(s.ShowSpeeds, 0);
    EXPECT_EQ(s.rsfzx1, 35);
    EXPECT_EQ(s.rsfzx2, -7);
    EXPECT_EQ(s.RsView, 1);
    EXPECT_EQ(s.RcView, 1);
    EXPECT_EQ(s.TimeOnLeft, 0);
    EXPECT_EQ(s.Tb3buttons, 0);
    EXPECT_EQ(s.rsfz, 1);
}

} // namespace
} // namespace vr
