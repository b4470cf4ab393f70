#include "route/action_vocabulary.h"
#include "route/mile_text.h"
#include "test_util.h"
#include "timing/key_times.h"
#include "timing/speed_steps.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vr {
namespace {

struct Calc {
    Route doc;
    std::vector<std::string> messages;
};

Calc Compute(const std::string& route, ProgramSettings settings = {}) {
    Calc c;
    c.doc = test::DocFromText(route);
    CalcKeyTimes(c.doc, settings, [&c](const std::string& line) { c.messages.push_back(line); });
    return c;
}

std::string Describe(const RouteEntry& r) {
    const std::string action =
        r.action == kExcluded ? "excluded" : std::string(ActionKeyword(r.action));
    return action + " " + FormatTimeOfDay(r.time) + " " + std::to_string(r.routeMile);
}

std::vector<std::string> Timeline(const Route& doc) {
    std::vector<std::string> lines;
    for (const RouteEntry& r : doc.timeline)
        lines.push_back(Describe(r));
    return lines;
}

TEST(SpeedSteps, TheShortestWholeMinuteForAWholeTenth) {
    struct Case {
        std::int32_t speed, dist, time;
    };
    const Case cases[] = {{18, 30, 60},   {24, 40, 60},  {36, 60, 60},   {15, 50, 120},
                          {21, 70, 120},  {16, 80, 180}, {20, 100, 180}, {17, 170, 360},
                          {25, 250, 360}, {0, 0, 60},    {1, 10, 360},   {999, 3330, 120},
                          {7, 70, 360},   {30, 50, 60}};
    for (const Case& c : cases) {
        std::int32_t dist = -1, time = -1;
        SpeedSteps(c.speed, dist, time);
        EXPECT_EQ(dist, c.dist) << c.speed;
        EXPECT_EQ(time, c.time) << c.speed;
    }
}

TEST(CalcKeyTimes, WorkedExample) {
    Calc c = Compute(test::ReadFile(test::Sample("practice_loop.rs")));
    EXPECT_TRUE(c.messages.empty());
    const std::vector<std::string> expected = {
        "speed 9:00:00 0",       "start 9:00:00 0",      "note 9:07:30 250",
        "possible 9:09:00 300",  "possible 9:12:00 400", "possible 9:15:00 500",
        "free_time 9:15:00 500", "possible 9:17:00 500", "excluded 9:20:00 600",
        "speed 9:20:00 600",     "possible 9:21:00 650", "possible 9:22:00 700",
        "excluded 9:23:00 750",  "excluded 9:24:00 800", "reset 9:24:00 800",
        "excluded 9:25:00 850",  "excluded 9:26:00 900", "excluded 9:27:00 950",
        "excluded 9:28:00 1000", "known 9:28:00 1000",   "excluded 9:29:00 1050",
        "end 9:29:00 1050",
    };
    EXPECT_EQ(Timeline(c.doc), expected);
    // The entries carry their times too.
    EXPECT_EQ(c.doc.entries[2].time, 9 * 3600 + 7 * 60 + 30);
    EXPECT_EQ(c.doc.entries[7].time, 9 * 3600 + 29 * 60);
    // A copy carries every field of its entry.
    EXPECT_EQ(c.doc.timeline[2].note, "Gate - close it behind you");
    // Possibles carry the running speed and loop.
    EXPECT_EQ(c.doc.timeline[10].speed, 30);
    EXPECT_EQ(c.doc.timeline[10].loop, 1);
}

TEST(CalcKeyTimes, EmptyAndSingleEntryRoutes) {
    Route doc;
    doc.timeline.Add(RouteEntry{});
    std::vector<std::string> messages;
    CalcKeyTimes(doc, {}, [&](const std::string& m) { messages.push_back(m); });
    EXPECT_TRUE(doc.timeline.empty());
    EXPECT_TRUE(messages.empty());

    Calc one = Compute("keytime 7:15\nspeed 0 18\n");
    EXPECT_EQ(Timeline(one.doc), std::vector<std::string>{"speed 7:15:00 0"});
}

TEST(CalcKeyTimes, FirstPossibleOfLoopOneIsAtThreeMilesOrTheNextGridPoint) {
    const std::pair<int, std::string> cases[] = {
        {18, "possible 8:10:00 300"}, {20, "possible 8:09:00 300"}, {25, "possible 8:12:00 500"}};
    for (const auto& [speed, first] : cases) {
        Calc c = Compute("speed 0 " + std::to_string(speed) + "\nend 8\n");
        ASSERT_GE(c.doc.timeline.size(), 2u);
        EXPECT_EQ(Describe(c.doc.timeline[1]), first) << speed;
    }
    // No entry at or beyond the point: no possible there.
    Calc short_ = Compute("speed 0 18\nend 2.9\n");
    EXPECT_EQ(Timeline(short_.doc),
              (std::vector<std::string>{"speed 8:00:00 0", "end 8:09:40 290"}));
}

TEST(CalcKeyTimes, BreakBetweenGridPointsGivesTwoIdenticalPossibles) {
    Calc c = Compute("speed 0 24\nbreak 4.10 3\nend 5\n");
    EXPECT_EQ(c.doc.entries[1].time, 8 * 3600 + 10 * 60 + 15);
    const std::vector<std::string> lines = Timeline(c.doc);
    const auto at = std::find(lines.begin(), lines.end(), "break 8:10:15 410");
    ASSERT_LE(at + 3, lines.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 3),
              (std::vector<std::string>{"break 8:10:15 410", "possible 8:14:00 440",
                                        "possible 8:14:00 440"}));
}

