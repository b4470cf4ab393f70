#include "route/entry_list.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace vr {

namespace {

bool ComesBefore(const RouteEntry& a, const RouteEntry& b) {
    return a.loop < b.loop || (a.loop == b.loop && a.mile < b.mile);
}

} // namespace

void EntryList::ThrowIndex(std::size_t index, std::size_t size) {
    throw std::out_of_range("entry index " + std::to_string(index) + " outside a list of " +
                            std::to_string(size));
}

void EntryList::InsertAt(std::size_t index, const RouteEntry& entry, std::size_t count) {
    if (index > m_items.size())
        ThrowIndex(index, m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), count, entry);
}

void EntryList::Erase(std::size_t index) {
    if (index >= m_items.size())
        ThrowIndex(index, m_items.size());
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
}

void EntryList::Truncate(std::size_t length) {
    if (length > m_items.size())
        ThrowIndex(length, m_items.size());
    m_items.resize(length);
}

void EntryList::ClearAndRelease() {
    std::vector<RouteEntry>().swap(m_items);
}

int EntryList::SwapIfOutOfOrder(std::size_t index) {
    RouteEntry& a = At(index);
    RouteEntry& b = At(index + 1);
    if (!ComesBefore(b, a))
        return 0;
    std::swap(a, b);
    return 1;
}

void EntryList::SortAndLink() {
    // A stable sort gives exactly the order of repeated adjacent exchanges of
    // out-of-order neighbours: equal keys keep the order they were typed in.
    std::stable_sort(m_items.begin(), m_items.end(), ComesBefore);

    std::int32_t speed = 0;
    std::int64_t base = 0;
    for (RouteEntry& entry : m_items) {
        if (entry.action == kSpeed)
            speed = entry.speed;
        else
            entry.speed = speed;
        // Wraps like the 32-bit arithmetic of the route format on absurd input
        // instead of overflowing.
        entry.loopBase = static_cast<std::int32_t>(base);
        entry.routeMile = static_cast<std::int32_t>(base + entry.mile);
        if (entry.action == kReset0)
            base = static_cast<std::int32_t>(base + entry.mile);
    }
}

} // namespace vr
