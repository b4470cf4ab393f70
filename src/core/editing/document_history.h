#pragma once

#include "editing/document_change.h"
#include "route/rs_entry_array.h"
#include "settings/rs_settings.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vr {

// Everything of a document that an edit can change: what the file holds and
// the settings Setup changes with it.
struct DocumentContent {
    CRsEntryArray entries;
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
// it touched, and the state last saved. Routes are small, so each state is
// kept whole; a budget of entries drops the oldest states of very large
// routes, always keeping the current one and the one before it.
class DocumentHistory {
public:
    static constexpr std::size_t kMaxSteps = 200;
    static constexpr std::size_t kEntryBudget = 1'000'000;

    // A fresh history that holds only this state, the saved one.
    void Reset(DocumentContent content);

    const DocumentContent& Current() const { return m_states[m_index]; }

    // A step named label led from the current state to this one; what could
    // be redone is gone.
    void Push(std::string label, std::size_t row, DocumentContent after);
    // The current state becomes this one without a step (the tidy-up after
    // a save).
    void ReplaceCurrent(DocumentContent content);

    bool CanUndo() const { return m_index > 0; }
    bool CanRedo() const { return m_index + 1 < m_states.size(); }
    // The names of the steps Undo and Redo would take; empty when none.
    std::string UndoLabel() const;
    std::string RedoLabel() const;
    // Steps back or forward; the row the step touched. Call only when possible.
    std::size_t Undo();
    std::size_t Redo();

    // The current state is what the file holds now.
    void MarkClean() { m_clean = m_index; }
    // Whether the current state would write another file than the saved one.
    bool IsModified() const;

    std::size_t StateCount() const { return m_states.size(); }

private:
    struct Step {
        std::string label;
        std::size_t row = 0;
    };
    void Trim();

    std::vector<DocumentContent> m_states{DocumentContent{}};
    std::vector<Step> m_steps; // m_steps[i] led from m_states[i] to m_states[i + 1]
    std::size_t m_index = 0;
    std::optional<std::size_t> m_clean = 0; // none when the saved state was dropped
};

} // namespace vr
