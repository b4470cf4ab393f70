#include "timing/key_times.h"

#include <algorithm>
#include <vector>

#include "route/text_format.h"
#include "timing/possible_excluder.h"
#include "timing/speed_steps.h"

namespace vr {

namespace {

std::string MileText(std::int32_t mile) {
    return PadLeft(FormatFixed(mile * 0.01, 2), 5);
}

std::string EntryMessage(const RouteEntry& entry, const std::string& what) {
    return Format("loop %d mile ", entry.loop) + MileText(entry.mile) + " - " + what;
}

// Times and positions run in 64 bits and are stored as 32-bit values, so a
// route long enough to pass the 32-bit range wraps instead of overflowing.
std::int32_t Narrow(std::int64_t value) {
    return static_cast<std::int32_t>(value);
}

// No check on a speed change: a possible followed by the speed record at
// the same place and time is ruled out.
bool StandsOnSpeedChange(const RouteEntry& record, const RouteEntry& next) {
    return record.action == kPossible && next.action == kSpeed &&
           record.routeMile == next.routeMile && record.time == next.time;
}

// What the writing of the timeline gathers for the exclusion step.
struct ExclusionMarks {
    std::vector<std::int32_t> runningMax; // largest routeMile up to each record
};

// The running state of one calculation: the reference point of the grid that
// the running speed draws (m_gridMile, the loop's mile, and m_time, its due
// time in seconds), and where it lies on the route (m_routeMile, m_loop).
class TimelineBuilder {
public:
    // With marks, the builder also rules out the possibles that stand on a
    // speed change and keeps the running maximum of routeMile that the
    // exclusion walks start from, so the timeline need not be read again.
    TimelineBuilder(Route& doc, const MessageSink& sink, ExclusionMarks* marks)
        : m_entries(doc.entries), m_timeline(doc.timeline), m_sink(sink), m_marks(marks),
          m_reusable(doc.timeline.size()) {
        m_time = std::int64_t{doc.keyTime} * 60;
        SetSpeed(m_entries[0].speed);
    }

    // The records of the last timeline are written over in place and the
    // rest cut off at the end, also when the walk is left by an exception.
    ~TimelineBuilder() { m_timeline.Truncate(std::min(m_count, m_timeline.size())); }
    TimelineBuilder(const TimelineBuilder&) = delete;
    TimelineBuilder& operator=(const TimelineBuilder&) = delete;

    void Run() {
        const std::size_t n = m_entries.size();
        // Every entry the walk reaches gets its time; the others have none.
        for (RouteEntry& entry : m_entries)
            entry.time = kNotTimed;
        std::size_t i = 0;
        while (i < n && !m_stopped) {
            if (m_entries[i].mile > m_gridMile)
                PossiblesBefore(m_entries[i]);
            while (i < n && !m_stopped && m_entries[i].mile < m_gridMile)
                OffGrid(m_entries[i++]);
            if (i < n && !m_stopped) {
                if (PossibleHere())
                    Possible(m_entries[i]);
                while (i < n && !m_stopped && m_entries[i].mile == m_gridMile)
                    OnGrid(m_entries[i++]);
            }
            if (m_stopped)
                break;
            if (i < n && (m_speed <= 0 || m_mileStep <= 0)) {
                // No speed, no grid: the rest of the route cannot be timed.
                Report(m_entries[m_speedEntry], "speed 0: the route after it has no times");
                break;
            }
            if (m_speed <= 0 || m_mileStep <= 0)
                break;
            m_time += m_timeStep;
            m_gridMile += m_mileStep;
            m_routeMile += m_mileStep;
        }
    }

private:
    void SetSpeed(std::int32_t speed) {
        m_speed = speed;
        SpeedSteps(m_speed, m_mileStep, m_timeStep);
    }

    // The next record to write: one of the last timeline's, else a new one.
    RouteEntry& NextRecord() {
        return m_count < m_reusable ? m_timeline[m_count] : m_timeline.AddNew();
    }

