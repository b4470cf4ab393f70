/*
 * Keeps one whole current state and, for each step, only the rows it changed plus the headings on
 * both sides. Undo and Redo rebuild a neighbouring state by splicing a step's rows back into the
 * current entries and applying its heading. Push and ReplaceCurrent derive steps with
 * CompareEntries. m_index counts the steps behind the current state and m_clean marks the saved
 * one; Trim shifts both when old steps go, so every change to m_steps must keep the three in
 * agreement.
 */
#include "editing/document_history.h"

#include <utility>

namespace vr {

DocumentHistory::Heading DocumentHistory::HeadingOf(const DocumentContent& content) {
    return {content.title1, content.title2, content.title3, content.keyTime, content.setup};
}

void DocumentHistory::ApplyHeading(const Heading& heading, DocumentContent& content) {
    content.title1 = heading.title1;
    content.title2 = heading.title2;
    content.title3 = heading.title3;
    content.keyTime = heading.keyTime;
    content.setup = heading.setup;
}

// The rows both lists share before and after the changed run are left out: ten rows with only row
// 4 retyped give first 4 and one row on each side. The headings are stored whole.
DocumentHistory::Step DocumentHistory::StepBetween(const DocumentContent& from,
                                                   const DocumentContent& to) {
    const ChangedRows rows = CompareEntries(from.entries, to.entries);
    Step step;
    step.first = rows.first;
    step.before.reserve(rows.removed);
    for (std::size_t i = 0; i < rows.removed; ++i)
        step.before.push_back(from.entries[rows.first + i]);
    step.after.reserve(rows.inserted);
    for (std::size_t i = 0; i < rows.inserted; ++i)
        step.after.push_back(to.entries[rows.first + i]);
    step.headingBefore = HeadingOf(from);
    step.headingAfter = HeadingOf(to);
    return step;
}

// Requires first + count to lie within entries; the moved-from rows of entries are discarded when
// spliced replaces it.
void DocumentHistory::Splice(EntryList& entries, std::size_t first, std::size_t count,
                             const std::vector<RouteEntry>& with) {
    EntryList spliced;
    spliced.Reserve(entries.size() - count + with.size());
    for (std::size_t i = 0; i < first; ++i)
        spliced.Add(std::move(entries[i]));
    for (const RouteEntry& entry : with)
        spliced.Add(entry);
    for (std::size_t i = first + count; i < entries.size(); ++i)
        spliced.Add(std::move(entries[i]));
    // The rows around the changed ones are typed alike on both sides but
    // take what follows from the rows before them (the speed in force, the
    // route mile) anew; the order stays.
    spliced.SortAndLink();
    entries = std::move(spliced);
}

void DocumentHistory::Reset(DocumentContent content) {
    m_current = std::move(content);
    m_steps.clear();
    m_index = 0;
    m_clean = 0;
    m_saved = m_current;
}

void DocumentHistory::Push(EditName name, std::size_t row, DocumentContent after) {
    // A new step after some undos forgets the steps undone.
    m_steps.resize(m_index);
    // A saved state among the dropped steps can no longer be reached, so IsModified then always
    // reports a change.
    if (m_clean && *m_clean > m_index)
        m_clean.reset();
    Step step = StepBetween(m_current, after);
    step.name = std::move(name);
    step.row = row;
    m_steps.push_back(std::move(step));
    m_current = std::move(after);
    ++m_index;
    Trim();
}

// Both rebuilds start from the old m_current, which is why it is assigned only at the end. State
// i-1 comes from undoing the last step, and state i+1 from redoing the next one.
void DocumentHistory::ReplaceCurrent(DocumentContent content) {
    if (m_index > 0) {
        // The state before the last step, and the step from it to the new one.
        Step& last = m_steps[m_index - 1];
        DocumentContent before = m_current;
        Splice(before.entries, last.first, last.after.size(), last.before);
        ApplyHeading(last.headingBefore, before);
        Step replaced = StepBetween(before, content);
        replaced.name = std::move(last.name);
        replaced.row = last.row;
        last = std::move(replaced);
    }
    if (m_index < m_steps.size()) {
        // And the step from it to the next one.
        Step& next = m_steps[m_index];
        DocumentContent following = m_current;
        Splice(following.entries, next.first, next.before.size(), next.after);
        ApplyHeading(next.headingAfter, following);
        Step replaced = StepBetween(content, following);
        replaced.name = std::move(next.name);
        replaced.row = next.row;
        next = std::move(replaced);
    }
    m_current = std::move(content);
}

// Counts the rows of every step, then drops from the oldest end. With 201 steps, one is dropped;
// with 150 steps over the row budget, the oldest go until the rows fit or 100 steps remain.
void DocumentHistory::Trim() {
    std::size_t rows = 0;
    for (const Step& step : m_steps)
        rows += step.Rows();
    std::size_t drop = 0;
    while (m_steps.size() - drop > kMaxSteps ||
           (rows > kRowBudget && m_steps.size() - drop > kMinSteps)) {
        rows -= m_steps[drop].Rows();
        ++drop;
    }
    if (drop == 0)
        return;
    m_steps.erase(m_steps.begin(), m_steps.begin() + static_cast<std::ptrdiff_t>(drop));
    // Indices stay relative to the first state kept. A saved state at exactly drop becomes state 0
    // and survives; an earlier one is lost.
    m_index -= drop;
    if (m_clean && *m_clean >= drop)
        *m_clean -= drop;
    else
        m_clean.reset();
}

std::string DocumentHistory::UndoLabel() const {
    return CanUndo() ? m_steps[m_index - 1].name.English() : std::string();
}

std::string DocumentHistory::RedoLabel() const {
    return CanRedo() ? m_steps[m_index].name.English() : std::string();
}

const EditName* DocumentHistory::UndoName() const {
    return CanUndo() ? &m_steps[m_index - 1].name : nullptr;
}

const EditName* DocumentHistory::RedoName() const {
    return CanRedo() ? &m_steps[m_index].name : nullptr;
}

std::size_t DocumentHistory::Undo() {
    // The step behind the current state has its after rows swapped back for its before rows.
    const Step& step = m_steps[--m_index];
    Splice(m_current.entries, step.first, step.after.size(), step.before);
    ApplyHeading(step.headingBefore, m_current);
    return step.row;
}

std::size_t DocumentHistory::Redo() {
    const Step& step = m_steps[m_index++];
    Splice(m_current.entries, step.first, step.before.size(), step.after);
    ApplyHeading(step.headingAfter, m_current);
    return step.row;
}

void DocumentHistory::MarkClean() {
    m_clean = m_index;
    m_saved = m_current;
}

// When the saved state is reachable but not current, the content decides: editing a row and then
// typing it back reads as unmodified.
bool DocumentHistory::IsModified() const {
    if (m_clean && *m_clean == m_index)
        return false;
    if (!m_clean)
        return true;
    return !m_saved.SameFileAs(m_current);
}

} // namespace vr
