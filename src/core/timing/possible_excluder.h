#pragma once

#include "route/rs_entry_array.h"

#include <cstdint>
#include <vector>

namespace vr {

// The exclusion walk from record first on: records at or below lo are
// passed over, the first at or above hi ends the walk (true), one of another
// loop inside the range ends it too (false); possibles inside become excluded.
bool ExcludeFrom(CRsEntryArray& timeline, std::size_t first, std::int32_t lo, std::int32_t hi,
                 std::int32_t loop);

// ExcludePossibles for many ranges over one timeline. The literal walk starts
// at the first record every time; every record before the first one above lo
// is passed over anyway, so a running maximum of routeMile lets the walk start
// there and give exactly the same marks at a fraction of the cost.
class PossibleExcluder {
public:
    explicit PossibleExcluder(CRsEntryArray& timeline);
    bool Exclude(std::int32_t lo, std::int32_t hi, std::int32_t loop);

private:
    CRsEntryArray& m_timeline;
    std::vector<std::int32_t> m_runningMax;
};

} // namespace vr
