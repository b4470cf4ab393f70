#pragma once

#include "settings/settings_store.h"

#include <cstdint>

namespace vr {

// The eight per-user integers that steer the windows and the calculation.
// A new record holds the defaults of the settings table.
struct ProgramSettings {
    ProgramSettings();

    std::int32_t Tb3buttons; // secondary windows have taskbar buttons of their own
    std::int32_t TimeOnLeft; // roll chart: time in the left column
    std::int32_t ShowSpeeds; // roll chart: speed column shown
    std::int32_t RsView;     // route sheet window open at the last close
    std::int32_t RcView;     // roll chart window open at the last close
    std::int32_t rsfz;       // free zone around resets
    std::int32_t rsfzx1;     // ... hundredths of a mile before a reset
    std::int32_t rsfzx2;     // ... hundredths of a mile after a reset

    // Reads every value; one that is missing or not an integer keeps its default.
    void Load(const SettingsStore& store);
    void Save(SettingsStore& store) const;

    friend bool operator==(const ProgramSettings&, const ProgramSettings&) = default;
};

// The settings that Setup changes: they steer the calculation and the roll
// chart, so they change with the route's titles and key time and go back
// with them on undo. The rest of the record belongs to the windows.
struct SetupSettings {
    std::int32_t TimeOnLeft = 0;
    std::int32_t ShowSpeeds = 0;
    std::int32_t rsfz = 0;
    std::int32_t rsfzx1 = 0;
    std::int32_t rsfzx2 = 0;

    static SetupSettings Of(const ProgramSettings& settings) {
        return {settings.TimeOnLeft, settings.ShowSpeeds, settings.rsfz, settings.rsfzx1,
                settings.rsfzx2};
    }
    void ApplyTo(ProgramSettings& settings) const {
        settings.TimeOnLeft = TimeOnLeft;
        settings.ShowSpeeds = ShowSpeeds;
        settings.rsfz = rsfz;
        settings.rsfzx1 = rsfzx1;
        settings.rsfzx2 = rsfzx2;
    }

    friend bool operator==(const SetupSettings&, const SetupSettings&) = default;
};

} // namespace vr
