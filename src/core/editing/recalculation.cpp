#include "editing/recalculation.h"

#include "timing/key_times.h"

namespace vr {

int LoopCount(const CRsEntryArray& entries) {
    int loops = 1;
    for (const CRsEntry& entry : entries)
        if (entry.action == kReset0)
            ++loops;
    return loops;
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