TEST(CalcKeyTimes, SpeedChangeBetweenGridPointsIsReportedAndNotTaken) {
    Calc c = Compute("speed 0 18\nspeed 0.70 24\nend 3.6\n");
    EXPECT_EQ(c.messages,
              std::vector<std::string>{"loop 1 mile  0.70 - speed change not on possible"});
    // 18 mph goes on: 3.60 is due 12 minutes after the start.
    EXPECT_EQ(c.doc.entries[2].time, 8 * 3600 + 12 * 60);
    EXPECT_EQ(c.doc.timeline[c.doc.timeline.size() - 1].speed, 24); // from the linking
}

TEST(CalcKeyTimes, ResetToZeroBetweenGridPoints) {
    Calc c = Compute("speed 0 24\nreset_0 5.10\nspeed 0 24\nknown 0.40\nend 4\n");
    EXPECT_TRUE(c.messages.empty());
    EXPECT_EQ(FormatTimeOfDay(c.doc.entries[1].time), "8:12:45");
    EXPECT_EQ(FormatTimeOfDay(c.doc.entries[2].time), "8:13:00");
    // The new loop's possibles stand 0.10 mile above the entries at the same reading.
    int loopTwo = 0;
    for (const RouteEntry& r : c.doc.timeline) {
        if (r.loop == 2 && (r.action == kPossible || r.action == kExcluded)) {
            EXPECT_EQ(r.routeMile, 510 + r.mile + 10);
            ++loopTwo;
        }
    }
    EXPECT_GE(loopTwo, 9); // every 0.40 mile of the 4 miles
    // The possible at the new loop's start does not stand on its speed change.
    const std::vector<std::string> lines = Timeline(c.doc);
    const auto at = std::find(lines.begin(), lines.end(), "reset_0 8:12:45 510");
    ASSERT_NE(at, lines.end());
    EXPECT_EQ(*(at + 1), "possible 8:13:00 520");
}

