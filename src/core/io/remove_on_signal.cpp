#include "io/remove_on_signal.h"

#ifdef _WIN32

namespace vr {

// Windows ends a program on Ctrl+C without a handler that could run here;
// a temporary file left behind is only the new text, never the old file.
RemoveOnSignal::RemoveOnSignal(const std::string&) {}
RemoveOnSignal::~RemoveOnSignal() = default;
void ReportFileSizeLimitAsAnError() {}

} // namespace vr

#else

#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace vr {

namespace {

// Every signal whose default action ends the program and that a user or
// the system sends to a running one.
constexpr std::array<int, 11> kSignals{SIGINT,  SIGTERM, SIGHUP,  SIGQUIT, SIGUSR1,  SIGUSR2,
                                       SIGALRM, SIGPIPE, SIGXCPU, SIGXFSZ, SIGVTALRM};

// What the handler may touch: plain storage, no allocation.
char g_path[PATH_MAX];
volatile std::sig_atomic_t g_armed = 0;
struct sigaction g_before[kSignals.size()];
bool g_installed[kSignals.size()];

std::size_t SlotOf(int signal) {
    for (std::size_t k = 0; k < kSignals.size(); ++k)
        if (kSignals[k] == signal)
            return k;
    return 0;
}

extern "C" void RemoveAndPassOn(int signal) {
    if (g_armed)
        ::unlink(g_path);
    // The signal is blocked while this runs: put back what was there before,
    // and it is delivered to that as soon as this returns.
    ::sigaction(signal, &g_before[SlotOf(signal)], nullptr);
    ::raise(signal);
}

} // namespace

RemoveOnSignal::RemoveOnSignal(const std::string& path) {
    for (bool& installed : g_installed)
        installed = false;
    if (path.size() >= sizeof g_path)
        return;
    std::memcpy(g_path, path.c_str(), path.size() + 1);
    struct sigaction action {};
    action.sa_handler = RemoveAndPassOn;
    sigemptyset(&action.sa_mask);
    for (std::size_t k = 0; k < kSignals.size(); ++k) {
        struct sigaction before {};
        if (::sigaction(kSignals[k], nullptr, &before) != 0 || before.sa_handler == SIG_IGN)
            continue;
        g_before[k] = before;
        g_installed[k] = ::sigaction(kSignals[k], &action, nullptr) == 0;
    }
    g_armed = 1;
}

RemoveOnSignal::~RemoveOnSignal() {
    g_armed = 0;
    for (std::size_t k = 0; k < kSignals.size(); ++k)
        if (g_installed[k])
            ::sigaction(kSignals[k], &g_before[k], nullptr);
}

HoldTerminationSignals::HoldTerminationSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (const int signal : kSignals)
        sigaddset(&held, signal);
    m_held = ::pthread_sigmask(SIG_BLOCK, &held, &m_before) == 0;
}

void HoldTerminationSignals::Release() {
    if (m_held)
        ::pthread_sigmask(SIG_SETMASK, &m_before, nullptr);
    m_held = false;
}

void ReportFileSizeLimitAsAnError() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace vr

#endif
