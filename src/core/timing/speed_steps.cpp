#include "timing/speed_steps.h"

namespace vr {

void SpeedSteps(std::int32_t speed, std::int32_t& distStep, std::int32_t& timeStep) {
    // Products in 64 bits so that an absurd speed wraps instead of overflowing.
    const std::int64_t s = speed;
    if (speed % 6 == 0) {
        timeStep = 60;
        distStep = static_cast<std::int32_t>(10 * s / 6);
    } else if (speed % 3 == 0) {
        timeStep = 120;
        distStep = static_cast<std::int32_t>(10 * s / 3);
    } else if (speed % 2 == 0) {
        timeStep = 180;
        distStep = static_cast<std::int32_t>(5 * s);
    } else {
        timeStep = 360;
        distStep = static_cast<std::int32_t>(10 * s);
    }
}

} // namespace vr
