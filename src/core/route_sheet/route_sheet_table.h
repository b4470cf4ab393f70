#pragma once

#include "route/route.h"
#include "table/table.h"

#include <array>
#include <optional>
#include <string>

namespace vr {

// Columns of the route sheet table (column 0 is the hidden header column).
enum RouteSheetColumn : int {
    kRsStartTime = 1,
    kRsStartMile = 2,
    kRsAction = 3,
    kRsDetail = 4,
    kRsMilesToGo = 5,
    kRsEndMile = 6,
    kRsEndTime = 7,
    kRsColumnCount = 8,
};

// One row per route entry under a header row: start time and mile, action,
// its detail, and for actions with an extent the miles to go, end mile and
// end time. Reads the entries and their computed times only.
Table BuildRouteSheetTable(const Route& doc);

// The printed page header: the titles moved down to the last of three lines,
// in their order, with blank lines above them.
std::array<std::string, 3> PrintTitles(const std::string& title1, const std::string& title2,
                                       const std::string& title3);

// The table row to make current for an entry index; none when the table has
// fewer than two entry rows. An index past the end gives the last row.
std::optional<int> RouteSheetRowForEntry(const Table& table, int entryIndex);

} // namespace vr
