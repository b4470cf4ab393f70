#pragma once

#include "route/route.h"

namespace vr::bench {

// (a) a club enduro: 3 loops, 100 miles, 120 entries, speeds 18 to 30.
Route RealisticRoute();
// (b) the largest route the program takes: 9 loops of 999.99 miles at 6 mph
// with 300 gas stops, known checks, starts, free zones and resets.
Route LargestRoute();

// (c) a file far larger than any route, near the 8 MiB a file may have: the
// realistic route's first loop 8,500 times over (348,500 entries), for what
// must not hold the window.
Route HugeRoute();

} // namespace vr::bench
