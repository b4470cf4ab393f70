#pragma once

#include "editing/document_session.h"
#include "route/route_sheet_text.h"

#include <QProgressDialog>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace vr {

// The progress dialog of long work (File Open, a large paste). Each step runs on a thread of its
// own while the window's thread shows how far it got, so that the window stays drawn and Cancel
// answers however long a huge file takes. The dialog shows at once for a file large enough to take
// a while, else only when a step runs longer than half a second; until it shows, the window takes
// no keys or clicks, so nothing can change the route under the opening. A file as small as any real
// route is read and calculated in a few milliseconds: its steps run at once, without a thread or a
// dialog.
class StepProgress {
public:
    using Pace = DocumentSession::OpenPace;
    // title names the work for the dialog's caption ("Opening NAME").
    StepProgress(QWidget* parent, const QString& title, Pace pace);

    // Runs step(report) on a worker thread and waits for it; report tells
    // the dialog how far the step got (done out of total; a total of 0
    // shows a busy bar) and returns false once the user cancelled. Returns
    // false when the user cancelled, whether or not the step had finished.
    bool Run(const QString& label, const std::function<void(const ReadProgress& report)>& step);
    // Tells the user the route is being shown (the windows build their
    // tables on the window's thread, and Cancel can no longer be had).
    void Finishing();

private:
    // Made only for a pace that may show it.
    std::unique_ptr<QProgressDialog> m_dialog;
    bool m_showAtOnce;
    bool m_cancelled = false;
};

} // namespace vr
