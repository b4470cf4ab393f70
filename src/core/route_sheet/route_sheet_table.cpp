/*
 * Lays out a route's entries as a table. SetUpHeader styles header row 0, then one RowWriter fills
 * a row for each entry in order, keeping the speed of the last speed entry it wrote so that later
 * reset and free zone rows can get an end time. PrintTitles and RouteSheetRowForEntry serve
 * printing and row selection.
 */
#include "route_sheet/route_sheet_table.h"

#include "route/action_vocabulary.h"
#include "route/mile_text.h"
#include "route/text_format.h"
#include "timing/speed_steps.h"

namespace vr {

namespace {

constexpr int kFontPoints = 10;

CellStyle BaseStyle() {
    CellStyle style;
    style.pointSize = kFontPoints;
    style.hAlign = HAlign::Right;
    style.vAlign = VAlign::Top;
    return style;
}

void SetUpHeader(Table& table) {
    table.fontFace = "Courier New";
    table.fitWidthsCountCovered = false;
    table.fitHeightsCountCovered = true;
    CellStyle base = BaseStyle();
    table.SetStandardStyle(base);
    CellStyle actionColumn = base;
    actionColumn.hAlign = HAlign::Left;
    table.SetColumnStyle(kRsAction, actionColumn);
    CellStyle header = base;
    header.hAlign = HAlign::Center;
    header.canBeCurrent = false;
    for (int c = 0; c < kRsColumnCount; ++c)
        table.SetStyle(0, c, header);
    // The Action header spans the Detail column too, so the label stands over both.
    table.Cover({0, kRsAction, 0, kRsDetail});
    table.SetColumnWidth(0, {Extent::Pixels, 0});
    table.SetText(0, kRsStartTime, "Start\nTime");
    table.SetText(0, kRsStartMile, "Start\nMile");
    table.SetText(0, kRsAction, "Action");
    table.SetText(0, kRsMilesToGo, "Miles\nTo Go");
    table.SetText(0, kRsEndMile, "End\nMile");
    table.SetText(0, kRsEndTime, "End\nTime");
}

// The entry that ends a speed leg: the next speed entry, else the last entry.
const RouteEntry& LegEnd(const EntryList& entries, std::size_t index) {
    for (std::size_t k = index + 1; k < entries.size(); ++k)
        if (entries[k].action == kSpeed)
            return entries[k];
    // With no later speed entry the leg runs to the last entry. A speed entry that is itself last
    // ends its own leg, so its miles to go are 0.
    return entries[entries.size() - 1];
}

// The time to cover distance at the running speed, counted from start; none
// when there is no running speed.
std::optional<std::int32_t> EndTime(std::int32_t start, std::int64_t distance,
                                    std::int32_t runningSpeed) {
    if (runningSpeed < 1)
        return std::nullopt;
    std::int32_t distStep = 0;
    std::int32_t timeStep = 0;
    SpeedSteps(runningSpeed, distStep, timeStep);
    if (distStep < 1)
        return std::nullopt;
    // The product is taken in 64 bits and divided with truncation: steps of 5 and 18 would add 12
    // * 18 / 5 = 43 to start for a distance of 12.
    return static_cast<std::int32_t>(start + distance * timeStep / distStep);
}

// a - b, wrapping like 32-bit arithmetic instead of overflowing.
std::int32_t Diff(std::int32_t a, std::int32_t b) {
    // 2147483647 minus -1 comes out as -2147483648 once the 64-bit difference is cut to 32 bits.
    return static_cast<std::int32_t>(std::int64_t{a} - b);
}

class RowWriter {
public:
    RowWriter(Table& table, const EntryList& entries) : m_table(table), m_entries(entries) {}

