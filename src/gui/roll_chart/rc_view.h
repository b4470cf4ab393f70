#pragma once

#include "gui/table_view/table_scroll_view.h"

#include <cstdint>

namespace vr {

struct AppContext;

// The roll chart on screen: rebuilt from the timeline at every
// recalculation; the data-entry grid's route mile scrolls its group to the top.
class CRcView : public TableScrollView {
    Q_OBJECT

public:
    explicit CRcView(AppContext& app, QWidget* parent = nullptr);
    ~CRcView() override;

    void RebuildTable();
    void SelectRouteMile(std::int32_t routeMile);
    std::string ExportText() const;
    // The strip's width in screen pixels (0 before the first build).
    int RazerWidth() const;

protected:
    bool event(QEvent* event) override;

private:
    AppContext& m_app;
    bool m_built = false;
};

} // namespace vr
