#pragma once

#include <QEvent>

#include <cstdint>

namespace vr {

// The program's private notifications between its windows.
enum RsMessage : int {
    WM_RS_RECALC = 0x80C8,
    WM_RS_SETUP = 0x80C9,
    WM_RS_REFRESH = 0x80CA,
    WM_RS_FOCUSGRID = 0x80CB,
    WM_RS_PLACED = 0x80CC,
    WM_RS_INITFOCUS = 0x80CD,
    WM_RS_NEWDOC = 0x80CE,
    WM_RS_OPENRC = 0x80CF,
    WM_RS_OPENRS = 0x80D0,
    WM_RS_FOCUSMAIN = 0x80D1,
    WM_RS_CURROW = 0x80D2,
    WM_RS_MOVEBTNS = 0x80D4,
};

// Window groups of the directory.
enum RsGroup : int {
    kGroupEvery = 0,
    kGroupMainFrame = 1,
    kGroupDataViews = 2,
    kGroupMainFrameNew = 3,
    kGroupForm = 4,
    kGroupRouteSheetFrame = 5,
    kGroupRouteSheetView = 6,
    kGroupRollChartFrame = 7,
    kGroupRollChartView = 8,
};

// One notification: the message and its two parameters. A window that was
// sent one (not posted) may set the result.
class RsMessageEvent : public QEvent {
public:
    static const QEvent::Type kType;

    RsMessageEvent(int message, std::intptr_t wParam, std::intptr_t lParam)
        : QEvent(kType), m_message(message), m_wParam(wParam), m_lParam(lParam) {}

    int Message() const { return m_message; }
    std::intptr_t WParam() const { return m_wParam; }
    std::intptr_t LParam() const { return m_lParam; }
    std::intptr_t Result() const { return m_result; }
    void SetResult(std::intptr_t result) { m_result = result; }

private:
    int m_message;
    std::intptr_t m_wParam;
    std::intptr_t m_lParam;
    std::intptr_t m_result = 0;
};

} // namespace vr
