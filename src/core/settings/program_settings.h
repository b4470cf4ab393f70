#pragma once

#include "settings/settings_store.h"

#include <cstdint>

namespace vr {

// The eight per-user integers that steer the windows and the calculation.
// A new record holds the defaults of the settings table.
struct ProgramSettings {
    ProgramSettings();

    std::int32_t separateTaskbarButtons; // secondary windows have taskbar buttons of their own
    std::int32_t timeOnLeft;             // roll chart: time in the left column
    std::int32_t showSpeeds;             // roll chart: speed column shown
    std::int32_t routeSheetOpen;         // route sheet window open at the last close
    std::int32_t rollChartOpen;          // roll chart window open at the last close
    std::int32_t resetFreeZone;          // free zone around resets
    std::int32_t freeZoneBeforeReset;    // ... hundredths of a mile before a reset
    std::int32_t freeZoneAfterReset;     // ... hundredths of a mile after a reset

    // Reads every value; one that is missing or not an integer keeps its default.
    void Load(const SettingsStore& store);
    void Save(SettingsStore& store) const;

    friend bool operator==(const ProgramSettings&, const ProgramSettings&) = default;
};

// The settings that Setup changes: they steer the calculation and the roll
// chart, so they change with the route's titles and key time and go back
// with them on undo. The rest of the record belongs to the windows.
struct SetupSettings {
    std::int32_t timeOnLeft = 0;
    std::int32_t showSpeeds = 0;
    std::int32_t resetFreeZone = 0;
    std::int32_t freeZoneBeforeReset = 0;
    std::int32_t freeZoneAfterReset = 0;

    static SetupSettings Of(const ProgramSettings& settings) {
        return {settings.timeOnLeft, settings.showSpeeds, settings.resetFreeZone,
                settings.freeZoneBeforeReset, settings.freeZoneAfterReset};
    }
    void ApplyTo(ProgramSettings& settings) const {
        settings.timeOnLeft = timeOnLeft;
        settings.showSpeeds = showSpeeds;
        settings.resetFreeZone = resetFreeZone;
        settings.freeZoneBeforeReset = freeZoneBeforeReset;
        settings.freeZoneAfterReset = freeZoneAfterReset;
    }

    friend bool operator==(const SetupSettings&, const SetupSettings&) = default;
};

} // namespace vr
