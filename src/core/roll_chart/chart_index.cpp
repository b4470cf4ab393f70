/*
 * Indexes the roll chart without formatting: ChartRows runs over the timeline with ShapeRows as
 * its sink, which records each row's record, key and shape. Band and ShapeTable later rerun
 * ChartRows with a table sink, starting from the record a band begins in, so only the rows asked
 * for get their texts.
 */
#include "roll_chart/chart_index.h"

#include "roll_chart/chart_table_rows.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

namespace vr {

namespace {

// Marks header rows, which come from no timeline record.
constexpr std::uint32_t kNoRecord = std::numeric_limits<std::uint32_t>::max();
constexpr int kColumns = 4;

// Gives every row of the chart its shape: a label by its look and text, a
// row of numbers by its looks alone.
class ShapeRows {
public:
    ShapeRows(std::vector<RollChartIndex::Row>& rows, std::vector<int>& shapeRows, bool showSpeeds)
        : m_rows(rows), m_shapeRows(shapeRows), m_showSpeeds(showSpeeds) {}

    // Labels share a shape only when both look and text match: the look's id is packed as the
    // first byte of the map key, followed by the text.
    void Label(std::int32_t key, const std::string& text, int points, Rgb colour) {
        std::string name(1, static_cast<char>(ChartLookId(points, colour, true)));
        name += text;
        const auto [found, added] =
            m_labels.try_emplace(std::move(name), static_cast<std::uint32_t>(m_shapeRows.size()));
        Add(key, found->second, added);
    }

    void DataLook(std::int32_t key, std::optional<Rgb> colour, int speedPoints, Rgb speedColour) {
        const std::uint32_t looks =
            std::uint32_t{ChartLookId(0, colour, false)} << 16 |
            (m_showSpeeds ? ChartLookId(speedPoints, speedColour, false) : 0xFFFFu);
        const auto [found, added] =
            m_data.try_emplace(looks, static_cast<std::uint32_t>(m_shapeRows.size()));
        Add(key, found->second, added);
    }

    // Set by the caller before each record, so the rows it adds are stamped with it.
    std::uint32_t record = 0;

private:
    void Add(std::int32_t key, std::uint32_t shape, bool added) {
        if (added)
            m_shapeRows.push_back(static_cast<int>(m_rows.size()));
        m_rows.push_back({record, shape, key});
    }

    std::vector<RollChartIndex::Row>& m_rows;
    std::vector<int>& m_shapeRows;
    bool m_showSpeeds;
    std::unordered_map<std::string, std::uint32_t> m_labels;
    std::unordered_map<std::uint32_t, std::uint32_t> m_data;
};

} // namespace

RollChartIndex::RollChartIndex(const Route& doc, const ProgramSettings& settings) {
    const std::size_t records = doc.timeline.size();
    // Mostly one row a record (possible points).
    m_rows.reserve(records + kRcFirstChartRow + 16);
    // The header: rows 0 to 4 are shapes 0 to 4 of their own.
    for (int row = 0; row < kRcFirstChartRow; ++row) {
        m_shapeRows.push_back(row);
        m_rows.push_back({kNoRecord, static_cast<std::uint32_t>(row), 0});
    }
    ShapeRows shapes(m_rows, m_shapeRows, settings.showSpeeds != 0);
    ChartRows<ShapeRows> rows(shapes, settings);
    // A possible point is one row, always of one shape: once the first is
    // seen, the rest (nearly every record of a long route) take it as it is.
    std::optional<std::uint32_t> possibleShape;
    for (std::size_t i = 0; i < records; ++i) {
        const RouteEntry& record = doc.timeline[i];
        if (possibleShape && record.action == kPossible) {
            // Skips rendering; the row's key is the record's routeMile.
            m_rows.push_back({static_cast<std::uint32_t>(i), *possibleShape, record.routeMile});
            continue;
        }
        shapes.record = static_cast<std::uint32_t>(i);
        rows.Record(record, i == 0);
        if (record.action == kPossible)
            possibleShape = m_rows.back().shape;
    }
}

void RollChartIndex::PutRows(Table& table, const Route& doc, const ProgramSettings& settings,
                             int first, int last, int shift) const {
    first = std::max(first, kRcFirstChartRow);
    if (first > last || first >= RowCount())
        return;
    // From the first row of the record that the band starts in.
    const std::uint32_t record = At(first).record;
    int start = first;
    // Walks back to the record's first row, since ChartRows makes all rows of a record at once and
    // the band may start inside them.
    while (start > kRcFirstChartRow && At(start - 1).record == record)
        --start;
    ChartTableRows sink(table, settings, start - 1, {first, last, shift});
    ChartRows<ChartTableRows> rows(sink, settings);
    const std::size_t records = doc.timeline.size();
    for (std::size_t i = record; i < records && sink.NextRow() <= last; ++i)
        rows.Record(doc.timeline[i], i == 0);
}

Table RollChartIndex::ShapeTable(const Route& doc, const ProgramSettings& settings) const {
    Table table(std::max(ShapeCount(), kRcFirstChartRow), kColumns);
    SetUpChartTable(table, doc, settings);
    for (int shape = kRcFirstChartRow; shape < ShapeCount(); ++shape) {
        const int row = m_shapeRows[static_cast<std::size_t>(shape)];
        // shift moves the row onto its shape's number: shape 7 first seen at row 12 is drawn at
        // row 7 (shift -5).
        PutRows(table, doc, settings, row, row, shape - row);
    }
    return table;
}

Table RollChartIndex::Band(const Route& doc, const ProgramSettings& settings, int first,
                           int last) const {
    const int count = std::max(RowCount(), kRcFirstChartRow);
    // Both ends are kept inside the table, which has at least the header rows, and last never
    // falls below first.
    first = std::clamp(first, 0, count - 1);
    last = std::clamp(last, first, count - 1);
    Table table(last + 1, kColumns, first);
    SetUpChartTable(table, doc, settings);
    PutRows(table, doc, settings, first, last, 0);
    return table;
}

std::optional<int> RollChartIndex::RowForRouteMile(std::int32_t routeMile) const {
    // Route mile 0 goes to row 1 without a search; any other mile goes to the first chart row with
    // that key, found by a linear scan.
    if (routeMile == 0)
        return 1;
    for (int row = kRcFirstChartRow; row < RowCount(); ++row)
        if (At(row).key == routeMile)
            return row;
    return std::nullopt;
}

} // namespace vr
