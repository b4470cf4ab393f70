#include "roll_chart/roll_chart_table.h"

#include "route/mile_text.h"
#include "route/text_format.h"

#include <vector>

namespace vr {

namespace {

constexpr Rgb kLightGreen{204, 255, 204};
constexpr Rgb kPink{255, 204, 204};
constexpr Rgb kLavender{204, 204, 255};
constexpr Rgb kLightYellow{255, 255, 204};
constexpr Rgb kLightCyan{204, 255, 255};
constexpr Rgb kWhite{255, 255, 255};

constexpr int kLastColumn = 3;

std::string WithLineBreaks(const std::string& text) {
    return ReplaceAll(text, "\\n", "\n");
}

// "%1.2f" of hundredths * 0.01. The product lies far closer to the
// hundredths than any rounding boundary of two decimals, so the digits are
// the hundredths' own: no floating-point formatting is needed.
std::string MilesText(std::int32_t hundredths) {
    std::string out;
    AppendMileTrimmed(out, hundredths);
    return out;
}

// "%1.1f" of hundredths * 0.01 for 0 to 9999: a tenth is rounded as the
// binary value lies, so each text is made once by the exact formatting and
// kept; a chart has thousands of rows but at most ten thousand such texts.
const std::string& TenthsText(std::int32_t hundredths) {
    static std::vector<std::string> texts(10000);
    std::string& text = texts[static_cast<std::size_t>(hundredths)];
    if (text.empty())
        text = FormatFixed(hundredths * 0.01, 1);
    return text;
}

// Whole miles past 99 keep only their last two digits: 123.45 shows as 23.4.
std::string MileageText(std::int32_t mile) {
    if (mile < 0)
        return FormatFixed(mile * 0.01, 1);
    if (mile < 10000)
        return TenthsText(mile);
    return PadLeft(TenthsText(mile % 10000), 4, '0');
}

std::string MinuteText(std::int32_t time) {
    const std::int32_t minute = (time / 60) % 60;
    if (minute < 0)
        return Format("%02d", minute);
    std::string out;
    AppendPadded(out, minute, 2, '0');
    return out;
}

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

// Which of columns 1 and 2 holds the time and which the mileage.
struct ChartColumns {
    int time;
    int mile;
};

ChartColumns ColumnsFor(const CRsSettings& settings) {
    return settings.TimeOnLeft ? ChartColumns{1, 2} : ChartColumns{2, 1};
}

class ChartWriter {
public:
    ChartWriter(Table& table, const CRsSettings& settings)
        : m_table(table), m_showSpeeds(settings.ShowSpeeds != 0), m_columns(ColumnsFor(settings)) {}

    void Title(int row, const std::string& title) {
        m_table.Cover({row, 1, row, kLastColumn});
        m_table.SetText(row, 1, WithLineBreaks(title));
        m_table.SetStyle(row, 1, LabelStyle(kRcLabelPointSize, std::nullopt));
    }

    void Record(const CRsEntry& e, bool first) {
        m_key = e.routeMile;
        switch (e.action) {
        case kPossible:
            Data(e, std::nullopt, kRcLabelPointSize, kWhite);
            break;
        case kSpeed:
            if (m_showSpeeds)
                Data(e, kLightGreen, kRcStandardPointSize, kLightGreen);
            else if (first)
                Label(Format("Start %d mph", e.speed), kRcDetailPointSize, kLightGreen);
            else {
                Label("Change", kRcLabelPointSize, kLightGreen);
                Label("at " + MilesText(e.mile), kRcDetailPointSize, kLightGreen);
                Label(Format("%d mph", e.speed), kRcDetailPointSize, kLightGreen);
            }
            break;
        case kReset:
            Label("Reset", kRcLabelPointSize, kPink);
            Label("from " + MilesText(e.mile), kRcDetailPointSize, kPink);
            Label("   to " + MilesText(e.resetTo), kRcDetailPointSize, kPink);
            break;
        case kFreeTime:
        case kBreak:
            Label("Free Time", kRcLabelPointSize, kLavender);
            Label("at " + MilesText(e.mile), kRcDetailPointSize, kLavender);
            Label(Format("%d min", e.minutes), kRcDetailPointSize, kLavender);
            break;
        case kFreeZone:
            Label("Free Zone", kRcLabelPointSize, kLavender);
            Label("from " + MilesText(e.mile), kRcDetailPointSize, kLavender);
            Label("to " + MilesText(e.zoneEnd), kRcDetailPointSize, kLavender);
            break;
        case kGasStop:
            Label("Gas Stop", kRcLabelPointSize, kLightYellow);
            Label("at " + MilesText(e.mile), kRcDetailPointSize, kLightYellow);
            Label(FormatTimeOfDay(e.time), kRcDetailPointSize, kLightYellow);
            break;
        case kReset0:
            Label("Reset to 0", kRcLabelPointSize, kLightYellow);
            Label("at " + MilesText(e.mile), kRcDetailPointSize, kLightYellow);
            break;
        case kKnown:
        case kStart:
            Label(e.action == kKnown ? "Known Ctrl" : "Start Ctrl", kRcLabelPointSize, kLightCyan);
            Data(e, kLightCyan, kRcLabelPointSize, kLightCyan);
            break;
        case kNote:
            Label(WithLineBreaks(e.note), kRcLabelPointSize, kWhite);
            break;
        case kEnd:
            Label("END", kRcLabelPointSize, kWhite);
            Label("at " + MilesText(e.mile), kRcLabelPointSize, kWhite);
            break;
        default:
            break;
        }
    }

