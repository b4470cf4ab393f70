#pragma once

#include "route/route.h"
#include "table/table.h"

#include <ostream>
#include <string_view>

namespace vr {

// Writes the route sheet as fixed-width text: the three titles, two header
// lines, then one line per table row read back from the cells. Returns false
// when the stream failed; what was written stays.
bool WriteRouteSheetText(std::ostream& out, const Table& table, const Route& doc,
                         std::string_view lineEnd);

} // namespace vr
