#pragma once

#include "io/line_ends.h"

#include <string>
#include <string_view>

// What the two text exports share.
namespace vr {

inline constexpr std::string_view kRouteSheetExportSuffix = "_Route_Sheet";
inline constexpr std::string_view kRollChartExportSuffix = "_Rado_Voroz";

// The proposed export name: the document's path without the extension of its
// file name, followed by suffix. "Untitled" gives "Untitled<suffix>".
std::string ExportFileName(std::string_view documentPath, std::string_view suffix);

// "File error\n'<description>'\nfile '<path>'"; the description is cut to 255 characters.
std::string FileErrorMessage(std::string_view description, std::string_view path);

} // namespace vr
