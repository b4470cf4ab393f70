#pragma once

#include "route/route.h"
#include "route/route_sheet_text.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vr {

// A route sheet file far larger than any real route (the largest legal one
// is a few hundred lines) is refused before it is read.
inline constexpr std::uintmax_t kMaxRouteFileBytes = 8u << 20;

struct RouteFileRead {
    // The document read; empty when the file could not be read at all.
    std::optional<Route> doc;
    // The file had a bad line: only the lines before it were read.
    bool badLine = false;
    // Messages for the user about the file's content, in order.
    std::vector<std::string> diagnostics;
    // Why the file could not be read, when doc is empty.
    std::string error;
    // The progress callback stopped the reading: no document, no error.
    bool stopped = false;
};

// Why the bytes of a route sheet, as the program writes them, would not be
// read back whole: larger than a route sheet file may be, or a line the
// reader refuses. Empty when they read back. Every save and every
// formatted file is checked before anything is written, so that nothing the
// programs hold is saved in a form they cannot open again.
std::string WhyNotReadBack(std::string_view bytes);

// Reads a route sheet file into a fresh document, telling progress how far
// it got; progress may stop it.
RouteFileRead ReadRouteFile(const std::filesystem::path& path, const ReadProgress& progress = {});

} // namespace vr
