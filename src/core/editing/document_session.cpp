/*
 * Holds the route being edited with its path, display title and flags. Open reads the file, and
 * only Take then replaces the route and sets the name, so a failed or declined read changes
 * nothing. Saving is SaveBytes for the bytes, then Saved once the caller has written them, which
 * tidies the entries and clears the modified flag.
 */
#include "editing/document_session.h"

#include "route/text_format.h"

#include "io/path_text.h"
#include "route/route_sheet_text.h"

namespace vr {

DocumentSession::DocumentSession() {
    New();
}

void DocumentSession::SetPathName(const std::string& path) {
    m_pathName = path;
    // The title is the last path component; a path with none, such as one ending in a separator,
    // shows as the whole path.
    m_title = Utf8FromPath(PathFromUtf8(path).filename());
    if (m_title.empty())
        m_title = path;
}

void DocumentSession::New() {
    m_doc.DeleteContents();
    m_doc.ResetContents();
    m_modified = false;
    m_partlyRead = false;
    m_hasFile = false;
    m_pathName = kUntitled;
    m_title = kUntitled;
}

DocumentSession::OpenResult DocumentSession::Open(const std::string& path,
                                                  const AcceptSize& acceptSize) {
    RouteFileRead read = ReadRouteFile(PathFromUtf8(path));
    if (Declines(read, acceptSize)) {
        OpenResult result;
        result.declined = true;
        return result;
    }
    return Take(path, std::move(read));
}

DocumentSession::OpenResult DocumentSession::Take(const std::string& path, RouteFileRead read) {
    OpenResult result;
    if (!read.doc) {
        result.error = std::move(read.error);
        return result;
    }
    m_doc = std::move(*read.doc);
    m_modified = false;
    m_partlyRead = read.badLine;
    m_hasFile = true;
    SetPathName(path);
    result.ok = true;
    result.badLine = read.badLine;
    result.diagnostics = std::move(read.diagnostics);
    return result;
}

std::string DocumentSession::ProposedFileName() const {
    constexpr std::size_t kMaxNameLength = 100;
    std::string name;
    for (const char c : m_doc.title1) {
        const auto byte = static_cast<unsigned char>(c);
        // Control bytes, DEL and the characters barred in Windows file names become blanks, so the
        // title "A/B: Loop" gives "A B  Loop" and then "A B  Loop.rs".
        const bool unsafe = byte < 0x20 || byte == 0x7F ||
                            std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        name += unsafe ? ' ' : c;
    }
    std::string trimmed(Trim(name));
    // Windows takes no name ending in a dot or a blank.
    while (!trimmed.empty() && (trimmed.back() == '.' || trimmed.back() == ' '))
        trimmed.pop_back();
    // The name is cut at 100 bytes, and the cut is trimmed on the right again.
    if (trimmed.size() > kMaxNameLength)
        trimmed = std::string(TrimRight(trimmed.substr(0, kMaxNameLength)));
    return (trimmed.empty() ? std::string(kUntitled) : trimmed) + ".rs";
}

std::string DocumentSession::SaveBytes() const {
    return WriteRouteSheet(m_doc);
}

std::vector<std::string> DocumentSession::Saved(const std::string& path) {
    // The tidy-up runs only now, after the bytes were written, and its messages are returned for
    // the caller to show.
    std::vector<std::string> messages = CleanUpEntries(m_doc.entries);
    m_modified = false;
    m_partlyRead = false;
    m_hasFile = true;
    SetPathName(path);
    return messages;
}

DocumentSession::SetupValues DocumentSession::CurrentSetup() const {
    return {m_doc.title1, m_doc.title2, m_doc.title3, m_doc.keyTime};
}

bool DocumentSession::ApplySetup(const SetupValues& values) {
    // Case differences count, so retyping a title in capitals modifies the document.
    const bool changed = values.keyTime != m_doc.keyTime || values.title1 != m_doc.title1 ||
                         values.title2 != m_doc.title2 || values.title3 != m_doc.title3;
    if (!changed)
        return false;
    m_doc.title1 = values.title1;
    m_doc.title2 = values.title2;
    m_doc.title3 = values.title3;
    m_doc.keyTime = values.keyTime;
    m_modified = true;
    return true;
}

} // namespace vr
