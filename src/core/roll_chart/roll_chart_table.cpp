#include "roll_chart/roll_chart_table.h"

#include "roll_chart/chart_rows.h"

#include <vector>

namespace vr {

namespace {

constexpr int kLastColumn = 3;

// Rows that a record adds, so that the table is usually sized once.
int RowsFor(std::int32_t action, bool first, bool showSpeeds) {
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

// Puts the chart's rows into the table, from kRcFirstChartRow on.
class TableRows {
public:
    TableRows(Table& table, const CRsSettings& settings)
        : m_table(table), m_columns(ChartColumnsFor(settings)) {}

    void Title(int row, const std::string& title) {
        PutLabel(row, WithLineBreaks(title), kRcLabelPointSize, std::nullopt);
    }

    void Label(std::int32_t key, std::string text, int points, Rgb colour) {
        PutLabel(NextRow(key), std::move(text), points, colour);
    }

    // Time and mileage cells, and the speed cell when speeds are shown.
    void Data(std::int32_t key, std::string minute, std::string mileage, std::string speed,
              std::optional<Rgb> colour, int speedPoints, Rgb speedColour) {
        const int row = NextRow(key);
        const std::uint16_t cell = Look(0, colour, false);
        m_table.SetText(row, m_columns.time, std::move(minute));
        m_table.SetStyleId(row, m_columns.time, cell);
        m_table.SetText(row, m_columns.mile, std::move(mileage));
        m_table.SetStyleId(row, m_columns.mile, cell);
        if (!speed.empty()) {
            m_table.SetText(row, 3, std::move(speed));
            m_table.SetStyleId(row, 3, Look(speedPoints, speedColour, false));
        }
    }

    int LastRow() const { return m_row; }

private:
    // A text across the strip.
    void PutLabel(int row, std::string text, int points, std::optional<Rgb> colour) {
        m_table.Cover({row, 1, row, kLastColumn});
        m_table.SetText(row, 1, std::move(text));
        m_table.SetStyleId(row, 1, Look(points, colour, true));
    }

    int NextRow(std::int32_t key) {
        ++m_row;
        if (m_row >= m_table.RowCount())
            m_table.SetRowCount(m_row + 100);
        m_table.SetRowKey(m_row, key);
        return m_row;
    }

    // The look of a label (top-aligned, in its own size) or of a data cell
    // (points 0: the standard size), found once each: a chart has tens of
    // thousands of rows but a handful of looks.
    std::uint16_t Look(int points, std::optional<Rgb> colour, bool label) {
        for (const CellLook& look : m_looks)
            if (look.points == points && look.colour == colour && look.label == label)
                return look.id;
        CellStyle style = m_table.StandardStyle();
        if (points != 0)
            style.pointSize = static_cast<std::uint8_t>(points);
        if (label)
            style.vAlign = VAlign::Top;
        style.background = colour;
        m_looks.push_back({points, colour, label, m_table.StyleIdOf(style)});
        return m_looks.back().id;
    }

    struct CellLook {
        int points;
        std::optional<Rgb> colour;
        bool label;
        std::uint16_t id;
    };
    std::vector<CellLook> m_looks;

    Table& m_table;
    ChartColumns m_columns;
    int m_row = kRcFirstChartRow - 1;
};

void SetUp(Table& table, const CRsSettings& settings) {
    CellStyle standard;
    standard.pointSize = kRcStandardPointSize;
    standard.bold = true;
    standard.hAlign = HAlign::Center;
    standard.vAlign = VAlign::Center;
    standard.wordWrap = true;
    table.SetStandardStyle(standard);
    table.fitHeightsCountCovered = true;
    table.SetRowHeight(0, {Extent::Pixels, 0});
    table.SetRowHeight(1, {Extent::Pixels, kRcLeaderHeightPixels});
    table.Cover({1, 1, 1, kLastColumn});
    table.SetColumnWidth(0, {Extent::Pixels, 0});
    const bool speeds = settings.ShowSpeeds != 0;
    const ChartColumns columns = ChartColumnsFor(settings);
    table.SetColumnWidth(columns.time, {Extent::Mils, speeds ? 531 : 1062});
    table.SetColumnWidth(columns.mile, {Extent::Mils, 1062});
    table.SetColumnWidth(3, {Extent::Mils, speeds ? 531 : 0});
}

} // namespace

Table BuildRollChartTable(const CRsDoc& doc, const CRsSettings& settings) {
    const bool showSpeeds = settings.ShowSpeeds != 0;
    int rows = kRcFirstChartRow;
    for (std::size_t i = 0; i < doc.m_timeline.GetSize(); ++i)
        rows += RowsFor(doc.m_timeline[i].action, i == 0, showSpeeds);

    Table table(rows, kLastColumn + 1);
    // Minutes, tenths and speeds: a few bytes of text a row.
    table.Reserve(rows, static_cast<std::size_t>(rows) * 8);
    SetUp(table, settings);
    TableRows chart(table, settings);
    chart.Title(2, doc.m_title1);
    chart.Title(3, doc.m_title2);
    chart.Title(4, doc.m_title3);
    ChartRows<TableRows>(chart, settings).Records(doc.m_timeline);
    table.SetRowCount(chart.LastRow() + 1);
    return table;
}

std::optional<int> RollChartRowForRouteMile(const Table& table, std::int32_t routeMile) {
    if (routeMile == 0)
        return 1;
    for (int row = kRcFirstChartRow; row < table.RowCount(); ++row)
        if (table.RowKey(row) == routeMile)
            return row;
    return std::nullopt;
}

} // namespace vr
