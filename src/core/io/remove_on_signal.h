#pragma once

#include <string>

#ifndef _WIN32
#include <csignal>
#endif

namespace vr {

// A write past the file-size limit (ulimit -f) fails with a reason the
// program reports, instead of ending it by a signal. Called once at start.
void ReportFileSizeLimitAsAnError();

// While it lives, every signal that would end the program (interrupt,
// hang-up, termination, quit, user signals, alarms, a broken pipe, limits
// of time and file size) removes the file at path before the process ends as the signal says; a
// signal the process ignores stays ignored. One file at a time: the programs write their files one
// after another.
class RemoveOnSignal {
public:
    explicit RemoveOnSignal(const std::string& path);
    ~RemoveOnSignal();
    RemoveOnSignal(const RemoveOnSignal&) = delete;
    RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;
};

#ifndef _WIN32
// Holds back the signals RemoveOnSignal answers, in this thread, until
// Release() or the end of its life; one that came meanwhile is delivered
// then. For the moment between making a file and arming its removal.
class HoldTerminationSignals {
public:
    HoldTerminationSignals();
    ~HoldTerminationSignals() { Release(); }
    HoldTerminationSignals(const HoldTerminationSignals&) = delete;
    HoldTerminationSignals& operator=(const HoldTerminationSignals&) = delete;
    void Release();

private:
    sigset_t m_before{};
    bool m_held = false;
};
#endif

} // namespace vr
