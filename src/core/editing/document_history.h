#pragma once

#include "editing/edit_name.h"

#include "editing/document_change.h"
#include "route/entry_list.h"
#include "settings/program_settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vr {

// Everything of a document that an edit can change: what the file holds and
// the settings Setup changes with it.
struct DocumentContent {
    EntryList entries;
    std::string title1;
    std::string title2;
    std::string title3;
    std::int32_t keyTime = 0;
    SetupSettings setup;

    // Whether the two would write different files.
    bool SameFileAs(const DocumentContent& other) const {
        return keyTime == other.keyTime && title1 == other.title1 && title2 == other.title2 &&
               title3 == other.title3 && SameTypedEntries(entries, other.entries);
    }
};

// The states a document went through, each step with its name and the row
// it touched, and the state last saved. The current state is kept whole;
// each step keeps only the rows it changed (before and after) and the
// titles, key time and Setup on either side, so that the length of the
// history does not depend on the size of the route. The last kMaxSteps
// steps are kept; when the steps kept change more than kRowBudget rows in
// all, the oldest are dropped, but never below the last kMinSteps.
class DocumentHistory {
public:
    static constexpr std::size_t kMaxSteps = 200;
    static constexpr std::size_t kMinSteps = 100;
    static constexpr std::size_t kRowBudget = 1'000'000;

    // A fresh history that holds only this state, the saved one.
    void Reset(DocumentContent content);

    const DocumentContent& Current() const { return m_current; }

    // A step of that name led from the current state to this one; what
    // could be redone is gone.
    void Push(EditName name, std::size_t row, DocumentContent after);
    // The current state becomes this one without a step of its own (the
    // tidy-up after a save, settings changed elsewhere): the step that led
    // here now leads to it.
    void ReplaceCurrent(DocumentContent content);

    bool CanUndo() const { return m_index > 0; }
    bool CanRedo() const { return m_index < m_steps.size(); }
    // The names of the steps Undo and Redo would take; empty when none.
    std::string UndoLabel() const;
    std::string RedoLabel() const;
    // The same, as names for the windows' own words; null when none.
    const EditName* UndoName() const;
    const EditName* RedoName() const;
    // Steps back or forward; the row the step touched. Call only when possible.
    std::size_t Undo();
    std::size_t Redo();

    // The current state is what the file holds now.
    void MarkClean();
    // Whether the current state would write another file than the saved one.
    bool IsModified() const;

    std::size_t StateCount() const { return m_steps.size() + 1; }

private:
    // What of a document is not its entries.
    struct Heading {
        std::string title1;
        std::string title2;
        std::string title3;
        std::int32_t keyTime = 0;
        SetupSettings setup;
    };
    struct Step {
        EditName name;
        std::size_t row = 0;
        std::size_t first = 0;          // where the changed rows begin
        std::vector<RouteEntry> before; // the rows there before the step
        std::vector<RouteEntry> after;  // and after it
        Heading headingBefore;
        Heading headingAfter;
        std::size_t Rows() const { return before.size() + after.size(); }
    };
    static Heading HeadingOf(const DocumentContent& content);
    static void ApplyHeading(const Heading& heading, DocumentContent& content);
    // The step from one state to the other.
    static Step StepBetween(const DocumentContent& from, const DocumentContent& to);
    // Replaces the rows of the step's one side by its other side's.
    static void Splice(EntryList& entries, std::size_t first, std::size_t count,
                       const std::vector<RouteEntry>& with);
    void Trim();

    DocumentContent m_current;
    std::vector<Step> m_steps;              // m_steps[i] led from state i to state i + 1
    std::size_t m_index = 0;                // the current state
    std::optional<std::size_t> m_clean = 0; // none when the saved state was dropped
    DocumentContent m_saved;
};

} // namespace vr
