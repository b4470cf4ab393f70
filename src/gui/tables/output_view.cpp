#include "gui/tables/output_view.h"

#include "gui/app/app_context.h"

namespace vr {

OutputView::OutputView(AppContext& app, CurrentLook look, bool frozenHeader, QWidget* parent)
    : TableScrollView(look, frozenHeader, parent), m_app(app) {
    connect(&app.adapter, &DocumentAdapter::outputsRecalculated, this, &OutputView::Rebuild);
    connect(&app.adapter, &DocumentAdapter::currentEntryChanged, this, &OutputView::OnCurrentEntry);
}

void OutputView::Rebuild() {
    RebuildTable();
    ++m_rebuilds;
    // The rows may lie elsewhere in the new table: the grid's current entry
    // is marked again wherever it is now.
    if (const std::optional<CurrentEntry>& current = m_app.document.GetCurrentEntry())
        FollowGrid(static_cast<int>(current->entryIndex), current->routeMile);
}

void OutputView::Build() {
    Rebuild();
}

void OutputView::OnCurrentEntry(int entryIndex, int routeMile) {
    // On the append row the view stays where it was.
    if (entryIndex >= 0)
        FollowGrid(entryIndex, routeMile);
}

} // namespace vr
