#pragma once

#include "route/route.h"
#include "route/route_file.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vr {

// The one document being edited, with what the file commands keep beside it:
// its path name, title and modified flag. The operations return what happened
// and never show anything; the program shows the messages and writes the
// bytes.
class DocumentSession {
public:
    static constexpr const char* kUntitled = "Untitled";

    DocumentSession();

    Route& Doc() { return m_doc; }
    const Route& Doc() const { return m_doc; }

    // "Untitled" for a route that was never saved; else the file's path.
    const std::string& PathName() const { return m_pathName; }
    // True when the route came from a file or was saved to one.
    bool HasFile() const { return m_hasFile; }
    // The file name without its folder, or "Untitled".
    const std::string& GetDisplayTitle() const { return m_title; }

    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified = true) { m_modified = modified; }

    // The file was read only up to a bad line: saving over it would drop the
    // lines after the mistake, so the program asks first.
    bool ReadOnlyUpToBadLine() const { return m_partlyRead; }

    // A new route: no titles, key time 8:00, one 18 mph speed entry; "Untitled".
    void New();

    // Far more entries than any enduro route has (a three-loop club route
    // has about 150): such a file is only opened when the user agrees.
    static constexpr std::size_t kUnusuallyManyEntries = 20'000;
    // How an opening shows its progress, by the file's size (none when it
    // cannot be known): a file as small as any route (thousands of entries)
    // opens in milliseconds and shows nothing; a larger one shows a progress
    // bar once it has taken half a second; a file that takes a while from
    // the start shows it at once.
    enum class OpenPace { AtOnce, ShowWhenSlow, ShowAtOnce };
    static constexpr std::uintmax_t kQuickOpenBytes = 64 << 10;
    static constexpr std::uintmax_t kSlowOpenBytes = 1 << 20;
    static OpenPace PaceOfOpening(std::optional<std::uintmax_t> bytes) {
        if (!bytes || *bytes > kSlowOpenBytes)
            return OpenPace::ShowAtOnce;
        return *bytes > kQuickOpenBytes ? OpenPace::ShowWhenSlow : OpenPace::AtOnce;
    }
    // Asked with the number of entries read when there are more than
    // kUnusuallyManyEntries; false keeps the document as it was.
    using AcceptSize = std::function<bool(std::size_t entries)>;
    // True when read holds unusually many entries and acceptSize says no.
    static bool Declines(const RouteFileRead& read, const AcceptSize& acceptSize) {
        return read.doc && read.doc->entries.size() > kUnusuallyManyEntries && acceptSize &&
               !acceptSize(read.doc->entries.size());
    }

    struct OpenResult {
        bool ok = false;
        bool declined = false;                // the user chose not to open a very large file
        std::string error;                    // why the file could not be read
        bool badLine = false;                 // read only up to a bad line
        std::vector<std::string> diagnostics; // messages about the content, in order
    };
    // Paths are UTF-8 text (see io/path_text.h).
    // Reads the file. On failure the document, its name and its flag stay
    // exactly as they were, so a later Save cannot write a reset route over
    // the user's file.
    OpenResult Open(const std::string& path, const AcceptSize& acceptSize = {});
    // The second half of Open, for a file read elsewhere (on another
    // thread, say): takes the document read from path, or gives its error
    // and leaves everything as it was.
    OpenResult Take(const std::string& path, RouteFileRead read);

    // Saving in two steps, so that the bytes reach the disk whole before the
    // document changes: first the bytes of the file, then, only when the
    // caller has them safely on disk, Saved applies the tidy-up that follows
    // a store (loops, order, the speed at 0.00), takes the new name and
    // clears the modified flag. It returns the messages of the tidy-up. A
    // failed save calls nothing, and nothing in memory changes.
    std::string SaveBytes() const;
    // The name Save As proposes for a route that has no file yet: its first
    // title, with the characters no file name may hold replaced by blanks,
    // and ".rs"; "Untitled.rs" when it has no title. Latin-1, as the titles.
    std::string ProposedFileName() const;
    std::vector<std::string> Saved(const std::string& path);

    struct SetupValues {
        std::string title1;
        std::string title2;
        std::string title3;
        std::int32_t keyTime = Route::kDefaultKeyTime;
    };
    SetupValues CurrentSetup() const;
    // The document side of Setup confirmed with OK: when a title (compared
    // exactly, case included) or the key time differs, all four are copied
    // and the document is modified. Returns whether anything changed.
    bool ApplySetup(const SetupValues& values);

private:
    void SetPathName(const std::string& path);

    Route m_doc;
    std::string m_pathName;
    std::string m_title;
    bool m_hasFile = false;
    bool m_modified = false;
    bool m_partlyRead = false;
};

} // namespace vr
