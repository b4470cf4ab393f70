#pragma once

#include "route/rs_doc.h"

namespace vr::test {

inline CRsEntry Record(std::int32_t action, int h, int m, int s, std::int32_t mile) {
    CRsEntry r;
    r.action = action;
    r.time = h * 3600 + m * 60 + s;
    r.mile = mile;
    r.routeMile = mile;
    r.speed = 24;
    return r;
}

// A short timeline with times given rather than computed.
inline CRsDoc ClubRun() {
    CRsDoc doc;
    doc.m_title1 = "Club Run";
    doc.m_timeline.Add(Record(kSpeed, 8, 0, 0, 0));
    doc.m_timeline.Add(Record(kPossible, 8, 1, 0, 40));
    CRsEntry free = Record(kFreeTime, 8, 2, 0, 80);
    free.minutes = 5;
    doc.m_timeline.Add(free);
    doc.m_timeline.Add(Record(kPossible, 8, 8, 0, 120));
    CRsEntry reset = Record(kReset, 8, 8, 45, 150);
    reset.resetTo = 140;
    doc.m_timeline.Add(reset);
    doc.m_timeline.Add(Record(kGasStop, 8, 20, 30, 250));
    doc.m_timeline.Add(Record(kEnd, 8, 30, 0, 300));
    return doc;
}

} // namespace vr::test