    void Write(std::size_t index) {
        const RouteEntry& e = m_entries[index];
        // Row 0 holds the header, so entry index i fills row i + 1.
        m_row = static_cast<int>(index) + 1;
        PutTime(kRsStartTime, e.time);
        Put(kRsStartMile, FormatMile(e.mile));
        Put(kRsAction, std::string(ActionLabel(e.action)));
        switch (e.action) {
        case kSpeed: {
            const RouteEntry& end = LegEnd(m_entries, index);
            Put(kRsDetail, Format("%2d mph", e.speed));
            // Kept for the rows below: reset and free zone rows use the latest speed above them,
            // so Write must be called in entry order.
            m_runningSpeed = e.speed;
            Put(kRsMilesToGo, FormatMile(Diff(end.routeMile, e.routeMile)));
            Put(kRsEndMile, FormatMile(end.mile));
            PutTime(kRsEndTime, end.time);
            break;
        }
        case kFreeTime:
        case kBreak:
            Put(kRsDetail, Format("%2d min", e.minutes));
            // Minutes are turned into seconds here: a time of 36000 with 10 minutes ends at 36600.
            if (e.time != kNotTimed)
                PutTime(kRsEndTime,
                        static_cast<std::int32_t>(e.time + std::int64_t{e.minutes} * 60));
            break;
        case kReset:
            Extent(e, e.resetTo);
            Put(kRsMilesToGo, FormatMile(Diff(e.resetTo, e.mile)));
            break;
        case kFreeZone:
            Extent(e, e.zoneEnd);
            // A zone that ends before it starts shows "error" instead of a negative distance.
            Put(kRsMilesToGo,
                e.zoneEnd < e.mile ? std::string("error") : FormatMile(Diff(e.zoneEnd, e.mile)));
            break;
        case kNote: {
            Put(kRsDetail, e.note);
            CellStyle note = m_table.StandardStyle();
            note.hAlign = HAlign::Left;
            note.wordWrap = true;
            m_table.SetStyle(m_row, kRsDetail, note);
            // The note cell spans through End Time, so the wrapped text gets the rest of the row's
            // width.
            m_table.Cover({m_row, kRsDetail, m_row, kRsEndTime});
            break;
        }
        case kReset0:
        case kGasStop:
        case kKnown:
        case kStart:
        case kEnd:
            m_table.Cover({m_row, kRsDetail, m_row, kRsEndTime});
            break;
        default:
            break;
        }
    }

private:
    void Put(int column, std::string text) { m_table.SetText(m_row, column, std::move(text)); }
    // An entry the calculation never reached shows no time at all.
    void PutTime(int column, std::int32_t time) {
        Put(column, time == kNotTimed ? std::string() : FormatTimeOfDay(time));
    }

    // Target mileage, end mile and the end time at the running speed.
    void Extent(const RouteEntry& e, std::int32_t target) {
        Put(kRsDetail, FormatMile(target) + " mi");
        Put(kRsEndMile, FormatMile(target));
        if (e.time == kNotTimed)
            return;
        // No end time is shown before any speed entry, while m_runningSpeed is still -1, or when
        // the speed gives no usable steps.
        if (const auto end = EndTime(e.time, std::int64_t{target} - e.mile, m_runningSpeed))
            PutTime(kRsEndTime, *end);
    }

    Table& m_table;
    const EntryList& m_entries;
    int m_row = 0;
    std::int32_t m_runningSpeed = -1;
};

} // namespace

Table BuildRouteSheetTable(const Route& doc) {
    const std::size_t count = doc.entries.size();
    Table table(static_cast<int>(count) + 1, kRsColumnCount);
    // Times, miles, an action label and a detail: some fifty bytes of text a row.
    table.Reserve(static_cast<int>(count) + 1, (count + 1) * 64);
    SetUpHeader(table);
    RowWriter writer(table, doc.entries);
    for (std::size_t i = 0; i < count; ++i)
        writer.Write(i);
    return table;
}

std::array<std::string, 3> PrintTitles(const std::string& title1, const std::string& title2,
                                       const std::string& title3) {
    std::string t1 = title1;
    std::string t2 = title2;
    std::string t3 = title3;
    // Titles shift down one line when the third is empty, and again if that leaves it empty: A, B,
    // empty gives empty, A, B; A alone gives empty, empty, A.
    if (t3.empty()) {
        t3 = t2;
        t2 = t1;
        t1.clear();
        if (t3.empty()) {
            t3 = t2;
            t2.clear();
        }
    }
    if (t2.empty()) {
        t2 = t1;
        t1.clear();
    }
    return {t1, t2, t3};
}

std::optional<int> RouteSheetRowForEntry(const Table& table, int entryIndex) {
    const int entryRows = table.RowCount() - 1;
    if (entryRows < 2)
        return std::nullopt;
    // Entry index i sits in row i + 1, clamped to the entry rows: with 4 entry rows, index 10
    // gives 4 and index -3 gives 1. The 64-bit sum keeps index INT_MAX from overflowing.
    const std::int64_t row = std::int64_t{entryIndex} + 1;
    if (row > entryRows)
        return entryRows;
    return row < 1 ? 1 : static_cast<int>(row);
}

} // namespace vr
