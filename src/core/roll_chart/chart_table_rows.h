#pragma once

#include "roll_chart/chart_rows.h"
#include "route/route.h"
#include "settings/program_settings.h"
#include "table/table.h"

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

// How the roll chart's rows go into a Table: the whole chart for printing
// and export, or only some of its rows for a window that shows a few.
namespace vr {

// The number of a look in every roll chart table: tables and bands of them
// all number their looks alike. points 0 is the standard size; a label is
// top-aligned.
std::uint16_t ChartLookId(int points, std::optional<Rgb> colour, bool label);

// The columns, their widths, the looks, and the leader and title rows of a
// chart table (those of them that the table holds).
void SetUpChartTable(Table& table, const Route& doc, const ProgramSettings& settings);

// Puts the chart's rows into a table. Rows are counted from after `before`;
// those from first to last go to their row plus shift, the others are
// passed over. The table grows when a row falls past its end.
class ChartTableRows {
public:
    struct Rows {
        int first = 0;
        int last = INT_MAX;
        int shift = 0;
    };
    ChartTableRows(Table& table, const ProgramSettings& settings, int before, Rows rows);

    // The next row's number, counted as the whole chart counts it.
    int NextRow() const { return m_row + 1; }
    int LastRow() const { return m_row; }

    void Label(std::int32_t key, std::string text, int points, Rgb colour);
    void Data(std::int32_t key, std::string minute, std::string mileage, std::string speed,
              std::optional<Rgb> colour, int speedPoints, Rgb speedColour);

private:
    // The table row for the chart's next row, or -1 when it is passed over.
    int Place(std::int32_t key);

    Table& m_table;
    ChartColumns m_columns;
    int m_row;
    Rows m_rows;
};

} // namespace vr
