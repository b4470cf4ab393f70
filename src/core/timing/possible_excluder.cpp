#include "timing/possible_excluder.h"

#include <algorithm>

namespace vr {

PossibleExcluder::PossibleExcluder(CRsEntryArray& timeline) : m_timeline(timeline) {
    m_runningMax.reserve(timeline.GetSize());
    std::int32_t highest = INT32_MIN;
    for (const CRsEntry& record : timeline) {
        highest = std::max(highest, record.routeMile);
        m_runningMax.push_back(highest);
    }
}

bool PossibleExcluder::Exclude(std::int32_t lo, std::int32_t hi, std::int32_t loop) {
    const auto first = std::upper_bound(m_runningMax.begin(), m_runningMax.end(), lo);
    return ExcludeFrom(m_timeline, static_cast<std::size_t>(first - m_runningMax.begin()), lo, hi,
                       loop);
}

bool ExcludeFrom(CRsEntryArray& timeline, std::size_t first, std::int32_t lo, std::int32_t hi,
                 std::int32_t loop) {
    const std::size_t size = timeline.GetSize();
    for (std::size_t k = first; k < size; ++k) {
        CRsEntry& record = timeline[k];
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
