#include "roll_chart/roll_chart_export.h"

#include "roll_chart/roll_chart_table.h"
#include "route/text_format.h"

namespace vr {

namespace {

// Whether (row, column) is a cell of its own, not the continuation of the
// label that covers the cell before it.
bool StartsCell(const Table& table, int row, int column) {
    const auto cover = table.CoverAt(row, column);
    return !cover || cover->left == column;
}

} // namespace

bool WriteRollChartText(std::ostream& out, const Table& table, const CRsDoc& doc,
                        std::string_view lineEnd) {
    for (const std::string* title : {&doc.m_title1, &doc.m_title2, &doc.m_title3}) {
        out << *title << "\t\t" << lineEnd;
        if (!out)
            return false;
    }
    for (int row = kRcFirstChartRow; row < table.RowCount(); ++row) {
        out << Trim(table.Text(row, 1));
        for (int column = 2; column <= 3; ++column) {
            out << '\t';
            // A separate cell is always written, even when its text repeats
            // the one before (a speed of 24 beside minute 24).
            if (StartsCell(table, row, column))
                out << Trim(table.Text(row, column));
        }
        out << lineEnd;
        if (!out)
            return false;
    }
    out.flush();
    return static_cast<bool>(out);
}

} // namespace vr
