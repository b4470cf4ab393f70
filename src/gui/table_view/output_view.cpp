/*
 * Registers each output view under the data-view group and under its own group, and turns
 * directory notifications into a table rebuild or a move to the grid's current row.
 */
#include "gui/table_view/output_view.h"

#include "gui/app/app_context.h"
#include "gui/shell/rs_messages.h"

namespace vr {

OutputView::OutputView(AppContext& app, int group, CurrentLook look, bool frozenHeader,
                       QWidget* parent)
    : TableScrollView(look, frozenHeader, parent), m_app(app) {
    // Registering under both groups lets a post to either group reach this view.
    m_app.directory.Register(kGroupDataViews, this);
    m_app.directory.Register(group, this);
}

OutputView::~OutputView() {
    // Clears every pair that holds this view, so both registrations go.
    m_app.directory.Unregister(this);
}

bool OutputView::event(QEvent* event) {
    if (event->type() != RsMessageEvent::kType)
        return TableScrollView::event(event);
    auto* message = static_cast<RsMessageEvent*>(event);
    switch (message->Message()) {
    case WM_RS_RECALC:
    case WM_RS_REFRESH:
        RebuildTable();
        break;
    case WM_RS_CURROW:
        FollowGrid(message->WParam(), message->LParam());
        break;
    default:
        break;
    }
    // Every directory message counts as handled, even one that is ignored, so none of them reaches
    // TableScrollView.
    return true;
}

} // namespace vr
