#include "gui/shell/window_directory.h"

#include "gui/shell/rs_messages.h"

#include <QCoreApplication>

namespace vr {

const QEvent::Type RsMessageEvent::kType =
    static_cast<QEvent::Type>(QEvent::registerEventType(QEvent::User + 200));

void WindowDirectory::Register(int group, QObject* window) {
    for (Pair& pair : m_pairs) {
        if ((pair.group == group && pair.window == window) || pair.window.isNull()) {
            pair.group = group;
            pair.window = window;
            return;
        }
    }
    m_pairs.push_back({group, window});
}

void WindowDirectory::Unregister(QObject* window) {
    for (Pair& pair : m_pairs)
        if (pair.window == window)
            pair.window.clear();
}

// A destroyed window's QPointer reads as null, so dead pairs are skipped and
// reused by later registrations without any bookkeeping here.
void WindowDirectory::Post(int group, int message, std::intptr_t wParam, std::intptr_t lParam) {
    for (const Pair& pair : m_pairs)
        if (pair.window && (group == kGroupEvery || pair.group == group))
            QCoreApplication::postEvent(pair.window.data(),
                                        new RsMessageEvent(message, wParam, lParam));
}

std::intptr_t WindowDirectory::Send(int group, int message, std::intptr_t wParam,
                                    std::intptr_t lParam) {
    std::intptr_t result = 0;
    // A window may register or die while it handles the message: walk a copy.
    const std::vector<Pair> pairs = m_pairs;
    for (const Pair& pair : pairs) {
        if (pair.window && (group == kGroupEvery || pair.group == group)) {
            RsMessageEvent event(message, wParam, lParam);
            QCoreApplication::sendEvent(pair.window.data(), &event);
            result = event.Result();
        }
    }
    return result;
}

int WindowDirectory::LiveCount(int group) {
    int count = 0;
    for (const Pair& pair : m_pairs)
        if (pair.window && (group == kGroupEvery || pair.group == group))
            ++count;
    return count;
}

} // namespace vr
