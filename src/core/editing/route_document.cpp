/*
 * Holds the open route in a session, together with an undo history of content snapshots, the setup
 * settings and the last recalculation, and announces each change to registered observers. A change
 * follows one order: first DocumentAboutToChange with the rows about to change, while the old
 * entries are still in place; then the change itself and its history step. Finally Finish
 * recalculates when asked, sets the modified flag from the history and calls DocumentChanged.
 * Opening a file is split into reading, optional calculating and adopting; the first two work only
 * on an Opening value, and the last replaces the route in one step.
 */
#include "editing/route_document.h"

#include "io/path_text.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

namespace vr {

// Compares only fields typed into the grid, and the speed only on speed entries, so entries that
// differ only in routeMile count as the same.
bool SameTypedEntry(const RouteEntry& a, const RouteEntry& b) {
    return a.action == b.action && a.loop == b.loop && a.mile == b.mile && a.resetTo == b.resetTo &&
           a.minutes == b.minutes && a.zoneEnd == b.zoneEnd &&
           (a.action != kSpeed || a.speed == b.speed) && a.note == b.note;
}

bool SameTypedEntries(const EntryList& a, const EntryList& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameTypedEntry);
}

// Matches the common head, then the common tail within what is left, and returns the first changed
// index with the counts of old and new rows between. Example: [A,B,C,D] to [A,X,D] gives head 1
// and tail 1, so {1, 2, 1}: two old rows replaced by one.
ChangedRows CompareEntries(const EntryList& before, const EntryList& after) {
    const std::size_t oldSize = before.size();
    const std::size_t newSize = after.size();
    const std::size_t shorter = std::min(oldSize, newSize);
    std::size_t head = 0;
    while (head < shorter && SameTypedEntry(before[head], after[head]))
        ++head;
    std::size_t tail = 0;
    // Bounded by shorter - head, so the tail never reuses rows already matched in the head; equal
    // lists of n entries give {n, 0, 0}.
    while (tail < shorter - head &&
           SameTypedEntry(before[oldSize - 1 - tail], after[newSize - 1 - tail]))
        ++tail;
    return {head, oldSize - head - tail, newSize - head - tail};
}

// The history starts at the session's initial content, and a recalculation is run so its results
// exist before any observer asks.
RouteDocument::RouteDocument(const ProgramSettings& settings) : m_settings(settings) {
    m_history.Reset(ContentNow());
    Recalculate();
}

void RouteDocument::AddObserver(DocumentObserver* observer) {
    m_observers.push_back(observer);
}

void RouteDocument::RemoveObserver(DocumentObserver* observer) {
    // Removes every registration of that observer.
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer),
                      m_observers.end());
}

DocumentContent RouteDocument::ContentNow() const {
    const Route& doc = m_session.Doc();
    // The setup settings are part of each snapshot, so undo and redo restore them along with the
    // entries and titles.
    return {doc.entries, doc.title1,  doc.title2,
            doc.title3,  doc.keyTime, SetupSettings::Of(m_settings)};
}

void RouteDocument::Restore(const DocumentContent& content) {
    Route& doc = m_session.Doc();
    doc.entries = content.entries;
    doc.title1 = content.title1;
    doc.title2 = content.title2;
    doc.title3 = content.title3;
    doc.keyTime = content.keyTime;
    content.setup.ApplyTo(m_settings);
}

void RouteDocument::Recalculate() {
    m_recalc = vr::Recalculate(m_session.Doc(), m_settings);
    ++m_recalcCount;
}

void RouteDocument::Finish(DocumentChange change, bool recalculate) {
    if (recalculate) {
        Recalculate();
        change.flags |= DocumentChange::kRecalculated;
    }
    // The history alone says whether the route differs from its file; the
    // session's own setting of the flag (Setup, a save) is overruled here.
    const bool modified = m_history.IsModified();
    m_session.SetModifiedFlag(modified);
    // kModified is raised only when the flag flips, not on every change.
    if (modified != m_announcedModified) {
        m_announcedModified = modified;
        change.flags |= DocumentChange::kModified;
    }
    // An observer may add or remove observers while it is told.
    const std::vector<DocumentObserver*> observers = m_observers;
    // Observers removed during the walk are skipped; observers added during it are first told on
    // the next change.
    for (DocumentObserver* observer : observers)
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            observer->DocumentChanged(change);
}

void RouteDocument::AboutTo(const DocumentChange& change) {
    const std::vector<DocumentObserver*> observers = m_observers;
    for (DocumentObserver* observer : observers)
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            observer->DocumentAboutToChange(change);
}

