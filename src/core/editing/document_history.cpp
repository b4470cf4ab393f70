#include "editing/document_history.h"

#include <utility>

namespace vr {

void DocumentHistory::Reset(DocumentContent content) {
    m_states.clear();
    m_states.push_back(std::move(content));
    m_steps.clear();
    m_index = 0;
    m_clean = 0;
}

void DocumentHistory::Push(std::string label, std::size_t row, DocumentContent after) {
    // A new step after some undos forgets the steps undone.
    m_states.resize(m_index + 1);
    m_steps.resize(m_index);
    if (m_clean && *m_clean > m_index)
        m_clean.reset();
    m_steps.push_back({std::move(label), row});
    m_states.push_back(std::move(after));
    ++m_index;
    Trim();
}

void DocumentHistory::ReplaceCurrent(DocumentContent content) {
    m_states[m_index] = std::move(content);
}

void DocumentHistory::Trim() {
    std::size_t entries = 0;
    for (const DocumentContent& state : m_states)
        entries += state.entries.GetSize();
    std::size_t drop = 0;
    while (m_states.size() - drop > 2 &&
           (m_steps.size() - drop > kMaxSteps || entries > kEntryBudget)) {
        entries -= m_states[drop].entries.GetSize();
        ++drop;
    }
    if (drop == 0)
        return;
    m_states.erase(m_states.begin(), m_states.begin() + static_cast<std::ptrdiff_t>(drop));
    m_steps.erase(m_steps.begin(), m_steps.begin() + static_cast<std::ptrdiff_t>(drop));
    m_index -= drop;
    if (m_clean && *m_clean >= drop)
        *m_clean -= drop;
    else
        m_clean.reset();
}

std::string DocumentHistory::UndoLabel() const {
    return CanUndo() ? m_steps[m_index - 1].label : std::string();
}

std::string DocumentHistory::RedoLabel() const {
    return CanRedo() ? m_steps[m_index].label : std::string();
}

std::size_t DocumentHistory::Undo() {
    --m_index;
    return m_steps[m_index].row;
}

std::size_t DocumentHistory::Redo() {
    ++m_index;
    return m_steps[m_index - 1].row;
}

bool DocumentHistory::IsModified() const {
    if (!m_clean)
        return true;
    return *m_clean != m_index && !m_states[*m_clean].SameFileAs(m_states[m_index]);
}

} // namespace vr
