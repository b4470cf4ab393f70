#pragma once

#include "gui/table_view/output_view.h"

#include <cstdint>
#include <string>

namespace vr {

// The roll chart on screen: rebuilt from the timeline at every
// recalculation; the data-entry grid's route mile scrolls its group to the top.
class CRcView : public OutputView {
    Q_OBJECT

public:
    explicit CRcView(AppContext& app, QWidget* parent = nullptr);

    void SelectRouteMile(std::int32_t routeMile);
    std::string ExportText() const;
    // The strip's width in screen pixels (0 before the first build).
    int RazerWidth() const;

protected:
    void RebuildTable() override;
    void FollowGrid(int, std::int32_t routeMile) override { SelectRouteMile(routeMile); }

private:
    bool m_built = false;
};

} // namespace vr
