/*
 * Counts a route's loops by its reset-to-zero entries, and bundles the key-time messages, totals
 * and loop count that the form shows after a change.
 */
#include "editing/recalculation.h"

#include "timing/key_times.h"

#include <algorithm>

namespace vr {

int LoopCount(const EntryList& entries) {
    int loops = 1;
    for (const RouteEntry& entry : entries)
        if (entry.action == kReset0)
            ++loops;
    return loops;
}

bool SpansSeveralLoops(const EntryList& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [](const RouteEntry& entry) { return entry.action == kReset0; });
}

Recalculation Recalculate(Route& doc, const ProgramSettings& settings) {
    Recalculation result;
    // Messages are collected in the order CalcKeyTimes reports them, before the totals are read.
    CalcKeyTimes(doc, settings,
                 [&result](const std::string& line) { result.messages.push_back(line); });
    result.totals = ShowTotals(doc);
    result.loopCount = LoopCount(doc.entries);
    return result;
}

} // namespace vr
