/*
 * Builds three in-memory routes for the benchmarks, a club-sized one, the largest the program
 * takes, and one far larger. Each adds its entries loop by loop and passes the list to
 * CleanUpEntries before returning it.
 */
#include "bench_routes.h"

#include "route/route_sheet_text.h"

namespace vr::bench {

namespace {

RouteEntry Make(std::int32_t action, std::int32_t loop, std::int32_t mile) {
    RouteEntry e;
    e.action = action;
    e.loop = loop;
    e.mile = mile;
    return e;
}

} // namespace

Route RealisticRoute() {
    Route doc;
    doc.title1 = "Benchmark Enduro";
    const std::int32_t speeds[] = {18, 24, 30, 20, 24};
    for (std::int32_t loop = 1; loop <= 3; ++loop) {
        for (int i = 0; i < 40; ++i) {
            const std::int32_t mile = i * 83; // 40 entries over 33.3 miles
            RouteEntry e;
            // Eight entry kinds in turn, so each loop holds five of each; a speed entry at i=16
            // takes speeds[(16/8)%5], which is 30.
            switch (i % 8) {
            case 0:
                e = Make(kSpeed, loop, mile);
                e.speed = speeds[(i / 8) % 5];
                break;
            case 1:
                e = Make(kNote, loop, mile);
                e.note = "Left at the gate";
                break;
            case 2:
                e = Make(kKnown, loop, mile);
                break;
            case 3:
                e = Make(kFreeTime, loop, mile);
                e.minutes = 5;
                break;
            case 4:
                e = Make(kReset, loop, mile);
                e.resetTo = mile + 20;
                break;
            case 5:
                e = Make(kGasStop, loop, mile);
                break;
            case 6:
                e = Make(kFreeZone, loop, mile);
                e.zoneEnd = mile + 100;
                break;
            default:
                e = Make(kStart, loop, mile);
                break;
            }
            doc.entries.Add(e);
        }
        // The loop-ending reset goes only between loops, so the third loop has none.
        if (loop < 3)
            doc.entries.Add(Make(kReset0, loop, 3333));
    }
    CleanUpEntries(doc.entries);
    return doc;
}

Route LargestRoute() {
    Route doc;
    doc.title1 = "Largest route";
    const std::int32_t kinds[] = {kGasStop, kKnown, kStart, kFreeZone, kReset};
    // Each of the nine loops has one speed entry, 34 checks and one closing entry, 36 in all. The
    // 34 miles run up to 34*2900 = 98600.
    for (std::int32_t loop = 1; loop <= 9; ++loop) {
        RouteEntry speed = Make(kSpeed, loop, 0);
        speed.speed = 6;
        doc.entries.Add(speed);
        for (int i = 1; i <= 34; ++i) {
            const std::int32_t mile = i * 2900;
            RouteEntry e = Make(kinds[i % 5], loop, mile);
            // Both fields are set on every entry, whatever its kind.
            e.zoneEnd = mile + 300;
            e.resetTo = mile + 50;
            doc.entries.Add(e);
        }
        if (loop < 9)
            doc.entries.Add(Make(kReset0, loop, 99999));
        else
            doc.entries.Add(Make(kEnd, loop, 99999));
    }
    CleanUpEntries(doc.entries);
    return doc;
}

Route HugeRoute() {
    const Route one = RealisticRoute();
    Route doc;
    doc.title1 = "Huge route";
    constexpr std::int32_t kLoops = 8500;
    for (std::int32_t loop = 1; loop <= kLoops; ++loop)
        for (std::size_t i = 0; i < one.entries.size(); ++i) {
            RouteEntry e = one.entries[i];
            // Only loop 1 is copied, which is 40 entries plus its closing reset; 41 times 8500
            // loops gives 348,500 entries.
            if (e.loop != 1)
                continue;
            e.loop = loop;
            doc.entries.Add(e);
        }
    CleanUpEntries(doc.entries);
    return doc;
}

} // namespace vr::bench