TEST(CalcKeyTimes, LoopMessages) {
    // The file numbers loops itself, so inconsistent loops come from typing:
    // entries typed into loop 1 after its reset_0 ...
    Route doc = test::DocFromText("speed 0 18\nreset_0 3\nknown 6\nend 1\n");
    doc.entries[2].loop = 1; // typed into loop 1, but after its reset_0
    doc.entries[3].loop = 1;
    std::vector<std::string> past;
    CalcKeyTimes(doc, {}, [&](const std::string& m) { past.push_back(m); });
    EXPECT_EQ(past, (std::vector<std::string>{
                        "loop 1 mile  1.00 - loop '1' past reset to 0 is invalid",
                        "loop 1 mile  6.00 - loop '1' past reset to 0 is invalid"}));

    // Two reset_0 entries typed into loop 1: the second is past the first,
    // and every entry of loop 2 is past the second.
    Route twice = test::DocFromText("speed 0 18\nreset_0 3\nreset_0 6\nspeed 0 18\nend 1\n");
    twice.entries[2].loop = 1;
    twice.entries[3].loop = 2;
    twice.entries[4].loop = 2;
    std::vector<std::string> both;
    CalcKeyTimes(twice, {}, [&](const std::string& m) { both.push_back(m); });
    EXPECT_EQ(both, (std::vector<std::string>{
                        "loop 1 mile  6.00 - loop '1' past reset to 0 is invalid",
                        "loop 2 mile  0.00 - loop '2' past reset to 0 is invalid",
                        "loop 2 mile  1.00 - loop '2' past reset to 0 is invalid"}));

    // ... and a loop 2 without a reset_0 in loop 1.
    Route without = test::DocFromText("speed 0 18\nknown 4\nend 5\n");
    without.entries[1].loop = 2;
    without.entries[2].loop = 2;
    std::vector<std::string> missing;
    CalcKeyTimes(without, {}, [&](const std::string& m) { missing.push_back(m); });
    EXPECT_EQ(missing, (std::vector<std::string>{
                           "loop 2 mile  4.00 - loop '2' without reset to 0 on loop 1",
                           "loop 2 mile  5.00 - loop '2' without reset to 0 on loop 1"}));
}

TEST(CalcKeyTimes, ResetsAndTheirExclusions) {
    // Equal readings: no message, nothing excluded with the free zone off.
    Calc equal = Compute("speed 0 24\nreset 8 8\nend 12\n");
    EXPECT_TRUE(equal.messages.empty());
    for (const RouteEntry& r : equal.doc.timeline)
        EXPECT_NE(r.action, kExcluded);

    Calc reverse = Compute("speed 0 24\nreset 8 7.5\nend 12\n");
    EXPECT_EQ(reverse.messages, std::vector<std::string>{"loop 1 mile  8.00 - Reverse reset"});
    Calc offGridReverse = Compute("speed 0 24\nreset 8.1 7.5\nend 12\n");
    EXPECT_EQ(offGridReverse.messages,
              std::vector<std::string>{"loop 1 mile  8.10 - Reverse reset"});

    // With the free zone on, a reset at 8.00 to 9.00 rules out (7.90, 9.20).
    ProgramSettings rsfz;
    rsfz.resetFreeZone = 1;
    Calc zone = Compute("speed 0 30\nreset 8 9\nend 12\n", rsfz);
    int points = 0;
    int excluded = 0;
    for (const RouteEntry& r : zone.doc.timeline) {
        if (r.action == kPossible || r.action == kExcluded) {
            EXPECT_EQ(r.action == kExcluded, r.routeMile > 790 && r.routeMile < 920) << r.routeMile;
            ++points;
            excluded += r.action == kExcluded ? 1 : 0;
        }
    }
    EXPECT_GE(points, 15); // every 0.50 mile, from 3.00 on
    EXPECT_GE(excluded, 2);
}

TEST(CalcKeyTimes, KnownCheckJustAfterResetToZeroExcludesNothing) {
    Calc c = Compute("speed 0 18\nreset_0 9\nspeed 0 18\nknown 1.5\nend 6\n");
    int possibles = 0;
    for (const RouteEntry& r : c.doc.timeline) {
        EXPECT_NE(r.action, kExcluded) << Describe(r);
        possibles += r.action == kPossible ? 1 : 0;
    }
    EXPECT_GE(possibles, 30);
}

TEST(CalcKeyTimes, FreeZoneEndBeforeStartIsReportedOnlyBetweenGridPoints) {
    Calc on = Compute("speed 0 24\nfree_zone 4 3\nend 6\n");
    EXPECT_TRUE(on.messages.empty());
    Calc off = Compute("speed 0 24\nfree_zone 4.1 3\nend 6\n");
    EXPECT_EQ(off.messages,
              std::vector<std::string>{"loop 1 mile  4.10 - Free Zone end before start"});
}

