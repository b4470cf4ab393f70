#include "editing/recalculation.h"

#include "timing/key_times.h"

#include <algorithm>

namespace vr {

int LoopCount(const CRsEntryArray& entries) {
    int loops = 1;
    for (const CRsEntry& entry : entries)
        if (entry.action == kReset0)
            ++loops;
    return loops;
}

bool SpansSeveralLoops(const CRsEntryArray& entries) {
    return std::any_of(entries.begin(), entries.end(),
                       [](const CRsEntry& entry) { return entry.action == kReset0; });
}

Recalculation Recalculate(CRsDoc& doc, const CRsSettings& settings) {
    Recalculation result;
    CalcKeyTimes(doc, settings,
                 [&result](const std::string& line) { result.messages.push_back(line); });
    result.totals = ShowTotals(doc);
    result.loopCount = LoopCount(doc.m_entries);
    return result;
}

} // namespace vr