    // Loop one has its first check point at 3.00 miles; later loops from
    // their start.
    bool PossibleHere() const { return m_gridMile >= 300 || m_loop > 1; }

    // Writes record as the check point at the grid's reference point, before
    // the entry next; its route distance.
    std::int32_t PutPossible(RouteEntry& record, const RouteEntry& next) {
        const std::int32_t routeMile = Narrow(m_routeMile);
        SetPossible(record, Narrow(m_time), m_loop, Narrow(m_gridMile), routeMile, next.loopBase,
                    m_speed);
        return routeMile;
    }

    // The check point at the grid's reference point; next is the entry the
    // walk goes on to, named if the route stops here.
    void Possible(const RouteEntry& next) {
        if (!InTime(next, m_time) || !Room(next))
            return;
        Written(PutPossible(NextRecord(), next));
    }

    // The grid points short of the next entry, where the walk writes
    // nothing but check points: most of a long route. Written in one run
    // when every one of them is in time and has room, else left to the
    // walk's step by step, which stops where the first one would not.
    void PossiblesBefore(const RouteEntry& next) {
        if (m_speed <= 0 || m_mileStep <= 0 || m_timeStep <= 0 || !PossibleHere())
            return;
        const std::int64_t run = (next.mile - m_gridMile + m_mileStep - 1) / m_mileStep;
        if (run <= 0 || m_time + (run - 1) * m_timeStep > kMaxDueTime ||
            m_count + static_cast<std::size_t>(run) > kMaxTimelineRecords)
            return;
        const auto steps = static_cast<std::size_t>(run);
        std::int32_t* highest = nullptr;
        if (m_marks) {
            std::vector<std::int32_t>& runningMax = m_marks->runningMax;
            runningMax.resize(runningMax.size() + steps);
            highest = runningMax.data() + runningMax.size() - steps;
        }
        const auto put = [&](RouteEntry& record, std::size_t step) {
            const std::int32_t routeMile = PutPossible(record, next);
            if (highest)
                highest[step] = Highest(routeMile);
            m_time += m_timeStep;
            m_gridMile += m_mileStep;
            m_routeMile += m_mileStep;
        };
        // Over the last timeline's records first, then new ones.
        const std::size_t over = m_count < m_reusable ? std::min(m_reusable - m_count, steps) : 0;
        RouteEntry* const reused =
            over > 0 ? &*(m_timeline.begin() + static_cast<std::ptrdiff_t>(m_count)) : nullptr;
        for (std::size_t step = 0; step < over; ++step)
            put(reused[step], step);
        for (std::size_t step = over; step < steps; ++step)
            put(m_timeline.AddNew(), step);
        m_count += steps;
    }

    // The walk ends at the first entry it cannot time, said once; every
    // entry after it keeps no time rather than a wrong one.
    void Stop(const RouteEntry& at, const std::string& why) {
        if (!m_stopped)
            Report(at, why);
        m_stopped = true;
    }

    // Each record is counted as it is written, so no route, however its
    // entries lie, makes the timeline longer than the limit.
    bool Room(const RouteEntry& at) {
        if (m_count < kMaxTimelineRecords)
            return true;
        Stop(at, Format("route too long to time: stopped after %zu check points", m_count));
        return false;
    }

    bool InTime(const RouteEntry& at, std::int64_t time) {
        if (time <= kMaxDueTime)
            return true;
        Stop(at, "times past 9999:59:59: the route after it has no times");
        return false;
    }

    // The largest route distance written so far, routeMile included.
    std::int32_t Highest(std::int32_t routeMile) {
        m_highest = std::max(m_highest, routeMile);
        return m_highest;
    }

    void Written(std::int32_t routeMile) {
        if (m_marks)
            m_marks->runningMax.push_back(Highest(routeMile));
        ++m_count;
    }

    void MarkSpeedChange(const RouteEntry& speed) {
        if (m_count == 0)
            return;
        RouteEntry& previous = m_timeline[m_count - 1];
        if (StandsOnSpeedChange(previous, speed))
            previous.action = kExcluded;
    }