TEST(CalcKeyTimes, ExclusionRangesOfGasStopKnownStartAndFreeZone) {
    struct Case {
        const char* line;
        int lo, hi; // open range of excluded possibles
    };
    const Case cases[] = {{"gas_stop 10", 800, 1300},
                          {"known 10", 700, 1300},
                          {"start 10", 1000, 1300},
                          {"free_zone 10 12.5", 1000, 1250}};
    for (const Case& c : cases) {
        Calc calc = Compute(std::string("speed 0 30\n") + c.line + "\nend 20\n");
        int points = 0;
        int excluded = 0;
        for (const RouteEntry& r : calc.doc.timeline) {
            if (r.action == kPossible || r.action == kExcluded) {
                EXPECT_EQ(r.action == kExcluded, r.routeMile > c.lo && r.routeMile < c.hi)
                    << c.line << " at " << r.routeMile;
                ++points;
                excluded += r.action == kExcluded ? 1 : 0;
            }
        }
        // Points every 0.50 mile from 3.00: those strictly inside the range are out.
        EXPECT_GE(points, 34) << c.line;
        int inside = 0;
        for (int mile = 300; mile <= 2000; mile += 50)
            inside += mile > c.lo && mile < c.hi ? 1 : 0;
        EXPECT_EQ(excluded, inside) << c.line;
    }
}

TEST(CalcKeyTimes, ASpeedOf0StopsTheTimingAndSaysSo) {
    // Read from a file, a speed may be 0; nothing after it can be timed.
    Route doc = test::DocFromText("speed 0 18\nknown 2\nspeed 6 0\nknown 8\nend 12\n");
    doc.entries[3].time = 4242; // a stale time from an earlier calculation
    std::vector<std::string> messages;
    CalcKeyTimes(doc, {}, [&messages](const std::string& m) { messages.push_back(m); });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "loop 1 mile  6.00 - speed 0: the route after it has no times");
    EXPECT_NE(doc.entries[1].time, kNotTimed);
    EXPECT_NE(doc.entries[2].time, kNotTimed);
    EXPECT_EQ(doc.entries[3].time, kNotTimed);
    EXPECT_EQ(doc.entries[4].time, kNotTimed);

    // A route without any speed says so at its first entry.
    Route none = test::DocFromText("speed 0 18\nknown 5\n");
    none.entries[0].action = kStart;
    none.entries.SortAndLink();
    messages.clear();
    CalcKeyTimes(none, {}, [&messages](const std::string& m) { messages.push_back(m); });
    EXPECT_EQ(Timeline(none), std::vector<std::string>{"start 8:00:00 0"});
    EXPECT_EQ(none.entries[1].time, kNotTimed);
    EXPECT_EQ(messages.size(), 1u);
}

TEST(CalcKeyTimes, TheTimelineIsSizedFromTheRouteBeforeTheFirstCalculation) {
    for (const char* route :
         {"speed 0 6\nend 999.99\n", "speed 0 24\nreset_0 30\nspeed 0 18\nend 20\n",
          "speed 0 30\nknown 5\nspeed 10 12\nend 40\n"}) {
        Route doc = test::DocFromText(route);
        const std::size_t estimate = EstimateTimelineRecords(doc.entries);
        CalcKeyTimes(doc, {}, {});
        const std::size_t actual = doc.timeline.size();
        // Close enough that the list is allocated once.
        EXPECT_GE(estimate + estimate / 8, actual) << route;
        EXPECT_LE(estimate, actual + actual / 4 + 8) << route;
    }
}

TEST(CalcKeyTimes, TheLargestRouteStaysInRange) {
    // Nine loops of 999.99 miles at 1 mph: about a month of riding in seconds.
    std::string route;
    for (int loop = 0; loop < 9; ++loop)
        route += "speed 0 1\nreset_0 999.99\n";
    Calc c = Compute(route);
    const RouteEntry& last = c.doc.timeline[c.doc.timeline.size() - 1];
    EXPECT_EQ(last.action, kReset0);
    EXPECT_GT(last.time, 9 * 3600 * 999);
}

