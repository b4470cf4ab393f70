#pragma once

#include "gui/table_view/table_scroll_view.h"

#include <cstdint>

namespace vr {

struct AppContext;

// A window's view of an output table: registered as a data view under its
// own group, rebuilt on every recalculation or refresh, following the
// data-entry grid's current row.
class OutputView : public TableScrollView {
    Q_OBJECT

public:
    OutputView(AppContext& app, int group, CurrentLook look, bool frozenHeader, QWidget* parent);
    ~OutputView() override;

    virtual void RebuildTable() = 0;

protected:
    // The grid's current entry (its index) and its route mile.
    virtual void FollowGrid(std::intptr_t entryIndex, std::intptr_t routeMile) = 0;
    bool event(QEvent* event) override;

    AppContext& m_app;
};

} // namespace vr