void RouteDocument::Replace(const std::function<bool()>& replace,
                            std::optional<Recalculation> calculated) {
    // The observers let go of the old rows first; a failed replace puts
    // them back as they were.
    AboutTo(DocumentChange::Of(DocumentChange::kReplaced));
    const bool replaced = replace();
    if (replaced) {
        // A successful replace bumps the generation, starts a new history at the new content and
        // forgets the current entry.
        ++m_generation;
        m_history.Reset(ContentNow());
        m_current.reset();
    }
    DocumentChange change = DocumentChange::Of(DocumentChange::kReplaced);
    if (replaced)
        change.flags |= DocumentChange::kEntries | DocumentChange::kSetup |
                        DocumentChange::kFileName | DocumentChange::kModified |
                        DocumentChange::kHistory | DocumentChange::kCurrentEntry;
    // A recalculation made while opening is used as it is; otherwise Finish recalculates only when
    // the route was replaced.
    if (replaced && calculated) {
        m_recalc = std::move(*calculated);
        ++m_recalcCount;
        change.flags |= DocumentChange::kRecalculated;
        Finish(change, false);
        return;
    }
    Finish(change, replaced);
}

void RouteDocument::New() {
    Replace([this] {
        m_session.New();
        return true;
    });
}

DocumentSession::OpenResult RouteDocument::Open(const std::string& path,
                                                const DocumentSession::AcceptSize& acceptSize) {
    Opening opening = ReadToOpen(path);
    // Lets the caller refuse by the read result's size before anything is replaced.
    if (DocumentSession::Declines(opening.read, acceptSize)) {
        DocumentSession::OpenResult result;
        result.declined = true;
        return result;
    }
    return Adopt(std::move(opening));
}

RouteDocument::Opening RouteDocument::ReadToOpen(const std::string& path,
                                                 const ReadProgress& progress) {
    Opening opening;
    opening.path = path;
    // Running out of memory while reading becomes the read's error rather than an exception.
    try {
        opening.read = ReadRouteFile(PathFromUtf8(path), progress);
    } catch (const std::bad_alloc&) {
        opening.read = {};
        opening.read.error = kNoMemoryToOpen;
    }
    return opening;
}

void RouteDocument::CalculateToOpen(Opening& opening, const ProgramSettings& settings) {
    if (!opening.read.doc)
        return;
    try {
        // The settings are recorded, so Adopt can tell whether this recalculation still fits the
        // document's settings.
        opening.settings = settings;
        opening.recalc = vr::Recalculate(*opening.read.doc, settings);
    } catch (const std::bad_alloc&) {
        // On running out of memory, the route that was read is dropped too, so the opening fails
        // with kNoMemoryToOpen.
        opening.read = {};
        opening.recalc.reset();
        opening.read.error = kNoMemoryToOpen;
    }
}

namespace {

// The route taken is copied for undo, and the windows make their tables of
// its entries and timeline: for a large route about 250 bytes an entry or
// record of the timeline in all, measured (a route the size of the largest
// file takes some 300 MB). Running out of memory there would leave the
// windows half made, so the room is made sure of before the route shown is
// let go: a block of that size is taken and given back.
constexpr std::size_t kAdoptBytesPerItem = 256;

bool RoomToAdopt(const Route& doc) {
    const std::size_t items = doc.entries.size() + doc.timeline.size();
    // Guards the multiplication: more than SIZE_MAX / 256 items counts as no room. For scale,
    // 1,000,000 entries and timeline records ask for 256,000,000 bytes.
    if (items > SIZE_MAX / kAdoptBytesPerItem)
        return false;
    const std::size_t bytes = items * kAdoptBytesPerItem;
    // Allocated with nothrow, so a failure is a null pointer rather than an exception.
    void* block = ::operator new(bytes, std::nothrow);
    if (!block)
        return false;
    // Touched, so that the request cannot be left out.
    static_cast<volatile char*>(block)[0] = 0;
    ::operator delete(block);
    return true;
}

} // namespace

DocumentSession::OpenResult RouteDocument::Adopt(Opening opening) {
    // Checked before Replace, so a route without room leaves the shown route and its windows
    // untouched.
    if (opening.read.doc && !RoomToAdopt(*opening.read.doc)) {
        opening.read = {};
        opening.read.error = kNoMemoryToOpen;
    }
    if (!opening.read.doc) {
        DocumentSession::OpenResult result;
        result.error = std::move(opening.read.error);
        return result;
    }
    std::optional<Recalculation> calculated;
    // The opening's recalculation is reused only when it was made with the settings the document
    // has now.
    if (opening.recalc && opening.settings == m_settings)
        calculated = std::move(opening.recalc);
    DocumentSession::OpenResult result;
    Replace(
        [&] {
            // Take's result both decides whether the replace happened and is returned to the
            // caller.
            result = m_session.Take(opening.path, std::move(opening.read));
            return result.ok;
        },
        std::move(calculated));
    return result;
}

void RouteDocument::Load(Route doc) {
    // Always succeeds, so Replace recalculates the new route.
    Replace([&] {
        m_session.Doc() = std::move(doc);
        return true;
    });
}

