#pragma once

#include "gui/table_view/table_scroll_view.h"

namespace vr {

struct AppContext;

// The route sheet table on screen: rebuilt from the document at every
// recalculation, its highlighted row following the data-entry grid.
class CRsView : public TableScrollView {
    Q_OBJECT

public:
    explicit CRsView(AppContext& app, QWidget* parent = nullptr);
    ~CRsView() override;

    void RebuildTable();
    void SelectEntryRow(int entryIndex);
    // The route sheet as text, as the export writes it.
    std::string ExportText() const;

protected:
    bool event(QEvent* event) override;

private:
    AppContext& m_app;
};

} // namespace vr
