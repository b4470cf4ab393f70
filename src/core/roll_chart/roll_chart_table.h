#pragma once

#include "route/route.h"
#include "settings/program_settings.h"
#include "table/table.h"

#include <optional>

namespace vr {

// The rider's strip: a leader row, three title rows, then for every timeline
// record its rows: the minute and mileage of each possible point, and the
// route's events as large coloured labels. Row keys carry the route mile.
Table BuildRollChartTable(const Route& doc, const ProgramSettings& settings);

inline constexpr int kRcLabelPointSize = 17;
inline constexpr int kRcDetailPointSize = 24;
inline constexpr int kRcStandardPointSize = 26;
inline constexpr int kRcFirstChartRow = 5;
inline constexpr int kRcLeaderHeightPixels = 200;
// The strip is 2.124 inches wide whichever columns are shown.
inline constexpr int kRcStripWidthMils = 2124;

// The row to bring to the top for a route mile: row 1 for 0, else the first
// chart row whose key is that route mile; none when no row carries it.
std::optional<int> RollChartRowForRouteMile(const Table& table, std::int32_t routeMile);

} // namespace vr
