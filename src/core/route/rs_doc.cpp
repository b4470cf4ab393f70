/*
 * Reads and writes a route sheet document through streams. Load gathers the whole stream into
 * memory under a byte cap, parses it into a new local CRsDoc and returns that document inside the
 * result, so *this is not touched. Store writes the formatted file text first and only then tidies
 * the entries.
 */
#include "route/rs_doc.h"

#include "route/rs_file.h"

#include <istream>
#include <ostream>

namespace vr {

void CRsDoc::ResetContents() {
    m_title1.clear();
    m_title2.clear();
    m_title3.clear();
    m_keyTime = kDefaultKeyTime;
    m_timeline.RemoveAll();
    m_entries.RemoveAll();
    m_entries.Add(DefaultSpeedEntry());
}

void CRsDoc::DeleteContents() {
    m_entries.RemoveAll();
    m_timeline.RemoveAll();
}

RsLoadResult CRsDoc::Load(std::istream& in, std::size_t maxBytes,
                          const std::function<bool(std::size_t, std::size_t)>& progress) {
    RsLoadResult result;
    std::string bytes;
    char chunk[1 << 14];
    while (in) {
        in.read(chunk, sizeof chunk);
        const auto got = static_cast<std::size_t>(in.gcount());
        // bytes never grows past maxBytes, so this subtraction cannot wrap: with maxBytes 100 and
        // 90 bytes held, a chunk of 11 marks the result too large.
        if (got > maxBytes - bytes.size()) {
            result.tooLarge = true;
            return result;
        }
        bytes.append(chunk, got);
    }
    // The stream turns a failing device into its bad state.
    if (in.bad())
        return result;
    // The parse fills a local document, and that document is moved into the result only after the
    // read was not stopped.
    CRsDoc doc;
    doc.ResetContents();
    doc.DeleteContents();
    RsReadResult read = ReadRouteSheet(bytes, doc, progress);
    if (read.stopped) {
        result.stopped = true;
        return result;
    }
    result.badLine = read.badLine;
    result.diagnostics = std::move(read.diagnostics);
    result.doc = std::move(doc);
    return result;
}

CRsDoc::StoreResult CRsDoc::Store(std::ostream& out) {
    StoreResult result;
    const std::string bytes = WriteRouteSheet(*this);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    result.ok = static_cast<bool>(out);
    result.diagnostics = CleanUpEntries(m_entries);
    return result;
}

} // namespace vr
