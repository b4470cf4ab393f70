#pragma once

#include "editing/document_change.h"
#include "editing/document_history.h"
#include "editing/document_session.h"
#include "editing/recalculation.h"
#include "settings/program_settings.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vr {

// The route being edited and all that hangs on it: the file it came from,
// its entries, titles and key time, the settings the calculation uses, the
// last calculation (timeline, totals, messages) and the history of its
// edits. Every change goes through one of its calls, which stores the change,
// recalculates once and then tells each observer what changed. The windows
// learn of changes only from here.
class RouteDocument {
public:
    explicit RouteDocument(const ProgramSettings& settings = {});
    RouteDocument(const RouteDocument&) = delete;
    RouteDocument& operator=(const RouteDocument&) = delete;

    void AddObserver(DocumentObserver* observer);
    void RemoveObserver(DocumentObserver* observer);

    const DocumentSession& Session() const { return m_session; }
    const Route& Doc() const { return m_session.Doc(); }
    const ProgramSettings& Settings() const { return m_settings; }
    const Recalculation& LastRecalculation() const { return m_recalc; }
    // Counts New and Open, so that a dialog can tell that the route it was
    // opened for is gone.
    std::uint64_t Generation() const { return m_generation; }
    // How many calculations ran (for tests and benchmarks).
    std::uint64_t RecalculationCount() const { return m_recalcCount; }

    // --- whole routes: each starts a fresh history ---
    void New();
    DocumentSession::OpenResult Open(const std::string& path,
                                     const DocumentSession::AcceptSize& acceptSize = {});

    // Open in steps, for a window that shows how far it got and lets the
    // user stop: ReadToOpen and CalculateToOpen touch no document, so they
    // may run on another thread; Adopt, on the document's own thread, then
    // makes the result the route, as Open does. Running out of memory in
    // either step is that file's error, and the route shown stays.
    struct Opening {
        std::string path;
        RouteFileRead read;                  // stopped: the user stopped it
        ProgramSettings settings;            // the ones the calculation used
        std::optional<Recalculation> recalc; // empty until calculated
    };
    static constexpr const char* kNoMemoryToOpen = "there is not enough memory to open it";
    static Opening ReadToOpen(const std::string& path, const ReadProgress& progress = {});
    static void CalculateToOpen(Opening& opening, const ProgramSettings& settings);
    // A failed, stopped or empty opening gives its error and changes nothing;
    // a calculation made with other settings than the document's is made again.
    DocumentSession::OpenResult Adopt(Opening opening);
    // A route from elsewhere (a test, a benchmark), unmodified, under the current name.
    void Load(Route doc);
    // Saving in two steps, as the session does: the bytes first, then, once
    // they are safely on disk, Saved (tidy-up, new name, not modified).
    std::string SaveBytes() const { return m_session.SaveBytes(); }
    std::vector<std::string> Saved(const std::string& path);

    // --- edits: each one step of the history ---
    // Runs edit on the entries, which must leave them sorted and linked.
    // When they differ afterwards, the change becomes a step of that name
    // that touched row; returns whether anything changed.
    bool EditEntries(EditName name, std::size_t row, const std::function<void(EntryList&)>& edit);
    // Setup confirmed: the titles, the key time and the settings Setup holds.
    bool ApplySetup(const DocumentSession::SetupValues& values, const SetupSettings& setup);

    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    std::string UndoLabel() const { return m_history.UndoLabel(); }
    std::string RedoLabel() const { return m_history.RedoLabel(); }
    const EditName* UndoName() const { return m_history.UndoName(); }
    const EditName* RedoName() const { return m_history.RedoName(); }
    bool Undo();
    bool Redo();

    // --- not edits ---
    // Settings read anew from the store, or the windows' own ones changed:
    // recalculates only when a setting the calculation uses changed.
    void UseSettings(const ProgramSettings& settings);
    // The entry the data-entry grid stands on; nothing on the append row.
    void SetCurrentEntry(std::optional<CurrentEntry> entry);
    const std::optional<CurrentEntry>& GetCurrentEntry() const { return m_current; }

private:
    DocumentContent ContentNow() const;
    void Restore(const DocumentContent& content);
    void Recalculate();
    // Recalculates when asked, brings the modified flag in line with the
    // history and tells the observers.
    void Finish(DocumentChange change, bool recalculate);
    // Announces a change of rows or of the whole route before it is made.
    void AboutTo(const DocumentChange& change);
    // The route was replaced by replace(); a fresh history starts. A
    // calculation made beforehand for the new route is taken as it is.
    void Replace(const std::function<bool()>& replace,
                 std::optional<Recalculation> calculated = std::nullopt);
    bool Step(bool undo);

    DocumentSession m_session;
    ProgramSettings m_settings;
    Recalculation m_recalc;
    DocumentHistory m_history;
    std::optional<CurrentEntry> m_current;
    std::vector<DocumentObserver*> m_observers;
    bool m_announcedModified = false; // what the observers last heard
    std::uint64_t m_generation = 0;
    std::uint64_t m_recalcCount = 0;
};

} // namespace vr
