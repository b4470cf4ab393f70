#pragma once

#include "route/entry_list.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace vr {

// Rows [first, first + removed) of the old entry list were replaced by rows
// [first, first + inserted) of the new one; every row before and after them
// is the same in both.
struct ChangedRows {
    std::size_t first = 0;
    std::size_t removed = 0;
    std::size_t inserted = 0;

    bool Empty() const { return removed == 0 && inserted == 0; }
    friend bool operator==(const ChangedRows&, const ChangedRows&) = default;
};

// Whether two entries hold what was typed alike. The fields the sort and the
// calculation fill in (times, route miles, the speed in force) do not count.
bool SameTypedEntry(const RouteEntry& a, const RouteEntry& b);
bool SameTypedEntries(const EntryList& a, const EntryList& b);

// The smallest run of rows that tells the two lists apart.
ChangedRows CompareEntries(const EntryList& before, const EntryList& after);

// The entry the data-entry grid stands on, for the windows that follow it.
struct CurrentEntry {
    std::size_t entryIndex = 0;
    std::int32_t routeMile = 0;

    friend bool operator==(const CurrentEntry&, const CurrentEntry&) = default;
};

// What one change of the document touched. A window looks only at what it
// shows.
struct DocumentChange {
    enum Flag : unsigned {
        kReplaced = 1u << 0,     // New or Open: a different route altogether
        kEntries = 1u << 1,      // the rows given by rows
        kSetup = 1u << 2,        // titles, key time or the settings Setup holds
        kFileName = 1u << 3,     // the path and the title shown in captions
        kModified = 1u << 4,     // the modified flag
        kHistory = 1u << 5,      // what Undo and Redo can do and their names
        kRecalculated = 1u << 6, // the timeline, totals and messages were made anew
        kCurrentEntry = 1u << 7, // the grid's current entry
    };

    unsigned flags = 0;
    ChangedRows rows;
    // After Undo or Redo: the row that the step touched.
    std::optional<std::size_t> focusRow;

    static DocumentChange Of(unsigned flags, ChangedRows rows = {}) {
        DocumentChange change;
        change.flags = flags;
        change.rows = rows;
        return change;
    }
    bool Has(Flag flag) const { return (flags & flag) != 0; }
};

// Told of every change of a document, once, after the change is complete.
// A change of the entries' rows, or of the whole route, is also announced
// just before it is made, while the old rows can still be read (the
// kEntries and kReplaced flags and the rows only).
class DocumentObserver {
public:
    virtual void DocumentAboutToChange(const DocumentChange& change) { (void)change; }
    virtual void DocumentChanged(const DocumentChange& change) = 0;

protected:
    ~DocumentObserver() = default;
};

} // namespace vr