    void CheckLoop(const RouteEntry& entry) {
        if (entry.loop > m_loop)
            Report(entry, Format("loop '%d' without reset to 0 on loop %d", entry.loop, m_loop));
        else if (entry.loop < m_loop)
            Report(entry, Format("loop '%d' past reset to 0 is invalid", entry.loop));
    }

    void Report(const RouteEntry& entry, const std::string& what) {
        if (m_sink)
            m_sink(EntryMessage(entry, what));
    }

    void Copy(RouteEntry& entry) {
        if (entry.action < kSpeed || entry.action > kEnd)
            return;
        if (!Room(entry)) {
            entry.time = kNotTimed;
            return;
        }
        if (m_marks && entry.action == kSpeed)
            MarkSpeedChange(entry);
        NextRecord() = entry;
        Written(entry.routeMile);
    }

    void TakeTime(const RouteEntry& entry) {
        m_time += std::int64_t{entry.minutes} * 60;
        if (!InTime(entry, m_time))
            return;
        if (m_time % 60 == 0 && m_gridMile % 10 == 0)
            Possible(entry);
    }

    void EndLoop() {
        ++m_loop;
        m_gridMile = 0;
    }

    // An entry between grid points: due on the line back from the next point.
    void OffGrid(RouteEntry& entry) {
        const std::int64_t back =
            m_mileStep > 0 ? (m_gridMile - entry.mile) * m_timeStep / m_mileStep : 0;
        if (!InTime(entry, m_time - back))
            return;
        CheckLoop(entry);
        entry.time = Narrow(m_time - back);
        ByAction(entry, false);
    }

    void OnGrid(RouteEntry& entry) {
        if (!InTime(entry, m_time))
            return;
        entry.time = Narrow(m_time);
        CheckLoop(entry);
        ByAction(entry, true);
    }

    void ByAction(RouteEntry& entry, bool onGrid) {
        switch (entry.action) {
        case kSpeed:
            Copy(entry);
            // Only a grid point takes up a new speed.
            if (onGrid) {
                SetSpeed(entry.speed);
                m_speedEntry = static_cast<std::size_t>(&entry - &m_entries[0]);
            } else
                Report(entry, "speed change not on possible");
            break;
        case kFreeTime:
        case kBreak:
            Copy(entry);
            TakeTime(entry);
            break;
        case kReset:
            Copy(entry);
            if (entry.resetTo < entry.mile)
                Report(entry, "Reverse reset");
            break;
        case kReset0:
            EndLoop();
            Copy(entry);
            break;
        case kFreeZone:
            Copy(entry);
            if (!onGrid && entry.zoneEnd < entry.mile)
                Report(entry, "Free Zone end before start");
            break;
        default:
            Copy(entry);
            break;
        }
    }

