#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace vr::bench {

// Notes when each of a set of widgets has painted, so that a measurement can
// run the event loop until every window shows what changed.
class PaintWatch : public QObject {
public:
    void Watch(QWidget* widget) {
        widget->installEventFilter(this);
        m_widgets.push_back(widget);
        m_painted.push_back(false);
    }
    void Reset() { std::fill(m_painted.begin(), m_painted.end(), false); }
    // Paint events of the watched widgets so far, each painting counted.
    long Paints() const { return m_paints; }
    bool AllPainted() const {
        return std::all_of(m_painted.begin(), m_painted.end(), [](bool p) { return p; });
    }
    // The watched widgets that have not painted yet, by name.
    std::string Missing() const {
        std::string names;
        for (std::size_t i = 0; i < m_widgets.size(); ++i)
            if (!m_painted[i])
                names += m_widgets[i]->parent()->objectName().toStdString() + " ";
        return names;
    }
    // Runs the event loop until every watched widget painted; false after
    // the time limit.
    bool WaitAll(int limitMs = 5000) {
        QElapsedTimer timer;
        timer.start();
        while (!AllPainted()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (timer.elapsed() > limitMs)
                return false;
        }
        return true;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            for (std::size_t i = 0; i < m_widgets.size(); ++i)
                if (m_widgets[i] == object) {
                    m_painted[i] = true;
                    ++m_paints;
                }
        return false;
    }

private:
    std::vector<QObject*> m_widgets;
    std::vector<bool> m_painted;
    long m_paints = 0;
};

} // namespace vr::bench
