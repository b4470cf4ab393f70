#pragma once

#include "route/route.h"
#include "settings/program_settings.h"
#include "timing/route_totals.h"

#include <string>
#include <vector>

namespace vr {

// What the data-entry form shows after a change: the route's messages, its
// totals and the number of loops (which locks or frees the Loop column).
struct Recalculation {
    std::vector<std::string> messages;
    RouteTotals totals;
    int loopCount = 1;
};

// One loop, plus one for every "reset_0" entry.
int LoopCount(const EntryList& entries);
// Whether the route has more than one loop: the first reset to 0 settles
// it, without counting the rest.
bool SpansSeveralLoops(const EntryList& entries);

// Computes the key times and the timeline, then the totals.
Recalculation Recalculate(Route& doc, const ProgramSettings& settings);

} // namespace vr
