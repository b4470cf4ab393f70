/*
 * Gives every roll chart table one numbering of cell looks and fills such tables row by row. Each
 * look is a mix of label or data, point size and background. They are numbered once in a scratch
 * table, and SetUpChartTable hands them to each table, so ChartLookId gives the same number in a
 * whole chart and in a band of it. ChartTableRows is the sink that ChartRows feeds: each Label or
 * Data call goes through Place, which advances the running row number, passes over rows outside
 * the wanted range, grows the table and keys the row with its route mile.
 */
#include "roll_chart/chart_table_rows.h"

#include "roll_chart/roll_chart_table.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vr {

namespace {

// Column 0 is hidden; columns 1 to 3 hold time, mileage and speed, and a label covers all three.
constexpr int kLastColumn = 3;

// Index 0 stands for the standard size, and IndexIn also gives 0 for a size not listed, so such a
// size gets the standard look.
constexpr std::array<int, 4> kLookPoints{0, kRcLabelPointSize, kRcDetailPointSize,
                                         kRcStandardPointSize};
// No background comes first, so a colour not listed falls back to none.
constexpr std::array<std::optional<Rgb>, 7> kLookColours{
    std::nullopt, kRcWhite, kRcLightGreen, kRcPink, kRcLavender, kRcLightYellow, kRcLightCyan};

CellStyle StandardLook() {
    CellStyle standard;
    standard.pointSize = kRcStandardPointSize;
    standard.bold = true;
    standard.hAlign = HAlign::Center;
    standard.vAlign = VAlign::Center;
    standard.wordWrap = true;
    return standard;
}

// Every look a chart uses, made once: the styles in their order and the
// number of each (label, size, colour).
struct ChartLooks {
    std::vector<CellStyle> styles;
    // Indexed [label][size index][colour index]: 2 × 4 × 7 = 56 numbers.
    std::array<std::array<std::array<std::uint16_t, kLookColours.size()>, kLookPoints.size()>, 2>
        ids{};
};

const ChartLooks& Looks() {
    static const ChartLooks looks = [] {
        ChartLooks all;
        Table numbering(1, 1);
        numbering.SetStandardStyle(StandardLook());
        for (std::size_t label = 0; label < 2; ++label)
            for (std::size_t p = 0; p < kLookPoints.size(); ++p)
                for (std::size_t c = 0; c < kLookColours.size(); ++c) {
                    CellStyle style = StandardLook();
                    if (kLookPoints[p] != 0)
                        style.pointSize = static_cast<std::uint8_t>(kLookPoints[p]);
                    if (label != 0)
                        style.vAlign = VAlign::Top;
                    style.background = kLookColours[c];
                    all.ids[label][p][c] = numbering.StyleIdOf(style);
                }
        // Copied in id order, so a style's place in styles is its id, and a table given this list
        // numbers its looks as ChartLookId does.
        for (std::size_t id = 0; id < numbering.StyleCount(); ++id)
            all.styles.push_back(numbering.StyleById(static_cast<std::uint16_t>(id)));
        return all;
    }();
    return looks;
}

template <typename List, typename Value> std::size_t IndexIn(const List& list, const Value& value) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? 0 : static_cast<std::size_t>(found - list.begin());
}

} // namespace

// For example, a 24-point label on pink gives ids[1][2][3].
std::uint16_t ChartLookId(int points, std::optional<Rgb> colour, bool label) {
    return Looks().ids[label ? 1 : 0][IndexIn(kLookPoints, points)][IndexIn(kLookColours, colour)];
}

namespace {

// A text across the strip.
void PutLabel(Table& table, int row, const std::string& text, int points,
              std::optional<Rgb> colour) {
    // The label's text and look sit in column 1, the cell that covers the row out to the last
    // column.
    table.Cover({row, 1, row, kLastColumn});
    table.SetText(row, 1, text);
    table.SetStyleId(row, 1, ChartLookId(points, colour, true));
}

} // namespace

void SetUpChartTable(Table& table, const Route& doc, const ProgramSettings& settings) {
    table.SetStyles(Looks().styles);
    table.fitHeightsCountCovered = true;
    const auto holds = [&table](int row) {
        return row >= table.FirstRow() && row < table.RowCount();
    };
    if (holds(0))
        table.SetRowHeight(0, {Extent::Pixels, 0});
    if (holds(1)) {
        table.SetRowHeight(1, {Extent::Pixels, kRcLeaderHeightPixels});
        table.Cover({1, 1, 1, kLastColumn});
    }
    table.SetColumnWidth(0, {Extent::Pixels, 0});
    const bool speeds = settings.showSpeeds != 0;
    const ChartColumns columns = ChartColumnsFor(settings);
    // With speeds the widths are 531 + 1062 + 531, without them 1062 + 1062 + 0: either way 2124
    // mils, the strip width.
    table.SetColumnWidth(columns.time, {Extent::Mils, speeds ? 531 : 1062});
    table.SetColumnWidth(columns.mile, {Extent::Mils, 1062});
    table.SetColumnWidth(3, {Extent::Mils, speeds ? 531 : 0});
    const std::string* titles[] = {&doc.title1, &doc.title2, &doc.title3};
    for (int row = 2; row <= 4; ++row)
        if (holds(row))
            PutLabel(table, row, WithLineBreaks(*titles[row - 2]), kRcLabelPointSize, std::nullopt);
}

ChartTableRows::ChartTableRows(Table& table, const ProgramSettings& settings, int before, Rows rows)
    : m_table(table), m_columns(ChartColumnsFor(settings)), m_row(before), m_rows(rows) {}

void ChartTableRows::Label(std::int32_t key, std::string text, int points, Rgb colour) {
    const int row = Place(key);
    if (row >= 0)
        PutLabel(m_table, row, text, points, colour);
}

void ChartTableRows::Data(std::int32_t key, std::string minute, std::string mileage,
                          std::string speed, std::optional<Rgb> colour, int speedPoints,
                          Rgb speedColour) {
    const int row = Place(key);
    if (row < 0)
        return;
    const std::uint16_t cell = ChartLookId(0, colour, false);
    m_table.SetText(row, m_columns.time, minute);
    m_table.SetStyleId(row, m_columns.time, cell);
    m_table.SetText(row, m_columns.mile, mileage);
    m_table.SetStyleId(row, m_columns.mile, cell);
    // Without speeds the speed text is empty, and column 3, of zero width, is left untouched.
    if (!speed.empty()) {
        m_table.SetText(row, 3, speed);
        m_table.SetStyleId(row, 3, ChartLookId(speedPoints, speedColour, false));
    }
}

int ChartTableRows::Place(std::int32_t key) {
    ++m_row;
    // Every row is counted, kept or not, so the numbers match the whole chart's; with first 40,
    // last 59 and shift -35, chart row 40 lands in table row 5.
    if (m_row < m_rows.first || m_row > m_rows.last)
        return -1;
    const int row = m_row + m_rows.shift;
    // Grows 100 rows past the one needed, so a table sized too small is not grown again at each
    // row.
    if (row >= m_table.RowCount())
        m_table.SetRowCount(row + 100);
    m_table.SetRowKey(row, key);
    return row;
}

} // namespace vr
