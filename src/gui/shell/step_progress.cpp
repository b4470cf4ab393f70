#include "gui/shell/step_progress.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <exception>
#include <limits>
#include <memory>
#include <thread>

namespace vr {

namespace {

constexpr int kShowAfterMs = 500;
constexpr int kPollMs = 30;
constexpr int kBarSteps = 1000;

// What the worker and the window's thread share.
struct StepState {
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> total{0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> finished{false};
};

} // namespace

StepProgress::StepProgress(QWidget* parent, const QString& title, Pace pace)
    : m_showAtOnce(pace == Pace::ShowAtOnce) {
    if (pace == Pace::AtOnce)
        return;
    m_dialog = std::make_unique<QProgressDialog>(parent);
    QProgressDialog& dialog = *m_dialog;
    dialog.setObjectName(QStringLiteral("stepProgress"));
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setAutoReset(false);
    dialog.setAutoClose(false);
    // Shown by Run itself, never by the dialog's own clock.
    dialog.setMinimumDuration(std::numeric_limits<int>::max());
    dialog.setMinimumWidth(dialog.fontMetrics().averageCharWidth() * 50);
    dialog.hide();
    // Escape and closing the dialog cancel as the button does.
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [this] { m_cancelled = true; });
    QObject::connect(&dialog, &QDialog::rejected, &dialog, [this] { m_cancelled = true; });
}

bool StepProgress::Run(const QString& label,
                       const std::function<void(const ReadProgress& report)>& step) {
    if (m_cancelled)
        return false;
    if (!m_dialog) {
        step([](std::size_t, std::size_t) { return true; });
        return true;
    }
    QProgressDialog& dialog = *m_dialog;
    dialog.setLabelText(label);
    dialog.setRange(0, 0);
    const auto state = std::make_shared<StepState>();
    // The loop waits for the step to finish, waking at once when it does
    // (a small file takes a fraction of a millisecond), and every kPollMs
    // to show the dialog and move its bar.
    QEventLoop wait;
    QTimer tick;
    tick.setInterval(kPollMs);
    QObject::connect(&tick, &QTimer::timeout, &wait, &QEventLoop::quit);
    std::exception_ptr failure;
    std::thread worker([&step, &failure, &wait, state] {
        try {
            step([state](std::size_t done, std::size_t total) {
                state->done = done;
                state->total = total;
                return !state->cancelled;
            });
        } catch (...) {
            failure = std::current_exception();
        }
        state->finished = true;
        // Run joins the thread before the loop goes, so the loop is there.
        QMetaObject::invokeMethod(
            &wait, [&wait] { wait.quit(); }, Qt::QueuedConnection);
    });
    QElapsedTimer clock;
    clock.start();
    tick.start();
    while (!state->finished && !m_cancelled) {
        if (!dialog.isVisible() && (m_showAtOnce || clock.elapsed() >= kShowAfterMs))
            dialog.show();
        const std::size_t total = state->total;
        if (total > 0) {
            dialog.setRange(0, kBarSteps);
            dialog.setValue(static_cast<int>(state->done * kBarSteps / total));
        }
        // Keys and clicks wait until the dialog shows, and then reach it alone.
        wait.exec(dialog.isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    }
    // A cancelled step stops at its next report; a calculation, which has
    // none, ends within a fraction of a second and its result is dropped.
    state->cancelled = m_cancelled;
    worker.join();
    if (failure)
        std::rethrow_exception(failure);
    return !m_cancelled;
}

void StepProgress::Finishing() {
    if (!m_dialog || !m_dialog->isVisible())
        return;
    m_dialog->setLabelText(QApplication::translate("StepProgress", "Showing the route\u2026"));
    m_dialog->setRange(0, 0);
    m_dialog->setCancelButton(nullptr);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace vr
