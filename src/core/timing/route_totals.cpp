/*
 * Adds up free time and forward resets over the entries and formats them, with the end time,
 * odometer and ground distance taken from the last timeline record.
 */
#include "timing/route_totals.h"

#include "route/text_format.h"

namespace vr {

RouteTotals ShowTotals(const Route& doc) {
    std::int64_t freeTime = 0;
    std::int64_t resets = 0;
    for (const RouteEntry& entry : doc.entries) {
        // Backward resets add nothing; a reset from mile 1250 to 1500 adds 250 hundredths, which
        // shows as 2.50.
        if (entry.action == kFreeTime || entry.action == kBreak)
            freeTime += entry.minutes;
        else if (entry.action == kReset && entry.resetTo > entry.mile)
            resets += std::int64_t{entry.resetTo} - entry.mile;
    }
    RouteTotals totals;
    totals.totalResets = FormatFixed(static_cast<double>(resets) * 0.01, 2);
    totals.totalFreeTime = Format("%lld", static_cast<long long>(freeTime));
    if (doc.timeline.size() >= 2) {
        const RouteEntry& last = doc.timeline[doc.timeline.size() - 1];
        // Seconds are dropped: 34,170 s shows as 9:29.
        totals.endTime = Format("%d:%02d", last.time / 3600, (last.time / 60) % 60);
        totals.groundMiles = FormatFixed(static_cast<double>(last.routeMile - resets) * 0.01, 2);
        totals.endMileage = FormatFixed(last.mile * 0.01, 2);
    }
    totals.keyTime = Format("%2d:%02d", doc.keyTime / 60, doc.keyTime % 60);
    return totals;
}

} // namespace vr
