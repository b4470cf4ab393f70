// Feeds arbitrary bytes to the route sheet reader, then runs everything a
// loaded route goes through: the writer, the key times and both tables.
#include "roll_chart/roll_chart_export.h"
#include "roll_chart/roll_chart_table.h"
#include "route/rs_doc.h"
#include "route/rs_file.h"
#include "route_sheet/route_sheet_export.h"
#include "route_sheet/route_sheet_table.h"
#include "timing/key_times.h"
#include "timing/route_totals.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    vr::CRsDoc doc;
    vr::ReadRouteSheet(bytes, doc);

    // What was read must write and read back to the same route.
    const std::string written = vr::WriteRouteSheet(doc);
    vr::CRsDoc again;
    const vr::RsReadResult reread = vr::ReadRouteSheet(written, again);
    if (reread.badLine)
        throw std::logic_error("written file does not read back");

    // Keep each run short: very long routes only repeat what short ones test.
    std::int64_t miles = 0;
    for (const vr::CRsEntry& e : doc.m_entries)
        if (e.action == vr::kReset0)
            miles += e.mile;
    if (doc.m_entries.GetSize() > 200 || miles > 20000)
        return 0;
    vr::CRsSettings settings;
    settings.rsfz = size % 2 == 0;
    vr::CalcKeyTimes(doc, settings, [](const std::string&) {});
    vr::ShowTotals(doc);
    std::ostringstream out;
    vr::WriteRouteSheetText(out, vr::BuildRouteSheetTable(doc), doc, "\n");
    vr::WriteRollChartText(out, vr::BuildRollChartTable(doc, settings), doc, "\n");
    return 0;
}
