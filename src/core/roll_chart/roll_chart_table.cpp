/*
 * Builds the whole roll chart table in one pass. RowsFor counts ahead the rows each record will
 * add, SetUpChartTable lays out the columns, looks and title rows, and ChartRows feeds
 * ChartTableRows from row 5 on.
 */
#include "roll_chart/roll_chart_table.h"

#include "roll_chart/chart_table_rows.h"

#include <vector>

namespace vr {

namespace {

constexpr int kLastColumn = 3;

// Rows that a record adds, so that the table is usually sized once.
int RowsFor(std::int32_t action, bool first, bool showSpeeds) {
    // Each count matches the Label and Data calls ChartRows::Record makes for the action, such as
    // 3 for an event's name and its two detail lines.
    switch (action) {
    case kPossible:
    case kNote:
        return 1;
    case kSpeed:
        return showSpeeds || first ? 1 : 3;
    case kReset:
    case kFreeTime:
    case kBreak:
    case kFreeZone:
    case kGasStop:
        return 3;
    case kReset0:
    case kKnown:
    case kStart:
    case kEnd:
        return 2;
    default:
        return 0;
    }
}

} // namespace

Table BuildRollChartTable(const Route& doc, const ProgramSettings& settings) {
    const bool showSpeeds = settings.showSpeeds != 0;
    int rows = kRcFirstChartRow;
    for (std::size_t i = 0; i < doc.timeline.size(); ++i)
        rows += RowsFor(doc.timeline[i].action, i == 0, showSpeeds);

    Table table(rows, kLastColumn + 1);
    // Minutes, tenths and speeds: a few bytes of text a row.
    table.Reserve(rows, static_cast<std::size_t>(rows) * 8);
    SetUpChartTable(table, doc, settings);
    ChartTableRows chart(table, settings, kRcFirstChartRow - 1, {});
    ChartRows<ChartTableRows>(chart, settings).Records(doc.timeline);
    // Trims any rows the counts reserved beyond those actually made.
    table.SetRowCount(chart.LastRow() + 1);
    return table;
}

std::optional<int> RollChartRowForRouteMile(const Table& table, std::int32_t routeMile) {
    // Mile 0 brings the leader row to the top.
    if (routeMile == 0)
        return 1;
    for (int row = kRcFirstChartRow; row < table.RowCount(); ++row)
        if (table.RowKey(row) == routeMile)
            return row;
    return std::nullopt;
}

} // namespace vr
