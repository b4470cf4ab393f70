/*
 * Reads and writes the line-based route sheet text. ReadRouteSheet splits the bytes into lines
 * with LineReader, skips blank lines and lines starting with #, and hands every other line to
 * ReadLine. ReadLine sets a title or the key time, or builds an entry through ScanEntryValues, and
 * the first bad line ends the reading. WriteRouteSheet goes the other way through WriteKeywordLine
 * and EntryValues, and RouteSheetLineBytes measures one entry's line along the same path.
 * CleanUpEntries runs after a read to number the loops, sort the entries and add a missing
 * starting speed.
 */
#include "route/route_sheet_text.h"

#include "route/action_vocabulary.h"
#include "route/mile_text.h"
#include "route/number_scan.h"
#include "route/text_format.h"

#include <cmath>

namespace vr {

namespace {

// Splits the bytes into lines: LF, CR LF and a lone CR (old Mac editors)
// each end a line.
class LineReader {
public:
    explicit LineReader(std::string_view bytes) : m_bytes(bytes) {}

    // Returns false only once every byte is used. A last line without an ending is still returned,
    // and a final line break gives no extra empty line: "a\r\nb" gives "a" and "b", and "\r\r"
    // gives two empty lines.
    bool Next(std::string& line) {
        if (m_pos >= m_bytes.size())
            return false;
        line.clear();
        while (m_pos < m_bytes.size()) {
            const char c = m_bytes[m_pos++];
            if (c == '\n')
                return true;
            if (c == '\r') {
                if (m_pos < m_bytes.size() && m_bytes[m_pos] == '\n')
                    ++m_pos;
                return true;
            }
            line += c;
        }
        return true;
    }

    std::size_t Position() const { return m_pos; }

private:
    std::string_view m_bytes;
    std::size_t m_pos = 0;
};

// The range test comes after the scan: "-3" scans but is refused, and so is any value over max.
bool ScanWhole(std::string_view& values, std::int32_t& value, std::int32_t max) {
    if (ScanInt(values, value) != ScanStatus::Ok)
        return false;
    return value >= 0 && value <= max;
}

std::string_view FirstWord(std::string_view text) {
    const std::size_t end = text.find_first_of(" \t");
    return end == std::string_view::npos ? text : text.substr(0, end);
}

// Fills the entry's values from the text after the keyword; false on a bad line.
bool ScanEntryValues(std::string_view values, RouteEntry& entry) {
    switch (entry.action) {
    case kSpeed:
        return ScanDistance(values, entry.mile) && ScanWhole(values, entry.speed, kMaxSpeed);
    case kFreeTime:
    case kBreak:
        return ScanDistance(values, entry.mile) && ScanWhole(values, entry.minutes, kMaxMinutes);
    case kReset:
        if (!ScanDistance(values, entry.mile) || !ScanDistance(values, entry.resetTo))
            return false;
        // A reset to 0.00 is kept as reset_0, which CleanUpEntries counts as the end of a loop.
        if (entry.resetTo == 0)
            entry.action = kReset0;
        return true;
    case kReset0:
    case kGasStop:
    case kKnown:
    case kStart:
    case kEnd:
        return ScanDistance(values, entry.mile);
    case kNote: {
        // The note starts after the whole first word, measured before ScanDistance advances
        // values: "12.30 Turn left" gives mile 1230 and the note "Turn left".
        const std::string_view afterMile = values.substr(FirstWord(values).size());
        if (!ScanDistance(values, entry.mile))
            return false;
        const std::string_view note = TrimLeft(afterMile);
        if (note.size() > kMaxNoteLength)
            return false;
        entry.note = std::string(note);
        return true;
    }
    case kFreeZone:
        return ScanDistance(values, entry.mile) && ScanDistance(values, entry.zoneEnd);
    default:
        return false;
    }
}

// One stripped, non-empty, non-comment line; false when it is bad.
bool ReadLine(std::string_view line, Route& doc) {
    const std::string_view keyword = FirstWord(line);
    const std::string_view values = TrimLeft(line.substr(keyword.size()));
    RouteEntry entry;
    entry.action = ActionFromKeyword(keyword);
    switch (entry.action) {
    case kTitle1:
        doc.title1 = std::string(values);
        return true;
    case kTitle2:
        doc.title2 = std::string(values);
        return true;
    case kTitle3:
        doc.title3 = std::string(values);
        return true;
    case kKeyTime:
        // A key time that does not parse makes the line bad, and on that failure doc.keyTime keeps
        // its value.
        return ParseTimeOfDay(values, doc.keyTime);
    default:
        // Codes that ScanEntryValues does not list, such as kPossible or kInvalid, make the line
        // bad.
        if (!ScanEntryValues(values, entry))
            return false;
        doc.entries.Add(std::move(entry));
        return true;
    }
}

void WriteKeywordLine(std::string& out, std::int32_t code, std::string_view values) {
    // The keyword is padded on the left to ten columns, so the values line up.
    out += PadLeft(ActionKeyword(code), 10);
    out += ' ';
    // A line break inside a title or note would split its line and make the
    // rest of the file unreadable: it is written as a blank.
    for (const char c : values)
        out += c == '\n' || c == '\r' ? ' ' : c;
    out += '\n';
}

std::string EntryValues(const RouteEntry& entry) {
    const std::string mile = FormatMile(entry.mile);
    switch (entry.action) {
    case kSpeed:
        // Mile 1230 at 18 mph gives " 12.30  18": the padded mile, then the speed in three
        // columns.
        return mile + Format(" %3d", entry.speed);
    case kFreeTime:
    case kBreak:
        return mile + Format(" %3d", entry.minutes);
    case kReset:
        return mile + ' ' + FormatMile(entry.resetTo);
    case kNote:
        return mile + ' ' + entry.note.Str();
    case kFreeZone:
        return mile + ' ' + FormatMile(entry.zoneEnd);
    // kReset0 writes only its mile, which is all the reader scans for it.
    default:
        return mile;
    }
}

} // namespace

std::string QuotedLine(std::string_view text) {
    std::string quoted;
    for (const char c : text.substr(0, kQuotedLineLength)) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes, the C1 ones of Latin-1 too, would act on a terminal.
        if ((byte < 0x20 && c != '\t') || (byte >= 0x7F && byte <= 0x9F))
            quoted += Format("\\x%02X", byte);
        else
            quoted += c;
    }
    if (text.size() > kQuotedLineLength)
        quoted += "...";
    return quoted;
}

