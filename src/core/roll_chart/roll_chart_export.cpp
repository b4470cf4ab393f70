#include "roll_chart/roll_chart_export.h"

#include "roll_chart/roll_chart_table.h"
#include "route/text_format.h"

#include <ostream>
#include <string>

namespace vr {

namespace {

// Collects lines and hands them to the stream in large pieces: one write
// for many lines, and never the whole chart held twice.
class ChunkedWriter {
public:
    explicit ChunkedWriter(std::ostream& out) : m_out(out) { m_buffer.reserve(kChunk + 256); }
    std::string& Buffer() { return m_buffer; }
    bool EndLine(std::string_view lineEnd) {
        m_buffer += lineEnd;
        return m_buffer.size() < kChunk || Flush();
    }
    bool Flush() {
        m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_buffer.size()));
        m_buffer.clear();
        return static_cast<bool>(m_out);
    }

private:
    static constexpr std::size_t kChunk = 1 << 16;
    std::ostream& m_out;
    std::string m_buffer;
};

} // namespace

bool WriteRollChartText(std::ostream& out, const Table& table, const CRsDoc& doc,
                        std::string_view lineEnd) {
    ChunkedWriter writer(out);
    std::string& line = writer.Buffer();
    for (const std::string* title : {&doc.m_title1, &doc.m_title2, &doc.m_title3}) {
        line += *title;
        line += "\t\t";
        if (!writer.EndLine(lineEnd))
            return false;
    }
    for (int row = kRcFirstChartRow; row < table.RowCount(); ++row) {
        line += Trim(table.Text(row, 1));
        for (int column = 2; column <= 3; ++column) {
            line += '\t';
            // A separate cell is always written, even when its text repeats
            // the one before (a speed of 24 beside minute 24); a cell covered
            // by the label before it is not.
            if (!table.SpanAt(row, column).covered)
                line += Trim(table.Text(row, column));
        }
        if (!writer.EndLine(lineEnd))
            return false;
    }
    if (!writer.Flush())
        return false;
    out.flush();
    return static_cast<bool>(out);
}

} // namespace vr
