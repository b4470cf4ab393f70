#pragma once

#include "route/route.h"
#include "settings/program_settings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

// The due time of every point of the route, and the whole-minute,
// whole-tenth points at which a check may stand.
namespace vr {

// Far above any real route (9 loops of 999.99 miles at 6 mph make about
// 90,000 records): a timeline that would grow past this stops with a message.
inline constexpr std::size_t kMaxTimelineRecords = 500'000;

// The latest due time a clock of hours, minutes and seconds shows with at
// most four digits of hours, 9999:59:59 (the largest route at 1 mph takes
// about 9,000 hours). A route that runs past it stops with a message there.
inline constexpr std::int32_t kMaxDueTime = 9999 * 3600 + 59 * 60 + 59;

// Receives the route's inconsistencies, one line each, in the order found.
using MessageSink = std::function<void(const std::string&)>;

// Sets every entry's time, rebuilds doc.timeline with the possible and
// excluded check points, and reports what is inconsistent. Never refuses a
// route: it reports and computes on.
void CalcKeyTimes(Route& doc, const ProgramSettings& settings, const MessageSink& sink);

// About how many records the route's timeline will hold, to size it once.
std::size_t EstimateTimelineRecords(const EntryList& entries);

// The steps of CalcKeyTimes, for those who need them one at a time.
// 1-3: times and the timeline of possibles.
void BuildTimeline(Route& doc, const MessageSink& sink);
// 4: the stretches where no check may stand.
void ApplyExclusions(Route& doc, const ProgramSettings& settings);
// 5: no check on a speed change.
void ExcludeOnSpeedChanges(EntryList& timeline);

// Makes record the possible check point at (time, loop, mile, routeMile).
inline void SetPossible(RouteEntry& record, std::int32_t time, std::int32_t loop, std::int32_t mile,
                        std::int32_t routeMile, std::int32_t loopBase, std::int32_t speed) {
    record.action = kPossible;
    record.time = time;
    record.loop = loop;
    record.mile = mile;
    record.routeMile = routeMile;
    record.loopBase = loopBase;
    record.resetTo = 0;
    record.speed = speed;
    record.minutes = 0;
    record.zoneEnd = 0;
    record.note.clear();
}

// The open range of route distance (lo, hi) in which the entry rules out a
// check, or nothing for an entry that rules out none.
std::optional<std::pair<std::int32_t, std::int32_t>>
ExclusionRange(const RouteEntry& entry, const ProgramSettings& settings);

// Walks the timeline from its start: records at or below lo are passed over,
// the first at or above hi ends the walk (true), one of another loop inside
// the range ends it too (false); possibles inside the range become excluded.
bool ExcludePossibles(EntryList& timeline, std::int32_t lo, std::int32_t hi, std::int32_t loop);

} // namespace vr
