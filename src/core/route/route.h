#pragma once

#include "route/entry_list.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace vr {

struct RouteLoadResult;

// The route sheet being edited: titles, key time, the route as typed and the
// timeline computed from it. Windows come and go; this is the data they share.
class Route {
public:
    static constexpr std::int32_t kDefaultKeyTime = 480; // 8:00

    EntryList entries;
    EntryList timeline;
    std::string title1;
    std::string title2;
    std::string title3;
    std::int32_t keyTime = kDefaultKeyTime;

    // A new route: no titles, key time 8:00, one 18 mph speed entry at 0.00.
    void ResetContents();
    // Empties both lists; titles and key time stay.
    void DeleteContents();

    // Reads a route sheet into a fresh document. The caller replaces its own
    // document only when the result holds one, so a failed read leaves it untouched.
    // A stream longer than maxBytes gives no document (tooLarge), so that a
    // device without end, such as /dev/zero, cannot exhaust the memory.
    // progress is told how far the reading got and may stop it (see
    // ReadProgress in route/route_sheet_text.h); stopped, there is no document.
    static RouteLoadResult Load(std::istream& in, std::size_t maxBytes = SIZE_MAX,
                                const std::function<bool(std::size_t, std::size_t)>& progress = {});

    struct StoreResult {
        bool ok = false;
        std::vector<std::string> diagnostics;
    };
    // Writes the route sheet, then tidies the entries in memory (loops,
    // order, the speed at 0.00). ok is false when the stream failed.
    StoreResult Store(std::ostream& out);

    friend bool operator==(const Route&, const Route&) = default;
};

struct RouteLoadResult {
    // The loaded document; empty when the stream itself failed.
    std::optional<Route> doc;
    // The file had a bad line: the entries before it were kept.
    bool badLine = false;
    // The stream held more than the limit; nothing was read.
    bool tooLarge = false;
    // The progress callback stopped the reading; nothing was kept.
    bool stopped = false;
    // Messages for the user, in the order they arose.
    std::vector<std::string> diagnostics;
};

} // namespace vr
