/*
 * Resets, loads and stores the route document. Load collects the whole stream under a byte limit,
 * then hands it to ReadRouteSheet on a fresh document. Store writes the sheet text first and
 * tidies the entries after.
 */
#include "route/route.h"

#include "route/route_sheet_text.h"

#include <istream>
#include <ostream>

namespace vr {

void Route::ResetContents() {
    title1.clear();
    title2.clear();
    title3.clear();
    keyTime = kDefaultKeyTime;
    timeline.ClearAndRelease();
    entries.ClearAndRelease();
    entries.Add(DefaultSpeedEntry());
}

void Route::DeleteContents() {
    entries.ClearAndRelease();
    timeline.ClearAndRelease();
}

RouteLoadResult Route::Load(std::istream& in, std::size_t maxBytes,
                            const std::function<bool(std::size_t, std::size_t)>& progress) {
    RouteLoadResult result;
    std::string bytes;
    char chunk[1 << 14];
    while (in) {
        in.read(chunk, sizeof chunk);
        const auto got = static_cast<std::size_t>(in.gcount());
        // bytes.size() never exceeds maxBytes here, so the subtraction cannot wrap; a stream of
        // exactly maxBytes is accepted.
        if (got > maxBytes - bytes.size()) {
            result.tooLarge = true;
            return result;
        }
        bytes.append(chunk, got);
    }
    // The stream turns a failing device into its bad state.
    if (in.bad())
        return result;
    Route doc;
    doc.ResetContents();
    // Reset followed by delete leaves no titles, key time 8:00 and both lists empty.
    // ReadRouteSheet changes nothing for zero bytes, so an empty stream gives this empty document.
    doc.DeleteContents();
    RouteReadResult read = ReadRouteSheet(bytes, doc, progress);
    if (read.stopped) {
        result.stopped = true;
        return result;
    }
    result.badLine = read.badLine;
    result.diagnostics = std::move(read.diagnostics);
    result.doc = std::move(doc);
    return result;
}

Route::StoreResult Route::Store(std::ostream& out) {
    StoreResult result;
    const std::string bytes = WriteRouteSheet(*this);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    result.ok = static_cast<bool>(out);
    // The sheet has already gone out untidied; the tidying only changes the entries in memory.
    result.diagnostics = CleanUpEntries(entries);
    return result;
}

} // namespace vr
