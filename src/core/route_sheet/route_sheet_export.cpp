/*
 * Turns a built route sheet table back into fixed-width text lines on a stream. It reads each
 * cell's trimmed text rather than the route entries, so the output matches what the table shows.
 * Its own two header lines take the place of the table's header row, whose cells hold line breaks.
 */
#include "route_sheet/route_sheet_export.h"

#include "route/text_format.h"
#include "route_sheet/route_sheet_table.h"

#include <array>
#include <string>

namespace vr {

namespace {

using Fields = std::array<std::string, 7>;

// "%8s %6s %-10s %10s %6s %6s %8s"
std::string LongLine(const Fields& f) {
    return PadLeft(f[0], 8) + ' ' + PadLeft(f[1], 6) + ' ' + PadRight(f[2], 10) + ' ' +
           PadLeft(f[3], 10) + ' ' + PadLeft(f[4], 6) + ' ' + PadLeft(f[5], 6) + ' ' +
           PadLeft(f[6], 8);
}

// "%8s %6s %-10s %s"
std::string NoteLine(const Fields& f) {
    return PadLeft(f[0], 8) + ' ' + PadLeft(f[1], 6) + ' ' + PadRight(f[2], 10) + ' ' + f[3];
}

} // namespace

bool WriteRouteSheetText(std::ostream& out, const Table& table, const Route& doc,
                         std::string_view lineEnd) {
    auto line = [&](const std::string& text) {
        out << text << lineEnd;
        return static_cast<bool>(out);
    };
    if (!line(doc.title1) || !line(doc.title2) || !line(doc.title3))
        return false;
    if (!line(LongLine({"Start", "Start", "", "", "Miles", "End", "End"})) ||
        !line(LongLine({"Time", "Mile", "Action", "", "To Go", "Mile", "Time"})))
        return false;
    // Row 0 is the header row. Columns 1 to 7 go to fields 0 to 6, so fields[2] is the action
    // label.
    for (int row = 1; row < table.RowCount(); ++row) {
        Fields fields;
        for (int column = kRsStartTime; column <= kRsEndTime; ++column)
            fields[static_cast<std::size_t>(column - 1)] =
                std::string(Trim(table.Text(row, column)));
        // A note's text sits in the detail field and goes out unpadded as the rest of the line.
        if (!line(fields[2] == "Note" ? NoteLine(fields) : LongLine(fields)))
            return false;
    }
    out.flush();
    return static_cast<bool>(out);
}

} // namespace vr
