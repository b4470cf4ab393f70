#pragma once

#include <cstdint>

namespace vr {

// The shortest whole number of minutes in which speed mph covers a whole
// number of tenths of a mile: timeStep in seconds, distStep in hundredths.
// Speed 0 gives a distance step of 0 and a time step of 60 s.
void SpeedSteps(std::int32_t speed, std::int32_t& distStep, std::int32_t& timeStep);

} // namespace vr
