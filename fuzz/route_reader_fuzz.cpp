// Feeds arbitrary bytes to the route sheet reader, then runs everything a
// loaded route goes through: the writer, the key times and both tables.
#include "roll_chart/roll_chart_export.h"
#include "roll_chart/roll_chart_table.h"
#include "route/route.h"
#include "route/route_sheet_text.h"
#include "route_sheet/route_sheet_export.h"
#include "route_sheet/route_sheet_table.h"
#include "timing/key_times.h"
#include "timing/route_totals.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace {

// The loops are what the reset_0 entries make of the list, in its order.
bool LoopsFollowResets(const vr::EntryList& entries) {
    std::int32_t loop = 1;
    for (const vr::RouteEntry& entry : entries) {
        if (entry.loop != loop)
            return false;
        if (entry.action == vr::kReset0)
            ++loop;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vr::Route doc;
    vr::ReadRouteSheet(bytes, doc);

    // What was read must write and read back without a bad line, and to the
    // same route: titles, key time and every field of every entry. The file
    // has no loop column (a reset_0 line ends a loop), so a route in which a
    // reset_0 is not the last entry of its loop (which the calculation
    // reports) cannot be written as it is; only routes whose loops follow
    // their reset_0 entries must come back whole. Zero bytes read nothing,
    // which is not what the writer writes.
    const std::string written = vr::WriteRouteSheet(doc);
    vr::Route again;
    const vr::RouteReadResult reread = vr::ReadRouteSheet(written, again);
    if (reread.badLine)
        throw std::logic_error("written file does not read back");
    if (!bytes.empty() && LoopsFollowResets(doc.entries)) {
        if (!(again == doc))
            throw std::logic_error("written file reads back to another route");
        if (vr::WriteRouteSheet(again) != written)
            throw std::logic_error("writing is not stable");
    }

    vr::ProgramSettings settings;
    settings.resetFreeZone = size % 2 == 0;
    vr::CalcKeyTimes(doc, settings, [](const std::string&) {});
    vr::ShowTotals(doc);
    std::ostringstream out;
    vr::WriteRouteSheetText(out, vr::BuildRouteSheetTable(doc), doc, "\n");
    settings.timeOnLeft = size % 3 == 0;
    settings.showSpeeds = size % 5 != 0;
    std::ostringstream chart;
    vr::WriteRollChartText(chart, vr::BuildRollChartTable(doc, settings), doc, "\n");
    std::ostringstream streamed;
    vr::WriteRollChartText(streamed, doc, settings, "\n");
    if (chart.view() != streamed.view())
        throw std::logic_error("the streamed roll chart differs from the table's");
    return 0;
}
