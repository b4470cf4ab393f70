/*
 * Builds route records for the roll-chart tests. Record sets the action, the time in seconds from
 * hours, minutes and seconds, the same value for mile and route mile, and a speed of 24. ClubRun
 * strings seven such records into a timeline with its times given.
 */
#pragma once

#include "route/route.h"

namespace vr::test {

inline RouteEntry Record(std::int32_t action, int h, int m, int s, std::int32_t mile) {
    RouteEntry r;
    r.action = action;
    // 8:20:30 gives 8 * 3600 + 20 * 60 + 30 = 30030 seconds.
    r.time = h * 3600 + m * 60 + s;
    r.mile = mile;
    r.routeMile = mile;
    r.speed = 24;
    return r;
}

// A short timeline with times given rather than computed.
inline Route ClubRun() {
    Route doc;
    doc.title1 = "Club Run";
    doc.timeline.Add(Record(kSpeed, 8, 0, 0, 0));
    doc.timeline.Add(Record(kPossible, 8, 1, 0, 40));
    RouteEntry free = Record(kFreeTime, 8, 2, 0, 80);
    free.minutes = 5;
    doc.timeline.Add(free);
    doc.timeline.Add(Record(kPossible, 8, 8, 0, 120));
    RouteEntry reset = Record(kReset, 8, 8, 45, 150);
    // Miles are in hundredths, so this reset runs from 1.50 back to 1.40.
    reset.resetTo = 140;
    doc.timeline.Add(reset);
    doc.timeline.Add(Record(kGasStop, 8, 20, 30, 250));
    doc.timeline.Add(Record(kEnd, 8, 30, 0, 300));
    return doc;
}

} // namespace vr::test
