#pragma once

#include "route/route.h"
#include "route/route_sheet_text.h"

#include <stdexcept>
#include <string>

namespace vr::test {

// A document read from route sheet text, which must have no bad line.
inline Route DocFromText(const std::string& text) {
    Route doc;
    doc.ResetContents();
    doc.DeleteContents();
    const RouteReadResult result = ReadRouteSheet(text, doc);
    if (result.badLine)
        throw std::runtime_error("bad line in test route: " + result.diagnostics.front());
    return doc;
}

} // namespace vr::test
