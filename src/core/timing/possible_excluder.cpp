/*
 * Marks possible check points as excluded over many ranges of route distance, with the same marks
 * and results as the plain walk in ExcludeFrom. Exclude finds each walk's start in the running
 * maximum of routeMile and walks plainly until the walks have grown long. After that it builds,
 * once, a segment tree to find where each walk stops and a next-pointer chain that skips records
 * already excluded.
 */
#include "timing/possible_excluder.h"

#include <algorithm>
#include <utility>

namespace vr {

namespace {

// Marks padding leaves: as a node's maxLoop it means no record lies below it, so FirstOtherLoop
// cuts that node off.
constexpr std::int32_t kNoLoop = INT32_MIN;

} // namespace

PossibleExcluder::PossibleExcluder(EntryList& timeline)
    : m_timeline(timeline), m_size(timeline.size()) {
    m_runningMax.reserve(m_size);
    // The running maximum never falls, which lets Exclude binary-search it; routeMiles 100, 250,
    // 180 give 100, 250, 250.
    std::int32_t highest = INT32_MIN;
    for (const RouteEntry& record : timeline) {
        highest = std::max(highest, record.routeMile);
        m_runningMax.push_back(highest);
    }
}

PossibleExcluder::PossibleExcluder(EntryList& timeline, std::vector<std::int32_t> runningMax)
    : m_timeline(timeline), m_size(timeline.size()), m_runningMax(std::move(runningMax)) {}

void PossibleExcluder::BuildIndex() {
    m_indexed = true;
    while (m_leaves < m_size)
        m_leaves *= 2;
    // Leaves past the end never stop a walk and hold no loop.
    m_tree.assign(2 * m_leaves, {INT32_MIN, INT32_MAX, kNoLoop});
    for (std::size_t k = 0; k < m_size; ++k) {
        const RouteEntry& record = m_timeline[k];
        m_tree[m_leaves + k] = {record.routeMile, record.loop, record.loop};
    }
    for (std::size_t node = m_leaves - 1; node >= 1; --node) {
        const Node& a = m_tree[2 * node];
        const Node& b = m_tree[2 * node + 1];
        m_tree[node] = {std::max(a.maxRoute, b.maxRoute), std::min(a.minLoop, b.minLoop),
                        std::max(a.maxLoop, b.maxLoop)};
    }
    // Every record starts pointing to itself, which means not yet linked; the extra slot at m_size
    // points to itself and ends every NextOpen.
    m_next.resize(m_size + 1);
    for (std::size_t k = 0; k <= m_size; ++k)
        m_next[k] = k;
}

std::size_t PossibleExcluder::FirstAtLeast(std::size_t node, std::size_t left, std::size_t right,
                                           std::size_t index, std::int32_t value) const {
    // Children are tried left first, so the first match in index order wins; subtrees wholly
    // before index, or with no routeMile reaching value, are cut off.
    if (right <= index || m_tree[node].maxRoute < value)
        return m_size;
    if (right - left == 1)
        return std::min(left, m_size);
    const std::size_t middle = (left + right) / 2;
    const std::size_t found = FirstAtLeast(2 * node, left, middle, index, value);
    return found != m_size ? found : FirstAtLeast(2 * node + 1, middle, right, index, value);
}

std::size_t PossibleExcluder::FirstAtLeast(std::size_t index, std::int32_t value) const {
    return FirstAtLeast(1, 0, m_leaves, index, value);
}

std::size_t PossibleExcluder::FirstOtherLoop(std::size_t node, std::size_t left, std::size_t right,
                                             std::size_t index, std::int32_t lo,
                                             std::int32_t loop) const {
    const Node& here = m_tree[node];
    const bool allSameLoop = here.minLoop == loop && here.maxLoop == loop;
    // A node is cut off when it lies before index, has no record above lo, holds only records of
    // loop, or holds only padding.
    if (right <= index || here.maxRoute <= lo || allSameLoop || here.maxLoop == kNoLoop)
        return m_size;
    if (right - left == 1)
        return std::min(left, m_size);
    const std::size_t middle = (left + right) / 2;
    const std::size_t found = FirstOtherLoop(2 * node, left, middle, index, lo, loop);
    return found != m_size ? found : FirstOtherLoop(2 * node + 1, middle, right, index, lo, loop);
}

std::size_t PossibleExcluder::FirstOtherLoop(std::size_t index, std::int32_t lo,
                                             std::int32_t loop) const {
    return FirstOtherLoop(1, 0, m_leaves, index, lo, loop);
}

std::size_t PossibleExcluder::NextOpen(std::size_t index) {
    // Records that are not open possibles point on; paths are halved as they are walked.
    while (index < m_size && (m_next[index] != index || m_timeline[index].action != kPossible)) {
        if (m_next[index] == index)
            m_next[index] = index + 1;
        const std::size_t next = m_next[index];
        m_next[index] = m_next[next];
        index = next;
    }
    return index;
}

bool PossibleExcluder::Exclude(std::int32_t lo, std::int32_t hi, std::int32_t loop) {
    // Every record before the first whose running maximum exceeds lo has routeMile at or below lo,
    // which the plain walk passes over anyway.
    const auto start = static_cast<std::size_t>(
        std::upper_bound(m_runningMax.begin(), m_runningMax.end(), lo) - m_runningMax.begin());
    if (start >= m_size)
        return true;
    if (!m_indexed) {
        // Plain walks serve until they have passed, in all, more than four times the records plus
        // 4096; with 1,000 records that is 8,096.
        if (m_walked <= 4 * m_size + 4096)
            return ExcludeFrom(m_timeline, start, lo, hi, loop, &m_walked);
        BuildIndex();
    }
    // A record ends the walk at hi only once it is above lo.
    const std::int32_t stopAt = std::max<std::int64_t>(hi, std::int64_t{lo} + 1) > INT32_MAX
                                    ? INT32_MAX
                                    : std::max(hi, lo + 1);
    // For routeMiles 100, 250, 180, 300 in one loop, with lo 200 and hi 300: start is 1 and atHi
    // is 3, so record 1 is excluded, record 2 stays possible, and true is returned.
    const std::size_t atHi = FirstAtLeast(start, stopAt);
    const std::size_t atLoop = FirstOtherLoop(start, lo, loop);
    const std::size_t end = std::min(atHi, atLoop);
    for (std::size_t k = NextOpen(start); k < end; k = NextOpen(k + 1)) {
        RouteEntry& record = m_timeline[k];
        if (record.routeMile > lo) {
            record.action = kExcluded;
            m_next[k] = k + 1;
        }
    }
    // True when hi comes first, when neither stop exists (both equal the size), or when both fall
    // on one record, since ExcludeFrom tests hi before loop.
    return atLoop >= atHi;
}

bool ExcludeFrom(EntryList& timeline, std::size_t first, std::int32_t lo, std::int32_t hi,
                 std::int32_t loop, std::size_t* walked) {
    const std::size_t size = timeline.size();
    for (std::size_t k = first; k < size; ++k) {
        if (walked)
            ++*walked;
        RouteEntry& record = timeline[k];
        // The order of tests decides: a record at or below lo is passed over even when it is also
        // at or above hi, and hi is tested before loop.
        if (record.routeMile <= lo)
            continue;
        if (record.routeMile >= hi)
            return true;
        if (record.loop != loop)
            return false;
        if (record.action == kPossible)
            record.action = kExcluded;
    }
    return true;
}

} // namespace vr