std::vector<std::string> RouteDocument::Saved(const std::string& path) {
    // Copied because the session's Saved may change the entries, which are compared below.
    EntryList before = m_session.Doc().entries;
    std::vector<std::string> messages = m_session.Saved(path);
    DocumentChange change = DocumentChange::Of(DocumentChange::kFileName);
    change.rows = CompareEntries(before, m_session.Doc().entries);
    if (!change.rows.Empty()) {
        // The tidy-up changed rows: announced with the old rows in place.
        change.flags |= DocumentChange::kEntries;
        // Swapped in and out, so observers are told with the old rows in place; the saved rows
        // then return without a copy.
        std::swap(before, m_session.Doc().entries);
        AboutTo(change);
        std::swap(before, m_session.Doc().entries);
    }
    // The saved content replaces the history's current state without a new step, and that state is
    // then marked clean.
    m_history.ReplaceCurrent(ContentNow());
    m_history.MarkClean();
    Finish(change, !change.rows.Empty());
    return messages;
}

bool RouteDocument::EditEntries(EditName name, std::size_t row,
                                const std::function<void(EntryList&)>& edit) {
    // Edited on a copy, so that the observers can be told which rows will
    // change while the old ones are still there.
    EntryList entries = m_session.Doc().entries;
    edit(entries);
    const DocumentChange change =
        DocumentChange::Of(DocumentChange::kEntries | DocumentChange::kHistory,
                           CompareEntries(m_history.Current().entries, entries));
    // An edit with no typed difference adds no history step and tells nobody.
    if (change.rows.Empty())
        return false;
    AboutTo(change);
    m_session.Doc().entries = std::move(entries);
    // row is kept with the step, and Step later hands it back as the row to show.
    m_history.Push(std::move(name), row, ContentNow());
    Finish(change, true);
    return true;
}

bool RouteDocument::ApplySetup(const DocumentSession::SetupValues& values,
                               const SetupSettings& setup) {
    const bool routeChanged = m_session.ApplySetup(values);
    const bool settingsChanged = !(SetupSettings::Of(m_settings) == setup);
    // When neither the route nor the settings changed, no step is added.
    if (!routeChanged && !settingsChanged)
        return false;
    setup.ApplyTo(m_settings);
    // The step is tied to the current entry's index, or to 0 when there is none.
    m_history.Push(EditName::Kind::Setup, m_current ? m_current->entryIndex : 0, ContentNow());
    Finish(DocumentChange::Of(DocumentChange::kSetup | DocumentChange::kHistory), true);
    return true;
}

bool RouteDocument::Step(bool undo) {
    if (undo ? !m_history.CanUndo() : !m_history.CanRedo())
        return false;
    const std::size_t row = undo ? m_history.Undo() : m_history.Redo();
    const DocumentContent& after = m_history.Current();
    const Route& doc = m_session.Doc();
    DocumentChange change = DocumentChange::Of(DocumentChange::kHistory);
    // Rows are compared before Restore, so AboutTo runs while the old entries are still in the
    // session.
    change.rows = CompareEntries(doc.entries, after.entries);
    if (!change.rows.Empty()) {
        change.flags |= DocumentChange::kEntries;
        AboutTo(change);
    }
    // Setup is flagged when a title, the key time or a setup setting differs from the target
    // state.
    if (doc.title1 != after.title1 || doc.title2 != after.title2 || doc.title3 != after.title3 ||
        doc.keyTime != after.keyTime || !(SetupSettings::Of(m_settings) == after.setup))
        change.flags |= DocumentChange::kSetup;
    Restore(after);
    // focusRow is the row stored with the step that was undone or redone.
    change.focusRow = row;
    Finish(change, true);
    return true;
}

bool RouteDocument::Undo() {
    return Step(true);
}

bool RouteDocument::Redo() {
    return Step(false);
}

void RouteDocument::UseSettings(const ProgramSettings& settings) {
    // The settings are always taken; only a change in their setup part touches the history and
    // tells the observers.
    const bool setupChanged = !(SetupSettings::Of(settings) == SetupSettings::Of(m_settings));
    m_settings = settings;
    if (!setupChanged)
        return;
    // Not an edit: the states of the history take the settings as they are now.
    DocumentContent content = m_history.Current();
    content.setup = SetupSettings::Of(settings);
    m_history.ReplaceCurrent(std::move(content));
    Finish(DocumentChange::Of(DocumentChange::kSetup), true);
}

void RouteDocument::SetCurrentEntry(std::optional<CurrentEntry> entry) {
    // Setting the same entry again tells nobody; a change is announced without recalculating.
    if (entry == m_current)
        return;
    m_current = entry;
    Finish(DocumentChange::Of(DocumentChange::kCurrentEntry), false);
}

} // namespace vr
