#include "timing/timeline_text.h"

#include "route/action_vocabulary.h"
#include "route/mile_text.h"
#include "route/text_format.h"

namespace vr {

void AppendTimelineText(std::string& out, const CRsEntryArray& timeline) {
    // One buffer, no formatting call per field.
    out.reserve(out.size() + timeline.GetSize() * 40);
    for (const CRsEntry& record : timeline) {
        out += record.action == kExcluded ? std::string_view("excluded")
                                          : ActionKeyword(record.action);
        out += '\t';
        AppendTimeOfDay(out, record.time);
        out += '\t';
        AppendInt(out, record.loop);
        out += '\t';
        AppendMileTrimmed(out, record.mile);
        out += '\t';
        AppendMileTrimmed(out, record.routeMile);
        out += '\t';
        AppendInt(out, record.speed);
        out += '\n';
    }
}

} // namespace vr
