#include "bench_routes.h"

#include "route/rs_file.h"

namespace vr::bench {

namespace {

CRsEntry Make(std::int32_t action, std::int32_t loop, std::int32_t mile) {
    CRsEntry e;
    e.action = action;
    e.loop = loop;
    e.mile = mile;
    return e;
}

} // namespace

CRsDoc RealisticRoute() {
    CRsDoc doc;
    doc.m_title1 = "Benchmark Enduro";
    const std::int32_t speeds[] = {18, 24, 30, 20, 24};
    for (std::int32_t loop = 1; loop <= 3; ++loop) {
        for (int i = 0; i < 40; ++i) {
            const std::int32_t mile = i * 83; // 40 entries over 33.3 miles
            CRsEntry e;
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
            doc.m_entries.Add(e);
        }
        if (loop < 3)
            doc.m_entries.Add(Make(kReset0, loop, 3333));
    }
    CleanUpEntries(doc.m_entries);
    return doc;
}

CRsDoc LargestRoute() {
    CRsDoc doc;
    doc.m_title1 = "Largest route";
    const std::int32_t kinds[] = {kGasStop, kKnown, kStart, kFreeZone, kReset};
    for (std::int32_t loop = 1; loop <= 9; ++loop) {
        CRsEntry speed = Make(kSpeed, loop, 0);
        speed.speed = 6;
        doc.m_entries.Add(speed);
        for (int i = 1; i <= 34; ++i) {
            const std::int32_t mile = i * 2900;
            CRsEntry e = Make(kinds[i % 5], loop, mile);
            e.zoneEnd = mile + 300;
            e.resetTo = mile + 50;
            doc.m_entries.Add(e);
        }
        if (loop < 9)
            doc.m_entries.Add(Make(kReset0, loop, 99999));
        else
            doc.m_entries.Add(Make(kEnd, loop, 99999));
    }
    CleanUpEntries(doc.m_entries);
    return doc;
}

CRsDoc HugeRoute() {
    const CRsDoc one = RealisticRoute();
    CRsDoc doc;
    doc.m_title1 = "Huge route";
    constexpr std::int32_t kLoops = 8500;
    for (std::int32_t loop = 1; loop <= kLoops; ++loop)
        for (std::size_t i = 0; i < one.m_entries.GetSize(); ++i) {
            CRsEntry e = one.m_entries[i];
            if (e.loop != 1)
                continue;
            e.loop = loop;
            doc.m_entries.Add(e);
        }
    CleanUpEntries(doc.m_entries);
    return doc;
}

} // namespace vr::bench
