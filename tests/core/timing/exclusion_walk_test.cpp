/*
 * Checks the fast exclusion walk against a literal one. LiteralExclusions marks possibles entry by
 * entry, calling ExcludePossibles over each entry's ExclusionRange. ApplyExclusions and
 * PossibleExcluder must give the same timeline on random routes and on arbitrary timelines.
 * CalcKeyTimes in one pass must equal BuildTimeline, ApplyExclusions and ExcludeOnSpeedChanges run
 * in that order, even when it writes over an earlier timeline. The last test shows
 * ExcludePossibles stopping at a point of another loop.
 */
#include "test_util.h"
#include "timing/key_times.h"
#include "timing/possible_excluder.h"

#include <gtest/gtest.h>

#include <random>

namespace vr {
namespace {

// The marks of the walk from the start of the timeline, for every excluding entry.
EntryList LiteralExclusions(Route doc, const ProgramSettings& settings) {
    // The Route is taken by value, so the caller's timeline stays unmarked; entries without an
    // exclusion range are skipped.
    for (const RouteEntry& entry : doc.entries)
        if (const auto range = ExclusionRange(entry, settings))
            ExcludePossibles(doc.timeline, range->first, range->second, entry.loop);
    return doc.timeline;
}

// Builds route text of one to three loops, each beginning with a speed at mile 0 and holding up to
// 24 random entries. A reset_0 stands between loops.
std::string RandomRoute(std::mt19937& random) {
    const char* speeds[] = {"6", "7", "15", "18", "20", "24", "25", "30", "36"};
    // Gives a whole part below max and two random decimal digits, for example "12.07".
    auto mile = [&](int max) {
        return std::to_string(random() % max) + "." + std::to_string(random() % 10) +
               std::to_string(random() % 10);
    };
    std::string route = "speed 0 " + std::string(speeds[random() % 9]) + "\n";
    const int loops = 1 + static_cast<int>(random() % 3);
    for (int loop = 0; loop < loops; ++loop) {
        if (loop > 0)
            route += "speed 0 " + std::string(speeds[random() % 9]) + "\n";
        const int entries = static_cast<int>(random() % 25);
        for (int i = 0; i < entries; ++i) {
            // Nine choices; the default takes the remaining value, 8, for an end entry.
            switch (random() % 9) {
            case 0:
                route += "speed " + mile(30) + " " + speeds[random() % 9] + "\n";
                break;
            case 1:
                route += "reset " + mile(30) + " " + mile(30) + "\n";
                break; // forward or reverse
            case 2:
                route += "gas_stop " + mile(30) + "\n";
                break;
            case 3:
                route += "known " + mile(30) + "\n";
                break;
            case 4:
                route += "start " + mile(30) + "\n";
                break;
            case 5:
                route += "free_zone " + mile(30) + " " + mile(30) + "\n";
                break;
            case 6:
                route += "break " + mile(30) + " " + std::to_string(1 + random() % 20) + "\n";
                break;
            case 7:
                route += "note " + mile(30) +
                         (random() % 2 ? " n\n" : " a note longer than a short string\n");
                break;
            default:
                route += "end " + mile(30) + "\n";
                break;
            }
        }
        if (loop + 1 < loops)
            route += "reset_0 " + mile(30) + "\n"; // often between grid points
    }
    return route;
}

TEST(ExclusionWalk, FastWalkMarksExactlyWhatTheLiteralWalkMarksOnRandomRoutes) {
    std::mt19937 random(2026);
    int excludedSeen = 0;
    for (int round = 0; round < 400; ++round) {
        const std::string route = RandomRoute(random);
        ProgramSettings settings;
        // Free zones on or off, with before and after widths from 0 to 199, vary the reset ranges.
        settings.resetFreeZone = static_cast<std::int32_t>(random() % 2);
        settings.freeZoneBeforeReset = static_cast<std::int32_t>(random() % 200);
        settings.freeZoneAfterReset = static_cast<std::int32_t>(random() % 200);
        Route doc = test::DocFromText(route);
        // Only the timeline is built, without exclusions, so both walks start from the same marks.
        BuildTimeline(doc, {});
        const EntryList expected = LiteralExclusions(doc, settings);
        ApplyExclusions(doc, settings);
        ASSERT_EQ(doc.timeline, expected) << route;
        for (const RouteEntry& r : expected)
            excludedSeen += r.action == kExcluded;
    }
    // Guards against random routes that exclude almost nothing, which would make the match prove
    // little.
    EXPECT_GT(excludedSeen, 1000); // the routes do exercise the walk
}

TEST(ExclusionWalk, TheCalculationGivesWhatItsStepsGiveOneAfterTheOther) {
    // CalcKeyTimes rules out speed-change points in the same pass as the
    // ranges; the steps taken one by one are the judge.
    std::mt19937 random(7);
    int speedChanges = 0;
    std::vector<std::string> routes = {
        "speed 0 30\nspeed 6 24\nknown 8\nspeed 12 18\nend 20\n",
        "speed 0 24\nreset_0 8\nspeed 0 30\nspeed 4 36\ngas_stop 5\nend 9\n",
        "speed 0 18\nfree_zone 2 7\nspeed 6 30\nspeed 9 30\nend 15\n",
    };
    for (int round = 0; round < 300; ++round)
        routes.push_back(RandomRoute(random));
    // A recalculation writes over the last route's timeline, longer or
    // shorter, notes and all; it must come out as a fresh one.
    EntryList lastTimeline;
    for (const std::string& route : routes) {
        ProgramSettings settings;
        settings.resetFreeZone = static_cast<std::int32_t>(random() % 2);
        Route stepwise = test::DocFromText(route);
        BuildTimeline(stepwise, {});
        const EntryList built = stepwise.timeline;
        ApplyExclusions(stepwise, settings);
        ExcludeOnSpeedChanges(stepwise.timeline);
        Route together = test::DocFromText(route);
        CalcKeyTimes(together, settings, {});
        ASSERT_EQ(together.timeline, stepwise.timeline) << route;
        Route recalculated = test::DocFromText(route);
        recalculated.timeline = std::move(lastTimeline);
        CalcKeyTimes(recalculated, settings, {});
        ASSERT_EQ(recalculated.timeline, together.timeline) << route;
        lastTimeline = std::move(recalculated.timeline);
        // Speed-change exclusion alone, on the untouched built timeline, counts how many points it
        // changes.
        EntryList alone = built;
        ExcludeOnSpeedChanges(alone);
        for (std::size_t k = 0; k < alone.size(); ++k)
            speedChanges += alone[k].action != built[k].action;
    }
    EXPECT_GE(speedChanges, 6); // the routes do put points on speed changes
}

TEST(ExclusionWalk, FastWalkMatchesOnArbitraryTimelines) {
    // Unordered route miles and mixed loops: whatever the calculation hands it.
    std::mt19937 random(99);
    for (int round = 0; round < 500; ++round) {
        EntryList timeline;
        const int size = static_cast<int>(random() % 60);
        for (int i = 0; i < size; ++i) {
            RouteEntry r;
            r.action = random() % 3 == 0 ? kKnown : kPossible;
            // Route miles from -50 to 340 in steps of 10, unsorted, in loops 1 and 2 mixed.
            r.routeMile = static_cast<std::int32_t>(random() % 40) * 10 - 50;
            r.loop = 1 + static_cast<std::int32_t>(random() % 2);
            timeline.Add(r);
        }
        EntryList literal = timeline;
        // The excluder marks timeline in place while the literal walk marks its copy. After each
        // query, both the return values and the lists must match.
        PossibleExcluder excluder(timeline);
        for (int q = 0; q < 8; ++q) {
            // Ranges start as low as -60, and hi may fall below lo, so empty and reversed ranges
            // are tried.
            const auto lo = static_cast<std::int32_t>(random() % 400) - 60;
            const auto hi = lo + static_cast<std::int32_t>(random() % 200) - 20;
            const auto loop = 1 + static_cast<std::int32_t>(random() % 2);
            ASSERT_EQ(excluder.Exclude(lo, hi, loop), ExcludePossibles(literal, lo, hi, loop));
            ASSERT_EQ(timeline, literal) << "round " << round << " query " << q;
        }
    }
}

TEST(ExclusionWalk, WalkStopsAtAnotherLoopAndReportsIt) {
    EntryList timeline;
    for (int i = 0; i < 6; ++i) {
        RouteEntry r;
        r.action = kPossible;
        r.routeMile = i * 100;
        // Points at 0 to 500 by 100: the first three in loop 1, the rest in loop 2.
        r.loop = i < 3 ? 1 : 2;
        timeline.Add(r);
    }
    EXPECT_FALSE(ExcludePossibles(timeline, 50, 500, 2)); // meets loop 1 at 100 first
    for (const RouteEntry& r : timeline)
        EXPECT_EQ(r.action, kPossible);
    // From 250 the walk meets 300 and 400 in loop 2; 500 lies beyond 450, so only those two are
    // excluded.
    EXPECT_TRUE(ExcludePossibles(timeline, 250, 450, 2));
    EXPECT_EQ(timeline[3].action, kExcluded);
    EXPECT_EQ(timeline[4].action, kExcluded);
    EXPECT_EQ(timeline[5].action, kPossible);
}

} // namespace
} // namespace vr
