#pragma once

#include "route/route_entry.h"

#include <cstddef>
#include <vector>

namespace vr {

// The ordered list of route entries (or timeline records), owned by value.
// An index outside the list throws std::out_of_range.
class EntryList {
public:
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    // Inline: the calculation and the tables index the lists in their inner loops.
    RouteEntry& At(std::size_t index) {
        if (index >= m_items.size())
            ThrowIndex(index, m_items.size());
        return m_items[index];
    }
    const RouteEntry& At(std::size_t index) const {
        if (index >= m_items.size())
            ThrowIndex(index, m_items.size());
        return m_items[index];
    }
    RouteEntry& operator[](std::size_t index) { return At(index); }
    const RouteEntry& operator[](std::size_t index) const { return At(index); }

    std::size_t Add(const RouteEntry& entry) {
        m_items.push_back(entry);
        return m_items.size() - 1;
    }
    std::size_t Add(RouteEntry&& entry) {
        m_items.push_back(std::move(entry));
        return m_items.size() - 1;
    }
    // Appends a default entry and gives it to be filled in place.
    RouteEntry& AddNew() { return m_items.emplace_back(); }
    // Inserts count copies of entry before index (index may equal the size).
    void InsertAt(std::size_t index, const RouteEntry& entry, std::size_t count = 1);
    void Erase(std::size_t index);
    // Shrinks the list to length entries; a larger length is an error.
    void Truncate(std::size_t length);
    // Empties the list and releases its storage.
    void ClearAndRelease();
    // Empties the list and keeps its storage for the next filling.
    void Clear() { m_items.clear(); }
    void Reserve(std::size_t count) { m_items.reserve(count); }

    // Exchanges entries index and index + 1 when they are out of (loop, mile)
    // order; returns 1 when it exchanged them, else 0.
    int SwapIfOutOfOrder(std::size_t index);
    // Stable sort by (loop, mile), then fills speed in force, loopBase and routeMile.
    void SortAndLink();

    auto begin() { return m_items.begin(); }
    auto end() { return m_items.end(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    friend bool operator==(const EntryList&, const EntryList&) = default;

private:
    [[noreturn]] static void ThrowIndex(std::size_t index, std::size_t size);
    std::vector<RouteEntry> m_items;
};

} // namespace vr
