/*
 * Loads and saves CRsSettings by walking one table of value names and member pointers, so reading
 * and writing always cover the same eight values in the same order.
 */
#include "settings/rs_settings.h"

#include "settings/settings_table.h"

#include <array>
#include <utility>

namespace vr {

namespace {

using Field = std::int32_t CRsSettings::*;

// Stored in this order; the names are the stored value names.
constexpr std::array<std::pair<const char*, Field>, 8> kFields{{
    {"Tb3buttons", &CRsSettings::Tb3buttons},
    {"RsView", &CRsSettings::RsView},
    {"RcView", &CRsSettings::RcView},
    {"TimeOnLeft", &CRsSettings::TimeOnLeft},
    {"ShowSpeeds", &CRsSettings::ShowSpeeds},
    {"rsfz", &CRsSettings::rsfz},
    {"rsfzx1", &CRsSettings::rsfzx1},
    {"rsfzx2", &CRsSettings::rsfzx2},
}};

} // namespace

void CRsSettings::Load(const SettingsStore& store) {
    // A default-constructed record supplies its member initializers as the fallback for each
    // missing or unreadable value.
    const CRsSettings defaults;
    for (const auto& [name, field] : kFields) {
        this->*field = ReadIntegerSetting(store, name, defaults.*field);
    }
}

void CRsSettings::Save(SettingsStore& store) const {
    for (const auto& [name, field] : kFields)
        store.Write(name, SettingValue{this->*field});
}

} // namespace vr
