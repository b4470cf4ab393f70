/*
 * Maps each ProgramSettings field to its stored value name through a table of member pointers, so
 * the constructor, Load and Save all walk the same eight pairs in the same order. The defaults
 * come from the shared settings table and are looked up by those same names.
 */
#include "settings/program_settings.h"

#include "settings/settings_table.h"

#include <array>
#include <utility>

namespace vr {

namespace {

using Field = std::int32_t ProgramSettings::*;

// Stored in this order; the names are the stored value names.
constexpr std::array<std::pair<const char*, Field>, 8> kFields{{
    {"Tb3buttons", &ProgramSettings::separateTaskbarButtons},
    {"RsView", &ProgramSettings::routeSheetOpen},
    {"RcView", &ProgramSettings::rollChartOpen},
    {"TimeOnLeft", &ProgramSettings::timeOnLeft},
    {"ShowSpeeds", &ProgramSettings::showSpeeds},
    {"rsfz", &ProgramSettings::resetFreeZone},
    {"rsfzx1", &ProgramSettings::freeZoneBeforeReset},
    {"rsfzx2", &ProgramSettings::freeZoneAfterReset},
}};

// The fields' defaults, from the one table of settings, looked up once.
const std::array<std::int32_t, kFields.size()>& Defaults() {
    // The static local runs the lookup once, on first use. A name the settings table lacks
    // defaults to 0.
    static const std::array<std::int32_t, kFields.size()> defaults = [] {
        std::array<std::int32_t, kFields.size()> values{};
        for (std::size_t i = 0; i < kFields.size(); ++i) {
            const SettingSpec* spec = FindSetting(kFields[i].first);
            values[i] = spec ? spec->integerDefault : 0;
        }
        return values;
    }();
    return defaults;
}

} // namespace

ProgramSettings::ProgramSettings() {
    for (std::size_t i = 0; i < kFields.size(); ++i)
        this->*kFields[i].second = Defaults()[i];
}

void ProgramSettings::Load(const SettingsStore& store) {
    for (std::size_t i = 0; i < kFields.size(); ++i)
        this->*kFields[i].second = ReadIntegerSetting(store, kFields[i].first, Defaults()[i]);
}

void ProgramSettings::Save(SettingsStore& store) const {
    // All eight values are written in table order, whether or not they differ from their defaults.
    for (const auto& [name, field] : kFields)
        store.Write(name, SettingValue{this->*field});
}

} // namespace vr