    int LastRow() const { return m_row; }

private:
    CellStyle LabelStyle(int points, std::optional<Rgb> colour) const {
        CellStyle style = m_table.StandardStyle();
        style.pointSize = static_cast<std::uint8_t>(points);
        style.vAlign = VAlign::Top;
        style.background = colour;
        return style;
    }

    int NextRow() {
        ++m_row;
        if (m_row >= m_table.RowCount())
            m_table.SetRowCount(m_row + 100);
        m_table.SetRowKey(m_row, m_key);
        return m_row;
    }

    void Label(std::string text, int points, Rgb colour) {
        const int row = NextRow();
        m_table.Cover({row, 1, row, kLastColumn});
        m_table.SetText(row, 1, std::move(text));
        m_table.SetStyle(row, 1, LabelStyle(points, colour));
    }

    // Time and mileage cells, and the speed cell when speeds are shown.
    void Data(const CRsEntry& e, std::optional<Rgb> colour, int speedPoints, Rgb speedColour) {
        const int row = NextRow();
        const std::uint16_t cell = DataStyle(0, colour);
        m_table.SetText(row, m_columns.time, MinuteText(e.time));
        m_table.SetStyleId(row, m_columns.time, cell);
        m_table.SetText(row, m_columns.mile, MileageText(e.mile));
        m_table.SetStyleId(row, m_columns.mile, cell);
        if (m_showSpeeds) {
            m_table.SetText(row, 3, std::to_string(e.speed));
            m_table.SetStyleId(row, 3, DataStyle(speedPoints, speedColour));
        }
    }

    // The look of a data cell (points 0: the standard size), found once each:
    // a chart has tens of thousands of rows but a handful of looks.
    std::uint16_t DataStyle(int points, std::optional<Rgb> colour) {
        for (const DataLook& look : m_dataLooks)
            if (look.points == points && look.colour == colour)
                return look.id;
        CellStyle style = m_table.StandardStyle();
        if (points != 0)
            style.pointSize = static_cast<std::uint8_t>(points);
        style.background = colour;
        m_dataLooks.push_back({points, colour, m_table.StyleIdOf(style)});
        return m_dataLooks.back().id;
    }

    struct DataLook {
        int points;
        std::optional<Rgb> colour;
        std::uint16_t id;
    };
    std::vector<DataLook> m_dataLooks;

    Table& m_table;
    bool m_showSpeeds;
    ChartColumns m_columns;
    int m_row = kRcFirstChartRow - 1;
    std::int32_t m_key = 0;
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
    const ChartColumns columns = ColumnsFor(settings);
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
    ChartWriter writer(table, settings);
    writer.Title(2, doc.m_title1);
    writer.Title(3, doc.m_title2);
    writer.Title(4, doc.m_title3);
    for (std::size_t i = 0; i < doc.m_timeline.GetSize(); ++i)
        writer.Record(doc.m_timeline[i], i == 0);
    table.SetRowCount(writer.LastRow() + 1);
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