// A route of n copies of one entry line after a speed line, built directly
// (reading half a million lines here would only test the reader).
Route Repeated(std::int32_t action, std::int32_t minutes, std::size_t n, std::int32_t speed = 6) {
    Route doc = test::DocFromText("speed 0 " + std::to_string(speed) + "\n");
    RouteEntry entry;
    entry.action = action;
    entry.minutes = minutes;
    doc.entries.InsertAt(1, entry, n);
    doc.entries.SortAndLink();
    return doc;
}

// Whatever way a route grows past the limit, the timeline never holds more
// records, the message names the entry where it stopped, and no entry from
// there on keeps a time.
TEST(CalcKeyTimes, TheRecordLimitHoldsForEveryRecordWritten) {
    struct Case {
        const char* what;
        Route doc;
    };
    std::string loops;
    for (int loop = 0; loop < 600; ++loop)
        loops += "speed 0 6\nreset_0 999.99\n";
    Case cases[] = {
        {"entries all at one grid point", Repeated(kEnd, 0, kMaxTimelineRecords + 10)},
        {"free times that each write a check point too",
         Repeated(kFreeTime, 1, kMaxTimelineRecords / 2 + 10)},
        {"many long loops", test::DocFromText(loops)},
    };
    for (Case& c : cases) {
        std::vector<std::string> messages;
        CalcKeyTimes(c.doc, {}, [&messages](const std::string& m) { messages.push_back(m); });
        EXPECT_EQ(c.doc.timeline.size(), kMaxTimelineRecords) << c.what;
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_NE(messages[0].find("route too long to time: stopped after 500000 check points"),
                  std::string::npos)
            << messages[0];
        const EntryList& entries = c.doc.entries;
        const auto firstUntimed =
            std::find_if(entries.begin(), entries.end(),
                         [](const RouteEntry& e) { return e.time == kNotTimed; });
        ASSERT_NE(firstUntimed, entries.end()) << c.what;
        EXPECT_TRUE(std::all_of(firstUntimed, entries.end(), [](const RouteEntry& e) {
            return e.time == kNotTimed;
        })) << c.what;
    }
}

// Times run on past any clock a rider reads only on absurd routes: they stop
// with a message at the entry that would pass the clock's last time, and no
// time shown anywhere is past it (nor wrapped to a negative one).
TEST(CalcKeyTimes, TimesPastTheClockStopWithAMessage) {
    std::string slow = "speed 0 1\n";
    for (int k = 0; k < 600; ++k)
        slow += "free 0 999\n";
    slow += "end 999.99\n";
    struct Case {
        const char* what;
        Route doc;
        std::string message;
    };
    Case cases[] = {
        {"free time alone", Repeated(kFreeTime, 999, 1000),
         "loop 1 mile  0.00 - times past 9999:59:59: the route after it has no times"},
        {"breaks alone", Repeated(kBreak, 999, 700),
         "loop 1 mile  0.00 - times past 9999:59:59: the route after it has no times"},
        {"free time, then slow miles", test::DocFromText(slow),
         "loop 1 mile 999.99 - times past 9999:59:59: the route after it has no times"},
    };
    for (Case& c : cases) {
        std::vector<std::string> messages;
        CalcKeyTimes(c.doc, {}, [&messages](const std::string& m) { messages.push_back(m); });
        EXPECT_EQ(messages, std::vector<std::string>{c.message}) << c.what;
        for (const RouteEntry& record : c.doc.timeline) {
            EXPECT_GE(record.time, 0) << c.what;
            EXPECT_LE(record.time, kMaxDueTime) << c.what;
        }
        for (const RouteEntry& entry : c.doc.entries)
            EXPECT_TRUE(entry.time == kNotTimed || (entry.time >= 0 && entry.time <= kMaxDueTime))
                << c.what;
        EXPECT_EQ(c.doc.entries[c.doc.entries.size() - 1].time, kNotTimed) << c.what;
    }
}

} // namespace
} // namespace vr
