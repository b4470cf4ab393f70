#pragma once

#include "gui/tables/output_view.h"
#include "roll_chart/chart_index.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vr {

// The roll chart on screen: laid out from the timeline at every
// recalculation by an index of its rows, and only the rows in view are made;
// the data-entry grid's route mile scrolls its group to the top.
class RollChartView : public OutputView {
    Q_OBJECT

public:
    explicit RollChartView(AppContext& app, QWidget* parent = nullptr);

    void SelectRouteMile(std::int32_t routeMile);
    std::string ExportText() const;

protected:
    void RebuildTable() override;
    void FollowGrid(int, std::int32_t routeMile) override { SelectRouteMile(routeMile); }
    const Table& RowsFor(int first, int last) override;

private:
    RollChartIndex m_index;
    ProgramSettings m_settings;
    // The rows last made, with some on either side of the view.
    std::optional<Table> m_band;
};

} // namespace vr