std::string FileErrorLineMessage(int line, std::string_view text) {
    return Format("Route sheet file error\nline %d '", line) + QuotedLine(text) + "'";
}

RouteReadResult ReadRouteSheet(std::string_view bytes, Route& doc, const ReadProgress& progress) {
    RouteReadResult result;
    if (bytes.empty())
        return result;
    doc.entries.ClearAndRelease();
    doc.title1.clear();
    doc.title2.clear();
    doc.title3.clear();
    // The timeline is not touched here; only what the file can set is reset.
    doc.keyTime = Route::kDefaultKeyTime;

    // Some Windows editors begin a UTF-8 file with a byte-order mark.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    // A UTF-16 file has no line the reader could take.
    const bool utf16 = bytes.substr(0, 2) == "\xFF\xFE" || bytes.substr(0, 2) == "\xFE\xFF";
    if (utf16) {
        result.badLine = true;
        result.diagnostics.emplace_back(kUtf16Message);
        // Emptying the bytes skips the loop, but the tidying below still runs, so the document
        // ends up with just the default speed entry.
        bytes = {};
    }
    LineReader reader(bytes);
    std::string raw;
    int lineNumber = 0;
    // Often enough for a smooth bar, seldom enough to cost nothing.
    constexpr int kLinesBetweenReports = 16'384;
    while (reader.Next(raw)) {
        ++lineNumber;
        // The report comes after every 16,384th line and gives the bytes used so far out of all of
        // them. Lines read before a stop are already in the document.
        if (progress && lineNumber % kLinesBetweenReports == 0 &&
            !progress(reader.Position(), bytes.size())) {
            result.stopped = true;
            return result;
        }
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        if (!ReadLine(line, doc)) {
            result.badLine = true;
            std::string message = FileErrorLineMessage(lineNumber, line);
            if (line.size() > kMaxNoteLength && ActionFromKeyword(FirstWord(line)) == kNote)
                message += std::string("\n") + kNoteTooLongMessage;
            result.diagnostics.push_back(std::move(message));
            break;
        }
    }
    // A last report with done equal to total lets a bar reach its end. Even then, a false stops
    // the reading before the tidying.
    if (progress && !progress(bytes.size(), bytes.size())) {
        result.stopped = true;
        return result;
    }
    for (std::string& message : CleanUpEntries(doc.entries))
        result.diagnostics.push_back(std::move(message));
    return result;
}

std::string WriteRouteSheet(const Route& doc) {
    std::string out = "# Tarnova Route Sheet\n";
    const std::string* titles[] = {&doc.title1, &doc.title2, &doc.title3};
    const std::int32_t titleCodes[] = {kTitle1, kTitle2, kTitle3};
    for (int i = 0; i < 3; ++i)
        if (!titles[i]->empty())
            WriteKeywordLine(out, titleCodes[i], *titles[i]);
    // A key time of 480 is written as "  8:00".
    WriteKeywordLine(out, kKeyTime, Format("%3d:%02d", doc.keyTime / 60, doc.keyTime % 60));
    // Entries go out in list order; the timeline is never written.
    for (const RouteEntry& entry : doc.entries)
        WriteKeywordLine(out, entry.action, EntryValues(entry));
    return out;
}

std::size_t RouteSheetLineBytes(const RouteEntry& entry) {
    std::string line;
    // The line is built along the same path as WriteRouteSheet, so the count includes the line
    // break and matches the file.
    WriteKeywordLine(line, entry.action, EntryValues(entry));
    return line.size();
}

std::vector<std::string> CleanUpEntries(EntryList& entries) {
    std::vector<std::string> messages;
    std::int32_t loop = 1;
    for (RouteEntry& entry : entries) {
        // Loops are numbered in list order before sorting: a reset_0 belongs to the loop it ends,
        // and the entries after it get the next one. So speed, reset_0, gas stop get loops 1, 1,
        // 2.
        entry.loop = loop;
        if (entry.action == kReset0 && loop < INT32_MAX)
            ++loop;
    }
    entries.SortAndLink();
    // The check comes after sorting, so only the entry that ends up first counts; an empty list
    // also gets the default speed and the message.
    if (entries.empty() || entries[0].action != kSpeed || entries[0].mile != 0) {
        messages.emplace_back(kMissingSpeedMessage);
        entries.InsertAt(0, DefaultSpeedEntry());
        // The speed in force behind it changes: link again.
        entries.SortAndLink();
    }
    return messages;
}

} // namespace vr
