#pragma once

#include "route/note_text.h"

#include <cstdint>

namespace vr {

// Action codes of route entries, timeline records and file lines.
enum ActionCode : std::int32_t {
    kInvalid = 0,
    kPossible = 1,
    kExcluded = 2,
    kTitle1 = 3,
    kTitle2 = 4,
    kTitle3 = 5,
    kKeyTime = 6,
    kSpeed = 9,
    kFreeTime = 10,
    kBreak = 11,
    kReset = 12,
    kReset0 = 13,
    kGasStop = 14,
    kKnown = 15,
    kStart = 16,
    kNote = 17,
    kFreeZone = 18,
    kEnd = 19,
};

// The time of an entry that the calculation could not reach (a speed of 0
// before it, or a route too long to time): it has no due time.
inline constexpr std::int32_t kNotTimed = INT32_MIN;

// One action at an odometer reading; also one record of the computed timeline.
// Mileages are hundredths of a mile, times seconds since midnight.
struct RouteEntry {
    std::int32_t action = kInvalid;
    std::int32_t time = 0;
    std::int32_t loop = 1;
    std::int32_t mile = 0;
    std::int32_t routeMile = 0;
    std::int32_t loopBase = 0;
    std::int32_t resetTo = 0;
    std::int32_t speed = 18;
    std::int32_t minutes = 0;
    std::int32_t zoneEnd = 0;
    NoteText note;

    void Reset() { *this = RouteEntry{}; }

    friend bool operator==(const RouteEntry&, const RouteEntry&) = default;
};

// The entry every route starts with when it has none of its own: 18 mph at 0.00 of loop 1.
inline RouteEntry DefaultSpeedEntry() {
    RouteEntry speed;
    speed.action = kSpeed;
    speed.loop = 1;
    speed.mile = 0;
    speed.speed = 18;
    return speed;
}

} // namespace vr
