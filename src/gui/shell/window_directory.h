#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

namespace vr {

// The live windows of the program by group. Windows tell each other what
// changed by posting a notification to a group; a window that died without
// unregistering is cleared on the next post or send and receives nothing.
class WindowDirectory {
public:
    void Register(int group, QObject* window);
    void Unregister(QObject* window);
    // Queues the message for every window of the group (0: every window);
    // the windows handle it later, one at a time, in the order posted.
    void Post(int group, int message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);
    // Delivers the message now; the result of the last window that got it,
    // 0 when none did.
    std::intptr_t Send(int group, int message, std::intptr_t wParam = 0, std::intptr_t lParam = 0);

    // How many windows the group holds now (for tests and diagnostics).
    int LiveCount(int group);

private:
    struct Pair {
        int group = 0;
        QPointer<QObject> window;
    };
    std::vector<Pair> m_pairs;
};

} // namespace vr
