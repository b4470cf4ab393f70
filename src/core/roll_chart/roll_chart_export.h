#pragma once

#include "route/route.h"
#include "settings/program_settings.h"
#include "table/table.h"

#include <ostream>
#include <string_view>

namespace vr {

// Writes the roll chart as TAB-separated text: the three titles, then one
// line of three fields per chart row. A label row gives its text and two
// empty fields. Returns false when the stream failed; what was written stays.
bool WriteRollChartText(std::ostream& out, const Table& table, const Route& doc,
                        std::string_view lineEnd);

// The same text made straight from the timeline, line by line as the rows
// come, without building the table first.
bool WriteRollChartText(std::ostream& out, const Route& doc, const ProgramSettings& settings,
                        std::string_view lineEnd);

} // namespace vr
