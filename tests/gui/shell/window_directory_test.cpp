/*
 * Checks a directory that delivers numbered messages to objects registered under groups. A post
 * reaches no one until the event loop runs; then it arrives in posting order, and within a group
 * in registration order. A send returns the receiver's answer at once. Deleted or unregistered
 * receivers get nothing. Each test window logs the messages it gets and answers with a fixed
 * value.
 */
#include "gui/shell/rs_messages.h"
#include "gui/shell/window_directory.h"

#include <QCoreApplication>
#include <QTest>

#include <vector>

namespace vr {

namespace {

// Receiver that logs itself and each message number to a log shared with the test, and answers
// every message with the value it was built with (0 by default).
class Window : public QObject {
public:
    explicit Window(std::vector<std::pair<Window*, int>>& log, std::intptr_t answer = 0)
        : m_log(log), m_answer(answer) {}
    bool event(QEvent* event) override {
        // Other events go to QObject's own handling, so Qt's internal events still work for this
        // object.
        if (event->type() != RsMessageEvent::kType)
            return QObject::event(event);
        auto* message = static_cast<RsMessageEvent*>(event);
        m_log.push_back({this, message->Message()});
        // This value is what Send returns: 7 for the replacement below.
        message->SetResult(m_answer);
        return true;
    }

private:
    std::vector<std::pair<Window*, int>>& m_log;
    std::intptr_t m_answer;
};

} // namespace

class WindowDirectoryTest : public QObject {
    Q_OBJECT

private slots:
    void postsArriveLaterInOrderByGroup() {
        WindowDirectory directory;
        std::vector<std::pair<Window*, int>> log;
        Window form(log), routeSheet(log), rollChart(log);
        directory.Register(kGroupDataViews, &form);
        directory.Register(kGroupForm, &form);
        directory.Register(kGroupDataViews, &routeSheet);
        directory.Register(kGroupDataViews, &rollChart);
        // Registering the same object in the same group again adds no second delivery, so the
        // expected log has one refresh for the form.
        directory.Register(kGroupDataViews, &form); // twice: still one pair
        directory.Post(kGroupDataViews, WM_RS_REFRESH);
        directory.Post(kGroupForm, WM_RS_RECALC);
        QVERIFY(log.empty()); // not yet: posted
        QCoreApplication::processEvents();
        const std::vector<std::pair<Window*, int>> expected = {{&form, WM_RS_REFRESH},
                                                               {&routeSheet, WM_RS_REFRESH},
                                                               {&rollChart, WM_RS_REFRESH},
                                                               {&form, WM_RS_RECALC}};
        QVERIFY(log == expected);

        // Every window for group 0.
        log.clear();
        directory.Post(kGroupEvery, WM_RS_SETUP);
        QCoreApplication::processEvents();
        // The form is in two groups and gets the message twice; the route sheet and roll chart get
        // it once each.
        QCOMPARE(log.size(), std::size_t{4}); // the form stands in two groups
    }

    void deadWindowsReceiveNothingAndTheirPlaceIsReused() {
        WindowDirectory directory;
        std::vector<std::pair<Window*, int>> log;
        Window form(log);
        directory.Register(kGroupDataViews, &form);
        auto* old = new Window(log);
        directory.Register(kGroupRollChartView, old);
        directory.Post(kGroupRollChartView, WM_RS_RECALC);
        // Deleted before the event loop runs, so the queued post must be dropped rather than
        // delivered to a destroyed object.
        delete old; // dies with a post on its way
        QCoreApplication::processEvents();
        QVERIFY(log.empty());
        Window replacement(log, 7);
        directory.Register(kGroupRollChartView, &replacement);
        QCOMPARE(directory.LiveCount(kGroupRollChartView), 1);
        QCOMPARE(directory.Send(kGroupRollChartView, WM_RS_PLACED), std::intptr_t{7});
        // No receiver lives in this group, so the send answers 0.
        QCOMPARE(directory.Send(kGroupRouteSheetView, WM_RS_PLACED), std::intptr_t{0});
        directory.Unregister(&form);
        directory.Post(kGroupDataViews, WM_RS_REFRESH);
        QCoreApplication::processEvents();
        // The one entry is the replacement's placed message from the send; the form, now
        // unregistered, got no refresh.
        QCOMPARE(log.size(), std::size_t{1}); // only the send
    }
};

} // namespace vr

QTEST_MAIN(vr::WindowDirectoryTest)
#include "window_directory_test.moc"
