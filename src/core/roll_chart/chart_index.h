#pragma once

#include "route/route.h"
#include "settings/program_settings.h"
#include "table/table.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vr {

// Every row of the roll chart without its texts: the record it comes from,
// its key and its shape. Rows of one shape are alike in all but their
// numbers (the minute and mileage of a possible point), so they are equally
// tall: a window lays out the whole strip from one row of each shape and
// makes the texts only of the rows it shows. Made in one pass over the
// timeline, without formatting a number.
class RollChartIndex {
public:
    RollChartIndex() = default;
    RollChartIndex(const Route& doc, const ProgramSettings& settings);

    // As many as the whole chart table has, the header rows included.
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    std::int32_t RowKey(int row) const { return At(row).key; }
    std::uint32_t Shape(int row) const { return At(row).shape; }
    int ShapeCount() const { return static_cast<int>(m_shapeRows.size()); }

    // One row of each shape, row s for shape s, made as in the whole table.
    Table ShapeTable(const Route& doc, const ProgramSettings& settings) const;
    // Rows first to last of the whole table (kept inside it), numbered as
    // there. doc and settings must be the ones the index was made from; a
    // record the timeline no longer has gives empty rows.
    Table Band(const Route& doc, const ProgramSettings& settings, int first, int last) const;

    // As RollChartRowForRouteMile finds it in the whole table.
    std::optional<int> RowForRouteMile(std::int32_t routeMile) const;

    struct Row {
        std::uint32_t record; // the timeline record, none for the header
        std::uint32_t shape;
        std::int32_t key;
    };

    const std::vector<Row>& Rows() const { return m_rows; }

private:
    const Row& At(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }
    // Puts the chart rows from first to last into table, each moved by shift.
    void PutRows(Table& table, const Route& doc, const ProgramSettings& settings, int first,
                 int last, int shift) const;

    std::vector<Row> m_rows;
    std::vector<int> m_shapeRows; // the first row of each shape
};

} // namespace vr
