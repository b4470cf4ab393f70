#include "roll_chart/roll_chart_export.h"

#include "roll_chart/chart_rows.h"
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

bool WriteTitles(ChunkedWriter& writer, const Route& doc, std::string_view lineEnd) {
    std::string& line = writer.Buffer();
    for (const std::string* title : {&doc.title1, &doc.title2, &doc.title3}) {
        line += *title;
        line += "\t\t";
        if (!writer.EndLine(lineEnd))
            return false;
    }
    return true;
}

bool Finish(ChunkedWriter& writer, std::ostream& out) {
    if (!writer.Flush())
        return false;
    out.flush();
    return static_cast<bool>(out);
}

// Writes the chart's rows as lines as they are made, as the table's lines
// would be: a label and two empty fields, or the three data cells.
class TextRows {
public:
    TextRows(ChunkedWriter& writer, const ProgramSettings& settings, std::string_view lineEnd)
        : m_writer(writer), m_timeFirst(ChartColumnsFor(settings).time == 1), m_lineEnd(lineEnd) {}

    void Label(std::int32_t, const std::string& text, int, Rgb) {
        if (m_failed)
            return;
        std::string& line = m_writer.Buffer();
        line += Trim(text);
        line += "\t\t";
        EndLine();
    }

    void Data(std::int32_t, const std::string& minute, const std::string& mileage,
              const std::string& speed, std::optional<Rgb>, int, Rgb) {
        if (m_failed)
            return;
        std::string& line = m_writer.Buffer();
        line += Trim(m_timeFirst ? minute : mileage);
        line += '\t';
        line += Trim(m_timeFirst ? mileage : minute);
        line += '\t';
        line += Trim(speed);
        EndLine();
    }

    bool Failed() const { return m_failed; }

private:
    void EndLine() { m_failed = !m_writer.EndLine(m_lineEnd); }

    ChunkedWriter& m_writer;
    bool m_timeFirst;
    std::string_view m_lineEnd;
    bool m_failed = false;
};

} // namespace

bool WriteRollChartText(std::ostream& out, const Table& table, const Route& doc,
                        std::string_view lineEnd) {
    ChunkedWriter writer(out);
    if (!WriteTitles(writer, doc, lineEnd))
        return false;
    std::string& line = writer.Buffer();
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
    return Finish(writer, out);
}

bool WriteRollChartText(std::ostream& out, const Route& doc, const ProgramSettings& settings,
                        std::string_view lineEnd) {
    ChunkedWriter writer(out);
    if (!WriteTitles(writer, doc, lineEnd))
        return false;
    TextRows rows(writer, settings, lineEnd);
    ChartRows<TextRows>(rows, settings).Records(doc.timeline);
    return !rows.Failed() && Finish(writer, out);
}

} // namespace vr
