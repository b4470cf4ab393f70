/*
 * Lays out the whole roll chart by measuring one row of each shape in the shapes table and giving
 * every chart row its shape's height. Column widths therefore come from the shapes table, while
 * row heights follow the index.
 */
#include "gui/tables/chart_layout.h"

#include <utility>
#include <vector>

namespace vr {

TableLayout LayOutChart(const RollChartIndex& index, const Table& shapes, int dpi,
                        const QString& family, std::shared_ptr<TextMeasure> measure) {
    TableLayout layout(shapes, dpi, family, std::move(measure));
    std::vector<int> shapeHeights(static_cast<std::size_t>(index.ShapeCount()));
    for (int shape = 0; shape < index.ShapeCount(); ++shape)
        shapeHeights[static_cast<std::size_t>(shape)] = layout.RowHeight(shape);
    std::vector<int> heights;
    heights.reserve(index.Rows().size());
    for (const RollChartIndex::Row& row : index.Rows())
        heights.push_back(shapeHeights[row.shape]);
    layout.SetRowHeights(std::move(heights));
    return layout;
}

} // namespace vr