    EntryList& m_entries;
    EntryList& m_timeline;
    const MessageSink& m_sink;
    ExclusionMarks* m_marks;
    std::size_t m_reusable;  // records of the last timeline, to write over
    std::size_t m_count = 0; // records written so far
    std::int32_t m_highest = INT32_MIN;
    std::int64_t m_time = 0;      // due time of the grid point, in seconds
    std::int64_t m_gridMile = 0;  // its mile in the loop, in hundredths
    std::int64_t m_routeMile = 0; // its mile along the whole route
    std::int32_t m_loop = 1;
    std::int32_t m_speed = 0;     // the running average speed, mph
    std::int32_t m_mileStep = 0;  // the grid's step: this many hundredths
    std::int32_t m_timeStep = 0;  // ... in this many seconds
    std::size_t m_speedEntry = 0; // the entry whose speed is running
    bool m_stopped = false;       // an entry could not be timed: the walk ends
};

} // namespace

std::size_t EstimateTimelineRecords(const EntryList& entries) {
    // A check point every grid step of the running speed, plus the entries.
    std::int64_t records = static_cast<std::int64_t>(entries.size()) + 1;
    std::int32_t distStep = 0;
    std::int32_t timeStep = 0;
    const RouteEntry* previous = nullptr;
    for (const RouteEntry& entry : entries) {
        if (previous && distStep > 0 && entry.loop == previous->loop && entry.mile > previous->mile)
            records += (std::int64_t{entry.mile} - previous->mile) / distStep + 1;
        if (entry.action == kSpeed)
            SpeedSteps(entry.speed, distStep, timeStep);
        previous = &entry;
    }
    return static_cast<std::size_t>(std::min<std::int64_t>(records, kMaxTimelineRecords + 1));
}

namespace {

void BuildTimeline(Route& doc, const MessageSink& sink, ExclusionMarks* marks) {
    // After an edit the new timeline is about as long as the last one; the
    // first time it is sized from the route, so it does not grow from nothing.
    // The storage stays: a recalculation writes over the last records
    // without asking the system for fresh memory (and its page faults).
    const std::size_t previous = doc.timeline.size();
    if (doc.entries.empty()) {
        doc.timeline.Clear();
        return;
    }
    const std::size_t expected = previous > 0 ? previous : EstimateTimelineRecords(doc.entries);
    const std::size_t room = expected + expected / 8;
    doc.timeline.Reserve(room);
    if (marks)
        marks->runningMax.reserve(room);
    TimelineBuilder(doc, sink, marks).Run();
}

} // namespace

void BuildTimeline(Route& doc, const MessageSink& sink) {
    BuildTimeline(doc, sink, nullptr);
}

std::optional<std::pair<std::int32_t, std::int32_t>>
ExclusionRange(const RouteEntry& entry, const ProgramSettings& settings) {
    const std::int64_t at = entry.routeMile;
    std::int64_t lo = 0;
    std::int64_t hi = 0;
    switch (entry.action) {
    case kReset:
        if (settings.resetFreeZone == 1) {
            lo = at - settings.freeZoneBeforeReset;
            hi = std::int64_t{entry.resetTo} + entry.loopBase + settings.freeZoneAfterReset;
        } else {
            lo = at + 1;
            hi = std::int64_t{entry.resetTo} + entry.loopBase - 1;
        }
        break;
    case kGasStop:
        lo = at - 200;
        hi = at + 300;
        break;
    case kKnown:
        lo = at - 300;
        hi = at + 300;
        break;
    case kStart:
        lo = at;
        hi = at + 300;
        break;
    case kFreeZone:
        lo = at;
        hi = std::int64_t{entry.zoneEnd} + entry.loopBase;
        break;
    default:
        return std::nullopt;
    }
    return std::make_pair(Narrow(lo), Narrow(hi));
}

bool ExcludePossibles(EntryList& timeline, std::int32_t lo, std::int32_t hi, std::int32_t loop) {
    return ExcludeFrom(timeline, 0, lo, hi, loop);
}

void ApplyExclusions(Route& doc, const ProgramSettings& settings) {
    PossibleExcluder excluder(doc.timeline);
    for (const RouteEntry& entry : doc.entries)
        if (const auto range = ExclusionRange(entry, settings))
            excluder.Exclude(range->first, range->second, entry.loop);
}

void ExcludeOnSpeedChanges(EntryList& timeline) {
    const std::size_t size = timeline.size();
    for (std::size_t k = 0; k + 1 < size; ++k) {
        RouteEntry& here = timeline[k];
        const RouteEntry& next = timeline[k + 1];
        if (StandsOnSpeedChange(here, next))
            here.action = kExcluded;
    }
}

void CalcKeyTimes(Route& doc, const ProgramSettings& settings, const MessageSink& sink) {
    // The points on speed changes are ruled out while the timeline is
    // written, before the exclusion ranges below: both only turn possibles
    // into excluded points, and neither walk depends on the other's marks,
    // so the order does not change the result.
    ExclusionMarks marks;
    BuildTimeline(doc, sink, &marks);
    PossibleExcluder excluder(doc.timeline, std::move(marks.runningMax));
    for (const RouteEntry& entry : doc.entries)
        if (const auto range = ExclusionRange(entry, settings))
            excluder.Exclude(range->first, range->second, entry.loop);
}

} // namespace vr
