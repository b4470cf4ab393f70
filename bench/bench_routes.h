#pragma once

#include "route/rs_doc.h"

namespace vr::bench {

// (a) a club enduro: 3 loops, 100 miles, 120 entries, speeds 18 to 30.
CRsDoc RealisticRoute();
// (b) the largest route the program takes: 9 loops of 999.99 miles at 6 mph
// with 300 gas stops, known checks, starts, free zones and resets.
CRsDoc LargestRoute();

} // namespace vr::bench
