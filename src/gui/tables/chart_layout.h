#pragma once

#include "gui/tables/table_layout.h"
#include "roll_chart/chart_index.h"

#include <memory>

namespace vr {

// The whole roll chart laid out from its index: one row of each shape
// (shapes, from RollChartIndex::ShapeTable) measured, every row as tall as
// its shape's.
TableLayout LayOutChart(const RollChartIndex& index, const Table& shapes, int dpi,
                        const QString& family, std::shared_ptr<TextMeasure> measure = nullptr);

} // namespace vr
