#pragma once

#include <cstddef>

// Counts the bytes the benchmark process holds from operator new.
namespace vr::bench {

std::size_t HeldBytes();
std::size_t PeakBytes();
void ResetPeak();

} // namespace vr::bench
