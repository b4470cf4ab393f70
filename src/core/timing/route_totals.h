#pragma once

#include "route/route.h"

#include <string>

namespace vr {

// The six totals of the data-entry form, as the form shows them.
struct RouteTotals {
    std::string keyTime; // " 8:00"
    std::string endTime; // due time of the last timeline record, "9:29"; empty without a timeline
    std::string totalFreeTime; // minutes of free time and breaks
    std::string endMileage;    // odometer reading of the last timeline record
    std::string groundMiles;   // distance ridden: route distance less the forward resets
    std::string totalResets;   // distance skipped by forward resets
};

RouteTotals ShowTotals(const Route& doc);

} // namespace vr
