#pragma once

#include "gui/tables/table_scroll_view.h"

#include <cstdint>

namespace vr {

struct AppContext;

// A window's view of an output table: rebuilt after every calculation of
// the document, following the data-entry grid's current entry.
class OutputView : public TableScrollView {
    Q_OBJECT

public:
    OutputView(AppContext& app, CurrentLook look, bool frozenHeader, QWidget* parent);

    // Builds the table anew from the document.
    void Rebuild();
    // How many times the table was built (for tests).
    int RebuildCount() const { return m_rebuilds; }

protected:
    virtual void RebuildTable() = 0;
    // The grid's current entry (its index) and its route mile.
    virtual void FollowGrid(int entryIndex, std::int32_t routeMile) = 0;
    // The first build, once the view is whole, and the first follow.
    void Build();

    AppContext& m_app;

private:
    void OnCurrentEntry(int entryIndex, int routeMile);
    int m_rebuilds = 0;
};

} // namespace vr
