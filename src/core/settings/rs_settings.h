#pragma once

#include "settings/settings_store.h"

#include <cstdint>

namespace vr {

// The eight per-user integers that steer the windows and the calculation.
struct CRsSettings {
    std::int32_t Tb3buttons = 0; // secondary windows have taskbar buttons of their own
    std::int32_t TimeOnLeft = 0; // roll chart: time in the left column
    std::int32_t ShowSpeeds = 1; // roll chart: speed column shown
    std::int32_t RsView = 1;     // route sheet window open at the last close
    std::int32_t RcView = 1;     // roll chart window open at the last close
    std::int32_t rsfz = 0;       // free zone around resets
    std::int32_t rsfzx1 = 10;    // ... hundredths of a mile before a reset
    std::int32_t rsfzx2 = 20;    // ... hundredths of a mile after a reset

    // Reads every value; one that is missing or not an integer keeps its default.
    void Load(const SettingsStore& store);
    void Save(SettingsStore& store) const;

    friend bool operator==(const CRsSettings&, const CRsSettings&) = default;
};

// The settings that Setup changes: they steer the calculation and the roll
// chart, so they change with the route's titles and key time and go back
// with them on undo. The rest of the record belongs to the windows.
struct SetupSettings {
    std::int32_t TimeOnLeft = 0;
    std::int32_t ShowSpeeds = 1;
    std::int32_t rsfz = 0;
    std::int32_t rsfzx1 = 10;
    std::int32_t rsfzx2 = 20;

    static SetupSettings Of(const CRsSettings& settings) {
        return {settings.TimeOnLeft, settings.ShowSpeeds, settings.rsfz, settings.rsfzx1,
                settings.rsfzx2};
    }
    void ApplyTo(CRsSettings& settings) const {
        settings.TimeOnLeft = TimeOnLeft;
        settings.ShowSpeeds = ShowSpeeds;
        settings.rsfz = rsfz;
        settings.rsfzx1 = rsfzx1;
        settings.rsfzx2 = rsfzx2;
    }

    friend bool operator==(const SetupSettings&, const SetupSettings&) = default;
};

} // namespace vr
