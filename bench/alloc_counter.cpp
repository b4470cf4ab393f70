/*
 * Replaces the global operator new and delete so that each heap block's usable size is added to a
 * running total when allocated and taken off when released, with a high-water mark kept beside it.
 * HeldBytes and PeakBytes read these counters; ResetPeak lowers the mark to the current total, so
 * a later PeakBytes reports only what followed.
 */
#include "alloc_counter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> g_held{0};
std::atomic<std::size_t> g_peak{0};

void* Allocate(std::size_t size) {
    // A zero-byte request asks malloc for one byte, so each call can return its own block.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p)
        throw std::bad_alloc();
    // The usable size, not the request, is counted, so Release subtracts exactly what was added.
    const std::size_t held = g_held += malloc_usable_size(p);
    std::size_t peak = g_peak.load();
    // Raises the peak only; a failed exchange reloads peak, and the loop stops once another thread
    // has stored a value at least as high.
    while (held > peak && !g_peak.compare_exchange_weak(peak, held)) {
    }
    return p;
}

void Release(void* p) noexcept {
    if (!p)
        return;
    g_held -= malloc_usable_size(p);
    std::free(p);
}

} // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace vr::bench {

std::size_t HeldBytes() {
    return g_held.load();
}
std::size_t PeakBytes() {
    return g_peak.load();
}
void ResetPeak() {
    g_peak = g_held.load();
}

} // namespace vr::bench
